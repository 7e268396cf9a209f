// The page's words for the ear in Slovak and English, with the same functions as the Czech
// ones (astabilniCzech), which stay the page's own: values with their units in words, the live
// region's responses and the state described. Slovak counts as Czech does (1, 2 to 4, 5 and
// more, the genitive singular after a decimal number) and says "10 celá 4"; English says the
// decimal point as written ("10.4 seconds").
'use strict';

const astabilniSpeech = (() => {
  const other = (t) => (t === 1 ? 2 : 1);

  const slovak = {
    decimal: ',',
    nouns: {
      kiloohm: ['kiloohm', 'kiloohmy', 'kiloohmov', 'kiloohmu'],
      mikrofarad: ['mikrofarad', 'mikrofarady', 'mikrofaradov', 'mikrofaradu'],
      sekunda: ['sekunda', 'sekundy', 'sekúnd', 'sekundy'],
      procento: ['percento', 'percentá', 'percent', 'percenta'],
    },
    spokenDecimals: (text) => text.replace(/(\d+),(\d+)/g, '$1 celá $2'),
    readout: (t, seconds) => `Doba vedenia T${t} podľa vzorca je ${seconds}`,
    shortSwitching: (t) => `Vedie T${t}.`,
    switching: (t) => `Prepnutie: vedie T${t}, T${other(t)} je zatvorený.`,
    started: (t) => (t ? `Obvod beží, vedie tranzistor T${t}.` : 'Obvod beží.'),
    stopped: 'Obvod stojí.',
    paused: 'Chod pozastavený.',
    resumed: 'Chod pokračuje.',
    slowOn: (running) => `Spomalenie zapnuté, obvod ${running ? 'beží' : 'pobeží'} trikrát ` +
                         'pomalšie.',
    slowOff: 'Spomalenie vypnuté.',
    plate: (h, base) => (base ? `pri báze ${h.baseOf}` : `pri kolektore ${h.collectorOf}`),
    nearlyEmpty: 'Teraz je takmer vybitý.',
    charge: (plate, percent) => `Kladnú má dosku ${plate}, napätie na ňom je ${percent} ` +
                                'napätia zdroja.',
    recharging: (h, charge) => `Kondenzátor ${h.capacitor} sa prebíja cez odpor ` +
      `${h.baseResistor}. ${charge} Keď báza ${h.baseOf} dosiahne otváracie napätie, ` +
      `${h.baseOf} sa otvorí a obvod sa prepne.`,
    full: (h, plate) => `Kondenzátor ${h.capacitor} je nabitý na napätie zdroja, kladnú má ` +
                        `dosku ${plate}.`,
    charging: (h, charge) => `Kondenzátor ${h.capacitor} sa nabíja cez odpor ${h.recovery}. ` +
                             charge,
    needles: { rest: 'ukazuje takmer nulu', middle: 'má ručičku v strede stupnice',
               full: 'ukazuje plné napätie zdroja' },
    meters: (n1, n2) => `Voltmeter pri T1 ${n1}, voltmeter pri T2 ${n2}.`,
    lastBoth: (s1, s2) => `Naposledy viedol T1 ${s1} a T2 ${s2}.`,
    lastOne: (t, s) => `Naposledy viedol T${t} ${s}.`,
    lastNone: 'Žiadny z tranzistorov zatiaľ neviedol celý čas od jedného prepnutia k ďalšiemu.',
    values: (r2, c2, r3, c1) => `Odpor R2 má ${r2}, kondenzátor C2 ${c2}, odpor R3 ${r3} a ` +
                                `kondenzátor C1 ${c1}.`,
    formula: (s1, s2) => 'Podľa vzorca R krát C krát prirodzený logaritmus dvoch má T1 viesť ' +
                         `${s1} a T2 ${s2}.`,
    standing: (slow) => `Obvod stojí, spustí ho tlačidlo ŠTART.${slow ? ' Spomalenie je ' +
                                                                         'zapnuté.' : ''}`,
    pausedRun: 'Chod obvodu je pozastavený.',
    running: (slow) => `Obvod beží${slow ? ' spomalene, trikrát pomalšie' : ''}.`,
    conductsFor: (t, s) => `Vedie tranzistor T${t} už ${s}`,
    justOn: (t) => `Tranzistor T${t} sa práve otvoril a vedie`,
    isOff: (t) => `, T${t} je zatvorený.`,
    slowTimes: ' Všetky časy sú v čase obvodu, v spomalení trvajú trikrát dlhšie.',
    picture: 'Schéma astabilného klopného obvodu s dvoma tranzistormi a pod ním šesť priebehov ' +
             'napätia, hore napätie na kondenzátore C1, na báze a na kolektore tranzistora T1, ' +
             'dole to isté pre C2 a T2.',
    pictureStanding: 'Obvod stojí, spustí ho tlačidlo ŠTART.',
    pictureConducts: (t) => `Obvod beží, vedie tranzistor T${t}, T${other(t)} je zatvorený.`,
    pictureRunning: 'Obvod beží.',
  };

  const english = {
    decimal: '.',
    nouns: {
      kiloohm: ['kilohm', 'kilohms', 'kilohms', 'kilohms'],
      mikrofarad: ['microfarad', 'microfarads', 'microfarads', 'microfarads'],
      sekunda: ['second', 'seconds', 'seconds', 'seconds'],
      procento: ['per cent', 'per cent', 'per cent', 'per cent'],
    },
    spokenDecimals: (text) => text,
    readout: (t, seconds) => `T${t} conduction time from the formula is ${seconds}`,
    shortSwitching: (t) => `T${t} conducts.`,
    switching: (t) => `Switched: T${t} conducts, T${other(t)} is off.`,
    started: (t) => (t ? `The circuit is running, transistor T${t} conducts.`
                       : 'The circuit is running.'),
    stopped: 'The circuit has stopped.',
    paused: 'Paused.',
    resumed: 'Running again.',
    slowOn: (running) => `Slow motion on, the circuit ${running ? 'runs' : 'will run'} three ` +
                         'times slower.',
    slowOff: 'Slow motion off.',
    plate: (h, base) => (base ? `at the base of ${h.baseOf}` : `at the collector of ${h.collectorOf}`),
    nearlyEmpty: 'It is almost discharged now.',
    charge: (plate, percent) => `Its positive plate is the one ${plate}, and the voltage across ` +
                                `it is ${percent} of the supply voltage.`,
    recharging: (h, charge) => `Capacitor ${h.capacitor} is recharging through resistor ` +
      `${h.baseResistor}. ${charge} When the base of ${h.baseOf} reaches its turn-on voltage, ` +
      `${h.baseOf} turns on and the circuit switches over.`,
    full: (h, plate) => `Capacitor ${h.capacitor} is charged to the supply voltage, with its ` +
                        `positive plate ${plate}.`,
    charging: (h, charge) => `Capacitor ${h.capacitor} is charging through resistor ` +
                             `${h.recovery}. ${charge}`,
    needles: { rest: 'reads almost zero', middle: 'has its needle in the middle of the scale',
               full: 'reads the full supply voltage' },
    meters: (n1, n2) => `The voltmeter at T1 ${n1}, the voltmeter at T2 ${n2}.`,
    lastBoth: (s1, s2) => `Last time T1 conducted for ${s1} and T2 for ${s2}.`,
    lastOne: (t, s) => `Last time T${t} conducted for ${s}.`,
    lastNone: 'Neither transistor has yet conducted for a whole time from one switching to the ' +
              'next.',
    values: (r2, c2, r3, c1) => `Resistor R2 is ${r2}, capacitor C2 ${c2}, resistor R3 ${r3} ` +
                                `and capacitor C1 ${c1}.`,
    formula: (s1, s2) => 'By the formula R times C times the natural log of two, T1 should ' +
                         `conduct for ${s1} and T2 for ${s2}.`,
    standing: (slow) => `The circuit is stopped; the START button starts it.${slow
      ? ' Slow motion is on.' : ''}`,
    pausedRun: 'The circuit is paused.',
    running: (slow) => `The circuit is running${slow ? ' in slow motion, three times slower' : ''}.`,
    conductsFor: (t, s) => `Transistor T${t} has conducted for ${s}`,
    justOn: (t) => `Transistor T${t} has just turned on and conducts`,
    isOff: (t) => `, T${t} is off.`,
    slowTimes: ' All the times are the circuit\'s own; in slow motion they last three times ' +
               'as long.',
    picture: 'The schematic of an astable multivibrator with two transistors, and below it six ' +
             'voltage traces: at the top the voltages across capacitor C1 and at the base and ' +
             'collector of transistor T1, at the bottom the same for C2 and T2.',
    pictureStanding: 'The circuit is stopped; the START button starts it.',
    pictureConducts: (t) => `The circuit is running, transistor T${t} conducts, T${other(t)} is ` +
                            'off.',
    pictureRunning: 'The circuit is running.',
  };

  const halves = {
    1: { capacitor: 'C1', baseResistor: 'R3', recovery: 'R4', collectorOf: 'T2', baseOf: 'T1' },
    2: { capacitor: 'C2', baseResistor: 'R2', recovery: 'R1', collectorOf: 'T1', baseOf: 'T2' },
  };

  function speech(w) {
    function counted(number, noun) {
      const [one, few, many, fraction] = w.nouns[noun];
      const text = String(number).replace(/[.,]/, w.decimal);
      if (/[.,]/.test(text)) return `${text} ${fraction}`;
      const n = Number(text);
      if (n === 1) return `${text} ${one}`;
      if (n >= 2 && n <= 4) return `${text} ${few}`;
      return `${text} ${many}`;
    }
    const valueText = (kind, position) => counted(position, kind === 'R' ? 'kiloohm'
                                                                         : 'mikrofarad');
    const tickSeconds = (ticks) => `${Math.floor(ticks / 5)}${w.decimal}${(ticks % 5) * 2}`;
    const readoutSeconds = (readout) => counted(readout.replace(/\s*s$/, ''), 'sekunda');
    const readoutText = (t, readout) => w.spokenDecimals(w.readout(t, readoutSeconds(readout)));
    const seconds = (ticks) => counted(tickSeconds(ticks), 'sekunda');

    function responses(before, after, { shortSwitching = false } = {}) {
      const said = [];
      if (!before.running && after.running) {
        said.push(w.started(after.conducting));
      } else if (before.running && !after.running) {
        said.push(w.stopped);
      } else if (after.running && after.conducting && after.conducting !== before.conducting) {
        said.push(shortSwitching ? w.shortSwitching(after.conducting)
                                 : w.switching(after.conducting));
      }
      if (after.running && before.running && Boolean(before.paused) !== Boolean(after.paused)) {
        said.push(after.paused ? w.paused : w.resumed);
      }
      if (before.slow !== after.slow) said.push(after.slow ? w.slowOn(after.running) : w.slowOff);
      [0, 1].forEach((i) => {
        if (before.readouts[i] !== after.readouts[i]) {
          said.push(`${readoutText(i + 1, after.readouts[i])}.`);
        }
      });
      return said;
    }

    function capacitorSentence(t, shown) {
      const h = halves[t];
      const plate = w.plate(h, shown.positivePlate === 'base');
      const charge = shown.voltagePercent < 3 ? w.nearlyEmpty
        : w.charge(plate, counted(shown.voltagePercent, 'procento'));
      if (shown.charging) return w.recharging(h, charge);
      if (shown.voltagePercent >= 100) return w.full(h, plate);
      return w.charging(h, charge);
    }

    function lastTimes(described) {
      const [t1, t2] = described.lastTicks;
      if (t1 && t2) return w.lastBoth(seconds(t1), seconds(t2));
      if (t1 || t2) return w.lastOne(t1 ? 1 : 2, seconds(t1 || t2));
      return w.lastNone;
    }

    function values(positions) {
      const [r2, c2, r3, c1] = positions;
      return w.values(valueText('R', r2), valueText('C', c2), valueText('R', r3),
                      valueText('C', c1));
    }
    const formula = (readouts) => w.formula(readoutSeconds(readouts[0]),
                                            readoutSeconds(readouts[1]));

    function describe(state, described) {
      if (!state.running) return [w.standing(state.slow), values(state.positions),
                                  formula(state.readouts)];
      const t = state.conducting;
      const running = state.paused ? w.pausedRun : w.running(state.slow);
      const conducts = described.conductingTicks > 0
        ? w.conductsFor(t, seconds(described.conductingTicks)) : w.justOn(t);
      return [
        `${running} ${conducts}${w.isOff(other(t))}`,
        capacitorSentence(other(t), described.halves[other(t) - 1]),
        capacitorSentence(t, described.halves[t - 1]),
        w.meters(w.needles[described.halves[0].meter], w.needles[described.halves[1].meter]),
        `${lastTimes(described)} ${formula(state.readouts)}${state.slow ? w.slowTimes : ''}`,
        values(state.positions),
      ];
    }

    // What the picture shows, for the canvas's description.
    function picture(running, conducting) {
      if (!running) return `${w.picture} ${w.pictureStanding}`;
      if (conducting === '1' || conducting === '2') {
        return `${w.picture} ${w.pictureConducts(Number(conducting))}`;
      }
      return `${w.picture} ${w.pictureRunning}`;
    }

    return { counted, valueText, spokenDecimals: w.spokenDecimals, readoutText, tickSeconds,
             responses, switchedTo: astabilniCzech.switchedTo, describe,
             parseDescribed: astabilniCzech.parseDescribed, picture };
  }

  return { cs: astabilniCzech, sk: speech(slovak), en: speech(english) };
})();
