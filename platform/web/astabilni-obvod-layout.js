// The size of the canvas: the largest that fits the browser's window in width and height, so
// that nothing scrolls on a projector or a phone held sideways. At or above the window's own
// size every design pixel is a whole number of device pixels (at a devicePixelRatio of 1.5 a
// two-pixel block is 1.33 CSS pixels), so every line keeps one width; below it the canvas is
// scaled smoothly. Where the canvas comes out narrower than about 600 CSS pixels, the large tap
// targets appear under it, or beside it on a screen wider than high, and the canvas shares the
// room with them. The full-screen button shows the page alone on the screen.
'use strict';

function astabilniLayout(designWidth, designHeight) {
  const main = document.querySelector('main');
  const content = document.getElementById('content');
  const canvas = document.getElementById('astabilni-obvod');
  const taps = document.getElementById('taps');
  const heading = document.querySelector('h1');
  const bar = document.getElementById('bar');
  const fullScreen = document.getElementById('fullscreen');
  const narrowWidth = 600;

  // The CSS width at which the design fits w x h.
  function fit(w, h, ratio) {
    const scale = Math.max(0, Math.min(w / designWidth, h / designHeight));
    if (scale * ratio < 1) return scale * designWidth;
    return (Math.floor(scale * ratio + 1e-9) * designWidth) / ratio;
  }

  function outerHeight(element) {
    const style = getComputedStyle(element);
    return element.offsetHeight + parseFloat(style.marginTop) + parseFloat(style.marginBottom);
  }

  function layout() {
    const ratio = window.devicePixelRatio || 1;
    const body = getComputedStyle(document.body);
    const padX = parseFloat(body.paddingLeft) + parseFloat(body.paddingRight);
    const padY = parseFloat(body.paddingTop) + parseFloat(body.paddingBottom);
    const viewWidth = document.documentElement.clientWidth;
    const viewHeight = window.innerHeight;
    const w = viewWidth - padX;
    const h = viewHeight - padY - outerHeight(heading) - outerHeight(bar);
    let width = fit(w, h, ratio);
    const narrow = width < narrowWidth;
    taps.hidden = !narrow;
    content.classList.toggle('side', narrow && viewWidth > viewHeight);
    if (narrow) {
      const gap = parseFloat(getComputedStyle(content).columnGap) || 0;
      width = viewWidth > viewHeight ? fit(w - taps.offsetWidth - gap, h, ratio)
                                     : fit(w, h - taps.offsetHeight - gap, ratio);
    }
    const height = (width * designHeight) / designWidth;
    canvas.style.width = `${width}px`;
    canvas.style.height = `${height}px`;
    // Centred, with the canvas's corner on a device pixel: a whole number of CSS pixels that
    // is also a whole number of device pixels, which the browser places exactly.
    let left = Math.max(0, Math.floor((w - main.offsetWidth) / 2));
    while (left > 0 && Math.abs(left * ratio - Math.round(left * ratio)) > 1e-6) --left;
    main.style.marginLeft = `${left}px`;
  }

  if (document.fullscreenEnabled) {
    fullScreen.hidden = false;
    fullScreen.addEventListener('click', () => {
      if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
      else document.documentElement.requestFullscreen().catch(() => {});
    });
    document.addEventListener('fullscreenchange', () => {
      fullScreen.textContent = document.fullscreenElement ? 'Zpět z celé obrazovky'
                                                          : 'Celá obrazovka';
      layout();
    });
  }
  window.addEventListener('resize', layout);
  return { layout };
}
