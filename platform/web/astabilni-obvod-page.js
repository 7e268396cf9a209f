// Astabilní obvod in a web page. The program composes its window into a frame of its own and
// draws it at the canvas's size in device pixels; this script puts the changed part of that
// picture into the canvas as it is (the layout script sizes it, the accessible controls' script
// adds the keyboard and assistive technology), passes presses and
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
    status.textContent = astabilniLanguages.text('failed', 'Program se nepodařilo spustit.');
    console.error(error);
  }

  function run(m) {
    m._astabilni_create(performance.now());
    // The design's size, in which presses are told; the canvas has the picture's.
    const width = m._astabilni_width();
    const height = m._astabilni_height();
    canvas.width = width;
    canvas.height = height;
    // Desynchronized: the browser hands each drawn state of the canvas to the screen by
    // itself, rather than with a commit of the whole page that this thread waits for (in
    // Chromium that wait cost more than the tick). A browser without it ignores the wish.
    const context = canvas.getContext('2d', { alpha: false, desynchronized: true });

    // The picture as an ImageData over the module's memory, made anew only when the memory
    // grew and the old view went with the old buffer, or the picture took another size.
    let image = null;
    function frameImage() {
      const at = m._astabilni_pixels();
      if (image === null || image.data.buffer !== m.HEAPU8.buffer ||
          image.data.byteOffset !== at || image.width !== canvas.width ||
          image.height !== canvas.height) {
        const pixels = new Uint8ClampedArray(m.HEAPU8.buffer, at,
                                             canvas.width * canvas.height * 4);
        image = new ImageData(pixels, canvas.width, canvas.height);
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
    let accessible = null, pausing = null, measuring = null, languages = null;
    function afterEvent() {
      present();
      schedule();
      // A language chosen in the window's menu first, so that its new texts are not news.
      if (languages !== null) languages.update();
      if (accessible !== null) accessible.update();
      if (pausing !== null) pausing.update();
      if (measuring !== null) measuring.update();
    }

    // The client pixel under a pointer, also when the page shows the canvas scaled.
    function clientPixel(e) {
      const box = canvas.getBoundingClientRect();
      return {
        x: Math.floor((e.clientX - box.left) * width / box.width),
        y: Math.floor((e.clientY - box.top) * height / box.height),
      };
    }

    // The page's one press: the element and the pointer that hold it, on the canvas or on a
    // large tap target. The program holds one press at a time too: a press that starts while
    // another is held (a touch on a large button while the mouse holds an arrow on the canvas)
    // ends the held one there first, without a click, and the page forgets the old pointer, so
    // that its late release ends nothing. The pointer is captured until its release, so that a
    // release outside the element ends the press without a click.
    const presses = {
      holder: null,
      holds(element, e) {
        return this.holder !== null && this.holder.element === element &&
               this.holder.pointerId === e.pointerId;
      },
      // A mouse's left button, a finger or a pen; a second finger of the same hand is no press.
      starts(e) { return e.isPrimary && e.button === 0; },
      start(element, e, p) {
        e.preventDefault();
        const old = this.holder;
        this.holder = { element, pointerId: e.pointerId };
        if (old !== null && (old.element !== element || old.pointerId !== e.pointerId)) {
          try { old.element.releasePointerCapture(old.pointerId); } catch (ignored) { /* gone */ }
        }
        try { element.setPointerCapture(e.pointerId); } catch (ignored) { /* already gone */ }
        m._astabilni_press(p.x, p.y, performance.now());
        afterEvent();
      },
      release(element, e, p) {
        if (!this.holds(element, e)) return;
        this.holder = null;
        m._astabilni_release(p.x, p.y, performance.now());
        afterEvent();
      },
      // The page lost the release: the press ends here without a click, and the next press
      // starts afresh. A key held on the focused control comes up the same way.
      lose() {
        const lost = this.holder;
        this.holder = null;
        if (lost !== null) {
          try { lost.element.releasePointerCapture(lost.pointerId); } catch (ignored) { /* gone */ }
        }
        m._astabilni_cancel_press(performance.now());
        afterEvent();
      },
    };

    canvas.addEventListener('pointerdown', (e) => {
      if (presses.starts(e)) presses.start(canvas, e, clientPixel(e));
    });
    canvas.addEventListener('pointerup', (e) => presses.release(canvas, e, clientPixel(e)));
    canvas.addEventListener('pointercancel', (e) => presses.release(canvas, e, { x: -1, y: -1 }));
    canvas.addEventListener('lostpointercapture',
                            (e) => presses.release(canvas, e, { x: -1, y: -1 }));
    // The release may happen where the page never hears of it: in another window, on another
    // virtual desktop, with the browser's window unmapped. The next event of the pressing
    // pointer then says that its button is up (the mouse coming back over the page), and the
    // press ends there; so does a cancel of that pointer anywhere. Its own release on the
    // element it pressed is that element's to handle. Other pointers (the mouse moving while
    // a finger holds a large button) tell nothing of this press.
    for (const type of ['pointermove', 'pointerover', 'pointerenter', 'pointerout',
                        'pointerleave', 'pointerdown', 'pointerup', 'pointercancel']) {
      window.addEventListener(type, (e) => {
        const holder = presses.holder;
        if (holder === null || e.pointerId !== holder.pointerId) return;
        if (e.type !== 'pointercancel' && (e.buttons & 1) !== 0) return;
        if (e.type === 'pointerup' && holder.element.contains(e.target)) return;
        presses.lose();
      }, true);
    }
    // Hidden or left for another tab or window, the page may never hear of the release: every
    // press ends here, the next starts afresh.
    const losePresses = () => { if (presses.holder !== null) presses.lose(); };
    document.addEventListener('visibilitychange', losePresses);
    window.addEventListener('blur', losePresses);
    window.addEventListener('pagehide', losePresses);
    // The canvas has a pixel for each device pixel it covers. Shown larger all the same (the
    // page zoomed) its pixels stay sharp squares; shown smaller the browser smooths them,
    // which keeps the lettering readable.
    function chooseRendering() {
      const scale = canvas.getBoundingClientRect().width * window.devicePixelRatio / canvas.width;
      // The browser keeps CSS sizes in 64ths of a pixel: a canvas sized to its device pixels
      // may come out a hair smaller, and is not smoothed for that.
      canvas.classList.toggle('smooth', scale < 0.99);
    }
    new ResizeObserver(chooseRendering).observe(canvas);
    window.addEventListener('resize', chooseRendering);
    // A canvas whose content the browser dropped is drawn anew.
    canvas.addEventListener('contextrestored', () => {
      m._astabilni_damage_all();
      present();
    });

    accessible = astabilniAccessibleControls(m, afterEvent, presses);
    // Before pausing's keys: while measuring, Shift or Ctrl with the arrows move a cursor.
    measuring = astabilniMeasureControls(m, canvas, clientPixel, presses, accessible.announce,
                                         afterEvent);
    pausing = astabilniPauseControls(m, canvas, clientPixel, afterEvent);
    languages = astabilniLanguages.useProgram(
      m, (code) => accessible.setSpeech(astabilniSpeech[code]), afterEvent);
    // The canvas takes the device pixels the program chose for the room, and the picture is
    // drawn there whole.
    layout.useProgram((w, h) => {
      const at = m._astabilni_fit(w, h) >> 2;
      const size = [m.HEAP32[at], m.HEAP32[at + 1]];
      if (canvas.width !== size[0] || canvas.height !== size[1]) {
        canvas.width = size[0];
        canvas.height = size[1];
      }
      present();
      return size;
    });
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
