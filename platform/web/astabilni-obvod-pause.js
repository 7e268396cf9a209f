// Pausing and stepping on the page: the keys of the window (P or Pause, Right or ".", Left or
// ",", Shift+F10 or the menu key, Escape), the window's own context menu on a right-click of
// the canvas, and the same three actions as real buttons under the picture, which tell screen
// readers whether the run is paused and which step can be taken now. The program decides what
// each key does: a key that the focused control takes (the arrows up and down on a spin
// button) stays that control's.
'use strict';

// m: the program's module; canvas; clientPixel(event): the window's pixel under a pointer;
// afterEvent(): draws what changed and schedules the next tick. Returns { update() }, which
// the page calls after every event.
function astabilniPauseControls(m, canvas, clientPixel, afterEvent) {
  // The numbers of the keys as the program takes them (astabilni_key).
  const keyNumbers = { Enter: 1, ArrowUp: 2, ArrowDown: 3, p: 6, P: 6, Pause: 7, ArrowLeft: 8,
                       ArrowRight: 9, '.': 10, ',': 11, Escape: 12, ContextMenu: 13, m: 16,
                       M: 16 };
  // Keys whose repeat must not act again: a held P would pause and resume by turns.
  const once = new Set([6, 7, 12, 13, 16]);
  const pause = document.getElementById('pause');
  const stepBack = document.getElementById('step-back');
  const stepForward = document.getElementById('step-forward');

  function press(key) {
    const now = performance.now();
    m._astabilni_key(key, 1, now);
    m._astabilni_key(key, 0, now);
    afterEvent();
  }

  // In the capture phase, before the controls' own elements: while the window's menu is open
  // it takes the arrows, Return and Escape; otherwise only the keys of pausing and stepping
  // come here, and the arrows up and down stay the spin buttons'.
  document.addEventListener('keydown', (e) => {
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    let key = e.key === 'F10' && e.shiftKey ? 13 : keyNumbers[e.key];
    if (key === undefined) return;
    const menuOpen = m._astabilni_menu_open() !== 0;
    if (!menuOpen && (key === 1 || key === 2 || key === 3 || key === 12)) return;
    if (menuOpen && key === 13) key = 12; // the menu key again closes the menu
    e.preventDefault();
    e.stopPropagation();
    if (e.repeat && once.has(key)) return;
    press(key);
  }, true);

  canvas.addEventListener('contextmenu', (e) => {
    e.preventDefault();
    const p = clientPixel(e);
    m._astabilni_context_click(p.x, p.y, performance.now());
    afterEvent();
  });

  const act = (action) => () => {
    m._astabilni_pause_action(action, performance.now());
    afterEvent();
  };
  pause.addEventListener('click', act(0));
  stepForward.addEventListener('click', act(1));
  stepBack.addEventListener('click', act(2));

  // What the buttons say: pressed while paused; a step only while paused, a step back only
  // where the run's history reaches.
  let told = -1;
  function update() {
    const state = m._astabilni_pause_state();
    if (state === told) return;
    told = state;
    const running = (state & 1) !== 0, paused = (state & 2) !== 0, back = (state & 4) !== 0;
    pause.setAttribute('aria-pressed', paused ? 'true' : 'false');
    pause.disabled = !running;
    stepForward.disabled = !paused;
    stepBack.disabled = !back;
  }
  return { update };
}
