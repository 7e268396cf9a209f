// What the web page says besides its pixels, in headless Chromium: the Czech forms of every
// value the spin buttons take; Home and End on the spin buttons, with the headless driver's
// frames of the same keys; the live region's responses to START, to each switching (never more
// often than the circuit switches, shortly when they come fast) and to STOP and the slow
// motion, read from Chromium's accessibility tree; the state description asked for by the
// button and by Alt+P; the list of keys that ? opens and Escape closes.
// usage: node web_speech_test.mjs WEB_FOLDER HEADLESS_PROGRAM WORKDIR
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import vm from 'node:vm';
import * as lib from './page-lib.mjs';

const [webDir, headlessProgram, workDir] = process.argv.slice(2).map((a) => resolve(a));
const url = pathToFileURL(join(webDir, 'astabilni-obvod.html')).href;
const { assertSame, ticks, openPage } = lib;
const headlessFrame = (history, name) => lib.headlessFrame(headlessProgram, workDir, history, name);
const canvasFrame = (tab, name) => lib.canvasFrame(tab, workDir, name);
mkdirSync(workDir, { recursive: true });

// The page's Czech, loaded as the page loads it.
function loadCzech() {
  const source = readFileSync(fileURLToPath(new URL(
    '../../../platform/web/astabilni-obvod-speech.js', import.meta.url)), 'utf8');
  const context = vm.createContext({});
  vm.runInContext(`${source}\nthis.czech = astabilniCzech;`, context);
  // Its results as this realm's values, which the assertions compare.
  return Object.fromEntries(Object.entries(context.czech).map(
    ([name, f]) => [name, (...args) => JSON.parse(JSON.stringify(f(...args)))]));
}

test('every value of the spin buttons and every readout has its Czech spoken form', () => {
  const czech = loadCzech();
  for (let r = 100; r <= 500; r += 100) assert.equal(czech.valueText('R', r), `${r} kiloohmů`);
  for (let c = 20; c <= 100; c += 10) assert.equal(czech.valueText('C', c), `${c} mikrofaradů`);
  const forms = [[1, 'kiloohm', '1 kiloohm'], [2, 'kiloohm', '2 kiloohmy'],
                 [4, 'mikrofarad', '4 mikrofarady'], [5, 'mikrofarad', '5 mikrofaradů'],
                 [0, 'sekunda', '0 sekund'], [1, 'sekunda', '1 sekunda'],
                 ['1,0', 'sekunda', '1,0 sekundy'], ['10,4', 'sekunda', '10,4 sekundy'],
                 ['2,5', 'kiloohm', '2,5 kiloohmu'], [3, 'procento', '3 procenta'],
                 [40, 'procento', '40 procent']];
  for (const [n, noun, text] of forms) assert.equal(czech.counted(n, noun), text);
  assert.equal(czech.readoutText(1, '10,4 s'), 'Doba vedení T1 podle vzorce je 10 celá 4 sekundy');
  assert.equal(czech.readoutText(2, '7,0 s'), 'Doba vedení T2 podle vzorce je 7 celá 0 sekundy');
  assert.deepEqual([0, 1, 5, 17, 65].map(czech.tickSeconds), ['0,0', '0,2', '1,0', '3,4', '13,0']);
});

test('responses follow the state: START, a switching, STOP, slow motion, a readout', () => {
  const czech = loadCzech();
  const stopped = { running: false, slow: false, conducting: 0, readouts: ['10,4 s', '6,9 s'] };
  const t1 = { ...stopped, running: true, conducting: 1 };
  const t2 = { ...t1, conducting: 2 };
  const cases = [
    ['START', stopped, t1, {}, ['Obvod běží, vede tranzistor T1.']],
    ['a switching', t1, t2, {}, ['Přepnul: vede T2, T1 je zavřený.']],
    ['a switching soon after one', t2, t1, { shortSwitching: true }, ['Vede T1.']],
    ['a tick without switching', t1, t1, {}, []],
    ['STOP', t2, stopped, {}, ['Obvod stojí.']],
    ['slow motion while running', t1, { ...t1, slow: true }, {},
     ['Zpomalení zapnuto, obvod běží třikrát pomaleji.']],
    ['slow motion while stopped', stopped, { ...stopped, slow: true }, {},
     ['Zpomalení zapnuto, obvod poběží třikrát pomaleji.']],
    ['slow motion off', { ...stopped, slow: true }, stopped, {}, ['Zpomalení vypnuto.']],
    ['pause', t1, { ...t1, paused: true }, {}, ['Běh pozastaven.']],
    ['resume', { ...t1, paused: true }, t1, {}, ['Běh pokračuje.']],
    ['STOP while paused', { ...t1, paused: true }, stopped, {}, ['Obvod stojí.']],
    ['R2 up while running', t1, { ...stopped, readouts: ['13,9 s', '6,9 s'] }, {},
     ['Obvod stojí.', 'Doba vedení T1 podle vzorce je 13 celá 9 sekundy.']],
  ];
  for (const [what, before, after, options, said] of cases) {
    assert.deepEqual(czech.responses(before, after, options), said, what);
  }
});

test('the description of a running circuit in plain sentences', () => {
  const czech = loadCzech();
  const state = { running: true, slow: true, conducting: 1, positions: [300, 50, 200, 50],
                  readouts: ['10,4 s', '6,9 s'] };
  const described = czech.parseDescribed(
    '17\n43\n65\n0\ncollector\n100\nrest\n1\nbase\n2\nfull\n');
  assert.deepEqual(czech.describe(state, described), [
    'Obvod běží zpomaleně, třikrát pomaleji. Vede tranzistor T1 už 3,4 sekundy, T2 je zavřený.',
    'Kondenzátor C2 se přebíjí přes odpor R2. Teď je skoro vybitý. Až báze T2 dosáhne ' +
      'otevíracího napětí, T2 se otevře a obvod přepne.',
    'Kondenzátor C1 je nabitý na napětí zdroje, kladnou má desku u kolektoru T2.',
    'Voltmetr u T1 ukazuje skoro nulu, voltmetr u T2 ukazuje plné napětí zdroje.',
    'Naposledy vedl T1 8,6 sekundy a T2 13,0 sekundy. Podle vzorce R krát C krát přirozený ' +
      'logaritmus dvou má T1 vést 10,4 sekundy a T2 6,9 sekundy. Všechny doby jsou v čase ' +
      'obvodu, zpomaleně trvají třikrát déle.',
    'Odpor R2 má 300 kiloohmů, kondenzátor C2 50 mikrofaradů, odpor R3 200 kiloohmů a ' +
      'kondenzátor C1 50 mikrofaradů.',
  ]);
  const charging = czech.parseDescribed('4\n0\n0\n1\ncollector\n40\nmiddle\n0\nbase\n30\nrest\n');
  const text = czech.describe({ ...state, slow: false, conducting: 2 }, charging);
  assert.equal(text[1], 'Kondenzátor C1 se přebíjí přes odpor R3. Kladnou má desku u kolektoru ' +
                        'T2, napětí na něm je 40 procent napětí zdroje. Až báze T1 dosáhne ' +
                        'otevíracího napětí, T1 se otevře a obvod přepne.');
  assert.equal(text[2], 'Kondenzátor C2 se nabíjí přes odpor R1. Kladnou má desku u báze T2, ' +
                        'napětí na něm je 30 procent napětí zdroje.');
  assert.equal(text[3], 'Voltmetr u T1 má ručičku uprostřed stupnice, voltmetr u T2 ukazuje ' +
                        'skoro nulu.');
  assert.equal(text[4].split('.')[0],
               'Žádný z tranzistorů zatím nevedl celou dobu od jednoho přepnutí k dalšímu');
});

async function withPage(body) {
  const browser = await lib.launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width: 800, height: 760 } });
    const { tab, problems } = await openPage(context, url);
    await body(tab, context);
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
}

// The live regions of Chromium's accessibility tree by name ('' for the responses, which have
// none): the texts under each.
async function liveTexts(tab, context) {
  const cdp = await context.newCDPSession(tab);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const live = (n) => n?.properties?.find((p) => p.name === 'live')?.value.value;
  const texts = (n) => (n.role?.value === 'StaticText' && !n.ignored ? [n.name.value]
    : (n.childIds ?? []).flatMap((c) => (byId.has(c) ? texts(byId.get(c)) : [])));
  const regions = {};
  for (const n of nodes) {
    if (live(n) === 'polite' && !live(byId.get(n.parentId))) regions[n.name?.value ?? ''] = texts(n);
  }
  return regions;
}

// Every response the page gives, and every switching the picture's description follows, with
// the page's time; kept by the page from the start.
function recordSpeech() {
  window.said = [];
  window.switchings = [];
  const watch = (id, list, text) => new MutationObserver(() => list.push(
    { at: performance.now(), text: text() })).observe(document.getElementById(id),
                                                      { childList: true, subtree: true,
                                                        characterData: true });
  const responses = document.getElementById('responses');
  watch('responses', window.said, () => responses.textContent);
  const description = document.getElementById('description');
  watch('description', window.switchings, () => description.textContent);
}

const shownDescription = (tab) => tab.evaluate(
  () => [...document.querySelectorAll('#state [aria-hidden] p')].map((p) => p.textContent));

const said = (tab) => tab.evaluate(() => window.said.map((s) => s.text));

async function waitForSaid(tab, n) {
  await tab.waitForFunction((k) => window.said.length >= k, n, { timeout: 30000 });
}

// Home on all four spin buttons: the smallest values, whose halves switch every 2 s or so.
async function smallestValues(tab, history) {
  await tab.keyboard.press('Tab'); // START
  history.push('key Tab');
  for (let i = 0; i < 4; ++i) {
    await tab.keyboard.press('Tab');
    await tab.keyboard.press('Home');
    history.push('key Tab', 'key Home');
  }
}

test('Home and End set a spin button\'s ends, with the headless driver\'s frames', async () => {
  await withPage(async (tab) => {
    const history = [];
    const step = async (what, keys, commands) => {
      for (const k of keys) await tab.keyboard.press(k);
      history.push(...commands);
      assertSame(await canvasFrame(tab, what), headlessFrame(history, what), what);
    };
    await step('r2-end', ['Tab', 'Tab', 'End'], ['key Tab', 'key Tab', 'key End']);
    assert.deepEqual(await tab.evaluate(() => {
      const r2 = document.getElementById('control-1');
      return [r2.getAttribute('aria-valuenow'), r2.getAttribute('aria-valuetext')];
    }), ['500', '500 kiloohmů']);
    await step('r2-end-again', ['End'], ['key End']);
    await step('c2-home', ['Tab', 'Home'], ['key Tab', 'key Home']);
    assert.equal(await tab.getAttribute('#control-2', 'aria-valuetext'), '20 mikrofaradů');
    await step('c2-up', ['ArrowUp'], ['key Up']);
    assert.equal(await tab.getAttribute('#control-2', 'aria-valuetext'), '30 mikrofaradů');
    // R2·C2·ln 2 = 500 kΩ · 30 µF · ln 2 = 10,4 s.
    assert.equal((await tab.textContent('#readout-1')).replace(/\s+/g, ' '),
                 'Doba vedení T1 podle vzorce je 10 celá 4 sekundy');
  });
});

test('the live region answers START and each switching, never more often than it switches',
  async () => {
    await withPage(async (tab, context) => {
      await tab.evaluate(recordSpeech);
      await smallestValues(tab, []);
      // Each new value gives a new readout, and that is said: 100 kΩ · 50 µF · ln 2 = 3,5 s,
      // 100 kΩ · 20 µF · ln 2 = 1,4 s.
      assert.deepEqual(await said(tab), ['Doba vedení T1 podle vzorce je 3 celá 5 sekundy.',
                                         'Doba vedení T1 podle vzorce je 1 celá 4 sekundy.',
                                         'Doba vedení T2 podle vzorce je 3 celá 5 sekundy.',
                                         'Doba vedení T2 podle vzorce je 1 celá 4 sekundy.']);
      await tab.evaluate(() => { window.said.length = 0; window.switchings.length = 0; });
      for (let i = 0; i < 4; ++i) await tab.keyboard.press('Shift+Tab');
      assert.equal(await tab.evaluate(() => document.activeElement.id), 'control-0');

      // Equal resistors: T1 starts up and T2 conducts first.
      await tab.keyboard.press('Enter');
      await waitForSaid(tab, 1);
      assert.deepEqual((await liveTexts(tab, context))[''], ['Obvod běží, vede tranzistor T2.']);
      await waitForSaid(tab, 2);
      assert.deepEqual((await liveTexts(tab, context))[''], ['Přepnul: vede T1, T2 je zavřený.']);
      await waitForSaid(tab, 4);
      await tab.keyboard.press(' '); // STOP
      await waitForSaid(tab, 5);
      const record = await tab.evaluate(() => ({ said: window.said, switchings: window.switchings }));
      const texts = record.said.map((s) => s.text);
      assert.deepEqual(texts.slice(0, 4), ['Obvod běží, vede tranzistor T2.',
                                           'Přepnul: vede T1, T2 je zavřený.', 'Vede T2.',
                                           'Vede T1.']);
      assert.equal(texts.at(-1), 'Obvod stojí.');
      // One response at most for each switching the picture showed, and none within 1,5 s of
      // the one before.
      const switchingsSaid = record.said.filter((s) => /^(Přepnul|Vede)/.test(s.text));
      const switchingsShown = record.switchings.filter((s) => /vede tranzistor/.test(s.text));
      assert.ok(switchingsSaid.length <= switchingsShown.length - 1,
                `${switchingsSaid.length} said, ${switchingsShown.length} shown`);
      for (let i = 1; i < record.said.length - 1; ++i) {
        assert.ok(record.said[i].at - record.said[i - 1].at >= 1500, JSON.stringify(record.said));
      }

      // Slow motion on and off.
      // Back past the page's buttons under the picture, however many there are.
      for (let i = 0; i < 12 && await tab.evaluate(() => document.activeElement.id) !==
                                 'control-5'; ++i) await tab.keyboard.press('Shift+Tab');
      assert.equal(await tab.evaluate(() => document.activeElement.id), 'control-5');
      await tab.keyboard.press('Enter');
      await waitForSaid(tab, 6);
      assert.deepEqual((await liveTexts(tab, context))[''],
                       ['Zpomalení zapnuto, obvod poběží třikrát pomaleji.']);
      await tab.keyboard.press(' ');
      await waitForSaid(tab, 7);
      assert.equal((await said(tab)).at(-1), 'Zpomalení vypnuto.');
    });
  });

test('Popis stavu describes the stopped and the running circuit in sentences', async () => {
  await withPage(async (tab, context) => {
    await tab.evaluate(recordSpeech);
    await tab.keyboard.press('p'); // a letter alone is a screen reader's
    assert.equal(await tab.textContent('#state'), '');
    await tab.keyboard.press('Alt+p');
    const stopped = [
      'Obvod stojí, spustí ho tlačítko START.',
      'Odpor R2 má 300 kiloohmů, kondenzátor C2 50 mikrofaradů, odpor R3 200 kiloohmů a ' +
        'kondenzátor C1 50 mikrofaradů.',
      'Podle vzorce R krát C krát přirozený logaritmus dvou má T1 vést 10,4 sekundy a T2 ' +
        '6,9 sekundy.',
    ];
    // Shown in paragraphs with decimal commas, said as one text with "celá".
    assert.deepEqual(await shownDescription(tab), stopped);
    assert.deepEqual((await liveTexts(tab, context))['Popis stavu'],
                     [stopped.join(' ').replace('10,4', '10 celá 4').replace('6,9', '6 celá 9')]);
    await smallestValues(tab, []);
    await tab.evaluate(() => { window.said.length = 0; });
    for (let i = 0; i < 4; ++i) await tab.keyboard.press('Shift+Tab');
    await tab.keyboard.press('Enter'); // START
    await waitForSaid(tab, 4); // START and three switchings: each has conducted once
    await tab.getByRole('button', { name: 'Popis stavu' }).click();
    const text = (await shownDescription(tab)).join('\n');
    const heard = (await liveTexts(tab, context))['Popis stavu'];
    assert.equal(heard.length, 1);
    assert.equal(heard[0], text.replace(/\n/g, ' ').replace(/(\d+),(\d+)/g, '$1 celá $2'));
    const conducting = /(?:Vede tranzistor|Tranzistor) T([12])/.exec(text)?.[1];
    assert.ok(conducting, text);
    const off = conducting === '1' ? '2' : '1';
    const patterns = [
      new RegExp(`^Obvod běží\\. (Vede tranzistor T${conducting} už \\d+,\\d sekundy|Tranzistor ` +
                 `T${conducting} se právě otevřel a vede), T${off} je zavřený\\.$`, 'm'),
      new RegExp(`^Kondenzátor C${off} se přebíjí přes odpor R${off === '1' ? 3 : 2}\\. `, 'm'),
      new RegExp(`Až báze T${off} dosáhne otevíracího napětí, T${off} se otevře a obvod ` +
                 'přepne\\.$', 'm'),
      new RegExp(`^Kondenzátor C${conducting} (je nabitý na napětí zdroje|se nabíjí přes odpor ` +
                 `R${conducting === '1' ? 4 : 1})`, 'm'),
      /^Voltmetr u T1 (ukazuje|má) .*, voltmetr u T2 (ukazuje|má) .*\.$/m,
      /^Naposledy vedl T1 \d,\d sekundy a T2 \d,\d sekundy\. Podle vzorce R krát C krát /m,
      /má T1 vést 1,4 sekundy a T2 1,4 sekundy\.$/m,
      /^Odpor R2 má 100 kiloohmů, kondenzátor C2 20 mikrofaradů, odpor R3 100 kiloohmů a /m,
    ];
    for (const p of patterns) assert.match(text, p);
    // The conducting transistor's voltmeter rests; the focus stayed on the button.
    assert.match(text, new RegExp(`Voltmetr u T${conducting} ukazuje skoro nulu`));
    assert.equal(await tab.evaluate(() => document.activeElement.id), 'describe');
    await tab.screenshot({ path: join(workDir, 'state-described.png') });
  });
});

test('? lists every key of the page in Czech and Escape closes the list', async () => {
  await withPage(async (tab, context) => {
    await tab.keyboard.press('Tab');
    await tab.keyboard.press('Tab'); // R2
    const frame = await canvasFrame(tab, 'before-keys');
    await tab.keyboard.press('?');
    const dialog = tab.getByRole('dialog', { name: 'Klávesy' });
    assert.ok(await dialog.isVisible(), 'no dialog Klávesy');
    const cdp = await context.newCDPSession(tab);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    assert.ok(nodes.some((n) => n.role?.value === 'dialog' && n.name?.value === 'Klávesy'));
    // The focus is on the list's heading, from where it is read on.
    assert.equal(await tab.evaluate(() => document.activeElement.id), 'keys-title');
    const keys = await tab.evaluate(() => [...document.querySelectorAll('#keys tbody tr')].map(
      (row) => row.cells[0].textContent));
    assert.deepEqual(keys, ['Tab, Shift+Tab', 'Mezerník nebo Enter', 'Šipka nahoru nebo Page Up',
                            'Šipka dolů nebo Page Down', 'Home', 'End', 'P nebo Pause',
                            'Šipka vpravo nebo tečka', 'Šipka vlevo nebo čárka', 'M',
                            'Shift+šipka vlevo nebo vpravo, Ctrl+šipka vlevo nebo vpravo',
                            'Ctrl+S, Ctrl+E', 'Shift+F10 nebo klávesa nabídky', 'Alt+P', '?',
                            'Escape']);
    await tab.screenshot({ path: join(workDir, 'keys.png') });
    // Keys of the page do nothing behind the list.
    await tab.keyboard.press('Alt+p');
    assert.equal(await tab.textContent('#state'), '');
    await tab.keyboard.press('Escape');
    assert.ok(!(await dialog.isVisible()), 'Escape left the list open');
    assert.equal(await tab.evaluate(() => document.activeElement.id), 'control-1');
    assertSame(await canvasFrame(tab, 'after-keys'), frame, 'the focus came back to R2');
    // The button opens it as well.
    await tab.getByRole('button', { name: 'Klávesy' }).click();
    assert.ok(await dialog.isVisible());
    await tab.getByRole('button', { name: 'Zavřít' }).click();
    assert.ok(!(await dialog.isVisible()));
    assert.ok((await ticks(tab)) === 0);
  });
});
