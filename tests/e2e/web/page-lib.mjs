// Shared steps of the browser tests: Debian's Chromium, a page opened and ready, the frame of
// its canvas, the headless driver's frame after the same history, and exact comparison.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { compareImages, decodePng } from './png.mjs';

// The window's client size, which the build takes from app/FormDesign.h and gives the tests.
export const [clientWidth, clientHeight] = (() => {
  const size = /^(\d+)x(\d+)$/.exec(process.env.ASTABILNI_CLIENT_SIZE ?? '');
  assert.ok(size, 'ASTABILNI_CLIENT_SIZE (WxH) is set by the build');
  return [Number(size[1]), Number(size[2])];
})();
export const tickMs = 200;

// The frame of the headless driver after the commands of history, written to WORKDIR.
export function headlessFrame(program, workDir, history, name) {
  const png = join(workDir, `${name}-headless.png`);
  const input = [...history, `png ${png}`].join('\n') + '\n';
  const run = spawnSync(program, { input, encoding: 'utf8' });
  assert.equal(run.status, 0, `headless driver failed: ${run.stderr}`);
  return decodePng(readFileSync(png));
}

export async function canvasFrame(tab, workDir, name) {
  const url = await tab.evaluate(() => document.querySelector('canvas').toDataURL('image/png'));
  const bytes = Buffer.from(url.slice(url.indexOf(',') + 1), 'base64');
  writeFileSync(join(workDir, `${name}-canvas.png`), bytes);
  return decodePng(bytes);
}

export function assertSame(actual, expected, what) {
  const { differing, first } = compareImages(actual, expected);
  assert.equal(differing, 0, `${what}: ${differing} pixels differ, the first at ${first}`);
}

export const ticks = (tab) => tab.evaluate(() => window.astabilniObvod.timer1Ticks());

export async function waitForTicks(tab, n) {
  await tab.waitForFunction((k) => window.astabilniObvod.timer1Ticks() >= k, n, { timeout: 15000 });
}

// Presses on a page shown at some scale, by press(point) (a click or a tap where the page shows
// that design point): R2's up arrow, then START, some ticks and START again; each frame of the
// canvas (canvas(name)) equals the headless driver's after the same events (headless(history,
// name)).
export async function pressesShowTheHeadlessFrames(tab, name, { r2Up, start }, press, canvas,
                                                   headless) {
  await press(r2Up);
  const history = [`click ${r2Up.x} ${r2Up.y}`];
  assertSame(await canvas('r2'), headless(history, 'r2'), `${name}: R2 up`);
  const before = await ticks(tab);
  await press(start);
  await waitForTicks(tab, before + 3);
  await press(start);
  const ran = (await ticks(tab)) - before;
  history.push(`click ${start.x} ${start.y}`, `advance ${tickMs * ran}`,
               `click ${start.x} ${start.y}`);
  assertSame(await canvas('run'), headless(history, 'run'), `${name}: START and STOP`);
}

// The scale the page draws its picture at, as the headless driver's scale command takes it:
// one that gives the canvas's width and height in device pixels.
export async function pageScale(tab) {
  const [w, h] = await tab.evaluate(() => {
    const c = document.querySelector('canvas');
    return [c.width, c.height];
  });
  for (const s of [h / clientHeight, w / clientWidth]) {
    const text = s.toFixed(9);
    if (Math.round(Number(text) * clientWidth) === w &&
        Math.round(Number(text) * clientHeight) === h) return text;
  }
  throw new Error(`no scale gives a canvas of ${w} x ${h}`);
}

// Counts the page's calls of setTimeout, setInterval and requestAnimationFrame, so that a
// test can tell that a stopped page schedules nothing.
function countScheduling() {
  window.schedulingCalls = 0;
  for (const name of ['setTimeout', 'setInterval', 'requestAnimationFrame']) {
    const original = window[name];
    window[name] = function (...args) {
      ++window.schedulingCalls;
      return original.apply(this, args);
    };
  }
}

export async function openPage(context, url) {
  const tab = await context.newPage();
  const problems = [];
  tab.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  tab.on('console', (m) => m.type() === 'error' && problems.push(`console: ${m.text()}`));
  await tab.addInitScript(countScheduling);
  await tab.goto(url);
  await tab.waitForFunction(() => window.astabilniObvod?.ready === true, null, { timeout: 15000 });
  return { tab, problems };
}

// Debian's Chromium, headless, quiet on the network; every launch comes with a fresh profile
// in a temporary folder. Its sandbox cannot run as root, and Playwright then passes
// --no-sandbox.
export function launchChromium() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    chromiumSandbox: process.getuid() !== 0,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
}
