// Pausing and stepping on the page, against the headless driver: P holds the picture, the
// arrows step back and forward, the canvas's right-click opens the window's context menu and
// Escape closes it, the page's own buttons do the same and tell their state to assistive
// technology, and P goes on with the run.
// usage: node web_pause_test.mjs WEB_DIR HEADLESS_PROGRAM WORKDIR
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { resolve } from 'node:path';
import * as lib from './page-lib.mjs';
import { serveFolder } from './static-server.mjs';

const [webDir, headlessProgram, workDir] = process.argv.slice(2).map((a) => resolve(a));
const { clientWidth, clientHeight, tickMs, assertSame, ticks, waitForTicks, openPage,
        launchChromium } = lib;
const start = { x: 56, y: 20 };
const menuAt = { x: 300, y: 440 };

const headlessFrame = (history, name) => lib.headlessFrame(headlessProgram, workDir, history, name);
const canvasFrame = (tab, name) => lib.canvasFrame(tab, workDir, name);

async function pagePoint(tab, p) {
  const box = await tab.locator('canvas').boundingBox();
  return { x: box.x + ((p.x + 0.5) * box.width) / clientWidth,
           y: box.y + ((p.y + 0.5) * box.height) / clientHeight };
}

const buttonState = (tab) => tab.evaluate(() => ['pause', 'step-back', 'step-forward'].map(
  (id) => { const b = document.getElementById(id); return [b.textContent, b.disabled,
                                                           b.getAttribute('aria-pressed')]; }));

test('pausing and stepping on the page', async (t) => {
  mkdirSync(workDir, { recursive: true });
  const server = await serveFolder(webDir);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width: 800, height: 760 } });
    const { tab, problems } = await openPage(context, server.url('astabilni-obvod.html'));
    const history = [];

    await t.test('stopped, the buttons cannot be used', async () => {
      assert.deepEqual(await buttonState(tab), [['Pozastavit', true, 'false'],
                                                ['Krok zpět', true, null],
                                                ['Krok vpřed', true, null]]);
    });

    await t.test('P holds the picture of the ticks so far', async () => {
      const at = await pagePoint(tab, start);
      await tab.mouse.click(at.x, at.y);
      await waitForTicks(tab, 6);
      await tab.keyboard.press('p');
      const ran = await ticks(tab);
      history.push(`click ${start.x} ${start.y}`, `advance ${tickMs * ran}`, 'pause');
      await new Promise((r) => setTimeout(r, 700));
      assert.equal(await ticks(tab), ran, 'a paused page ticked');
      assertSame(await canvasFrame(tab, 'paused'), headlessFrame(history, 'paused'), 'paused');
      assert.deepEqual(await buttonState(tab), [['Pozastavit', false, 'true'],
                                                ['Krok zpět', false, null],
                                                ['Krok vpřed', false, null]]);
    });

    await t.test('the arrows step back and forward', async () => {
      await tab.keyboard.press('ArrowLeft');
      await tab.keyboard.press('ArrowLeft');
      await tab.keyboard.press('ArrowRight');
      history.push('back', 'back', 'step');
      assertSame(await canvasFrame(tab, 'stepped'), headlessFrame(history, 'stepped'), 'stepped');
    });

    await t.test('a right-click opens the window\'s menu and Escape closes it', async () => {
      const at = await pagePoint(tab, menuAt);
      await tab.mouse.click(at.x, at.y, { button: 'right' });
      assertSame(await canvasFrame(tab, 'menu'),
                 headlessFrame([...history, `rclick ${menuAt.x} ${menuAt.y}`], 'menu'), 'menu');
      await tab.keyboard.press('Escape');
      assertSame(await canvasFrame(tab, 'closed'), headlessFrame(history, 'closed'), 'closed');
    });

    await t.test('the page\'s buttons step and resume', async () => {
      await tab.click('#step-back');
      await tab.click('#step-forward');
      await tab.click('#step-forward');
      history.push('back', 'step', 'step');
      assertSame(await canvasFrame(tab, 'buttons'), headlessFrame(history, 'buttons'), 'buttons');
      const before = await ticks(tab);
      await tab.click('#pause');
      assert.equal((await buttonState(tab))[0][2], 'false');
      await waitForTicks(tab, before + 2);
    });

    await t.test('nothing went wrong on the page', () => assert.deepEqual(problems, []));
  } finally {
    await browser.close();
    await server.close();
  }
});
