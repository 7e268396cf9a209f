// The web page in headless Chromium shows the same pixels as the headless driver: at start,
// after running and stopping, after a spin click, on a canvas shown scaled, with a mouse and
// with touch, served by a web server and opened as a file; a press that the page loses (hidden,
// left, released where it never heard of it, on the canvas and on a large button) ends without
// a click, and a touch while the mouse holds an arrow ends the held one. Every browser action
// is mirrored as a headless command, so each comparison replays the same history on the
// driver.
// usage: node web_page_test.mjs WEB_FOLDER HEADLESS_PROGRAM WORKDIR
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, mkdirSync, readdirSync, rmSync, statSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import * as lib from './page-lib.mjs';
import { compareImages, decodePng, regionDiffers } from './png.mjs';
import { serveFolder } from './static-server.mjs';

const [webDir, headlessProgram, workDir] = process.argv.slice(2).map((a) => resolve(a));
const page = 'astabilni-obvod.html';
const { clientWidth, clientHeight, tickMs, assertSame, ticks, waitForTicks, openPage,
        launchChromium } = lib;
// Small enough to send by mail or to upload to a learning platform. The lesson's additions
// (pausing, the context menu and the characters of their texts) took it past 300 KB; the
// Slovak and English texts and the note of saving, which may name any file in the letters of
// both languages, past 384 KB.
const maxPageBytes = 448 * 1024;

// Client pixels of the controls the test presses, and areas it watches.
const start = { x: 56, y: 20 }; // Panel2, START/STOP
const r2Up = { x: 101, y: 48 }; // the upper arrow of UpDown2 (R2)
const c2Up = { x: 101, y: 76 }; // the upper arrow of UpDown3 (C2): 50 µF, then 60, ... 100
const plot1 = { x: 20, y: 274, w: 562, h: 48 }; // PaintBox1
const readout = { x: 59, y: 176, w: 39, h: 19 }; // Label20, R2·C2·ln 2

// The scale of the page being tested where it is not 1 (a narrow screen shows the picture
// smaller): the headless frames are then drawn at it.
let pageScale = null;
const headlessFrame = (history, name) => lib.headlessFrame(
  headlessProgram, workDir, pageScale === null ? history : [`scale ${pageScale}`, ...history], name);
const canvasFrame = (tab, name) => lib.canvasFrame(tab, workDir, name);

// What the screen shows of the canvas; only meaningful while it is shown 1:1. A centred
// canvas of odd width starts half a pixel in, and the browser paints it at the rounded place.
async function screenFrame(tab, name) {
  const box = await tab.locator('canvas').boundingBox();
  const clip = { x: Math.round(box.x), y: Math.round(box.y), width: clientWidth, height: clientHeight };
  const bytes = await tab.screenshot({ clip, path: join(workDir, `${name}-screen.png`) });
  return decodePng(bytes);
}

// The page position of a client pixel's centre, whatever size the canvas is shown at.
async function pagePoint(tab, p) {
  const box = await tab.locator('canvas').boundingBox();
  return {
    x: box.x + ((p.x + 0.5) * box.width) / clientWidth,
    y: box.y + ((p.y + 0.5) * box.height) / clientHeight,
  };
}

async function clickAt(tab, p) {
  const at = await pagePoint(tab, p);
  await tab.mouse.click(at.x, at.y);
}

async function tapAt(tab, p) {
  const at = await pagePoint(tab, p);
  await tab.touchscreen.tap(at.x, at.y);
}

// Runs the animation with START until Timer1 has ticked a few more times, stops it, and
// returns the headless commands for the same: the click, the ticks, the click.
async function runAndStop(tab, press, atLeast) {
  const before = await ticks(tab);
  await press(tab, start);
  await waitForTicks(tab, before + atLeast);
  await press(tab, start);
  const ran = (await ticks(tab)) - before;
  return [`click ${start.x} ${start.y}`, `advance ${tickMs * ran}`, `click ${start.x} ${start.y}`];
}

test('the web page shows the same pixels as the headless driver', async (t) => {
  mkdirSync(workDir, { recursive: true });
  const server = await serveFolder(webDir);
  const browser = await launchChromium();
  const requested = [];
  try {
    const context = await browser.newContext({ viewport: { width: 800, height: 760 } });
    context.on('request', (r) => requested.push(r.url()));
    const { tab, problems } = await openPage(context, server.url(page));
    const history = [];

    await t.test('the page is titled and its canvas holds the window 1:1', async () => {
      assert.equal(await tab.title(), 'Astabilní obvod');
      const size = await tab.evaluate(() => {
        const c = document.querySelector('canvas');
        const box = c.getBoundingClientRect();
        return [c.width, c.height, box.width, box.height];
      });
      assert.deepEqual(size, [clientWidth, clientHeight, clientWidth, clientHeight]);
      await tab.screenshot({ path: join(workDir, 'page-start.png') });
    });

    const startFrame = headlessFrame(history, 'start');
    await t.test('the start frame equals the headless driver\'s', async () => {
      assertSame(await canvasFrame(tab, 'start'), startFrame, 'canvas');
      assertSame(await screenFrame(tab, 'start'), startFrame, 'screen');
    });

    await t.test('START starts the plots and STOP leaves the frame of the same ticks', async () => {
      const before = await ticks(tab);
      await clickAt(tab, start);
      await waitForTicks(tab, before + 3);
      const running = await canvasFrame(tab, 'running');
      assert.ok(regionDiffers(running, startFrame, plot1), 'the plot of u_C1 did not change');
      await waitForTicks(tab, before + 8);
      await clickAt(tab, start);
      const ran = (await ticks(tab)) - before;
      history.push(`click ${start.x} ${start.y}`, `advance ${tickMs * ran}`,
                   `click ${start.x} ${start.y}`);
      const expected = headlessFrame(history, 'stopped');
      assertSame(await canvasFrame(tab, 'stopped'), expected, `canvas after ${ran} ticks`);
      assertSame(await screenFrame(tab, 'stopped'), expected, `screen after ${ran} ticks`);
      await tab.screenshot({ path: join(workDir, 'page-stopped.png') });
    });

    await t.test('a stopped page neither ticks nor schedules anything', async () => {
      const before = await tab.evaluate(() => [window.astabilniObvod.timer1Ticks(),
                                               window.schedulingCalls]);
      await tab.waitForTimeout(3 * tickMs);
      const after = await tab.evaluate(() => [window.astabilniObvod.timer1Ticks(),
                                              window.schedulingCalls]);
      assert.deepEqual(after, before);
    });

    await t.test('a spin click changes the readout as in the headless driver', async () => {
      const before = await canvasFrame(tab, 'before-spin');
      await clickAt(tab, r2Up);
      history.push(`click ${r2Up.x} ${r2Up.y}`);
      const after = await canvasFrame(tab, 'spin');
      assert.ok(regionDiffers(after, before, readout), 'the readout R2·C2·ln 2 did not change');
      assertSame(after, headlessFrame(history, 'spin'), 'canvas after the spin click');
    });

    await t.test('presses map to client pixels on a canvas shown at twice its size', async () => {
      const shown = await tab.evaluate((w) => {
        const canvas = document.querySelector('canvas');
        canvas.style.width = `${w}px`;
        canvas.style.maxWidth = 'none';
        return canvas.getBoundingClientRect().width;
      }, 2 * clientWidth);
      assert.equal(shown, 2 * clientWidth);
      await tab.screenshot({ path: join(workDir, 'page-scaled.png'), fullPage: true });
      // START's centre at twice the size lies outside START when read unscaled.
      history.push(...await runAndStop(tab, clickAt, 3));
      assertSame(await canvasFrame(tab, 'scaled'), headlessFrame(history, 'scaled'),
                 'canvas after a run on the scaled canvas');
      await tab.evaluate(() => { document.querySelector('canvas').style.cssText = ''; });
    });

    await t.test('nothing went wrong on the page', () => assert.deepEqual(problems, []));

    await t.test('touch on a phone-sized screen, canvas scaled down', async () => {
      const phone = await browser.newContext({
        viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true,
      });
      phone.on('request', (r) => requested.push(r.url()));
      const { tab: mobile, problems: mobileProblems } = await openPage(phone, server.url(page));
      const width = await mobile.evaluate(() => document.querySelector('canvas').clientWidth);
      assert.ok(width < clientWidth, `the canvas is ${width} px wide, not scaled down`);
      pageScale = await lib.pageScale(mobile);
      await mobile.screenshot({ path: join(workDir, 'page-phone.png') });
      // The spin arrow read unscaled would lie on START.
      const touched = [`click ${r2Up.x} ${r2Up.y}`];
      await tapAt(mobile, r2Up);
      touched.push(...await runAndStop(mobile, tapAt, 3));
      assertSame(await canvasFrame(mobile, 'phone'), headlessFrame(touched, 'phone'),
                 'canvas after touches');
      pageScale = null;
      assert.deepEqual(mobileProblems, []);
      await phone.close();
    });

    await t.test('the page fetched nothing but its own files', () => {
      const own = [...server.files].map((f) => server.url(f));
      const foreign = requested.filter((url) => !own.includes(url));
      assert.deepEqual(foreign, []);
      assert.deepEqual(server.log.filter((r) => r.status !== 200), []);
      pageScale = null;
    });
  } finally {
    pageScale = null;
    await browser.close();
    await server.close();
  }
});

// The page hidden behind another tab or left for another window, as the browser tells it: the
// document turns hidden with a visibilitychange, or the window gets a blur. Headless Chromium
// shows every tab at once, so the test tells the page itself.
function losePage(how) {
  if (how === 'visibilitychange') {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  } else {
    window.dispatchEvent(new FocusEvent('blur'));
  }
}
function regainPage(how) {
  if (how === 'visibilitychange') {
    delete document.visibilityState;
    document.dispatchEvent(new Event('visibilitychange'));
  } else {
    window.dispatchEvent(new FocusEvent('focus'));
  }
}

test('a press that the page loses ends there, and START works at the first click', async (t) => {
  mkdirSync(workDir, { recursive: true });
  const server = await serveFolder(webDir);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({
      viewport: { width: 800, height: 760 }, hasTouch: true,
    });
    for (const how of ['visibilitychange', 'blur']) {
      await t.test(`lost with a ${how}`, async () => {
        const { tab, problems } = await openPage(context, server.url(page));
        // A finger on the arrow, lifted in another tab: the page never hears of the release.
        // The page is lost as soon as it has taken the press, in the same task, so that no
        // repeat of the arrow comes in between however slowly this machine runs.
        const at = await pagePoint(tab, c2Up);
        await tab.evaluate(`window.addEventListener('pointerdown', () => (${losePage})(` +
                           `${JSON.stringify(how)}), { once: true })`);
        const cdp = await context.newCDPSession(tab);
        await cdp.send('Input.dispatchTouchEvent', {
          type: 'touchStart', touchPoints: [{ x: at.x, y: at.y }],
        });
        // Long enough for a held arrow to run on from 60 µF to its limit of 100.
        await tab.waitForTimeout(1500);
        await tab.evaluate(regainPage, how);
        // The loss reaches the page within a few repeats (400 ms, then every 100 ms).
        const lost = await canvasFrame(tab, `lost-${how}`);
        let history = null;
        for (const held of [0, 400, 500, 600]) {
          const candidate = [`press ${c2Up.x} ${c2Up.y}`, `advance ${held}`, 'release 0 300'];
          const expected = headlessFrame(candidate, `lost-${how}-${held}`);
          if (compareImages(lost, expected).differing === 0) history = candidate;
        }
        assert.ok(history, 'the frame is not that of an arrow let go within 600 ms');
        const scheduled = await tab.evaluate(() => window.schedulingCalls);
        await tab.waitForTimeout(3 * tickMs);
        assert.equal(await tab.evaluate(() => window.schedulingCalls), scheduled,
                     'the stopped page still schedules timers');
        history.push(...await runAndStop(tab, clickAt, 3));
        assertSame(await canvasFrame(tab, `after-${how}`), headlessFrame(history, `after-${how}`),
                   'canvas after START and STOP');
        assert.deepEqual(problems, []);
        await tab.close();
      });
    }
  } finally {
    pageScale = null;
    await browser.close();
    await server.close();
  }
});

test('the page runs from a subfolder of a web space that knows nothing of WebAssembly',
  async () => {
    const server = await serveFolder(webDir, {
      prefix: '/~ucitel/fyzika/', wasmType: 'application/octet-stream',
    });
    const browser = await launchChromium();
    try {
      const context = await browser.newContext();
      const { tab } = await openPage(context, server.url(page));
      pageScale = await lib.pageScale(tab); // 1280 x 720 holds a little less than the design
      assertSame(await canvasFrame(tab, 'webspace'), headlessFrame([], 'webspace'),
                 'start frame from the web space');
      assert.deepEqual(server.log.filter((r) => r.status !== 200), []);
    } finally {
      await browser.close();
      await server.close();
    }
  });

// What a tick costs the page's main thread, from Chromium's own task time, against a copy of a
// frame's bytes measured in the same page. Printed for docs/performance.md; the targets are
// the benchmarks' business, not this test's.
test('the page\'s main-thread time per tick is measured', async () => {
  const server = await serveFolder(webDir);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width: 800, height: 760 } });
    const { tab, problems } = await openPage(context, server.url(page));
    const cdp = await context.newCDPSession(tab);
    await cdp.send('Performance.enable');
    const taskSeconds = async () => {
      const { metrics } = await cdp.send('Performance.getMetrics');
      return metrics.find((m) => m.name === 'TaskDuration').value;
    };
    const copyMs = await tab.evaluate(([w, h]) => {
      const from = new Uint8ClampedArray(w * h * 4).fill(7), to = new Uint8ClampedArray(w * h * 4);
      const times = [];
      for (let run = 0; run < 9; ++run) {
        const t0 = performance.now();
        for (let i = 0; i < 50; ++i) to.set(from);
        times.push((performance.now() - t0) / 50);
      }
      return times.sort((a, b) => a - b)[4];
    }, [clientWidth, clientHeight]);
    await clickAt(tab, start);
    await waitForTicks(tab, 2);
    const [ticks0, task0] = [await ticks(tab), await taskSeconds()];
    await tab.waitForTimeout(40 * tickMs);
    const [ticks1, task1] = [await ticks(tab), await taskSeconds()];
    await clickAt(tab, start);
    const ran = ticks1 - ticks0;
    assert.ok(ran >= 20, `only ${ran} ticks in ${40 * tickMs} ms`);
    const perTickMs = ((task1 - task0) * 1000) / ran;
    console.log(`web page: main thread ${perTickMs.toFixed(3)} ms per tick over ${ran} ticks, ` +
                `${(perTickMs / copyMs).toFixed(1)} frame copies (a copy of the frame's bytes ` +
                `in the page: ${(copyMs * 1000).toFixed(1)} us)`);
    assert.deepEqual(problems, []);
  } finally {
    pageScale = null;
    await browser.close();
    await server.close();
  }
});

test('the page is one file that runs when opened from a disk', async () => {
  // Beside the page lies only the teachers' guide, which is one file too.
  assert.deepEqual(readdirSync(webDir).sort(), [page, 'ucitel.html'].sort(),
                   'the web folder holds the page and the guide, nothing else');
  const bytes = statSync(join(webDir, page)).size;
  assert.ok(bytes <= maxPageBytes, `the page has ${bytes} bytes, more than ${maxPageBytes}`);
  // A copy of the page alone in an empty folder, as on a USB stick: nothing beside it to fetch.
  const folder = join(workDir, 'one-file');
  rmSync(folder, { recursive: true, force: true });
  mkdirSync(folder, { recursive: true });
  copyFileSync(join(webDir, page), join(folder, page));
  const url = pathToFileURL(join(folder, page)).href;
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width: 800, height: 760 } });
    const requested = [];
    context.on('request', (r) => requested.push(r.url()));
    const { tab, problems } = await openPage(context, url);
    assertSame(await canvasFrame(tab, 'file-start'), headlessFrame([], 'file-start'),
               'start frame from file://');
    const history = await runAndStop(tab, clickAt, 3);
    assertSame(await canvasFrame(tab, 'file-stopped'), headlessFrame(history, 'file-stopped'),
               'frame after START and STOP from file://');
    assert.deepEqual(problems, []);
    assert.deepEqual(requested.filter((r) => r !== url && !r.startsWith('data:')), []);
    // The tab's icon is the program's, written into the page: a 32-pixel PNG.
    const icon = await tab.$eval('link[rel="icon"]', (link) => link.href);
    assert.match(icon, /^data:image\/png;base64,/);
    const png = Buffer.from(icon.slice(icon.indexOf(',') + 1), 'base64');
    assert.equal(png.toString('latin1', 1, 4), 'PNG');
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [32, 32]);
  } finally {
    await browser.close();
  }
});

// The frame of a press held for a while and then ended without a click, if it is one of these:
// let go at once or within a few repeats (400 ms, then every 100 ms). Returns its history.
function endedWithin(frame, press, name, helds = [0, 400, 500, 600]) {
  for (const held of helds) {
    const candidate = [`press ${press.x} ${press.y}`, `advance ${held}`, 'release 0 300'];
    if (compareImages(frame, headlessFrame(candidate, `${name}-${held}`)).differing === 0) {
      return candidate;
    }
  }
  return null;
}

// Whether the page schedules anything over a few ticks: a held arrow's repeat would.
async function assertNothingScheduled(tab) {
  const scheduled = await tab.evaluate(() => window.schedulingCalls);
  await tab.waitForTimeout(3 * tickMs);
  assert.equal(await tab.evaluate(() => window.schedulingCalls), scheduled,
               'the stopped page still schedules timers');
}

// A screen narrow enough for the large tap targets under the canvas, with a mouse and a touch
// screen at once. The large + of C2 presses UpDown3's upper quarter, that of C1 UpDown5's.
const narrow = { viewport: { width: 500, height: 900 }, hasTouch: true };
const c2Plus = { x: 101, y: 78, tap: 4 };
const c1Plus = { x: 101, y: 142, tap: 8 };
async function tapCentre(tab, n) {
  const box = await tab.locator('#taps button').nth(n).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

test('a press whose release the page never hears of ends at the next sign of it', async (t) => {
  mkdirSync(workDir, { recursive: true });
  const server = await serveFolder(webDir);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext(narrow);
    const targets = [
      { what: 'an arrow on the canvas', press: c2Up, at: (tab) => pagePoint(tab, c2Up) },
      { what: 'a large button', press: c2Plus, at: (tab) => tapCentre(tab, c2Plus.tap) },
    ];
    // The mouse pressed, released where the page did not see it (on another virtual desktop,
    // the browser's window unmapped), and back over the page: the first move says that no
    // button is down. Such a window comes back without the page's pointer capture and without
    // any lostpointercapture; headless Chromium would end a capture in force at that move and
    // tell the page, so the page here never gets one, and only the move itself tells.
    for (const target of targets) {
      await t.test(`${target.what}, then a move with no button down`, async () => {
        const { tab, problems } = await openPage(context, server.url(page));
        pageScale = await lib.pageScale(tab);
        await tab.evaluate(() => { Element.prototype.setPointerCapture = () => {}; });
        const name = `unseen-${target.press.tap ?? 'canvas'}`;
        const at = await target.at(tab);
        const cdp = await context.newCDPSession(tab);
        const mouse = (type, x, button, buttons) => cdp.send('Input.dispatchMouseEvent', {
          type, x, y: at.y, button, buttons, clickCount: type === 'mouseMoved' ? 0 : 1,
        });
        // Moved by a pixel while held, the press goes on.
        await mouse('mousePressed', at.x, 'left', 1);
        await mouse('mouseMoved', at.x + 1, 'left', 1);
        await mouse('mouseMoved', at.x + 2, 'none', 0);
        await tab.waitForTimeout(1000);
        const ended = await canvasFrame(tab, name);
        const history = endedWithin(ended, target.press, name);
        assert.ok(history, 'the frame is not that of a press ended within 600 ms');
        await assertNothingScheduled(tab);
        // The release that the browser itself still owed ends nothing more.
        await mouse('mouseReleased', at.x + 2, 'left', 0);
        assertSame(await canvasFrame(tab, `${name}-released`), ended, 'after the late release');
        history.push(...await runAndStop(tab, clickAt, 3));
        assertSame(await canvasFrame(tab, `${name}-after`), headlessFrame(history, `${name}-after`),
                   'canvas after START and STOP');
        assert.deepEqual(problems, []);
        await tab.close();
      });
    }
    // A finger on a large button, lifted in another tab or window: lost in the same task as
    // the press, as in the canvas's test above.
    for (const how of ['visibilitychange', 'blur']) {
      await t.test(`a large button, lost with a ${how}`, async () => {
        const { tab, problems } = await openPage(context, server.url(page));
        pageScale = await lib.pageScale(tab);
        const at = await tapCentre(tab, c2Plus.tap);
        await tab.evaluate(`window.addEventListener('pointerdown', () => (${losePage})(` +
                           `${JSON.stringify(how)}), { once: true })`);
        const cdp = await context.newCDPSession(tab);
        await cdp.send('Input.dispatchTouchEvent', {
          type: 'touchStart', touchPoints: [{ x: at.x, y: at.y }],
        });
        await tab.waitForTimeout(1000);
        await tab.evaluate(regainPage, how);
        const name = `lost-tap-${how}`;
        const lost = await canvasFrame(tab, name);
        assert.ok(endedWithin(lost, c2Plus, name), 'the frame is not that of a press ended soon');
        await assertNothingScheduled(tab);
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        assertSame(await canvasFrame(tab, `${name}-lifted`), lost, 'after the finger is lifted');
        assert.deepEqual(problems, []);
        await tab.close();
      });
    }
  } finally {
    pageScale = null;
    await browser.close();
    await server.close();
  }
});

// Two hands on a tablet with a mouse: the mouse holds R2's upper arrow on the canvas and a
// finger taps C1's large +. The tap ends the held arrow there, C1 steps once, nothing repeats
// after, and the mouse's release, when it comes, ends nothing.
test('a touch on a large button while the mouse holds an arrow ends the held arrow', async () => {
  mkdirSync(workDir, { recursive: true });
  const server = await serveFolder(webDir);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext(narrow);
    const { tab, problems } = await openPage(context, server.url(page));
    pageScale = await lib.pageScale(tab);
    const arrow = await pagePoint(tab, r2Up);
    const plus = await tapCentre(tab, c1Plus.tap);
    await tab.mouse.move(arrow.x, arrow.y);
    await tab.mouse.down();
    await tab.touchscreen.tap(plus.x, plus.y);
    await tab.waitForTimeout(1000);
    const both = await canvasFrame(tab, 'mouse-and-touch');
    // Let go at once or after R2's first repeat (300 → 400 on the press, 500 at 400 ms).
    let history = null;
    for (const held of [0, 400]) {
      const candidate = [`press ${r2Up.x} ${r2Up.y}`, `advance ${held}`,
                         `click ${c1Plus.x} ${c1Plus.y}`];
      const expected = headlessFrame(candidate, `mouse-and-touch-${held}`);
      if (compareImages(both, expected).differing === 0) history = candidate;
    }
    assert.ok(history, 'the frame is not that of R2 let go at the tap and C1 stepped once');
    assert.equal(await tab.getAttribute('#control-4', 'aria-valuenow'), '60');
    await assertNothingScheduled(tab);
    await tab.mouse.up();
    history.push(`release ${r2Up.x} ${r2Up.y}`);
    assertSame(await canvasFrame(tab, 'mouse-up'), headlessFrame(history, 'mouse-up'),
               'after the mouse\'s late release');
    assertSame(await canvasFrame(tab, 'mouse-up'), both, 'the late release changed the frame');
    assert.deepEqual(problems, []);
  } finally {
    pageScale = null;
    await browser.close();
    await server.close();
  }
});
