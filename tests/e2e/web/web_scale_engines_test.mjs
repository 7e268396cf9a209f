// The web page at its users' sizes and densities in Firefox or WebKit, as web_scale_test.mjs
// tries it in Chromium: the canvas has a pixel for every device pixel it covers and fills the
// room the page gives it, its pixels equal the headless driver's picture at the page's scale,
// and a press on a spin arrow and on START in the canvas acts there.
//
// Firefox takes every case as Chromium does: an upright and a sideways phone (390 x 844 and
// 844 x 390 at a device pixel ratio of 3, tapped), a small laptop window (1024 x 650), a
// projector (1920 x 1080) and a laptop at 150 % (1280 x 720 at 1.5).
// WebKitGTK (see engines.mjs) draws at whole factors only and clicks where it is tapped, and
// its window is never as narrow as a phone; it gets what comes nearest: the sideways phone at
// its own ratio of 3, an upright window of 480 x 1000 at 3 (narrow enough that the picture
// spans the width with the large buttons under it), the laptop window and the projector at 1,
// and the laptop at 200 % instead of 150 %. Its presses are mouse clicks.
//
// The canvas's own pixels are read (toDataURL) for the comparisons with the headless driver.
// The screen is compared with them once, in a picture of the whole viewport: both engines show
// exactly the canvas's pixels at every case (Chromium does only where the canvas's size is a
// whole number of its 64ths of a CSS pixel). WebKitWebDriver's pictures of a single element
// are shifted by a black band and are never used.
// usage: node web_scale_engines_test.mjs ENGINE WEB_FOLDER HEADLESS_PROGRAM WORKDIR
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { emulates, launchEngine } from './engines.mjs';
import * as lib from './page-lib.mjs';
import { compareImages, cropped, decodePng } from './png.mjs';

const [engineName, ...paths] = process.argv.slice(2);
const [webDir, headlessProgram, workDir] = paths.map((a) => resolve(a));
const url = pathToFileURL(join(webDir, 'astabilni-obvod.html')).href;
const { assertSame, clientWidth, clientHeight } = lib;
mkdirSync(workDir, { recursive: true });

const cases = {
  firefox: [
    { width: 390, height: 844, ratio: 3, touch: true, fills: 'width' },
    { width: 844, height: 390, ratio: 3, touch: true, fills: 'height' },
    { width: 1024, height: 650, ratio: 1, touch: false, fills: 'height' },
    { width: 1920, height: 1080, ratio: 1, touch: false, fills: 'height' },
    { width: 1280, height: 720, ratio: 1.5, touch: false, fills: 'height' },
  ],
  webkit: [
    { width: 480, height: 1000, ratio: 3, touch: false, fills: 'width' },
    { width: 844, height: 390, ratio: 3, touch: false, fills: 'height' },
    { width: 1024, height: 650, ratio: 1, touch: false, fills: 'height' },
    { width: 1920, height: 1080, ratio: 1, touch: false, fills: 'height' },
    { width: 1280, height: 720, ratio: 2, touch: false, fills: 'height' },
  ],
}[engineName];
assert.ok(cases, `usage: web_scale_engines_test.mjs firefox|webkit WEB_FOLDER HEADLESS WORKDIR`);
// The cases are chosen for what the engine can do; an engine that lost a feature fails here.
for (const view of cases) assert.equal(emulates(engineName, view), true, JSON.stringify(view));
const r2Up = { x: 101, y: 48 };
const start = { x: 56, y: 20 };

let engine;
test.before(async () => { engine = await launchEngine(engineName); });
test.after(async () => engine?.close());

for (const view of cases) {
  const name = `${engineName}-${view.width}x${view.height}@${view.ratio}`;
  test(`${name}: the canvas fills the room at device pixels and shows the headless picture`,
    async () => {
      const tab = await engine.open(view, url);
      try {
        const fit = await tab.evaluate(() => {
          const c = document.querySelector('canvas');
          const b = c.getBoundingClientRect();
          const bar = document.getElementById('bar').getBoundingClientRect();
          const root = document.documentElement;
          return { canvasWidth: c.width, canvasHeight: c.height, x: b.x, y: b.y, width: b.width,
                   height: b.height, barBottom: bar.bottom, viewWidth: root.clientWidth,
                   viewHeight: window.innerHeight, scrollWidth: root.scrollWidth,
                   scrollHeight: root.scrollHeight, ratio: window.devicePixelRatio,
                   padding: parseFloat(getComputedStyle(document.body).paddingLeft) };
        });
        const what = `${name}: ${JSON.stringify(fit)}`;
        console.log(what);
        assert.equal(fit.ratio, view.ratio, what);
        // A canvas pixel for every device pixel, nothing scrolls.
        assert.ok(Math.abs(fit.width * view.ratio - fit.canvasWidth) < 0.1, what);
        assert.ok(Math.abs(fit.height * view.ratio - fit.canvasHeight) < 0.1, what);
        assert.ok(fit.scrollWidth <= view.width && fit.scrollHeight <= view.height, what);
        if (view.fills === 'width') {
          assert.ok(fit.viewWidth - 2 * fit.padding - fit.width < 1, what);
        } else {
          // Below the canvas (or beside it the taps) only the bar and the page's padding.
          assert.ok(fit.viewHeight - fit.padding - fit.barBottom < 1, what);
        }
        const scale = await lib.pageScale(tab);
        const headless = (history, n) => lib.headlessFrame(
          headlessProgram, workDir, [`scale ${scale}`, ...history], `${name}-${n}`);
        const canvas = (n) => lib.canvasFrame(tab, workDir, `${name}-${n}`);
        const startFrame = await canvas('start');
        assertSame(startFrame, headless([], 'start'), `${name}: the start picture`);
        // The screen shows the canvas's pixels, not a stretched copy of them. A busy machine's
        // browser may show its new frame a moment after the page drew it: a few tries.
        const shown = async () => {
          const png = await tab.screenshot(join(workDir, `${name}-screen.png`));
          return cropped(decodePng(Buffer.from(png)), Math.round(fit.x * view.ratio),
                         Math.round(fit.y * view.ratio), fit.canvasWidth, fit.canvasHeight);
        };
        let screen = await shown();
        for (let i = 0; i < 20 && compareImages(screen, startFrame).differing > 0; ++i) {
          await new Promise((r) => setTimeout(r, 100));
          screen = await shown();
        }
        assertSame(screen, startFrame, `${name}: the screen`);

        // A press on R2's up arrow and on START, at the design pixel under it. Firefox and
        // WebKit press at whole CSS pixels: the one nearest the design pixel's middle, at most
        // a design pixel off, well inside the arrow and the button.
        const press = async (p) => {
          const x = Math.round(fit.x + ((p.x + 0.5) * fit.width) / clientWidth);
          const y = Math.round(fit.y + ((p.y + 0.5) * fit.height) / clientHeight);
          if (view.touch) await tab.tap(x, y);
          else await tab.click(x, y);
        };
        await lib.pressesShowTheHeadlessFrames(tab, name, { r2Up, start }, press, canvas, headless);
        assert.deepEqual(await tab.errors(), []);
      } finally {
        await tab.close();
      }
    });
}
