// The web page for the keyboard, for assistive technology and at every size, in headless
// Chromium: a keyboard session gives the headless driver's frames of the same keys, and a click
// in between leaves the focus where it is; the accessibility tree holds the six controls with
// their names, kinds, groups, states and values, the readouts in words, the live regions empty
// at load, and the description; axe-core finds no violation at any viewport of the tests, nor
// with the description and the list of keys shown; the canvas fits a projector's and a phone's
// viewport without scrolling; at a devicePixelRatio of 1.5, where twice the design is within a
// few per cent of the room, the screen shows every design pixel as a 2 x 2 block of device
// pixels; on a phone the large tap targets start the run and change a value.
// usage: node web_access_test.mjs WEB_FOLDER HEADLESS_PROGRAM WORKDIR
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import * as lib from './page-lib.mjs';
import { cropped, decodePng, enlarged } from './png.mjs';

const [webDir, headlessProgram, workDir] = process.argv.slice(2).map((a) => resolve(a));
const url = pathToFileURL(join(webDir, 'astabilni-obvod.html')).href;
const { assertSame, ticks, waitForTicks, openPage, tickMs, clientWidth, clientHeight } = lib;
// The headless frame at the page's scale, where that is not 1 (a phone).
const headlessFrame = (history, name, scale = null) => lib.headlessFrame(
  headlessProgram, workDir, scale === null ? history : [`scale ${scale}`, ...history], name);
const canvasFrame = (tab, name) => lib.canvasFrame(tab, workDir, name);
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
                               'utf8');
mkdirSync(workDir, { recursive: true });

async function withPage(options, body) {
  const browser = await lib.launchChromium();
  try {
    const context = await browser.newContext(options);
    const { tab, problems } = await openPage(context, url);
    await body(tab, context);
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
}

const desktop = { viewport: { width: 800, height: 760 } };

test('a keyboard session gives the frames of the headless key commands', async () => {
  await withPage(desktop, async (tab) => {
    const history = [];
    const step = async (what, keys, commands) => {
      await keys();
      history.push(...commands);
      assertSame(await canvasFrame(tab, what), headlessFrame(history, what), what);
    };
    await step('tab', () => tab.keyboard.press('Tab'), ['key Tab']);
    assert.equal(await tab.evaluate(() => document.activeElement.id), 'control-0');
    // A click on the canvas (R2's upper arrow) leaves the focus where it was.
    await step('click', async () => {
      const box = await tab.locator('canvas').boundingBox();
      await tab.mouse.click(box.x + 101.5, box.y + 48.5);
    }, ['click 101 48']);
    assert.equal(await tab.evaluate(() => document.activeElement.id), 'control-0');
    await step('space-held', () => tab.keyboard.down(' '), ['keydown space']);
    const before = await ticks(tab);
    await tab.keyboard.up(' ');
    await waitForTicks(tab, before + 3);
    await tab.keyboard.press('Tab');
    await tab.keyboard.press('ArrowUp');
    const ran = (await ticks(tab)) - before;
    assert.ok(ran >= 3);
    history.push('keyup space', `advance ${tickMs * ran}`, 'key Tab');
    await step('up', async () => {}, ['key Up']);
    assert.equal(await tab.evaluate(() => window.astabilniObvod.timer1Ticks()), before + ran);
    await step('page-down', () => tab.keyboard.press('PageDown'), ['key Next']);
    await step('back', () => tab.keyboard.press('Shift+Tab'), ['key Shift+Tab']);
    // Return starts a run and Space stops it; the ticks in between, however few, are replayed.
    const started = await ticks(tab);
    await tab.keyboard.press('Enter');
    await tab.keyboard.press(' ');
    const between = (await ticks(tab)) - started;
    await step('stop', async () => {}, ['key Return', `advance ${tickMs * between}`, 'key space']);
  });
});

// Chromium's own accessibility tree, through the DevTools protocol.
async function accessibilityTree(tab, context) {
  const cdp = await context.newCDPSession(tab);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const property = (n, name) => n.properties?.find((p) => p.name === name)?.value.value;
  return nodes.filter((n) => !n.ignored).map((n) => ({
    role: n.role?.value, name: n.name?.value, description: n.description?.value,
    value: n.value?.value, pressed: property(n, 'pressed'), live: property(n, 'live'),
    min: property(n, 'valuemin'), max: property(n, 'valuemax'),
  }));
}

test('assistive technology finds the six controls, grouped, the readouts and the description',
  async () => {
    await withPage(desktop, async (tab, context) => {
      let tree = await accessibilityTree(tab, context);
      const find = (role, name) => tree.find((n) => n.role === role && n.name === name);
      assert.ok(find('button', 'START'), 'no button START');
      assert.equal(find('button', 'Zpomalení')?.pressed, 'false');
      const spins = [['Odpor R2', 100, 500, 300, '300 kiloohmů'],
                     ['Kondenzátor C2', 20, 100, 50, '50 mikrofaradů'],
                     ['Odpor R3', 100, 500, 200, '200 kiloohmů'],
                     ['Kondenzátor C1', 20, 100, 50, '50 mikrofaradů']];
      for (const [name, min, max, value, text] of spins) {
        const node = find('spinbutton', name);
        assert.ok(node, `no spin button ${name}`);
        assert.deepEqual([node.min, node.max, node.value], [min, max, value], name);
        // This Chromium leaves the value text out of the protocol's tree; the element has it.
        const valueText = await tab.getAttribute(`[role=spinbutton][aria-label="${name}"]`,
                                                 'aria-valuetext');
        assert.equal(valueText, text, name);
      }
      // Each pair in the group of the half it sets, with its readout in words.
      const groups = await tab.evaluate(() => [
        ...document.querySelectorAll('#stage [role=group]')].map((g) => [
        g.getAttribute('aria-label'), [...g.querySelectorAll('[role=spinbutton]')].map((s) => s.id)]));
      assert.deepEqual(groups, [['Doba vedení T1, R2 a C2', ['control-1', 'control-2']],
                                ['Doba vedení T2, R3 a C1', ['control-3', 'control-4']]]);
      assert.ok(find('group', 'Doba vedení T1, R2 a C2'), 'no group of R2 and C2 in the tree');
      const readouts = () => tab.evaluate(() => [
        ...document.querySelectorAll('#stage [role=group]')].map(
        (g) => g.querySelector('p').textContent.replace(/\s+/g, ' ')));
      assert.deepEqual(await readouts(), ['Doba vedení T1 podle vzorce je 10 celá 4 sekundy',
                                          'Doba vedení T2 podle vzorce je 6 celá 9 sekundy']);
      const picture = find('image', 'Astabilní obvod');
      assert.match(picture?.description ?? '', /Obvod stojí/);
      // Nothing is said at load: the live regions are empty.
      assert.deepEqual(await liveRegions(tab, context), {
        '': { live: 'polite', texts: [] }, 'Popis stavu': { live: 'polite', texts: [] } });

      // START by keyboard, slow motion on, then R2 up: the tree follows.
      await tab.keyboard.press('Tab');
      await tab.keyboard.press(' ');
      await waitForTicks(tab, 2);
      tree = await accessibilityTree(tab, context);
      assert.ok(find('button', 'STOP'), 'START did not become STOP');
      assert.match(find('image', 'Astabilní obvod').description, /vede tranzistor T[12]/);
      for (let i = 0; i < 5; ++i) await tab.keyboard.press('Tab');
      await tab.keyboard.press('Enter'); // Zpomalení
      for (let i = 0; i < 4; ++i) await tab.keyboard.press('Shift+Tab');
      await tab.keyboard.press('ArrowUp'); // R2
      tree = await accessibilityTree(tab, context);
      assert.equal(find('button', 'Zpomalení')?.pressed, 'true');
      assert.ok(find('button', 'START'));
      assert.equal(find('spinbutton', 'Odpor R2')?.value, 400);
      assert.equal(await tab.getAttribute('#control-1', 'aria-valuetext'), '400 kiloohmů');
      assert.match(find('image', 'Astabilní obvod').description, /Obvod stojí/);
      assert.equal((await readouts())[0], 'Doba vedení T1 podle vzorce je 13 celá 9 sekundy');
      // The last response: the change of R2 stopped the run and gave a new readout.
      assert.deepEqual((await liveRegions(tab, context))[''].texts,
                       ['Obvod stojí. Doba vedení T1 podle vzorce je 13 celá 9 sekundy.']);
    });
  });

// The live regions of Chromium's tree, by name ('' for the responses, which have none): their
// politeness and the texts under them.
async function liveRegions(tab, context) {
  const cdp = await context.newCDPSession(tab);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const live = (n) => n?.properties?.find((p) => p.name === 'live')?.value.value;
  const texts = (n) => (n.role?.value === 'StaticText' && !n.ignored ? [n.name.value]
    : (n.childIds ?? []).flatMap((c) => (byId.has(c) ? texts(byId.get(c)) : [])));
  const regions = {};
  for (const n of nodes) {
    if (!live(n) || live(byId.get(n.parentId))) continue;
    regions[n.name?.value ?? ''] = { live: live(n), texts: texts(n) };
  }
  return regions;
}

async function axeViolations(tab) {
  await tab.addScriptTag({ content: axeSource });
  const result = await tab.evaluate(() => window.axe.run(document));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`);
}

// Every viewport that the browser tests use, the phones' with touch.
const phone = { hasTouch: true, isMobile: true };
const viewports = [
  { viewport: { width: 800, height: 760 } },
  { viewport: { width: 800, height: 760 }, hasTouch: true },
  { viewport: { width: 1024, height: 650 } }, { viewport: { width: 1920, height: 1000 } },
  { viewport: { width: 1000, height: 1000 }, deviceScaleFactor: 1.5 },
  { viewport: { width: 500, height: 900 }, hasTouch: true },
  { viewport: { width: 390, height: 844 }, ...phone },
  { viewport: { width: 360, height: 740 }, ...phone },
  { viewport: { width: 844, height: 390 }, ...phone },
];

test('axe-core finds no violation at any viewport, nor with the description or the keys shown',
  async () => {
    for (const options of viewports) {
      await withPage(options, async (tab) => {
        assert.deepEqual(await axeViolations(tab), [], JSON.stringify(options));
      });
    }
    await withPage(desktop, async (tab) => {
      await tab.getByRole('button', { name: 'Popis stavu' }).click();
      assert.deepEqual(await axeViolations(tab), [], 'with the state described');
      await tab.getByRole('button', { name: 'Klávesy' }).click();
      assert.deepEqual(await axeViolations(tab), [], 'with the keys listed');
    });
  });

test('the canvas fits a projector and a phone held sideways without scrolling', async () => {
  const sizes = [{ width: 1024, height: 650, touch: false }, { width: 844, height: 390, touch: true },
                 { width: 390, height: 844, touch: true }, { width: 1920, height: 1000, touch: false }];
  for (const { width, height, touch } of sizes) {
    await withPage({ viewport: { width, height }, hasTouch: touch, isMobile: touch },
                   async (tab) => {
      const fit = await tab.evaluate(() => {
        const box = document.querySelector('canvas').getBoundingClientRect();
        const root = document.documentElement;
        return { scrollWidth: root.scrollWidth, scrollHeight: root.scrollHeight,
                 right: box.right, bottom: box.bottom, width: box.width };
      });
      const what = `${width} x ${height}: ${JSON.stringify(fit)}`;
      assert.ok(fit.scrollWidth <= width && fit.scrollHeight <= height, what);
      assert.ok(fit.right <= width && fit.bottom <= height, what);
      // As large as fits: at least half the room across or down.
      assert.ok(fit.width >= 0.5 * Math.min(width, (height * clientWidth) / clientHeight), what);
      await tab.screenshot({ path: join(workDir, `fit-${width}x${height}.png`) });
    });
  }
});

test('at a devicePixelRatio of 1.5 every design pixel is a 2 x 2 block on the screen',
  async () => {
    // 864 CSS px of room in height are 1296 device px, 2.05 times the design.
    await withPage({ viewport: { width: 1000, height: 960 }, deviceScaleFactor: 1.5 },
                   async (tab) => {
      const box = await tab.locator('canvas').boundingBox();
      assert.ok(Math.abs(box.width * 1.5 - 1234) < 0.1, `canvas ${box.width} CSS px wide`);
      const screen = decodePng(await tab.screenshot({ path: join(workDir, 'ratio-1.5.png') }));
      const shown = cropped(screen, Math.round(box.x * 1.5), Math.round(box.y * 1.5), 1234, 1266);
      assertSame(shown, enlarged(headlessFrame([], 'ratio-1.5'), 2), 'screen at ratio 1.5');
    });
  });

test('on a phone the large tap targets change a value and start the run', async () => {
  await withPage({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true },
                 async (tab) => {
    const targets = await tab.evaluate(() => [...document.querySelectorAll('#taps button')].map(
      (b) => { const r = b.getBoundingClientRect(); return [b.textContent, r.width, r.height]; }));
    assert.equal(targets.length, 10);
    for (const [label, w, h] of targets) assert.ok(w >= 44 && h >= 44, `${label}: ${w} x ${h}`);
    const tap = async (n) => {
      const box = await tab.locator('#taps button').nth(n).boundingBox();
      await tab.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    };
    await tap(2); // + of R2
    const history = ['click 101 48'];
    const scale = await lib.pageScale(tab);
    assertSame(await canvasFrame(tab, 'tap-r2'), headlessFrame(history, 'tap-r2', scale),
               'R2 up');
    assert.equal(await tab.getAttribute('#control-1', 'aria-valuenow'), '400');
    const before = await ticks(tab);
    await tap(0); // START
    await waitForTicks(tab, before + 3);
    await tap(0); // STOP
    const ran = (await ticks(tab)) - before;
    history.push('click 56 20', `advance ${tickMs * ran}`, 'click 56 20');
    assertSame(await canvasFrame(tab, 'tap-run'), headlessFrame(history, 'tap-run', scale),
               'a run');
  });
});
