// Measuring and saving on the page, against the headless driver: the button Měření and the key
// M turn the mode on and off (Escape too) and tell screen readers so, Shift and Ctrl with the
// arrows, a tap and a drag on the plots move the cursors and the time between them is said; the
// buttons "Uložit obrázek" and "Uložit data", Ctrl+S, Ctrl+E and the window's menu download the
// picture as the canvas shows it (also at another scale) and the traces' table of that moment
// under names with the date and time, and the browser's own Ctrl+S does not happen; a download
// that the page cannot start is shown as a failure; axe-core finds nothing with the mode on.
// usage: node web_measure_test.mjs WEB_DIR HEADLESS_PROGRAM WORKDIR
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import * as lib from './page-lib.mjs';
import { decodePng } from './png.mjs';
import { serveFolder } from './static-server.mjs';

const [webDir, headlessProgram, workDir] = process.argv.slice(2).map((a) => resolve(a));
const { clientWidth, clientHeight, tickMs, assertSame, ticks, waitForTicks, openPage,
        launchChromium } = lib;
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
                               'utf8');
const start = { x: 56, y: 20 };
const onPlots = { x: 200, y: 300 }; // in PaintBox1..6's area, left of the middle
const namePattern = (ext) => new RegExp(`^astabilni-obvod-\\d{4}(-\\d\\d){5}\\.${ext}$`);

const headlessFrame = (history, name) => lib.headlessFrame(headlessProgram, workDir, history, name);
const canvasFrame = (tab, name) => lib.canvasFrame(tab, workDir, name);

function headlessState(history) {
  const run = spawnSync(headlessProgram, { input: [...history, 'state'].join('\n') + '\n',
                                           encoding: 'utf8' });
  assert.equal(run.status, 0, `headless driver failed: ${run.stderr}`);
  return JSON.parse(run.stdout);
}

async function pagePoint(tab, p) {
  const box = await tab.locator('canvas').boundingBox();
  return { x: box.x + ((p.x + 0.5) * box.width) / clientWidth,
           y: box.y + ((p.y + 0.5) * box.height) / clientHeight };
}

const said = (tab) => tab.evaluate(() => document.getElementById('responses').textContent);
const pressed = (tab) => tab.evaluate(
  () => document.getElementById('measure').getAttribute('aria-pressed'));

// The download that action starts, saved to WORKDIR under its own name.
async function download(tab, action) {
  const [file] = await Promise.all([tab.waitForEvent('download', { timeout: 10000 }), action()]);
  const path = join(workDir, file.suggestedFilename());
  await file.saveAs(path);
  return { name: file.suggestedFilename(), bytes: readFileSync(path) };
}

// Whether the page kept the browser from acting on the last key (its own Ctrl+S).
async function lastKeyPrevented(tab) {
  return tab.evaluate(() => window.lastKeyEvent.defaultPrevented);
}

test('measuring and saving on the page', async (t) => {
  mkdirSync(workDir, { recursive: true });
  const server = await serveFolder(webDir);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width: 800, height: 760 },
                                               hasTouch: true, acceptDownloads: true });
    const { tab, problems } = await openPage(context, server.url('astabilni-obvod.html'));
    await tab.evaluate(() => window.addEventListener('keydown', (e) => {
      window.lastKeyEvent = e;
    }, true));
    const history = [];

    await t.test('run, paused: the design\'s frame, the mode off', async () => {
      const at = await pagePoint(tab, start);
      await tab.mouse.click(at.x, at.y);
      await waitForTicks(tab, 40);
      await tab.keyboard.press('p');
      history.push(`click ${start.x} ${start.y}`, `advance ${tickMs * (await ticks(tab))}`,
                   'pause');
      assert.equal(await pressed(tab), 'false');
      assertSame(await canvasFrame(tab, 'paused'), headlessFrame(history, 'paused'), 'paused');
    });

    await t.test('M turns the mode on, and it is said', async () => {
      await tab.keyboard.press('m');
      history.push('measure on');
      assertSame(await canvasFrame(tab, 'on'), headlessFrame(history, 'on'), 'measuring');
      assert.equal(await pressed(tab), 'true');
      const { Measure } = headlessState(history);
      const tenths = Math.round(Measure.DeltaSeconds * 10);
      assert.match(await said(tab), new RegExp(
        `^Měření zapnuto\\. Delta t je ${Math.floor(tenths / 10)} celá ${tenths % 10} sekundy\\.`));
    });

    await t.test('Shift and Ctrl with the arrows move the cursors, and Δt is said', async () => {
      await tab.keyboard.press('Shift+ArrowLeft');
      await tab.keyboard.press('Shift+ArrowLeft');
      await tab.keyboard.press('Control+ArrowLeft');
      history.push('key Shift+Left', 'key Shift+Left', 'key Ctrl+Left');
      assertSame(await canvasFrame(tab, 'moved'), headlessFrame(history, 'moved'), 'moved');
      const { Measure } = headlessState(history);
      const tenths = Math.round(Measure.DeltaSeconds * 10);
      assert.equal(await said(tab),
                   `Delta t je ${Math.floor(tenths / 10)} celá ${tenths % 10} sekundy.`);
    });

    await t.test('a tap on the plots puts the nearer cursor there', async () => {
      const before = headlessState(history).Measure;
      const at = await pagePoint(tab, onPlots);
      await tab.touchscreen.tap(at.x, at.y);
      history.push(`click ${onPlots.x} ${onPlots.y}`);
      assertSame(await canvasFrame(tab, 'tapped'), headlessFrame(history, 'tapped'), 'tapped');
      const after = headlessState(history).Measure;
      assert.notEqual(after.Cursor1, before.Cursor1, 'the tap moved no cursor');
      assert.match(await said(tab), /^Delta t je \d+ celá \d sekund/);
    });

    await t.test('a cursor follows the pointer while it is held', async () => {
      const from = await pagePoint(tab, onPlots);
      const to = await pagePoint(tab, { x: onPlots.x + 60, y: onPlots.y + 150 });
      await tab.mouse.move(from.x, from.y);
      await tab.mouse.down();
      await tab.mouse.move(to.x, to.y, { steps: 4 });
      const held = await said(tab);
      await tab.mouse.up();
      history.push(`press ${onPlots.x} ${onPlots.y}`, `move ${onPlots.x + 60} ${onPlots.y + 150}`,
                   `release ${onPlots.x + 60} ${onPlots.y + 150}`);
      assertSame(await canvasFrame(tab, 'dragged'), headlessFrame(history, 'dragged'), 'dragged');
      const tenths = Math.round(headlessState(history).Measure.DeltaSeconds * 10);
      const after = `Delta t je ${Math.floor(tenths / 10)} celá ${tenths % 10} sekundy.`;
      assert.notEqual(held, after, 'said while the pointer was held');
      assert.equal(await said(tab), after);
    });

    await t.test('the picture downloads as the canvas shows it', async () => {
      const shown = await canvasFrame(tab, 'before-save');
      const file = await download(tab, () => tab.click('#save-picture'));
      assert.match(file.name, namePattern('png'));
      assertSame(decodePng(file.bytes), shown, 'the downloaded picture');
      assertSame(decodePng(file.bytes), headlessFrame(history, 'saved'), 'the headless frame');
      // The window says where it went, then goes back to the frame it had.
      const noted = await canvasFrame(tab, 'noted');
      assert.throws(() => assertSame(noted, shown, 'noted'), /pixels differ/);
      const byKey = await download(tab, () => tab.keyboard.press('Control+s'));
      assert.ok(await lastKeyPrevented(tab), 'the browser saved the page on Ctrl+S');
      assert.match(byKey.name, namePattern('png'));
      assertSame(decodePng(byKey.bytes), shown, 'the picture of Ctrl+S');
      // The window's menu: its last entry but one, without the note or the menu in the picture.
      const byMenu = await download(tab, async () => {
        for (const key of ['Shift+F10', 'ArrowUp', 'ArrowUp', 'Enter']) await tab.keyboard.press(key);
      });
      assert.match(byMenu.name, namePattern('png'));
      assertSame(decodePng(byMenu.bytes), shown, 'the picture of the menu');
    });

    await t.test('the data download is the traces\' table of that moment', async () => {
      const csv = join(workDir, 'headless.csv');
      headlessState([...history, `csv ${csv}`]);
      const expected = readFileSync(csv);
      assert.deepEqual([...expected.subarray(0, 3)], [0xef, 0xbb, 0xbf], 'not the table');
      for (const action of [() => tab.click('#save-data'), () => tab.keyboard.press('Control+e')]) {
        const file = await download(tab, action);
        assert.match(file.name, namePattern('csv'));
        assert.ok(file.bytes.equals(expected), 'the downloaded table is not the headless csv');
      }
      assert.ok(await lastKeyPrevented(tab), 'the browser acted on Ctrl+E');
    });

    await t.test('Escape ends the mode: the design\'s frame again', async () => {
      // The note of the last save goes after a few seconds.
      await new Promise((r) => setTimeout(r, 5500));
      await tab.keyboard.press('Escape');
      history.push('measure off');
      assertSame(await canvasFrame(tab, 'off'), headlessFrame(history, 'off'), 'off');
      assert.equal(await pressed(tab), 'false');
      assert.equal(await said(tab), 'Měření vypnuto.');
    });

    await t.test('the button turns the mode on and off', async () => {
      await tab.click('#measure');
      assert.equal(await pressed(tab), 'true');
      assertSame(await canvasFrame(tab, 'button-on'),
                 headlessFrame([...history, 'measure on'], 'button-on'), 'button on');
      await tab.addScriptTag({ content: axeSource });
      const result = await tab.evaluate(() => window.axe.run(document));
      assert.deepEqual(result.violations.map((v) => v.id), [], 'axe-core with the mode on');
      await tab.click('#measure');
      assert.equal(await pressed(tab), 'false');
      assertSame(await canvasFrame(tab, 'button-off'),
                 headlessFrame([...history, 'measure on', 'measure off'], 'button-off'),
                 'button off');
    });

    await t.test('nothing went wrong on the page', () => assert.deepEqual(problems, []));
  } finally {
    await browser.close();
    await server.close();
  }
});

test('the picture downloads at the page\'s scale', async () => {
  const server = await serveFolder(webDir);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width: 1366, height: 768 },
                                               acceptDownloads: true });
    const { tab, problems } = await openPage(context, server.url('astabilni-obvod.html'));
    const scale = await lib.pageScale(tab);
    assert.notEqual(Number(scale), 1, 'the page is not scaled');
    const file = await download(tab, () => tab.click('#save-picture'));
    assertSame(decodePng(file.bytes), headlessFrame([`scale ${scale}`], 'scaled'), 'scaled');
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
    await server.close();
  }
});

// Pure red, the colour of the window's failure note (and of the voltmeters' needles).
function redPixels(frame) {
  let n = 0;
  for (let i = 0; i < frame.rgba.length; i += 4) {
    if (frame.rgba[i] === 255 && frame.rgba[i + 1] === 0 && frame.rgba[i + 2] === 0) ++n;
  }
  return n;
}

test('a download the page cannot start is a failure in the window, never a success', async () => {
  const server = await serveFolder(webDir);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width: 800, height: 760 },
                                               acceptDownloads: true });
    const { tab, problems } = await openPage(context, server.url('astabilni-obvod.html'));
    const before = await canvasFrame(tab, 'refused-before');
    assertSame(before, headlessFrame([], 'refused'), 'at start');
    await tab.evaluate(() => {
      URL.createObjectURL = () => { throw new Error('downloads refused'); };
    });
    const downloads = [];
    tab.on('download', (d) => downloads.push(d));
    await tab.click('#save-data');
    const after = await canvasFrame(tab, 'refused-after');
    assert.ok(redPixels(after) > redPixels(before) + 50, 'no red note of the failure');
    assert.deepEqual(downloads, []);
    assert.equal(problems.length, 1);
    assert.match(problems[0], /downloads refused/);
  } finally {
    await browser.close();
    await server.close();
  }
});
