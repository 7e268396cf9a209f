// The page in Czech, Slovak or English. Czech is the page as written and stays the default: the
// language is the one of ?lang=cs|sk|en in the address, else the one chosen before on this
// computer (localStorage), else Czech, and never the browser's own language, so that a Czech
// classroom always starts in Czech. The switch under the picture chooses it and remembers it;
// the program's window takes it too (astabilni_set_language), and a choice made in the
// window's menu comes back here. The page's texts in Slovak and English are the tables below,
// found by the elements' ids; their Czech is read from the page itself, so that the page as
// written is the one table of its Czech. What is said for the ear (values, responses, the
// state described) is astabilniSpeech's, which the accessible controls' script takes.
'use strict';

const astabilniLanguages = (() => {
  const codes = ['cs', 'sk', 'en'];
  const storageKey = 'astabilni-obvod-jazyk';

  // The page's texts by the element's id (and for the keys' list by the Czech of a key), each
  // as [text] or [attribute, text].
  const page = {
    sk: {
      title: 'Astabilný obvod',
      heading: ['Astabilný obvod'],
      'astabilni-obvod': ['aria-label', 'Astabilný obvod'],
      'control-1': ['aria-label', 'Odpor R2'],
      'control-2': ['aria-label', 'Kondenzátor C2'],
      'control-3': ['aria-label', 'Odpor R3'],
      'control-4': ['aria-label', 'Kondenzátor C1'],
      'group-1': ['aria-label', 'Doba vedenia T1, R2 a C2'],
      'group-2': ['aria-label', 'Doba vedenia T2, R3 a C1'],
      'control-5': ['Spomalenie'],
      'pausing': ['aria-label', 'Pozastavenie a krokovanie'],
      pause: ['Pozastaviť'],
      'step-back': ['Krok späť'],
      'step-forward': ['Krok vpred'],
      describe: ['Opis stavu'],
      'keys-open': ['Klávesy'],
      status: ['Program sa načítava…'],
      state: ['aria-label', 'Opis stavu'],
      'keys-title': ['Klávesy'],
      'keys-key': ['Kláves'],
      'keys-does': ['Čo robí'],
      'keys-note': ['Zmena hodnoty zastaví bežiaci obvod, rovnako ako kliknutie na šípku.'],
      'keys-close': ['Zavrieť'],
      language: ['Jazyk'],
      tools: ['aria-label', 'Meranie a ukladanie'],
      measure: ['Meranie'],
      'save-picture': ['Uložiť obrázok'],
      'save-data': ['Uložiť údaje'],
    },
    en: {
      title: 'Astable multivibrator',
      heading: ['Astable multivibrator'],
      'astabilni-obvod': ['aria-label', 'Astable multivibrator'],
      'control-1': ['aria-label', 'Resistor R2'],
      'control-2': ['aria-label', 'Capacitor C2'],
      'control-3': ['aria-label', 'Resistor R3'],
      'control-4': ['aria-label', 'Capacitor C1'],
      'group-1': ['aria-label', 'T1 conduction time, R2 and C2'],
      'group-2': ['aria-label', 'T2 conduction time, R3 and C1'],
      'control-5': ['Slow motion'],
      'pausing': ['aria-label', 'Pausing and stepping'],
      pause: ['Pause'],
      'step-back': ['Step back'],
      'step-forward': ['Step forward'],
      describe: ['Describe the state'],
      'keys-open': ['Keys'],
      status: ['The program is loading…'],
      state: ['aria-label', 'State description'],
      'keys-title': ['Keys'],
      'keys-key': ['Key'],
      'keys-does': ['What it does'],
      'keys-note': ['Changing a value stops a running circuit, just as a click on an arrow does.'],
      'keys-close': ['Close'],
      language: ['Language'],
      tools: ['aria-label', 'Measuring and saving'],
      measure: ['Measure'],
      'save-picture': ['Save picture'],
      'save-data': ['Save data'],
    },
  };

  // The list of keys, row by row, by the Czech of its key: a row that is not here stays Czech.
  const keys = {
    sk: {
      'Tab, Shift+Tab': ['Tab, Shift+Tab', 'prejde na ďalší alebo predchádzajúci ovládací prvok: ' +
                         'ŠTART, R2, C2, R3, C1, Spomalenie a tlačidlá pod obrázkom'],
      'Mezerník nebo Enter': ['Medzerník alebo Enter', 'stlačí vybrané tlačidlo: ŠTART alebo ' +
                              'STOP, Spomalenie, Opis stavu, Klávesy'],
      'Šipka nahoru nebo Page Up': ['Šípka hore alebo Page Up', 'zvýši vybranú hodnotu o jeden ' +
                                    'krok: odpor o 100 kiloohmov, kapacitu o 10 mikrofaradov'],
      'Šipka dolů nebo Page Down': ['Šípka dole alebo Page Down',
                                    'zníži vybranú hodnotu o jeden krok'],
      Home: ['Home', 'nastaví najmenšiu hodnotu: 100 kiloohmov alebo 20 mikrofaradov'],
      End: ['End', 'nastaví najväčšiu hodnotu: 500 kiloohmov alebo 100 mikrofaradov'],
      'P nebo Pause': ['P alebo Pause', 'pozastaví chod obvodu, druhýkrát ho nechá bežať ďalej, ' +
                       'rovnako ako tlačidlo Pozastaviť'],
      'Šipka vpravo nebo tečka': ['Šípka vpravo alebo bodka', 'pri pozastavení krok vpred'],
      'Šipka vlevo nebo čárka': ['Šípka vľavo alebo čiarka', 'pri pozastavení krok späť'],
      'Shift+F10 nebo klávesa nabídky': ['Shift+F10 alebo kláves ponuky',
                                         'otvorí ponuku obvodu, Escape ju zavrie'],
      'Alt+P': ['Alt+P', 'opíše, čo sa v obvode práve deje, rovnako ako tlačidlo Opis stavu'],
      '?': ['?', 'otvorí tento zoznam klávesov'],
      Escape: ['Escape', 'zavrie tento zoznam alebo ponuku obvodu'],
    },
    en: {
      'Tab, Shift+Tab': ['Tab, Shift+Tab', 'moves to the next or previous control: START, R2, ' +
                         'C2, R3, C1, Slow motion and the buttons below the picture'],
      'Mezerník nebo Enter': ['Space or Enter', 'presses the selected button: START or STOP, ' +
                              'Slow motion, Describe the state, Keys'],
      'Šipka nahoru nebo Page Up': ['Up arrow or Page Up', 'raises the selected value by one ' +
                                    'step: a resistance by 100 kilohms, a capacitance by 10 ' +
                                    'microfarads'],
      'Šipka dolů nebo Page Down': ['Down arrow or Page Down',
                                    'lowers the selected value by one step'],
      Home: ['Home', 'sets the smallest value: 100 kilohms or 20 microfarads'],
      End: ['End', 'sets the largest value: 500 kilohms or 100 microfarads'],
      'P nebo Pause': ['P or Pause', 'pauses the circuit, and a second press lets it run on, ' +
                       'just as the Pause button does'],
      'Šipka vpravo nebo tečka': ['Right arrow or full stop', 'a step forward while paused'],
      'Šipka vlevo nebo čárka': ['Left arrow or comma', 'a step back while paused'],
      'Shift+F10 nebo klávesa nabídky': ['Shift+F10 or the menu key',
                                         'opens the circuit\'s menu; Escape closes it'],
      'Alt+P': ['Alt+P', 'describes what is happening in the circuit now, just as the Describe ' +
                'the state button does'],
      '?': ['?', 'opens this list of keys'],
      Escape: ['Escape', 'closes this list or the circuit\'s menu'],
    },
  };

  // Texts that the scripts write themselves, by a name; their Czech is the scripts' own.
  const said = {
    sk: {
      fullScreen: 'Celá obrazovka',
      fullScreenBack: 'Späť z celej obrazovky',
      slowMotion: 'Spomalenie',
      failed: 'Program sa nepodarilo spustiť.',
    },
    en: {
      fullScreen: 'Full screen',
      fullScreenBack: 'Leave full screen',
      slowMotion: 'Slow motion',
      failed: 'The program could not be started.',
    },
  };

  const normal = (text) => text.replace(/\s+/g, ' ').trim();

  // The page's elements that have a text of the tables, found once. The heading, the groups
  // and the keys' list have no ids of their own in the page, and are found by their place.
  function elementOf(id) {
    switch (id) {
      case 'heading': return document.querySelector('main > h1');
      case 'group-1': return document.getElementById('control-1')?.parentElement;
      case 'group-2': return document.getElementById('control-3')?.parentElement;
      case 'control-5': return document.querySelector('#control-5 > span');
      case 'pausing': return document.getElementById('pause')?.parentElement;
      case 'keys-key': return document.querySelector('#keys thead th:first-child');
      case 'keys-does': return document.querySelector('#keys thead th:last-child');
      case 'keys-note': return document.querySelector('#keys > p');
      case 'keys-close': return document.querySelector('#keys form button');
      case 'language': return document.getElementById('language-label');
      default: return document.getElementById(id);
    }
  }

  // The switch: a labelled list of the three languages, each named in its own language. It
  // follows measuring's and saving's buttons, in the order of the keyboard's focus too.
  function makeSwitch() {
    const label = document.createElement('label');
    label.id = 'language-switch';
    const text = document.createElement('span');
    text.id = 'language-label';
    text.textContent = 'Jazyk';
    const select = document.createElement('select');
    select.id = 'language';
    for (const [code, name] of [['cs', 'Čeština'], ['sk', 'Slovenčina'], ['en', 'English']]) {
      const option = document.createElement('option');
      option.value = code;
      option.lang = code;
      option.textContent = name;
      select.append(option);
    }
    label.append(text, ' ', select);
    // With measuring's and saving's buttons, which the layout places where they take no room
    // of the picture's; in the bar on a page without them.
    const tools = document.getElementById('tools');
    if (tools !== null) {
      tools.append(label);
    } else {
      const bar = document.getElementById('bar');
      bar.insertBefore(label, document.getElementById('status'));
    }
    return select;
  }

  // The Czech of every element of the tables, as the page was written.
  let czech = null;
  function readCzech() {
    const texts = {};
    for (const [id, entry] of Object.entries(page.sk)) {
      if (id === 'title') continue;
      const element = elementOf(id);
      if (!element) continue;
      texts[id] = entry.length === 2 ? [entry[0], element.getAttribute(entry[0])]
                                     : [null, element.textContent];
    }
    const rows = [...document.querySelectorAll('#keys tbody tr')].map((row) => {
      const cells = [...row.cells].map((cell) => cell.textContent);
      return { row, cells, key: normal(cells[0]) };
    });
    return { title: document.title, texts, rows, lang: document.documentElement.lang };
  }

  let current = 'cs';

  function showPage(code) {
    const html = document.documentElement;
    if (code === 'cs') {
      document.title = czech.title;
      html.lang = czech.lang;
    } else {
      document.title = page[code].title;
      html.lang = code;
    }
    for (const [id, entry] of Object.entries(page.sk)) {
      if (id === 'title') continue;
      const element = elementOf(id);
      if (!element || !czech.texts[id]) continue;
      const [attribute, text] = code === 'cs' ? czech.texts[id]
        : (entry.length === 2 ? page[code][id] : [null, page[code][id][0]]);
      if (entry.length === 2) element.setAttribute(attribute, text);
      else if (element.textContent !== text) element.textContent = text;
    }
    for (const { row, cells, key } of czech.rows) {
      const words = code === 'cs' ? cells : (keys[code][key] ?? cells);
      [...row.cells].forEach((cell, i) => {
        if (words[i] !== undefined && cell.textContent !== words[i]) cell.textContent = words[i];
      });
    }
    const fullScreen = document.getElementById('fullscreen');
    if (fullScreen) {
      fullScreen.textContent = text(document.fullscreenElement ? 'fullScreenBack' : 'fullScreen',
                                    document.fullscreenElement ? 'Zpět z celé obrazovky'
                                                               : 'Celá obrazovka');
    }
  }

  // A text that a script writes: the language's, or the script's own Czech.
  function text(name, czechText) {
    return current === 'cs' ? czechText : said[current][name];
  }

  function fromAddress() {
    const code = new URLSearchParams(window.location.search).get('lang');
    return codes.includes(code) ? code : null;
  }
  function remembered() {
    try {
      const code = window.localStorage.getItem(storageKey);
      return codes.includes(code) ? code : null;
    } catch {
      return null; // storage may be refused (a file opened with cookies off)
    }
  }
  function remember(code) {
    try {
      window.localStorage.setItem(storageKey, code);
    } catch {
      // not remembered: the page works in the chosen language all the same
    }
  }

  // The page's texts in the language chosen, before the program has loaded; the switch shows
  // it. Nothing of the page is written while it is Czech.
  const select = makeSwitch();
  czech = readCzech();
  current = fromAddress() ?? remembered() ?? 'cs';
  select.value = current;
  if (current !== 'cs') showPage(current);

  // The program: m its module; onChange(code) is told each new language (the accessible
  // controls' texts), afterEvent draws what changed. The window takes the language only once
  // it is not Czech, so that the page as it starts is the design's to the last pixel.
  function useProgram(m, onChange, afterEvent) {
    function choose(code, { fromWindow = false } = {}) {
      if (code === current && fromWindow) return;
      current = code;
      select.value = code;
      showPage(code);
      const index = codes.indexOf(code);
      if (!fromWindow && m._astabilni_language() !== index) {
        m._astabilni_set_language(index, performance.now());
      }
      onChange(code);
      // The buttons' new words may widen the page: laid out anew, as after a resize.
      window.dispatchEvent(new Event('resize'));
      afterEvent();
    }
    select.addEventListener('change', () => {
      const code = select.value;
      remember(code);
      // An address with ?lang= keeps the choice made here over a reload too.
      if (fromAddress() !== null) {
        const url = new URL(window.location.href);
        url.searchParams.set('lang', code);
        window.history.replaceState(null, '', url);
      }
      choose(code);
    });
    if (current !== 'cs') choose(current);
    // After every event: a language chosen in the window's own menu is the page's too.
    function update() {
      const code = codes[m._astabilni_language()] ?? 'cs';
      if (code !== current) {
        remember(code);
        choose(code, { fromWindow: true });
      }
    }
    return { update };
  }

  return { text, useProgram, current: () => current };
})();

