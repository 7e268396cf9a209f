// The teachers' guide as one HTML file opens offline: in Chromium with the network off it
// loads from the disk, asks for nothing but itself, and every picture in it is decoded. A
// screenshot of the whole page and one at a phone's width go into WORKDIR.
// usage: node guide_offline_test.mjs GUIDE.html WORKDIR
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium } from './page-lib.mjs';

const [guide, workDir] = process.argv.slice(2);
assert.ok(guide && workDir, 'usage: node guide_offline_test.mjs GUIDE.html WORKDIR');
mkdirSync(workDir, { recursive: true });
const url = pathToFileURL(resolve(guide)).href;

const browser = await launchChromium();
try {
  const context = await browser.newContext({ offline: true });
  const tab = await context.newPage();
  const requests = [];
  const problems = [];
  tab.on('request', (r) => r.url().startsWith('data:') || requests.push(r.url()));
  tab.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  tab.on('console', (m) => m.type() === 'error' && problems.push(`console: ${m.text()}`));
  await tab.goto(url, { waitUntil: 'load' });

  assert.deepEqual(requests, [url], 'the guide asks for nothing but itself');
  assert.deepEqual(problems, []);
  assert.equal(await tab.evaluate(() => document.documentElement.lang), 'cs');
  const title = await tab.title();
  assert.match(title, /učitel/, `title: ${title}`);
  const pictures = await tab.evaluate(() => [...document.images].map((i) => ({
    alt: i.alt, complete: i.complete, width: i.naturalWidth, height: i.naturalHeight,
    shown: i.getBoundingClientRect().width, data: i.src.startsWith('data:image/png;base64,'),
  })));
  console.log(`${pictures.length} pictures: ${pictures.map((p) => `${p.alt} (${p.width} x ${p.height})`).join('; ')}`);
  assert.ok(pictures.length > 0, 'the guide shows pictures');
  for (const p of pictures) {
    assert.ok(p.data, `${p.alt}: embedded as a data: URL`);
    assert.ok(p.complete && p.width > 0 && p.height > 0, `${p.alt}: decoded`);
    assert.ok(p.shown > 0, `${p.alt}: laid out`);
  }
  await tab.screenshot({ path: join(workDir, 'guide.png'), fullPage: true });
  await tab.setViewportSize({ width: 390, height: 844 });
  const overflow = await tab.evaluate(() => document.documentElement.scrollWidth - innerWidth);
  await tab.screenshot({ path: join(workDir, 'guide-phone.png') });
  assert.ok(overflow <= 0, `at a phone's width the page is ${overflow} px too wide`);
  console.log(`the guide opened offline; screenshots in ${workDir}`);
} finally {
  await browser.close();
}
