// The window's six controls for the keyboard and for assistive technology. Each has an element
// over the canvas at the control's rectangle: START/STOP and Zpomalení as buttons, the four
// spin controls as spin buttons with their values. Tab is the browser's: it moves through the
// elements and on out of the page, and the program's focus follows, so the window draws its
// focus rectangle where the browser's focus is. Space and Return on a button, the arrows and
// the page keys on a spin button go to the program as keys, through the same form functions as
// on the desktop. The readouts are text in a polite live region, a short description of what
// the picture shows follows each switching of the transistors, and a narrow screen gets large
// tap targets that click the controls as a finger on the canvas would.
'use strict';

function astabilniAccessibleControls(m, afterEvent, presses) {
  const elements = [...Array(m._astabilni_focus_count()).keys()].map(
    (i) => document.getElementById(`control-${i}`));
  const [startButton, r2, c2, r3, c1, slowButton] = elements;
  const spins = [
    { element: r2, name: 'R2', unit: 'kΩ' }, { element: c2, name: 'C2', unit: 'µF' },
    { element: r3, name: 'R3', unit: 'kΩ' }, { element: c1, name: 'C1', unit: 'µF' },
  ];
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
  const spinKeys = { ArrowUp: 2, ArrowDown: 3, PageUp: 4, PageDown: 5 };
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
  const slowTap = tapTarget('Zpomalení', centre(bounds(5)), 'wide');

  const base = 'Schéma astabilního klopného obvodu se dvěma tranzistory a pod ním šest průběhů ' +
               'napětí: u_C1, u_be1 a u_ce1 poloviny s tranzistorem T1, u_C2, u_be2 a u_ce2 ' +
               'poloviny s tranzistorem T2.';
  function describe(running, conducting) {
    if (!running) return `${base} Obvod stojí; spustí ho tlačítko START.`;
    if (conducting === '1') return `${base} Obvod běží: vede tranzistor T1, T2 je zavřený.`;
    if (conducting === '2') return `${base} Obvod běží: vede tranzistor T2, T1 je zavřený.`;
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

  // Most ticks leave the state as it was, and then the module hands over nothing and nothing
  // is looked at.
  function update() {
    const text = m._astabilni_accessible_state();
    if (text === 0) return;
    const state = m.UTF8ToString(text);
    const [running, slow, caption, ...rest] = state.split('\n');
    const positions = rest.slice(0, 4), [tau1, tau2, conducting] = rest.slice(4, 7);
    set(startButton.firstElementChild, caption);
    set(startTap, caption);
    set(slowButton, slow === '1' ? 'true' : 'false', 'aria-pressed');
    set(slowTap, slow === '1' ? 'Zpomalení ✓' : 'Zpomalení');
    spins.forEach((spin, i) => {
      const text = `${positions[i]} ${spin.unit}`;
      set(spin.element, positions[i], 'aria-valuenow');
      set(spin.element, text, 'aria-valuetext');
      set(spinValues[i], text);
    });
    set(readouts[0], `τ1 ln2 = ${tau1}`);
    set(readouts[1], `τ2 ln2 = ${tau2}`);
    set(description, describe(running === '1', conducting));
  }

  update();
  return { update };
}
