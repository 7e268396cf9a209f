// The page at 1:1 shows the same pixels in Chromium, Firefox and WebKit: its start picture,
// R2's up arrow clicked, the keyboard's focus moved to R2 and its value raised, and a run
// started and stopped with START. Each engine's canvas equals the headless driver's frame of
// the same history, and the frames of a history that all three share are compared with each
// other too. The run's frame depends on how many ticks each engine let pass, so it is only
// compared with the headless frame of that many.
// usage: node web_engines_test.mjs WEB_FOLDER HEADLESS_PROGRAM WORKDIR (with an X display,
// for WebKit)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { engineNames, launchEngine } from './engines.mjs';
import * as lib from './page-lib.mjs';

const [webDir, headlessProgram, workDir] = process.argv.slice(2).map((a) => resolve(a));
const url = pathToFileURL(join(webDir, 'astabilni-obvod.html')).href;
const { assertSame, ticks, waitForTicks, tickMs, clientWidth, clientHeight } = lib;
mkdirSync(workDir, { recursive: true });

// A desktop window with room for the picture at 1:1 and no more.
const desktop = { width: 800, height: 760, ratio: 1, touch: false };
const r2Up = { x: 101, y: 48 };
const start = { x: 56, y: 20 };
const shared = ['start', 'r2', 'keys'];
const frames = new Map();

for (const engineName of engineNames) {
  test(`${engineName} shows the headless driver's frames at 1:1`, async () => {
    const engine = await launchEngine(engineName);
    try {
      const tab = await engine.open(desktop, url);
      try {
        const history = [];
        const mine = {};
        const step = async (what, act, commands) => {
          await act();
          history.push(...commands);
          const name = `${engineName}-${what}`;
          mine[what] = await lib.canvasFrame(tab, workDir, name);
          assertSame(mine[what], lib.headlessFrame(headlessProgram, workDir, history, name), name);
        };
        const box = await tab.evaluate(() => {
          const b = document.querySelector('canvas').getBoundingClientRect();
          return { x: b.x, y: b.y, width: b.width, height: b.height };
        });
        assert.deepEqual([box.width, box.height], [clientWidth, clientHeight], 'the page at 1:1');
        // At 1:1 a whole CSS pixel is a design pixel: the corner is on one (the page places it
        // so), and the press lands on the very pixel the headless click names.
        const click = (p) => tab.click(box.x + p.x, box.y + p.y);
        await step('start', async () => {}, []);
        await step('r2', () => click(r2Up), [`click ${r2Up.x} ${r2Up.y}`]);
        await step('keys', async () => {
          await tab.press('Tab');
          await tab.press('Tab');
          assert.equal(await tab.evaluate(() => document.activeElement.id), 'control-1',
                       'the second Tab reaches R2');
          await tab.press('ArrowUp');
        }, ['key Tab', 'key Tab', 'key Up']);
        const before = await ticks(tab);
        await click(start);
        await waitForTicks(tab, before + 3);
        await click(start);
        const ran = (await ticks(tab)) - before;
        await step('run', async () => {},
                   [`click ${start.x} ${start.y}`, `advance ${tickMs * ran}`,
                    `click ${start.x} ${start.y}`]);
        assert.deepEqual(await tab.errors(), []);
        frames.set(engineName, mine);
      } finally {
        await tab.close();
      }
    } finally {
      await engine.close();
    }
  });
}

test('the three engines show identical pixels', () => {
  assert.deepEqual([...frames.keys()], engineNames, 'every engine gave its frames');
  const [first, ...others] = engineNames;
  for (const other of others) {
    for (const what of shared) {
      assertSame(frames.get(other)[what], frames.get(first)[what],
                 `${other} and ${first}: ${what}`);
    }
  }
});
