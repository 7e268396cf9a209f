// The web page at the sizes its users have: a phone upright and sideways (390 x 844 and
// 844 x 390 at a devicePixelRatio of 3, touch), a small laptop window (1024 x 650), a
// projector (1920 x 1080) and a laptop at 150 % (1280 x 720 at 1.5). In each the canvas has a
// pixel for every device pixel it covers and fills the room the page gives it (the width of an
// upright phone, the height of the others), its pixels equal the headless driver's picture at
// the page's scale, and a press on a spin arrow and on START in the canvas acts there. The
// screen shows exactly the canvas's pixels where the canvas's size is a whole number of the
// 64ths of a CSS pixel that Chromium keeps sizes in; at a ratio of 3 a side that is no multiple
// of 3 device pixels is not, and Chromium then shows one row or column of the canvas twice
// and drops another (the count of such pixels is printed; the canvas's own pixels are exact).
// usage: node web_scale_test.mjs WEB_FOLDER HEADLESS_PROGRAM WORKDIR
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import * as lib from './page-lib.mjs';
import { compareImages, cropped, decodePng } from './png.mjs';

const [webDir, headlessProgram, workDir] = process.argv.slice(2).map((a) => resolve(a));
const url = pathToFileURL(join(webDir, 'astabilni-obvod.html')).href;
const { assertSame, openPage, clientWidth, clientHeight } = lib;
mkdirSync(workDir, { recursive: true });

const sizes = [
  { width: 390, height: 844, ratio: 3, touch: true, fills: 'width' },
  { width: 844, height: 390, ratio: 3, touch: true, fills: 'height' },
  { width: 1024, height: 650, ratio: 1, touch: false, fills: 'height' },
  { width: 1920, height: 1080, ratio: 1, touch: false, fills: 'height' },
  { width: 1280, height: 720, ratio: 1.5, touch: false, fills: 'height' },
];
const r2Up = { x: 101, y: 48 };
const start = { x: 56, y: 20 };

for (const size of sizes) {
  const name = `${size.width}x${size.height}@${size.ratio}`;
  test(`at ${name} the canvas fills the room at device pixels and shows the headless picture`,
    async () => {
      const browser = await lib.launchChromium();
      try {
        const context = await browser.newContext({
          viewport: { width: size.width, height: size.height }, deviceScaleFactor: size.ratio,
          hasTouch: size.touch, isMobile: size.touch,
        });
        const { tab, problems } = await openPage(context, url);
        const fit = await tab.evaluate(() => {
          const c = document.querySelector('canvas');
          const b = c.getBoundingClientRect();
          const bar = document.getElementById('bar').getBoundingClientRect();
          const root = document.documentElement;
          return { canvasWidth: c.width, canvasHeight: c.height, x: b.x, y: b.y, width: b.width,
                   height: b.height, barBottom: bar.bottom, viewWidth: root.clientWidth,
                   viewHeight: window.innerHeight, scrollWidth: root.scrollWidth,
                   scrollHeight: root.scrollHeight, padding: parseFloat(getComputedStyle(document.body).paddingLeft) };
        });
        const what = `${name}: ${JSON.stringify(fit)}`;
        console.log(what);
        // A canvas pixel for every device pixel, nothing scrolls.
        assert.ok(Math.abs(fit.width * size.ratio - fit.canvasWidth) < 0.1, what);
        assert.ok(Math.abs(fit.height * size.ratio - fit.canvasHeight) < 0.1, what);
        assert.ok(fit.scrollWidth <= size.width && fit.scrollHeight <= size.height, what);
        if (size.fills === 'width') {
          assert.ok(fit.viewWidth - 2 * fit.padding - fit.width < 1, what);
        } else {
          // Below the canvas (or beside it the taps) only the bar and the page's padding.
          assert.ok(fit.viewHeight - fit.padding - fit.barBottom < 1, what);
        }
        const scale = await lib.pageScale(tab);
        const at = (history) => [`scale ${scale}`, ...history];
        const headless = (history, n) => lib.headlessFrame(headlessProgram, workDir, at(history),
                                                           `${name}-${n}`);
        const canvas = (n) => lib.canvasFrame(tab, workDir, `${name}-${n}`);
        assertSame(await canvas('start'), headless([], 'start'), `${name}: the start picture`);
        // The screen shows the canvas's pixels, not a stretched copy of them.
        const screen = decodePng(await tab.screenshot({ path: join(workDir, `${name}-screen.png`) }));
        const shown = cropped(screen, Math.round(fit.x * size.ratio), Math.round(fit.y * size.ratio),
                              fit.canvasWidth, fit.canvasHeight);
        const exact = (pixels) => Number.isInteger((pixels * 64) / size.ratio);
        if (exact(fit.canvasWidth) && exact(fit.canvasHeight)) {
          assertSame(shown, await canvas('start-again'), `${name}: the screen`);
        } else {
          const { differing } = compareImages(shown, await canvas('start-again'));
          console.log(`${name}: the screen differs from the canvas in ${differing} pixels`);
        }

        // A press on R2's up arrow and on START, at the design pixel under it.
        const point = (p) => ({ x: fit.x + ((p.x + 0.5) * fit.width) / clientWidth,
                                y: fit.y + ((p.y + 0.5) * fit.height) / clientHeight });
        const press = async (p) => {
          const q = point(p);
          if (size.touch) await tab.touchscreen.tap(q.x, q.y);
          else await tab.mouse.click(q.x, q.y);
        };
        await lib.pressesShowTheHeadlessFrames(tab, name, { r2Up, start }, press, canvas, headless);
        assert.deepEqual(problems, []);
      } finally {
        await browser.close();
      }
    });
}
