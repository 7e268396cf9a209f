// Astabilní obvod in a web page. The program composes its window into a frame of its own;
// this script draws the changed part of that frame 1:1 into the canvas (the layout script
// sizes it, the accessible controls' script adds the keyboard and assistive technology), passes presses and
// releases on the canvas as client pixels of the window, and runs the program's timers from
// their deadlines. With no timer enabled nothing is scheduled, so a stopped page costs no CPU.
'use strict';

(function () {
  const canvas = document.getElementById('astabilni-obvod');
  const status = document.getElementById('status');
  const layout = astabilniLayout(canvas.width, canvas.height);
  layout.layout();

  function fail(error) {
    status.className = 'error';
    status.textContent = 'Program se nepodařilo spustit.';
    console.error(error);
  }

  function run(m) {
    m._astabilni_create(performance.now());
    const width = m._astabilni_width();
    const height = m._astabilni_height();
    canvas.width = width;
    canvas.height = height;
    // Desynchronized: the browser hands each drawn state of the canvas to the screen by
    // itself, rather than with a commit of the whole page that this thread waits for (in
    // Chromium that wait cost more than the tick). A browser without it ignores the wish.
    const context = canvas.getContext('2d', { alpha: false, desynchronized: true });

    // The frame as an ImageData over the module's memory, made anew only when the memory grew
    // and the old view went with the old buffer.
    let image = null;
    function frameImage() {
      if (image === null || image.data.buffer !== m.HEAPU8.buffer) {
        const pixels = new Uint8ClampedArray(m.HEAPU8.buffer, m._astabilni_pixels(),
                                             width * height * 4);
        image = new ImageData(pixels, width, height);
      }
      return image;
    }

    // Draws the rectangles that changed since the last draw, each by itself: a tick changes
    // small pieces far apart.
    function present() {
      const at = m._astabilni_take_damage() >> 2;
      const count = m.HEAP32[at];
      if (count === 0) return;
      const image = frameImage();
      for (let i = 0; i < count; ++i) {
        const r = at + 1 + 4 * i;
        const left = m.HEAP32[r], top = m.HEAP32[r + 1];
        context.putImageData(image, 0, 0, left, top, m.HEAP32[r + 2] - left,
                             m.HEAP32[r + 3] - top);
      }
    }

    // One pending timeout at most, for the earliest deadline of an enabled timer.
    let timeout = 0;
    function schedule() {
      if (timeout !== 0) clearTimeout(timeout);
      timeout = 0;
      const deadline = m._astabilni_next_deadline();
      if (deadline < 0) return;
      timeout = setTimeout(onTimeout, Math.max(0, Math.ceil(deadline - performance.now())));
    }
    function onTimeout() {
      timeout = 0;
      m._astabilni_run_timers(performance.now());
      afterEvent();
    }
    // After every event: the changed pixels, the next deadline, and what assistive
    // technology is told.
    let accessible = null;
    function afterEvent() {
      present();
      schedule();
      if (accessible !== null) accessible.update();
    }

    // The client pixel under a pointer, also when the page shows the canvas scaled.
    function clientPixel(e) {
      const box = canvas.getBoundingClientRect();
      return {
        x: Math.floor((e.clientX - box.left) * width / box.width),
        y: Math.floor((e.clientY - box.top) * height / box.height),
      };
    }

    // A mouse's left button, a finger or a pen: one press at a time, captured until release,
    // so that a release outside the canvas ends the press without a click.
    let pointer = null;
    canvas.addEventListener('pointerdown', (e) => {
      if (pointer !== null || !e.isPrimary || e.button !== 0) return;
      e.preventDefault();
      pointer = e.pointerId;
      try { canvas.setPointerCapture(pointer); } catch (ignored) { /* already gone */ }
      const p = clientPixel(e);
      m._astabilni_press(p.x, p.y, performance.now());
      afterEvent();
    });
    function release(e, p) {
      if (pointer === null || e.pointerId !== pointer) return;
      pointer = null;
      m._astabilni_release(p.x, p.y, performance.now());
      afterEvent();
    }
    canvas.addEventListener('pointerup', (e) => release(e, clientPixel(e)));
    canvas.addEventListener('pointercancel', (e) => release(e, { x: -1, y: -1 }));
    canvas.addEventListener('lostpointercapture', (e) => release(e, { x: -1, y: -1 }));
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    // Hidden or left for another tab or window, the page never hears of the release: the
    // press ends here, without a click, and the next press starts afresh.
    function losePointer() {
      if (pointer === null) return;
      const lost = pointer;
      pointer = null;
      try { canvas.releasePointerCapture(lost); } catch (ignored) { /* already gone */ }
      m._astabilni_cancel_press(performance.now());
      present();
      schedule();
    }
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') losePointer();
    });
    window.addEventListener('blur', losePointer);
    window.addEventListener('pagehide', losePointer);
    // Shown larger (a dense screen, a zoomed page) the pixels stay sharp squares; shown
    // smaller (a phone) the browser smooths them, which keeps the lettering readable.
    function chooseRendering() {
      const scale = canvas.getBoundingClientRect().width * window.devicePixelRatio / width;
      canvas.classList.toggle('smooth', scale < 1);
    }
    new ResizeObserver(chooseRendering).observe(canvas);
    window.addEventListener('resize', chooseRendering);
    // A canvas whose content the browser dropped is drawn anew.
    canvas.addEventListener('contextrestored', () => {
      m._astabilni_damage_all();
      present();
    });

    accessible = astabilniAccessibleControls(m, afterEvent);
    layout.layout();
    afterEvent();
    status.hidden = true;
    // What the page's own test reads: that the program runs, and Timer1's ticks so far.
    window.astabilniObvod = { ready: true, timer1Ticks: () => m._astabilni_timer1_ticks() };
  }

  if (typeof createAstabilniObvod !== 'function') {
    fail(new Error('the program\'s module is missing from the page'));
    return;
  }
  createAstabilniObvod().then(run).catch(fail);
})();
