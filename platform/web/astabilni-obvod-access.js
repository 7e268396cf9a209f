// The window's six controls for the keyboard and for assistive technology. Each has an element
// over the canvas at the control's rectangle: START/STOP and Zpomalení as buttons, the four
// spin controls as spin buttons with their values. Tab is the browser's: it moves through the
// elements and on out of the page, and the program's focus follows, so the window draws its
// focus rectangle where the browser's focus is. Space and Return on a button, the arrows and
// the page keys on a spin button go to the program as keys, through the same form functions as
// on the desktop; Home and End set a spin button's least and greatest value. The spin buttons
// are named with their kind and grouped by the half they set, each group with its readout in
// words. A polite live region answers START, STOP, the slow motion, a changed readout and each
// switching of the transistors, and says nothing at load; "Popis stavu" (and Alt+P)
// describes the state in a few sentences, "Klávesy" (and the key ?) lists the keys. A short
// description of what the picture shows follows each switching, and a narrow screen gets large
// tap targets that click the controls as a finger on the canvas would.
'use strict';

function astabilniAccessibleControls(m, afterEvent, presses) {
  const elements = [...Array(m._astabilni_focus_count()).keys()].map(
    (i) => document.getElementById(`control-${i}`));
  const [startButton, r2, c2, r3, c1, slowButton] = elements;
  const spins = [
    { element: r2, name: 'R2', kind: 'R', unit: 'kΩ' },
    { element: c2, name: 'C2', kind: 'C', unit: 'µF' },
    { element: r3, name: 'R3', kind: 'R', unit: 'kΩ' },
    { element: c1, name: 'C1', kind: 'C', unit: 'µF' },
  ];
  // The words for the ear in the page's language (setSpeech changes them).
  let czech = astabilniCzech;
  const description = document.getElementById('description');
  const readouts = [document.getElementById('readout-1'), document.getElementById('readout-2')];
  const taps = document.getElementById('taps');

  // The control's client rectangle, from the program's own design.
  function bounds(i) {
    const at = m._astabilni_focus_bounds(i) >> 2;
    const [left, top, right, bottom] = m.HEAP32.subarray(at, at + 4);
    return { left, top, right, bottom };
  }
  const width = m._astabilni_width(), height = m._astabilni_height();
  elements.forEach((element, i) => {
    const b = bounds(i);
    Object.assign(element.style, {
      left: `${(100 * b.left) / width}%`, top: `${(100 * b.top) / height}%`,
      width: `${(100 * (b.right - b.left)) / width}%`,
      height: `${(100 * (b.bottom - b.top)) / height}%`,
    });
  });

  // The numbers under which the program takes the page's keys.
  const buttonKeys = { ' ': 0, Enter: 1 };
  const spinKeys = { ArrowUp: 2, ArrowDown: 3, PageUp: 4, PageDown: 5, Home: 14, End: 15 };
  function programKey(e, element) {
    if (e.ctrlKey || e.altKey || e.metaKey) return undefined;
    return (element.tagName === 'BUTTON' ? buttonKeys : spinKeys)[e.key];
  }

  elements.forEach((element, i) => {
    element.addEventListener('focus', () => {
      m._astabilni_focus(i, element.matches(':focus-visible') ? 1 : 0, performance.now());
      afterEvent();
    });
    element.addEventListener('blur', (e) => {
      if (elements.includes(e.relatedTarget)) return; // the next one takes it over
      m._astabilni_focus(-1, 0, performance.now());
      afterEvent();
    });
    for (const type of ['keydown', 'keyup']) {
      element.addEventListener(type, (e) => {
        const key = programKey(e, element);
        if (key === undefined) return;
        // The program acts; the browser neither scrolls nor clicks the button itself.
        e.preventDefault();
        m._astabilni_key(key, type === 'keydown' ? 1 : 0, performance.now());
        afterEvent();
      });
    }
    // A screen reader may activate a button without any key: that is Space pressed and let go.
    if (element.tagName === 'BUTTON') {
      element.addEventListener('click', (e) => {
        e.preventDefault();
        m._astabilni_key(0, 1, performance.now());
        m._astabilni_key(0, 0, performance.now());
        afterEvent();
      });
    }
  });

  // Large tap targets: a press and release on the control's point on the canvas, one press of
  // the page's (presses) with those on the canvas.
  function tapTarget(label, point, className) {
    const button = document.createElement('button');
    button.type = 'button';
    button.tabIndex = -1;
    button.textContent = label;
    if (className) button.className = className;
    button.addEventListener('pointerdown', (e) => {
      if (presses.starts(e)) presses.start(button, e, point);
    });
    const outside = { x: -1, y: -1 };
    button.addEventListener('pointerup', (e) => presses.release(button, e, point));
    button.addEventListener('pointercancel', (e) => presses.release(button, e, outside));
    button.addEventListener('lostpointercapture', (e) => presses.release(button, e, outside));
    button.addEventListener('contextmenu', (e) => e.preventDefault());
    taps.append(button);
    return button;
  }
  function centre(b) {
    return { x: Math.floor((b.left + b.right) / 2), y: Math.floor((b.top + b.bottom) / 2) };
  }
  const startTap = tapTarget('START', centre(bounds(0)), 'wide');
  const spinValues = spins.map((spin, i) => {
    const b = bounds(i + 1);
    const x = Math.floor((b.left + b.right) / 2);
    const quarter = Math.floor((b.bottom - b.top) / 4);
    const name = document.createElement('span');
    name.textContent = spin.name;
    taps.append(name);
    tapTarget('−', { x, y: b.bottom - 1 - quarter });
    const value = document.createElement('span');
    value.className = 'value';
    taps.append(value);
    tapTarget('+', { x, y: b.top + quarter });
    return value;
  });
  const slowWord = () => astabilniLanguages.text('slowMotion', 'Zpomalení');
  const slowTap = tapTarget(slowWord(), centre(bounds(5)), 'wide');

  const base = 'Schéma astabilního klopného obvodu se dvěma tranzistory a pod ním šest průběhů ' +
               'napětí, nahoře napětí na kondenzátoru C1, na bázi a na kolektoru tranzistoru T1, ' +
               'dole totéž pro C2 a T2.';
  function describe(running, conducting) {
    if (!running) return `${base} Obvod stojí, spustí ho tlačítko START.`;
    if (conducting === '1') return `${base} Obvod běží, vede tranzistor T1, T2 je zavřený.`;
    if (conducting === '2') return `${base} Obvod běží, vede tranzistor T2, T1 je zavřený.`;
    return `${base} Obvod běží.`;
  }
  // Text and attributes are written only when they change, so that the live region and the
  // description speak up at a change, not at every tick.
  function set(element, value, attribute) {
    if (attribute === undefined) {
      if (element.textContent !== value) element.textContent = value;
    } else if (element.getAttribute(attribute) !== value) {
      element.setAttribute(attribute, value);
    }
  }

  // What the live region says. Each response replaces the last one with a new paragraph, so
  // that the same words said twice are spoken twice. A switching is said at most once in
  // 1.5 s, and shortly ("Vede T1.") within 8 s of the last one said: at the smallest values
  // the halves switch every 2 to 3 s, and a full sentence each time would never stop.
  const responses = document.getElementById('responses');
  const minSwitchingGap = 1500, shortSwitchingWithin = 8000;
  let lastSaid = -Infinity, lastSwitchingSaid = -Infinity;
  function announce(text) {
    if (!text) return;
    const p = document.createElement('p');
    p.textContent = text;
    responses.replaceChildren(p);
    lastSaid = performance.now();
  }
  function respond(before, after) {
    const now = performance.now();
    const switched = czech.switchedTo(before, after) !== 0;
    if (switched && now - lastSaid < minSwitchingGap &&
        before.slow === after.slow && before.readouts.join() === after.readouts.join()) return;
    const said = czech.responses(before, after,
                                 { shortSwitching: now - lastSwitchingSaid < shortSwitchingWithin });
    if (switched) lastSwitchingSaid = now;
    announce(said.join(' '));
  }

  // The state as the program last told it, and the values it is made of.
  let told = null;
  function parse(text) {
    const [running, slow, caption, ...rest] = text.split('\n');
    return {
      running: running === '1', slow: slow === '1', caption,
      positions: rest.slice(0, 4).map(Number), readouts: rest.slice(4, 6),
      conducting: Number(rest[6]),
    };
  }

  // Most ticks leave the state as it was, and then the module hands over nothing and nothing
  // is looked at. Quiet, the texts change and nothing is said: a new language changes the
  // readouts' text, not their values.
  function update({ quiet = false } = {}) {
    const text = m._astabilni_accessible_state();
    const paused = (m._astabilni_pause_state() & 2) !== 0;
    if (text === 0 && (told === null || paused === told.paused) && !quiet) return;
    const state = { ...(text === 0 ? told : parse(m.UTF8ToString(text))), paused };
    set(startButton.firstElementChild, state.caption);
    set(startTap, state.caption);
    set(slowButton, state.slow ? 'true' : 'false', 'aria-pressed');
    set(slowTap, state.slow ? `${slowWord()} ✓` : slowWord());
    spins.forEach((spin, i) => {
      const position = state.positions[i];
      set(spin.element, String(position), 'aria-valuenow');
      set(spin.element, czech.valueText(spin.kind, position), 'aria-valuetext');
      set(spinValues[i], `${position} ${spin.unit}`);
    });
    set(readouts[0], czech.readoutText(1, state.readouts[0]));
    set(readouts[1], czech.readoutText(2, state.readouts[1]));
    const conducting = String(state.conducting);
    set(description, czech.picture ? czech.picture(state.running, conducting)
                                   : describe(state.running, conducting));
    if (told !== null && !quiet) respond(told, state);
    told = state;
  }

  // The words of another language (astabilniSpeech's), after the program took it: every text
  // is written anew.
  function setSpeech(speech) {
    czech = speech;
    update({ quiet: true });
  }

  // The state in sentences, in a region that speaks when it is filled; filled anew at each
  // request, so that the same state asked for twice is said twice.
  const stateRegion = document.getElementById('state');
  function describeState() {
    const described = told.running
      ? czech.parseDescribed(m.UTF8ToString(m._astabilni_described_state()))
      : null;
    // Shown in paragraphs with decimal commas; told to the screen reader as one text with its
    // decimals said (see spokenDecimals): a screen reader hears each new paragraph of a live
    // region as a message of its own and may say them in any order.
    const paragraphs = czech.describe(told, described);
    const shown = document.createElement('div');
    shown.setAttribute('aria-hidden', 'true');
    shown.append(...paragraphs.map((sentences) => {
      const p = document.createElement('p');
      p.textContent = sentences;
      return p;
    }));
    const said = document.createElement('p');
    said.className = 'visually-hidden';
    said.textContent = czech.spokenDecimals(paragraphs.join(' '));
    stateRegion.replaceChildren(shown, said);
  }
  document.getElementById('describe').addEventListener('click', describeState);

  // The list of keys, a dialog that Escape closes; the focus goes to its heading, from where it
  // is read on, and back where it was afterwards. It is not modal: a modal dialog makes the
  // rest of the page inert, and when it closes the screen reader hears the live regions'
  // texts come back and speaks them all again.
  const keys = document.getElementById('keys');
  let focusBeforeKeys = null;
  function openKeys() {
    if (keys.open) return;
    focusBeforeKeys = document.activeElement;
    keys.show();
    document.getElementById('keys-title').focus();
  }
  keys.addEventListener('keydown', (e) => {
    if (e.key !== 'Escape') return;
    e.preventDefault();
    keys.close();
  });
  keys.addEventListener('close', () => {
    if (focusBeforeKeys && focusBeforeKeys.isConnected) focusBeforeKeys.focus();
    focusBeforeKeys = null;
  });
  document.getElementById('keys-open').addEventListener('click', openKeys);

  // The page's own keys, wherever the focus is outside the list of keys. A screen reader
  // browsing the page takes plain letters for itself (P moves to the next paragraph), so the
  // description is Alt+P, found by the key's place whatever letter the layout gives it.
  document.addEventListener('keydown', (e) => {
    if (e.ctrlKey || e.metaKey || e.repeat || keys.open) return;
    if (e.key === '?' && !e.altKey) {
      e.preventDefault();
      openKeys();
    } else if (e.code === 'KeyP' && e.altKey && !e.shiftKey) {
      e.preventDefault();
      describeState();
    }
  });

  update();
  return { update: () => update(), announce, setSpeech };
}
