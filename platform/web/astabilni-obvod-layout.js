// The size of the canvas: the largest that fits the browser's window in width and height, so
// that nothing scrolls on a projector or a phone held sideways. The canvas has a pixel for
// every device pixel it covers, and the program draws the picture at that scale itself (see
// WebPresenter.h), so the browser never stretches it: a whole factor where one is within a few
// per cent of the room, every design pixel a block, otherwise the largest scale, reduced by
// area. Where the canvas comes out narrower than about 600 CSS pixels, the large tap targets
// appear under it, or beside it on a screen wider than high, and the canvas shares the room
// with them. The full-screen button shows the page alone on the screen.
'use strict';

function astabilniLayout(designWidth, designHeight) {
  const main = document.querySelector('main');
  const content = document.getElementById('content');
  const canvas = document.getElementById('astabilni-obvod');
  const taps = document.getElementById('taps');
  const heading = document.querySelector('h1');
  const bar = document.getElementById('bar');
  const fullScreen = document.getElementById('fullscreen');
  const tools = document.getElementById('tools');
  const narrowWidth = 600;

  // The program's choice of the canvas's device pixels for the room it gets (width and height
  // in device pixels); until the program runs, the largest that fits.
  let program = (w, h) => {
    const scale = Math.max(0, Math.min(w / designWidth, h / designHeight));
    return [Math.max(1, Math.round(scale * designWidth)), Math.max(1, Math.round(scale * designHeight))];
  };
  // The CSS width at which the design fits w x h.
  const fit = (w, h) => Math.max(0, Math.min(w / designWidth, h / designHeight)) * designWidth;

  function outerHeight(element) {
    const style = getComputedStyle(element);
    return element.offsetHeight + parseFloat(style.marginTop) + parseFloat(style.marginBottom);
  }

  // Measuring's and saving's buttons stand out of the flow, so that the canvas keeps the size
  // it has without them: in the heading's line, else beside the large tap targets under the
  // canvas; only where neither has room, at the end of the bar, where they may take a row
  // more than the room counted for it and the page scrolls to them.
  function layout() {
    tools.className = 'top';
    tools.style.left = tools.style.top = '';
    place();
    const words = document.createRange();
    words.selectNodeContents(heading);
    if (words.getBoundingClientRect().width + 12 + tools.offsetWidth <= main.offsetWidth) return;
    if (!taps.hidden && !content.classList.contains('side')) {
      tools.className = 'aside';
      const left = taps.offsetLeft + taps.offsetWidth + 12;
      Object.assign(tools.style, { left: `${left}px`, top: `${taps.offsetTop}px` });
      if (left + tools.offsetWidth <= main.offsetWidth &&
          tools.offsetHeight <= taps.offsetHeight) return;
      tools.style.left = tools.style.top = '';
    }
    tools.className = '';
  }

  function place() {
    const ratio = window.devicePixelRatio || 1;
    const body = getComputedStyle(document.body);
    const padX = parseFloat(body.paddingLeft) + parseFloat(body.paddingRight);
    const padY = parseFloat(body.paddingTop) + parseFloat(body.paddingBottom);
    const viewWidth = document.documentElement.clientWidth;
    const viewHeight = window.innerHeight;
    const w = viewWidth - padX;
    const h = viewHeight - padY - outerHeight(heading) - outerHeight(bar);
    let room = [w, h];
    const narrow = fit(w, h) < narrowWidth;
    taps.hidden = !narrow;
    content.classList.toggle('side', narrow && viewWidth > viewHeight);
    if (narrow) {
      const gap = parseFloat(getComputedStyle(content).columnGap) || 0;
      room = viewWidth > viewHeight ? [w - taps.offsetWidth - gap, h]
                                    : [w, h - taps.offsetHeight - gap];
    }
    const [width, height] = program(Math.max(1, Math.floor(room[0] * ratio + 1e-6)),
                                    Math.max(1, Math.floor(room[1] * ratio + 1e-6)));
    canvas.style.width = `${width / ratio}px`;
    canvas.style.height = `${height / ratio}px`;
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
      fullScreen.textContent = document.fullscreenElement
        ? astabilniLanguages.text('fullScreenBack', 'Zpět z celé obrazovky')
        : astabilniLanguages.text('fullScreen', 'Celá obrazovka');
      layout();
    });
  }
  window.addEventListener('resize', layout);
  // From now on the program chooses the canvas's size, and draws it.
  function useProgram(choose) {
    program = choose;
    layout();
  }
  return { layout, useProgram };
}
