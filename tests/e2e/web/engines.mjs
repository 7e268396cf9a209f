// The page in the three browser engines its users have, behind one small interface, so that a
// test runs the same steps in each:
// - Chromium: Debian's chromium through Playwright, as the other page tests drive it.
// - Firefox: Debian's firefox-esr through puppeteer-core over WebDriver BiDi, headless.
// - WebKit: WebKitGTK's MiniBrowser through Debian's WebKitWebDriver, plain W3C WebDriver
//   calls over HTTP. It needs an X display (run it under tests/e2e/with-display.sh).
//
// launchEngine(name) gives { name, open(view), close() }; open({ width, height, ratio, touch })
// loads the page into a viewport of width x height CSS pixels at that device pixel ratio and
// waits until the program runs. The tab it gives has evaluate(fn, arg) and
// waitForFunction(fn, arg, { timeout }) as Playwright's pages do (so page-lib's helpers work
// on it), click(x, y) and tap(x, y) at viewport CSS pixels, press(key) with Playwright's key
// names, screenshot(path), errors() (the page's errors and console errors so far) and close().
//
// What each engine can stand in for (emulates(view) says it before a test opens a tab):
// - Chromium emulates any viewport, device pixel ratio and touch screen.
// - Firefox takes any viewport and device pixel ratio; its taps are pointer events of type
//   "touch", but it does not pose as a touch device (navigator.maxTouchPoints stays 0), which
//   the page does not ask.
// - WebKitGTK draws at the whole factor of GDK_SCALE, as GTK does on X11 (GTK 3 knows no
//   fractional factors): ratios 1, 2, 3... but not 1.5. Its driver turns touch actions into
//   mouse events, so a tap there is a click. MiniBrowser's window has a toolbar above the page
//   and cannot be made narrower than its toolbar's own width (about 450 CSS pixels), so the
//   viewport of an upright phone is out of its reach.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import puppeteer from 'puppeteer-core';
import { launchChromium } from './page-lib.mjs';

export const engineNames = ['chromium', 'firefox', 'webkit'];

const ready = () => window.astabilniObvod?.ready === true;
const loadTimeout = 15000;

export async function launchEngine(name) {
  if (name === 'chromium') return launchChromiumEngine();
  if (name === 'firefox') return launchFirefoxEngine();
  if (name === 'webkit') return webkitEngine();
  throw new Error(`unknown browser engine '${name}' (expected ${engineNames.join(', ')})`);
}

// Whether the engine can show the page as view asks, and if not, why not.
export function emulates(name, view) {
  if (name === 'webkit') {
    if (!Number.isInteger(view.ratio)) return 'GTK draws at whole factors only';
    if (view.touch) return 'its driver sends taps as mouse clicks';
    if (view.width < webkitNarrowest) return `its window is at least ${webkitNarrowest} px wide`;
  }
  return true;
}
const webkitNarrowest = 460;

// Debian's Chromium, as page-lib launches it for the other tests.
async function launchChromiumEngine() {
  const browser = await launchChromium();
  return {
    name: 'chromium',
    async open(view, url) {
      const context = await browser.newContext({
        viewport: { width: view.width, height: view.height }, deviceScaleFactor: view.ratio,
        hasTouch: view.touch, isMobile: view.touch,
      });
      const page = await context.newPage();
      const problems = [];
      page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
      page.on('console', (m) => m.type() === 'error' && problems.push(`console: ${m.text()}`));
      await page.goto(url);
      await page.waitForFunction(ready, null, { timeout: loadTimeout });
      return {
        errors: async () => problems,
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        waitForFunction: (fn, arg, options) => page.waitForFunction(fn, arg, options),
        click: (x, y) => page.mouse.click(x, y),
        tap: (x, y) => page.touchscreen.tap(x, y),
        press: (key) => page.keyboard.press(key),
        screenshot: (path) => page.screenshot({ path }),
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}

// Debian's Firefox ESR over WebDriver BiDi: the real program under /usr/lib/firefox-esr (the
// one in /usr/bin is a shell script). A fresh profile in a temporary folder each launch.
async function launchFirefoxEngine() {
  const browser = await puppeteer.launch({
    browser: 'firefox', protocol: 'webDriverBiDi', headless: true,
    executablePath: process.env.FIREFOX ?? '/usr/lib/firefox-esr/firefox-esr',
    // Quiet on the network: no updates, no studies, no telemetry, no captive portal check.
    extraPrefsFirefox: {
      'app.update.enabled': false, 'app.normandy.enabled': false,
      'datareporting.policy.dataSubmissionEnabled': false,
      'toolkit.telemetry.enabled': false, 'network.captive-portal-service.enabled': false,
      'browser.safebrowsing.malware.enabled': false, 'browser.safebrowsing.phishing.enabled': false,
    },
  });
  return {
    name: 'firefox',
    async open(view, url) {
      const page = await browser.newPage();
      const problems = [];
      page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
      page.on('console', (m) => m.type() === 'error' && problems.push(`console: ${m.text()}`));
      await page.setViewport({ width: view.width, height: view.height,
                               deviceScaleFactor: view.ratio });
      await page.goto(url);
      await page.waitForFunction(ready, { timeout: loadTimeout, polling: 20 });
      return {
        errors: async () => problems,
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        waitForFunction: (fn, arg, options) =>
          page.waitForFunction(fn, { timeout: options?.timeout ?? loadTimeout, polling: 20 }, arg),
        click: (x, y) => page.mouse.click(x, y),
        tap: (x, y) => page.touchscreen.tap(x, y),
        press: (key) => page.keyboard.press(key),
        screenshot: (path) => page.screenshot({ path }),
        close: () => page.close(),
      };
    },
    close: () => browser.close(),
  };
}

// A free loopback port for the driver to listen on.
function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// WebDriver's codes of the keys the page knows, by Playwright's names; other keys are their
// own character.
const webDriverKeys = {
  Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Escape: '\uE00C', PageUp: '\uE00E',
  PageDown: '\uE00F', End: '\uE010', Home: '\uE011', ArrowLeft: '\uE012', ArrowUp: '\uE013',
  ArrowRight: '\uE014', ArrowDown: '\uE015',
};

// WebKitGTK: one WebKitWebDriver, and so one MiniBrowser, for each tab, since the device
// pixel ratio is the GDK_SCALE that the browser starts with.
function webkitEngine() {
  const drivers = new Set();
  return {
    name: 'webkit',
    async open(view, url) {
      const why = emulates('webkit', view);
      assert.equal(why, true, `WebKitGTK cannot show ${JSON.stringify(view)}: ${why}`);
      const port = await freePort();
      const env = { ...process.env, GDK_SCALE: String(view.ratio), GDK_DPI_SCALE: '1' };
      const driver = spawn(process.env.WEBKIT_WEBDRIVER ?? 'WebKitWebDriver', [`--port=${port}`],
                           { stdio: ['ignore', 'ignore', 'pipe'], env });
      let driverErrors = '';
      driver.stderr.on('data', (d) => { driverErrors += d; });
      const exited = new Promise((resolve) => driver.once('exit', resolve));
      drivers.add(driver);
      const base = `http://127.0.0.1:${port}`;
      const call = async (method, path, body) => {
        const response = await fetch(base + path, {
          method, headers: { 'content-type': 'application/json; charset=utf-8' },
          body: body === undefined ? undefined : JSON.stringify(body),
        });
        const answer = await response.json();
        if (!response.ok) {
          throw new Error(`WebDriver ${method} ${path}: ${JSON.stringify(answer.value)}`);
        }
        return answer.value;
      };
      const stop = async () => {
        drivers.delete(driver);
        driver.kill();
        await exited;
      };
      try {
        for (let i = 0; ; ++i) {
          let why = 'not ready';
          try {
            if ((await call('GET', '/status')).ready) break;
          } catch (e) {
            why = e.message;
          }
          if (i > 400 || driver.exitCode !== null) {
            throw new Error(`WebKitWebDriver did not answer: ${why} ${driverErrors}`);
          }
          await sleep(25);
        }
        const session = await call('POST', '/session', {
          capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { args: ['--automation'] } } },
        });
        const at = `/session/${session.sessionId}`;
        const execute = (script, args = []) => call('POST', `${at}/execute/sync`, { script, args });
        const evaluate = (fn, arg) =>
          execute(`return (${fn.toString()})(...arguments);`, arg === undefined ? [] : [arg]);
        // The window around the page: its toolbar above the viewport, measured once.
        const outer = await execute('return [outerWidth - innerWidth, outerHeight - innerHeight];');
        await call('POST', `${at}/window/rect`, { width: view.width + outer[0],
                                                  height: view.height + outer[1] });
        await call('POST', `${at}/url`, { url });
        const waitForFunction = async (fn, arg, options) => {
          const until = Date.now() + (options?.timeout ?? loadTimeout);
          while (!(await evaluate(fn, arg))) {
            if (Date.now() > until) throw new Error(`timed out waiting for ${fn}`);
            await sleep(20);
          }
        };
        await waitForFunction(ready);
        const viewport = await execute('return [innerWidth, innerHeight, devicePixelRatio];');
        assert.deepEqual(viewport, [view.width, view.height, view.ratio],
                         'MiniBrowser\'s viewport and device pixel ratio');
        // The driver has no script that runs before the page's own: errors from here on.
        await execute(`window.addEventListener('error', (e) => window.astabilniProblems.push(
                         'page error: ' + e.message));
                       window.astabilniProblems = [];
                       const log = console.error;
                       console.error = (...a) => {
                         window.astabilniProblems.push('console: ' + a.join(' '));
                         log.apply(console, a);
                       };`);
        const pointer = (type, x, y) => call('POST', `${at}/actions`, {
          actions: [{ type: 'pointer', id: type, parameters: { pointerType: type },
                      actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y),
                                  origin: 'viewport' },
                                { type: 'pointerDown', button: 0 },
                                { type: 'pointerUp', button: 0 }] }],
        });
        const press = async (key) => {
          const parts = key.split('+').map((k) => webDriverKeys[k] ?? k);
          const down = parts.map((value) => ({ type: 'keyDown', value }));
          const up = parts.reverse().map((value) => ({ type: 'keyUp', value }));
          await call('POST', `${at}/actions`,
                     { actions: [{ type: 'key', id: 'keyboard', actions: [...down, ...up] }] });
        };
        return {
          errors: () => evaluate(() => window.astabilniProblems),
          evaluate,
          waitForFunction,
          click: (x, y) => pointer('mouse', x, y),
          tap: (x, y) => pointer('mouse', x, y),
          press,
          // The viewport's picture (the driver's pictures of a single element are shifted by
          // a black band). It is the browser's last composited frame, which may lag behind the
          // page: first two animation frames of the page pass.
          async screenshot(path) {
            await call('POST', `${at}/execute/async`, {
              script: `const done = arguments[0];
                       requestAnimationFrame(() => requestAnimationFrame(done));`,
              args: [],
            });
            const png = Buffer.from(await call('GET', `${at}/screenshot`), 'base64');
            writeFileSync(path, png);
            return png;
          },
          async close() {
            await call('DELETE', at).catch(() => {});
            await stop();
          },
        };
      } catch (e) {
        await stop();
        throw e;
      }
    },
    async close() {
      for (const driver of [...drivers]) driver.kill();
      drivers.clear();
    },
  };
}
