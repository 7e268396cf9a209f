// The page in Czech, Slovak and English, in headless Chromium: with nothing chosen it is the
// Czech page as written and the design's frame; ?lang=sk and the switch give the headless
// driver's frames after its lang command, the page's texts, values and announcements in that
// language, and no announcement of the change itself; a language chosen in the window's menu is
// the page's too; the switch's choice survives a reload,
// and Czech chosen again gives back the page as it was; axe-core finds nothing in either
// language.
// usage: node web_language_test.mjs WEB_DIR HEADLESS_PROGRAM WORKDIR
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';
import * as lib from './page-lib.mjs';
import { serveFolder } from './static-server.mjs';

const [webDir, headlessProgram, workDir] = process.argv.slice(2).map((a) => resolve(a));
const { assertSame, openPage, launchChromium } = lib;
const headlessFrame = (history, name) => lib.headlessFrame(headlessProgram, workDir, history, name);
const canvasFrame = (tab, name) => lib.canvasFrame(tab, workDir, name);
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
                               'utf8');
mkdirSync(workDir, { recursive: true });

// What the page shows and says, apart from the canvas: the texts that the language changes.
const pageTexts = (tab) => tab.evaluate(() => {
  const text = (selector) => document.querySelector(selector).textContent;
  const attribute = (selector, name) => document.querySelector(selector).getAttribute(name);
  return {
    lang: document.documentElement.lang,
    title: document.title,
    heading: text('main > h1'),
    switch: document.getElementById('language').value,
    label: text('#language-label'),
    pause: text('#pause'),
    describe: text('#describe'),
    r2: attribute('#control-1', 'aria-label'),
    r2Value: attribute('#control-1', 'aria-valuetext'),
    group: attribute('#control-1', 'aria-label') && attribute('[role=group]', 'aria-label'),
    slow: text('#control-5 > span'),
    start: text('#control-0 > span'),
    readout: text('#readout-1'),
    firstKey: text('#keys tbody td'),
    close: text('#keys form button'),
  };
});

const responses = (tab) => tab.evaluate(() => document.getElementById('responses').textContent);

// The page's markup as the person sees it, without the live regions, which say what happened.
const markup = (tab) => tab.evaluate(() => {
  const main = document.querySelector('main').cloneNode(true);
  for (const id of ['responses', 'state']) main.querySelector(`#${id}`).replaceChildren();
  // Where the page is centred is the layout's, which a new language's wider buttons redo.
  main.removeAttribute('style');
  return [document.documentElement.lang, document.title, main.outerHTML];
});

// The page's words for the ear in Slovak and English, loaded as the page loads them.
function loadSpeech() {
  const read = (name) => readFileSync(fileURLToPath(new URL(
    `../../../platform/web/${name}`, import.meta.url)), 'utf8');
  const context = vm.createContext({});
  vm.runInContext(`${read('astabilni-obvod-speech.js')}\n${read('astabilni-obvod-speech-langs.js')}` +
                  '\nthis.speech = astabilniSpeech;', context);
  return context.speech;
}

// Slovak counts as Czech does, 1, 2 to 4, and 0 or 5 and more (12 and 22 too), with the
// genitive singular after a decimal number; English has the singular for 1 alone.
test('the units after a number in Slovak and English', () => {
  const { sk, en } = loadSpeech();
  const cases = [
    [sk, 1, 'kiloohm', '1 kiloohm'], [sk, 3, 'kiloohm', '3 kiloohmy'],
    [sk, 12, 'mikrofarad', '12 mikrofaradov'], [sk, 22, 'mikrofarad', '22 mikrofaradov'],
    [sk, 0, 'sekunda', '0 sekúnd'], [sk, 1, 'sekunda', '1 sekunda'],
    [sk, '2,5', 'sekunda', '2,5 sekundy'], [sk, 4, 'procento', '4 percentá'],
    [sk, 42, 'procento', '42 percent'], [sk, 1, 'procento', '1 percento'],
    [en, 1, 'kiloohm', '1 kilohm'], [en, 2, 'kiloohm', '2 kilohms'],
    [en, 1, 'sekunda', '1 second'], [en, '1.0', 'sekunda', '1.0 seconds'],
    [en, '10,4', 'sekunda', '10.4 seconds'], [en, 42, 'procento', '42 per cent'],
  ];
  for (const [speech, number, noun, said] of cases) assert.equal(speech.counted(number, noun), said);
  assert.equal(sk.tickSeconds(17), '3,4');
  assert.equal(en.tickSeconds(17), '3.4');
  assert.equal(sk.spokenDecimals('je 10,4 sekundy'), 'je 10 celá 4 sekundy');
});

async function choose(tab, code) {
  await tab.selectOption('#language', code);
}

async function startRun(tab) {
  await tab.focus('#control-0');
  await tab.keyboard.press('Enter');
  await tab.waitForFunction(() => document.getElementById('responses').textContent !== '');
}

test('the page in three languages', async (t) => {
  const server = await serveFolder(webDir);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width: 800, height: 760 } });
    const czechMarkup = [];

    await t.test('with nothing chosen the page is Czech, as written', async () => {
      const { tab, problems } = await openPage(context, server.url('astabilni-obvod.html'));
      assertSame(await canvasFrame(tab, 'cs'), headlessFrame([], 'cs'), 'Czech');
      const texts = await pageTexts(tab);
      assert.equal(texts.lang, 'cs');
      assert.equal(texts.switch, 'cs');
      assert.equal(texts.label, 'Jazyk');
      assert.equal(texts.pause, 'Pozastavit');
      assert.equal(texts.r2Value, '300 kiloohmů');
      assert.equal(texts.firstKey, 'Tab, Shift+Tab');
      // The page as written, but for the switch that the script adds.
      const served = await (await fetch(server.url('astabilni-obvod.html'))).text();
      assert.match(served, /<title>Astabilní obvod<\/title>/);
      const [, , html] = await markup(tab);
      const written = /<main>[\s\S]*<\/main>/.exec(served)[0];
      const heading = (s) => /<h1>[^<]*<\/h1>/.exec(s)[0];
      assert.equal(heading(html), heading(written));
      czechMarkup.push(...(await markup(tab)));
      assert.deepEqual(problems, []);
      await tab.close();
    });

    await t.test('?lang=sk gives the Slovak window and page', async () => {
      const { tab, problems } = await openPage(context, server.url('astabilni-obvod.html?lang=sk'));
      assertSame(await canvasFrame(tab, 'sk'), headlessFrame(['lang sk'], 'sk'), 'Slovak');
      assert.deepEqual(await pageTexts(tab), {
        lang: 'sk', title: 'Astabilný obvod', heading: 'Astabilný obvod', switch: 'sk',
        label: 'Jazyk', pause: 'Pozastaviť', describe: 'Opis stavu', r2: 'Odpor R2',
        r2Value: '300 kiloohmov', group: 'Doba vedenia T1, R2 a C2', slow: 'Spomalenie',
        start: 'ŠTART', readout: 'Doba vedenia T1 podľa vzorca je 10 celá 4 sekundy',
        firstKey: 'Tab, Shift+Tab', close: 'Zavrieť',
      });
      assert.equal(await responses(tab), '', 'a page that opens in Slovak says nothing');
      await startRun(tab);
      assert.equal(await responses(tab), 'Obvod beží, vedie tranzistor T1.');
      await tab.keyboard.press('Enter'); // STOP
      // The window's menu offers the languages now; Czech chosen there is the page's too.
      await tab.keyboard.press('Shift+F10');
      // From Meranie past Uložiť obrázok and Uložiť údaje to Čeština.
      for (let i = 0; i < 3; ++i) await tab.keyboard.press('ArrowDown');
      await tab.keyboard.press('Enter');
      assert.deepEqual(await tab.evaluate(() => [document.documentElement.lang,
                                                 document.getElementById('language').value,
                                                 localStorage.getItem('astabilni-obvod-jazyk')]),
                       ['cs', 'cs', 'cs']);
      assert.equal((await pageTexts(tab)).pause, 'Pozastavit');
      assert.deepEqual(problems, []);
      await tab.close();
    });

    await t.test('the switch gives English, says nothing of it, and survives a reload',
      async () => {
        const { tab, problems } = await openPage(context, server.url('astabilni-obvod.html'));
        await choose(tab, 'en');
        assertSame(await canvasFrame(tab, 'en'), headlessFrame(['lang en'], 'en'), 'English');
        const english = {
          lang: 'en', title: 'Astable multivibrator', heading: 'Astable multivibrator',
          switch: 'en', label: 'Language', pause: 'Pause', describe: 'Describe the state',
          r2: 'Resistor R2', r2Value: '300 kilohms', group: 'T1 conduction time, R2 and C2',
          slow: 'Slow motion', start: 'START',
          readout: 'T1 conduction time from the formula is 10.4 seconds',
          firstKey: 'Tab, Shift+Tab', close: 'Close',
        };
        assert.deepEqual(await pageTexts(tab), english);
        // The readouts now read "10.4 s": a new text, not a new value.
        assert.equal(await responses(tab), '');
        await startRun(tab);
        assert.equal(await responses(tab), 'The circuit is running, transistor T1 conducts.');
        await tab.click('#describe');
        await tab.waitForFunction(() => document.getElementById('state').textContent !== '');
        assert.match(await tab.evaluate(() => document.querySelector('#state .visually-hidden')
          .textContent), /^The circuit is running\. Transistor T1 has (just turned on|conducted)/);
        await tab.reload();
        await tab.waitForFunction(() => window.astabilniObvod?.ready === true);
        assertSame(await canvasFrame(tab, 'en-again'), headlessFrame(['lang en'], 'en-again'),
                   'English after a reload');
        assert.deepEqual(await pageTexts(tab), english);
        assert.deepEqual(problems, []);
        await tab.close();
      });

    await t.test('axe-core finds nothing in Slovak and English', async () => {
      for (const code of ['sk', 'en']) {
        const { tab } = await openPage(context, server.url(`astabilni-obvod.html?lang=${code}`));
        await tab.addScriptTag({ content: axeSource });
        const result = await tab.evaluate(() => window.axe.run(document));
        assert.deepEqual(result.violations.map((v) => v.id), [], code);
        await tab.close();
      }
    });

    await t.test('Czech chosen again gives back the page and the frame as they were',
      async () => {
        const { tab, problems } = await openPage(context, server.url('astabilni-obvod.html'));
        assert.equal((await pageTexts(tab)).lang, 'en', 'the choice was remembered');
        await choose(tab, 'cs');
        assertSame(await canvasFrame(tab, 'cs-again'),
                   headlessFrame(['lang en', 'lang cs'], 'cs-again'), 'Czech again');
        assertSame(await canvasFrame(tab, 'cs-again'), headlessFrame([], 'cs-design'),
                   'the design\'s frame');
        assert.deepEqual(await markup(tab), czechMarkup);
        await tab.reload();
        await tab.waitForFunction(() => window.astabilniObvod?.ready === true);
        assert.equal((await pageTexts(tab)).lang, 'cs');
        assert.deepEqual(problems, []);
        await tab.close();
      });
  } finally {
    await browser.close();
    server.close();
  }
});
