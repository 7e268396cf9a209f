// Measuring and saving on the page: the button Měření (and M; Escape ends it, Shift or Ctrl
// with the arrows move cursor 1 or 2, a press on the plots the nearer one, which follows the
// pointer while it is held), told to screen readers as pressed while on, with the
// time between the cursors said after each move; "Uložit obrázek" and "Uložit data" (and
// Ctrl+S, Ctrl+E, which the browser would take for saving the page) as downloads. The program
// hands each file over through m.astabilniDownload (WebSaver.cpp).
'use strict';

function astabilniMeasureControls(m, canvas, clientPixel, presses, announce, afterEvent) {
  const measure = document.getElementById('measure');
  const keys = document.getElementById('keys');
  const czech = astabilniCzech;

  // Each download in turn: the address of the last one is let go at the next.
  let url = null;
  m.astabilniDownload = (name, bytes, width, height) => {
    let blob;
    if (width > 0) {
      // The picture's RGBA bytes, opaque, to PNG through a canvas of their own.
      const c = document.createElement('canvas');
      c.width = width;
      c.height = height;
      c.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(bytes.buffer), width,
                                                    height), 0, 0);
      const data = c.toDataURL('image/png');
      if (!data.startsWith('data:image/png;base64,')) return false;
      const text = atob(data.slice(22));
      const png = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) png[i] = text.charCodeAt(i);
      blob = new Blob([png], { type: 'image/png' });
    } else {
      blob = new Blob([bytes], { type: 'text/csv;charset=utf-8' });
    }
    if (url !== null) URL.revokeObjectURL(url);
    url = URL.createObjectURL(blob);
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    a.click();
    return true;
  };

  function press(key) {
    const now = performance.now();
    m._astabilni_key(key, 1, now);
    m._astabilni_key(key, 0, now);
    afterEvent();
  }
  function state() {
    const at = m._astabilni_measure_state() >> 2;
    return Array.from(m.HEAP32.subarray(at, at + 6));
  }

  // In the capture phase, before pausing's keys. Ctrl+S and Ctrl+E anywhere on the page but
  // in the list of keys; while measuring Escape (the window's menu closed) and the arrows with
  // Shift or Ctrl.
  document.addEventListener('keydown', (e) => {
    if (e.altKey || e.metaKey || keys.open) return;
    const on = state()[0] === 1;
    const letter = e.key.toLowerCase();
    let key;
    if (e.ctrlKey && !e.shiftKey && (letter === 's' || e.code === 'KeyS')) key = 17 + 512;
    else if (e.ctrlKey && !e.shiftKey && (letter === 'e' || e.code === 'KeyE')) key = 18 + 512;
    else if (on && e.shiftKey !== e.ctrlKey && (e.key === 'ArrowLeft' || e.key === 'ArrowRight')) {
      key = (e.key === 'ArrowLeft' ? 8 : 9) + (e.shiftKey ? 256 : 512);
    } else if (on && e.key === 'Escape' && !e.ctrlKey && !e.shiftKey &&
               m._astabilni_menu_open() === 0) key = 12;
    else return;
    e.preventDefault();
    e.stopImmediatePropagation();
    if (e.repeat && (key & 255) > 9) return;
    press(key);
  }, true);

  canvas.addEventListener('pointermove', (e) => {
    if (!presses.holds(canvas, e) || state()[0] !== 1) return;
    const p = clientPixel(e);
    m._astabilni_move(p.x, p.y, performance.now());
    afterEvent();
  });

  measure.addEventListener('click', () => {
    m._astabilni_measure(state()[0] === 1 ? 0 : 1, performance.now());
    afterEvent();
  });
  ['save-picture', 'save-data'].forEach((id, what) => {
    const button = document.getElementById(id);
    button.disabled = false;
    button.addEventListener('click', () => {
      m._astabilni_save(what, performance.now());
      afterEvent();
    });
  });
  measure.disabled = false;

  // What is said, in the page's language: Czech as written here, Slovak and English from the
  // languages' tables.
  const words = {
    cs: { on: 'Měření zapnuto.', off: 'Měření vypnuto.', delta: 'Delta t je', last: 'Naposledy vedl',
          and: 'a' },
    sk: { on: 'Meranie zapnuté.', off: 'Meranie vypnuté.', delta: 'Delta t je',
          last: 'Naposledy viedol', and: 'a' },
    en: { on: 'Measuring on.', off: 'Measuring off.', delta: 'Delta t is',
          last: 'Last time conducted:', and: 'and' },
  };
  const language = () => (typeof astabilniLanguages === 'object' ? astabilniLanguages.current()
                                                                   : 'cs');
  const speech = () => (language() === 'cs' || typeof astabilniSpeech !== 'object'
    ? czech : astabilniSpeech[language()]);
  const said = () => words[language()] || words.cs;
  // Seconds in tenths, in words: 130 as "13 celá 0 sekundy".
  const seconds = (tenths) => speech().spokenDecimals(
    speech().counted(`${Math.floor(tenths / 10)},${tenths % 10}`, 'sekunda'));
  const delta = (s) => `${said().delta} ${seconds(s[3])}.`;
  // What the model measured of the last whole conduction of each transistor, in ticks of 0,2 s.
  function conducted(s) {
    const times = [1, 2].filter((t) => s[3 + t] >= 0)
      .map((t) => `T${t} ${seconds(2 * s[3 + t])}`);
    return times.length ? ` ${said().last} ${times.join(` ${said().and} `)}.` : '';
  }

  // A cursor dragged is said once, when the press ends.
  let told = null, moved = false;
  // Most ticks change nothing here, and then nothing is made.
  function update() {
    const at = m._astabilni_measure_state() >> 2;
    if (told !== null && !(moved && presses.holder === null) &&
        told.every((v, i) => v === m.HEAP32[at + i])) return;
    const s = Array.from(m.HEAP32.subarray(at, at + 6));
    measure.setAttribute('aria-pressed', s[0] === 1 ? 'true' : 'false');
    if (told !== null && s[0] !== told[0]) {
      moved = false;
      announce(s[0] === 1 ? `${said().on} ${delta(s)}${conducted(s)}` : said().off);
    } else if (told !== null && s[0] === 1 && (moved || s[1] !== told[1] || s[2] !== told[2])) {
      moved = presses.holder !== null;
      if (!moved) announce(delta(s));
    }
    told = s;
  }
  update();
  return { update };
}
