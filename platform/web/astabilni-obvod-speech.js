// The page's Czech for the ear: values with their units in words that a Czech voice reads
// right ("300 kiloohmů", not "300 k omega") and without the colons, semicolons and brackets
// that a screen reader speaks by name at its usual punctuation level, the responses that the live region speaks after
// an action or a switching of the transistors, and the few sentences of the state description.
// Pure functions of the state that the program hands over; the accessible controls' script
// decides when to speak.
'use strict';

const astabilniCzech = (() => {
  // A noun's forms after a number: one (1), few (2 to 4), many (0, 5 and more) and after a
  // number with a decimal part, which takes the genitive singular ("10,4 sekundy").
  const nouns = {
    kiloohm: ['kiloohm', 'kiloohmy', 'kiloohmů', 'kiloohmu'],
    mikrofarad: ['mikrofarad', 'mikrofarady', 'mikrofaradů', 'mikrofaradu'],
    sekunda: ['sekunda', 'sekundy', 'sekund', 'sekundy'],
    procento: ['procento', 'procenta', 'procent', 'procenta'],
  };

  // The number as written (digits, a decimal comma) and the noun in the form it takes.
  function counted(number, noun) {
    const [one, few, many, fraction] = nouns[noun];
    const text = String(number).replace('.', ',');
    if (text.includes(',')) return `${text} ${fraction}`;
    const n = Number(text);
    if (n === 1) return `${text} ${one}`;
    if (n >= 2 && n <= 4) return `${text} ${few}`;
    return `${text} ${many}`;
  }

  // A spin button's value: R2 and R3 in kiloohms, C2 and C1 in microfarads.
  function valueText(kind, position) {
    return counted(position, kind === 'R' ? 'kiloohm' : 'mikrofarad');
  }

  // Model ticks of 200 ms as seconds with one decimal, e.g. 17 ticks as "3,4".
  function tickSeconds(ticks) {
    return `${Math.floor(ticks / 5)},${(ticks % 5) * 2}`;
  }

  // A readout of the window ("10,4 s") in words.
  function readoutSeconds(readout) {
    return counted(readout.replace(/\s*s$/, ''), 'sekunda');
  }

  // A decimal number as it is said, "10 celá 4" for 10,4: a Czech voice reads the written
  // comma as "čárka", and speech-dispatcher's Czech symbols drop it ("deset čtyři").
  function spokenDecimals(text) {
    return text.replace(/(\d+),(\d+)/g, '$1 celá $2');
  }

  // The readout R2·C2·ln 2 sets how long T1 conducts, R3·C1·ln 2 how long T2 does; for the ear
  // alone (the readouts' text and the responses), so with its decimal said.
  function readoutText(transistor, readout) {
    return spokenDecimals(`Doba vedení T${transistor} podle vzorce je ${readoutSeconds(readout)}`);
  }

  const other = (t) => (t === 1 ? 2 : 1);

  function switching(conducting, short) {
    if (short) return `Vede T${conducting}.`;
    return `Přepnul: vede T${conducting}, T${other(conducting)} je zavřený.`;
  }

  // What the live region says after the state changed from before to after (the values that
  // the accessible controls' script reads, see its update), as a list of sentences; switching
  // is said only when asked for (short after a recent one), so that a fast circuit does not
  // flood the listener. A step while paused is heard when it switches the transistors.
  function responses(before, after, { shortSwitching = false } = {}) {
    const said = [];
    if (!before.running && after.running) {
      said.push(after.conducting ? `Obvod běží, vede tranzistor T${after.conducting}.`
                                 : 'Obvod běží.');
    } else if (before.running && !after.running) {
      said.push('Obvod stojí.');
    } else if (after.running && after.conducting && after.conducting !== before.conducting) {
      said.push(switching(after.conducting, shortSwitching));
    }
    if (after.running && before.running && Boolean(before.paused) !== Boolean(after.paused)) {
      said.push(after.paused ? 'Běh pozastaven.' : 'Běh pokračuje.');
    }
    if (before.slow !== after.slow) {
      said.push(after.slow ? `Zpomalení zapnuto, obvod ${after.running ? 'běží' : 'poběží'} ` +
                             'třikrát pomaleji.'
                           : 'Zpomalení vypnuto.');
    }
    [0, 1].forEach((i) => {
      if (before.readouts[i] !== after.readouts[i]) {
        said.push(`${readoutText(i + 1, after.readouts[i])}.`);
      }
    });
    return said;
  }

  // Which switching a state change is: the transistor that turned on, or 0.
  function switchedTo(before, after) {
    return before.running && after.running && after.conducting &&
           after.conducting !== before.conducting ? after.conducting : 0;
  }

  // Each half as the description names it: its transistor, its capacitor, the resistor that
  // charges it and the collector resistor of the other half that recharges it, and the
  // transistors on its plates (C2 lies between T1's collector and T2's base, C1 between T2's
  // collector and T1's base).
  const halves = {
    1: { capacitor: 'C1', baseResistor: 'R3', recovery: 'R4', collectorOf: 'T2', baseOf: 'T1' },
    2: { capacitor: 'C2', baseResistor: 'R2', recovery: 'R1', collectorOf: 'T1', baseOf: 'T2' },
  };

  function capacitorSentence(t, shown) {
    const h = halves[t];
    const plate = shown.positivePlate === 'base' ? `u báze ${h.baseOf}`
                                                 : `u kolektoru ${h.collectorOf}`;
    const charge = shown.voltagePercent < 3
      ? 'Teď je skoro vybitý.'
      : `Kladnou má desku ${plate}, napětí na něm je ` +
        `${counted(shown.voltagePercent, 'procento')} napětí zdroje.`;
    if (shown.charging) {
      return `Kondenzátor ${h.capacitor} se přebíjí přes odpor ${h.baseResistor}. ${charge} ` +
             `Až báze ${h.baseOf} dosáhne otevíracího napětí, ${h.baseOf} se otevře a obvod ` +
             'přepne.';
    }
    if (shown.voltagePercent >= 100) {
      return `Kondenzátor ${h.capacitor} je nabitý na napětí zdroje, kladnou má desku ${plate}.`;
    }
    return `Kondenzátor ${h.capacitor} se nabíjí přes odpor ${h.recovery}. ${charge}`;
  }

  const needles = {
    rest: 'ukazuje skoro nulu',
    middle: 'má ručičku uprostřed stupnice',
    full: 'ukazuje plné napětí zdroje',
  };

  function lastTimes(described) {
    const [t1, t2] = described.lastTicks;
    if (t1 && t2) {
      return `Naposledy vedl T1 ${counted(tickSeconds(t1), 'sekunda')} a T2 ` +
             `${counted(tickSeconds(t2), 'sekunda')}.`;
    }
    if (t1 || t2) {
      const t = t1 ? 1 : 2;
      return `Naposledy vedl T${t} ${counted(tickSeconds(t1 || t2), 'sekunda')}.`;
    }
    // The transistor that conducted at START did not conduct from a switching on.
    return 'Žádný z tranzistorů zatím nevedl celou dobu od jednoho přepnutí k dalšímu.';
  }

  function values(positions) {
    const [r2, c2, r3, c1] = positions;
    return `Odpor R2 má ${valueText('R', r2)}, kondenzátor C2 ${valueText('C', c2)}, odpor R3 ` +
           `${valueText('R', r3)} a kondenzátor C1 ${valueText('C', c1)}.`;
  }

  function formula(readouts) {
    return 'Podle vzorce R krát C krát přirozený logaritmus dvou má T1 vést ' +
           `${readoutSeconds(readouts[0])} a T2 ${readoutSeconds(readouts[1])}.`;
  }

  // The state description: a few paragraphs of plain sentences. described holds what only a
  // description needs (see TWebSession::DescribedState), or null while the circuit stands.
  function describe(state, described) {
    if (!state.running) {
      return [
        `Obvod stojí, spustí ho tlačítko START.${state.slow ? ' Zpomalení je zapnuté.' : ''}`,
        values(state.positions),
        formula(state.readouts),
      ];
    }
    const t = state.conducting;
    const running = state.paused ? 'Běh obvodu je pozastavený.'
      : `Obvod běží${state.slow ? ' zpomaleně, třikrát pomaleji' : ''}.`;
    const conducts = described.conductingTicks > 0
      ? `Vede tranzistor T${t} už ${counted(tickSeconds(described.conductingTicks), 'sekunda')}`
      : `Tranzistor T${t} se právě otevřel a vede`;
    return [
      `${running} ${conducts}, T${other(t)} je zavřený.`,
      capacitorSentence(other(t), described.halves[other(t) - 1]),
      capacitorSentence(t, described.halves[t - 1]),
      `Voltmetr u T1 ${needles[described.halves[0].meter]}, voltmetr u T2 ` +
        `${needles[described.halves[1].meter]}.`,
      `${lastTimes(described)} ${formula(state.readouts)}` +
        (state.slow ? ' Všechny doby jsou v čase obvodu, zpomaleně trvají třikrát déle.' : ''),
      values(state.positions),
    ];
  }

  // The described state's lines (see TWebSession::DescribedState) as an object.
  function parseDescribed(text) {
    const lines = text.split('\n');
    const half = (at) => ({
      charging: lines[at] === '1', positivePlate: lines[at + 1],
      voltagePercent: Number(lines[at + 2]), meter: lines[at + 3],
    });
    return {
      conductingTicks: Number(lines[0]), lastTicks: [Number(lines[1]), Number(lines[2])],
      halves: [half(3), half(7)],
    };
  }

  return { counted, valueText, spokenDecimals, readoutText, tickSeconds, responses, switchedTo,
           describe, parseDescribed };
})();
