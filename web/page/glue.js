// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of champ's browser backend: DOM elements for the menu bar, dialogs,
// message boxes and the time display, the canvas that shows champ's pixel buffer, the
// beep, and the queue through which the page's events reach the program. The program
// itself runs in WebAssembly; nothing here decides anything about the simulation.
// Without a document (orbline-trace under Node) only the message channel is used.
Module.champ = (function () {
  'use strict';
  const hasDom = typeof document !== 'undefined';

  // Other parts of the page (web/page/classroom.js) follow the glue through these.
  const hooks = { areaCreated() {}, dialogShown() {}, dialogClosed() {}, menuChosen() {},
                  idle() {}, ended() {} };

  // ---- Events: pushed by DOM listeners, taken by the program when it yields ----------
  const queue = [];
  let wake = null; // resolves the program's wait for the next event
  function post(event) {
    queue.push(event);
    if (wake) {
      const w = wake;
      wake = null;
      w();
    }
  }

  // One round trip through a MessageChannel returns to the event loop without the
  // browser's clamping of nested timeouts.
  let channel = null;
  let tickResolve = null;
  function tick() {
    if (!channel) {
      channel = new MessageChannel();
      channel.port1.onmessage = () => {
        const r = tickResolve;
        tickResolve = null;
        if (r) r();
      };
    }
    return new Promise((resolve) => {
      tickResolve = resolve;
      channel.port2.postMessage(0);
    });
  }
  function waitForEvent() {
    if (queue.length) return tick();
    if (hasDom) hooks.idle();
    return new Promise((resolve) => { wake = resolve; });
  }
  // The alarm wait. The pixels reach the canvas once per display frame, so the wait ends
  // at the next animation frame, or at the due instant where that comes later: the steps
  // due by then run together at that frame and the page sleeps between frames. A hidden
  // page gets no frames and waits on a timer.
  const frames = typeof requestAnimationFrame === 'function';
  let sleeper = null; // the pending wait: {due, resolve, frame, framed}
  const hidden = () => hasDom && document.visibilityState === 'hidden';
  function sleepUntil(due) {
    return new Promise((resolve) => {
      sleeper = { due, resolve, frame: 0, framed: false };
      sleepOn(sleeper);
    });
  }
  // The first frame, while the page is shown; then the due instant on a timer, which
  // waits at least a millisecond: a step may start late, never early, and the row of
  // alarms takes the lateness back.
  function sleepOn(s) {
    const left = s.due - performance.now();
    if (left <= 0) {
      if (sleeper === s) sleeper = null;
      s.resolve();
    } else if (frames && !s.framed && !hidden()) {
      s.frame = requestAnimationFrame(() => {
        s.frame = 0;
        s.framed = true;
        sleepOn(s);
      });
    } else {
      setTimeout(() => sleepOn(s), Math.ceil(left));
    }
  }
  // A page hidden while it waits for a frame would wait until it is shown again.
  if (hasDom) {
    document.addEventListener('visibilitychange', () => {
      const s = sleeper;
      if (!s || !s.frame || !hidden()) return;
      cancelAnimationFrame(s.frame);
      s.frame = 0;
      sleepOn(s);
    });
  }
  function closeChannel() {
    if (channel) {
      channel.port1.close();
      channel.port2.close();
      channel = null;
    }
  }

  // ---- Beep ---------------------------------------------------------------------------
  let audio = null;
  let beeps = 0;
  function beep() {
    beeps += 1;
    if (hasDom) document.body.dataset.beeps = String(beeps);
    const Context = typeof AudioContext !== 'undefined' ? AudioContext : null;
    if (!Context) return;
    try {
      if (!audio) audio = new Context();
      const osc = audio.createOscillator();
      const gain = audio.createGain();
      osc.type = 'square';
      osc.frequency.value = 880;
      gain.gain.value = 0.05;
      osc.connect(gain).connect(audio.destination);
      const now = audio.currentTime;
      osc.start(now);
      osc.stop(now + 0.12);
    } catch (e) {
      // A page without sound output still works; the beep is only a hint.
    }
  }

  if (!hasDom) {
    return { post, tick, waitForEvent, sleepUntil, closeChannel, beep, hasDom,
             next: () => queue.shift() };
  }

  // ---- Language ----------------------------------------------------------------------------
  // The page's own texts in English, each in its context. CP_TEXT marks those of the
  // context "page" for the translation tools; once the program has chosen the language it
  // replaces them by their translations. texts(context, sources) adds the sources and
  // gives the lookup of a source's text, its %1, %2, ... replaced by the values.
  const CP_TEXT = (text) => text;
  const pageTexts = []; // {context, source, text}
  function texts(context, sources) {
    for (const source of sources) pageTexts.push({ context, source, text: source });
    return (source, ...values) => {
      const entry = pageTexts.find((t) => t.context === context && t.source === source);
      return (entry ? entry.text : source)
        .replace(/%([1-9])/g, (m, n) => (n <= values.length ? String(values[n - 1]) : m));
    };
  }
  const pageText = texts('page', [
    //: The browser edition: the name of the menu bar for screen readers. One word.
    CP_TEXT("Menu"), // the menu bar's name for screen readers
    //: The browser edition: the name of the picture in a message box or the about box, for screen
    //: readers. One word.
    CP_TEXT("Icon"), // the name of a dialog's picture for screen readers
    //: The browser edition: the button of its message boxes that closes them (and accepts what
    //: they ask). Room for about 10 characters.
    CP_TEXT("OK"),
    //: The browser edition: the button of a message box that asks a question and declines it.
    //: Room for about 10 characters.
    CP_TEXT("Cancel"),
    //: The browser edition: the page's message after File > Exit, in place of the program. One
    //: short sentence.
    CP_TEXT("The simulation has ended."),
    //: The browser edition: the button under that message that loads the program again. Room for
    //: about 20 characters.
    CP_TEXT("Start again"),
    //: The button of the menu bar that shows the page on the whole screen, for projection.
    CP_TEXT("Full screen"),
  ]);
  let decimalComma = false;
  let textsComma = false;

  // ?lang=CODE alone when the address has it, otherwise the browser's preferred languages.
  // The languages the reader asks for, most wanted first; the program tries each one's
  // regional variant (pt-BR as pt_BR) before its bare language (pt). ?lang= may name
  // several, separated by colons.
  function wantedLanguages() {
    const asked = new URLSearchParams(location.search).get('lang');
    if (asked) return asked.split(':').filter((code) => code !== '');
    if (navigator.languages && navigator.languages.length) return Array.from(navigator.languages);
    return navigator.language ? [navigator.language] : [];
  }
  // Whether numbers in these locales are written with a decimal comma; a locale that the
  // browser does not know writes a point.
  function writesDecimalComma(locales) {
    try {
      const part = new Intl.NumberFormat(locales).formatToParts(1.5).find((p) => p.type === 'decimal');
      return !!part && part.value === ',';
    } catch (e) {
      return false;
    }
  }
  // The language of the texts, which becomes the document's. A comma typed into the
  // dialogs stands for the decimal point where the language of the texts or the browser's
  // own languages (whatever language the texts are in) write a decimal comma. Returns these
  // to the program: 1 where the texts write a decimal comma, plus 2 where a comma is taken.
  const rightToLeftLanguages = ['ar', 'arc', 'ckb', 'dv', 'fa', 'he', 'ps', 'sd', 'ug', 'ur', 'yi'];
  let rightToLeft = false;
  function setLanguage(chosen) {
    // A variant such as pt_BR is written pt-BR in HTML and in Intl.
    const code = chosen.replace('_', '-');
    document.documentElement.lang = code;
    // Arabic, Persian, Hebrew, ...: the page reads from right to left, its menu bar,
    // menus and dialogs mirrored (orbline.css); the drawing area keeps the plot's axes.
    rightToLeft = rightToLeftLanguages.includes(code.split('-')[0].toLowerCase());
    if (rightToLeft) document.documentElement.dir = 'rtl';
    else document.documentElement.removeAttribute('dir');
    // An installed app takes its name and description in the page's language.
    const manifest = document.querySelector('link[rel="manifest"]');
    if (manifest) manifest.href = chosen === 'en' ? 'manifest.webmanifest' : `manifest-${chosen}.webmanifest`;
    const browser = navigator.languages && navigator.languages.length
      ? Array.from(navigator.languages) : [navigator.language || 'en'];
    textsComma = writesDecimalComma(code);
    decimalComma = textsComma || writesDecimalComma(browser);
    return (textsComma ? 1 : 0) | (decimalComma ? 2 : 0);
  }

  // ---- Page structure -------------------------------------------------------------------
  const root = () => document.getElementById('orbline');
  const fontCss = '13px sans-serif';

  function el(tag, cls, parent) {
    const e = document.createElement(tag);
    if (cls) e.className = cls;
    if (parent) parent.appendChild(e);
    return e;
  }

  // A text with "&" mnemonics as DOM nodes; returns the mnemonic letter (lower case).
  function mnemonicText(target, text) {
    let key = '';
    for (let i = 0; i < text.length; ++i) {
      if (text[i] === '&' && i + 1 < text.length) {
        ++i;
        if (text[i] === '&') { target.append('&'); continue; }
        const u = el('u', null, target);
        u.textContent = text[i];
        if (!key) key = text[i].toLowerCase();
      } else {
        target.append(text[i]);
      }
    }
    return key;
  }

  // Dialog base units of the dialog font: average character width and character height.
  let units = null;
  function baseUnits() {
    if (units) return units;
    const c = document.createElement('canvas').getContext('2d');
    c.font = fontCss;
    const sample = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';
    const m = c.measureText(sample);
    const height = Math.round((m.fontBoundingBoxAscent || 11) + (m.fontBoundingBoxDescent || 3));
    units = { x: Math.round(m.width / sample.length), y: height };
    return units;
  }

  // ---- Menu bar ---------------------------------------------------------------------------
  const menus = []; // {button, list, key, items: [{id, element, key}]}
  const items = new Map(); // id -> {element, enabled, checked}
  let bar = null;
  let top = null; // the row of the menu bar and the page's buttons
  let tools = null;
  let openMenu = -1;

  function buildBar() {
    top = el('div', 'top', root());
    bar = el('div', 'menubar', top);
    bar.setAttribute('role', 'menubar');
    bar.setAttribute('aria-label', pageText('Menu'));
    bar.addEventListener('keydown', barKey);
    tools = el('div', 'tools', top);
    if (document.fullscreenEnabled) {
      const full = el('button', 'tool fullscreen', tools);
      full.type = 'button';
      full.textContent = pageText('Full screen');
      full.title = pageText('Full screen') + ' (F11)';
      full.setAttribute('aria-pressed', 'false');
      full.addEventListener('click', toggleFullScreen);
      document.addEventListener('fullscreenchange', () => {
        full.setAttribute('aria-pressed', document.fullscreenElement ? 'true' : 'false');
      });
    }
  }
  // Projection: the whole page on the whole screen; Escape leaves, as the browser says.
  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else document.documentElement.requestFullscreen().catch(() => {});
  }
  // A button of the page beside the menu bar, after the full-screen button.
  function addTool(cls, text, onClick) {
    if (!bar) buildBar();
    const b = el('button', 'tool ' + cls, tools);
    b.type = 'button';
    b.textContent = text;
    b.addEventListener('click', onClick);
    return b;
  }
  function addMenu(text) {
    if (!bar) buildBar();
    const wrap = el('div', 'menu', bar);
    const button = el('button', 'menutitle', wrap);
    button.type = 'button';
    button.setAttribute('role', 'menuitem');
    button.setAttribute('aria-haspopup', 'menu');
    button.setAttribute('aria-expanded', 'false');
    button.tabIndex = menus.length === 0 ? 0 : -1;
    const key = mnemonicText(button, text);
    const list = el('div', 'menulist', wrap);
    list.setAttribute('role', 'menu');
    list.hidden = true;
    const index = menus.length;
    menus.push({ button, list, key, items: [] });
    button.addEventListener('mousedown', (e) => {
      e.preventDefault();
      if (openMenu === index) closeMenus(true); else showMenu(index, false);
    });
    // A mouse passing over another title switches menus; a touch has no passing over, and
    // its tap comes as a press on the title, which then opens that menu.
    button.addEventListener('pointerenter', (e) => {
      if (e.pointerType === 'mouse' && openMenu >= 0 && openMenu !== index) showMenu(index, false);
    });
    list.addEventListener('keydown', (e) => listKey(e, index));
  }
  function addItem(id, text) {
    const m = menus[menus.length - 1];
    const item = el('div', 'menuitem', m.list);
    item.setAttribute('role', 'menuitem');
    item.tabIndex = -1;
    item.dataset.id = String(id);
    const label = el('span', 'label', item);
    const key = mnemonicText(label, text);
    item.addEventListener('click', () => choose(id));
    // The mouse takes the focus only when it moves: a menu that opens under a resting
    // pointer keeps the item the keyboard chose. A touch does not highlight what it
    // passes, and a greyed item that is pressed keeps the focus where it was.
    item.addEventListener('pointermove', (e) => {
      if (e.pointerType === 'mouse' && document.activeElement !== item) item.focus();
    });
    item.addEventListener('mousedown', (e) => {
      if (!items.get(id).enabled) e.preventDefault();
    });
    m.items.push({ id, element: item, key });
    items.set(id, { element: item, enabled: true, checked: false });
  }
  function addSeparator() {
    const m = menus[menus.length - 1];
    el('div', 'separator', m.list).setAttribute('role', 'separator');
  }
  function setItem(id, enabled, checkable, checked) {
    const it = items.get(id);
    if (!it) return;
    it.enabled = !!enabled;
    it.checked = !!checked;
    it.element.setAttribute('aria-disabled', enabled ? 'false' : 'true');
    if (checkable) {
      it.element.setAttribute('role', 'menuitemcheckbox');
      it.element.setAttribute('aria-checked', checked ? 'true' : 'false');
    }
  }
  function choose(id) {
    const it = items.get(id);
    if (!it || !it.enabled) return;
    leaveBar();
    hooks.menuChosen(id);
    post({ kind: 1, a: id });
  }
  function showMenu(index, focusFirst) {
    closeMenus(false);
    openMenu = index;
    const m = menus[index];
    m.list.hidden = false;
    m.button.setAttribute('aria-expanded', 'true');
    m.button.classList.add('open');
    if (focusFirst && m.items.length) m.items[0].element.focus();
    else m.button.focus();
    document.addEventListener('mousedown', outsideClick, true);
  }
  function closeMenus(keepFocus) {
    if (openMenu >= 0) {
      const m = menus[openMenu];
      m.list.hidden = true;
      m.button.setAttribute('aria-expanded', 'false');
      m.button.classList.remove('open');
      if (keepFocus) m.button.focus();
    }
    openMenu = -1;
    document.removeEventListener('mousedown', outsideClick, true);
  }
  function outsideClick(e) {
    if (bar && !bar.contains(e.target)) closeMenus(false);
  }
  function leaveBar() {
    closeMenus(false);
    if (document.activeElement && bar.contains(document.activeElement)) document.activeElement.blur();
  }
  // The key that moves to the next menu: the one towards where the menu bar goes on, to
  // the left in a mirrored bar.
  const forwardKey = () => (rightToLeft ? 'ArrowLeft' : 'ArrowRight');
  function barKey(e) {
    const focused = menus.findIndex((m) => m.button === document.activeElement);
    if (focused < 0) return;
    if (e.key === 'ArrowRight' || e.key === 'ArrowLeft') {
      const next = (focused + (e.key === forwardKey() ? 1 : menus.length - 1)) % menus.length;
      if (openMenu >= 0) showMenu(next, false); else menus[next].button.focus();
    } else if (e.key === 'ArrowDown' || e.key === 'Enter' || e.key === ' ') {
      showMenu(focused, true);
    } else if (e.key === 'Escape' || e.key === 'F10') {
      leaveBar();
    } else {
      const k = e.key.toLowerCase();
      const hit = menus.findIndex((m) => m.key === k);
      if (hit < 0 || e.ctrlKey || e.metaKey) return;
      showMenu(hit, true);
    }
    e.preventDefault();
    e.stopPropagation();
  }
  function listKey(e, index) {
    const m = menus[index];
    const pos = m.items.findIndex((i) => i.element === document.activeElement);
    if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
      const n = m.items.length;
      const next = pos < 0 ? 0 : (pos + (e.key === 'ArrowDown' ? 1 : n - 1)) % n;
      m.items[next].element.focus();
    } else if (e.key === 'ArrowRight' || e.key === 'ArrowLeft') {
      showMenu((index + (e.key === forwardKey() ? 1 : menus.length - 1)) % menus.length, true);
    } else if (e.key === 'Enter' || e.key === ' ') {
      if (pos >= 0) choose(m.items[pos].id);
    } else if (e.key === 'Escape') {
      closeMenus(true);
    } else if (e.key === 'F10') {
      leaveBar();
    } else {
      const k = e.key.toLowerCase();
      const hit = m.items.find((i) => i.key === k);
      if (!hit) return;
      choose(hit.id);
    }
    e.preventDefault();
    e.stopPropagation();
  }
  // F10 enters the menu bar; Alt with a mnemonic opens its menu where the browser lets
  // the page have the key.
  function pageKey(e) {
    if (modalOpen()) return;
    if (e.key === 'F11' && !e.altKey && !e.ctrlKey && !e.shiftKey && document.fullscreenEnabled) {
      e.preventDefault();
      toggleFullScreen();
    } else if (e.key === 'Escape' && document.fullscreenElement) {
      // Where the browser leaves the key to the page.
      document.exitFullscreen().catch(() => {});
    } else if (e.key === 'F10' && !e.altKey && !e.ctrlKey) {
      e.preventDefault();
      if (bar.contains(document.activeElement)) leaveBar();
      else if (menus.length) menus[0].button.focus();
    } else if (e.altKey && !e.ctrlKey && !e.metaKey && e.key.length === 1) {
      const hit = menus.findIndex((m) => m.key === e.key.toLowerCase());
      if (hit >= 0) {
        e.preventDefault();
        showMenu(hit, true);
      }
    }
  }

  // ---- Drawing area ------------------------------------------------------------------------
  let area = null;
  let canvas = null;
  let context = null;
  let image = null;
  let imageBuffer = null;
  let imagePtr = 0;

  // The area is the largest 4:3 box that fits the window beside the menu bar, within the
  // page's margins of 8 px. The page lays it out at the reference width, the desktop's
  // area on an 800-pixel screen, and zooms it to the box, so that the time display and the
  // picture's labels keep their proportions to the picture; the menus and dialogs grow by
  // the same factor where the area is larger than the reference, and keep their size
  // where it is smaller. C++ (champ/web/window.cpp) takes the same box for the bitmap.
  const margin = 8;
  const referenceWidth = 720;
  let uiScale = 1;
  const barHeight = () => (top ? Math.ceil(top.getBoundingClientRect().height) : 0);
  // The layout viewport: a phone widens innerWidth to content that is wider than the
  // window, as the area is for a moment when the phone is turned.
  function areaBox() {
    const { clientWidth, clientHeight } = document.documentElement;
    const available = Math.min(clientWidth - 2 * margin, ((clientHeight - barHeight() - margin) * 4) / 3);
    // A multiple of 4 device pixels wide, as the bitmap is: exactly 4:3.
    const ratio = window.devicePixelRatio;
    return (Math.max(1, Math.floor((Math.floor(available) * ratio) / 4 + 1e-9)) * 4) / ratio;
  }
  function layout() {
    if (!root()) return 0;
    // The bar's height follows the scale of its texts: a few passes settle both.
    let box = areaBox();
    for (let pass = 0; pass < 4; ++pass) {
      const scale = Math.max(1, box / referenceWidth);
      if (Math.abs(scale - uiScale) < 1e-3 && pass > 0) break;
      uiScale = scale;
      document.documentElement.style.setProperty('--ui', String(uiScale));
      box = areaBox();
    }
    if (area) {
      area.style.zoom = String(box / referenceWidth);
      const devicePerBitmap = (box * window.devicePixelRatio) / canvas.width;
      // Nearest-neighbour scaling keeps lines hard when it enlarges; shrinking averages,
      // so that no line drops out.
      canvas.style.imageRendering = devicePerBitmap >= 1 ? 'pixelated' : 'auto';
      // An open dialog keeps its place on the area, inside the window.
      for (const d of dialogs.values()) {
        if (!d.modal || !d.element.open) continue;
        if (d.at) placeModal(d.element, d.at.x, d.at.y);
        else placeModal(d.element, (referenceWidth - d.element.offsetWidth) / 2, (area.offsetHeight - d.element.offsetHeight) / 2);
      }
    }
    return box;
  }
  function menuBarHeight() {
    layout();
    return barHeight();
  }
  // The area's zoom: shown CSS px per CSS px of the reference layout.
  const areaZoom = () => (area ? Number(area.style.zoom || 1) : 1);
  window.addEventListener('resize', layout);
  document.addEventListener('fullscreenchange', layout);
  // A zoom of the page changes the device pixel ratio, and with it the box.
  function watchRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
      .addEventListener('change', () => { layout(); watchRatio(); }, { once: true });
  }
  watchRatio();
  // A modal dialog at x, y of the reference layout: its centre where that puts it on the
  // zoomed area, the whole dialog (scaled by the page's text scale) inside the window.
  function placeModal(element, x, y) {
    const r = area.getBoundingClientRect();
    const k = areaZoom();
    const box = element.getBoundingClientRect();
    const centreX = r.left + (x + element.offsetWidth / 2) * k;
    const centreY = r.top + (y + element.offsetHeight / 2) * k;
    const left = Math.max(0, Math.min(centreX - box.width / 2, window.innerWidth - box.width));
    const topEdge = Math.max(0, Math.min(centreY - box.height / 2, window.innerHeight - box.height));
    element.style.left = Math.round(left + window.scrollX) + 'px';
    // A modal dialog's own style also sets its right edge, and a page written from right
    // to left would then take that edge and drop the left one.
    element.style.right = 'auto';
    element.style.top = Math.round(topEdge + window.scrollY) + 'px';
  }
  // width x height CSS pixels, shown by a canvas of the device's pixels.
  function createArea(title, width, height, deviceWidth, deviceHeight) {
    document.title = title;
    // The page's heading for screen readers is the window's title too.
    const heading = root().querySelector('h1');
    if (heading) heading.textContent = title;
    area = el('div', 'area', root());
    area.style.width = width + 'px';
    area.style.height = height + 'px';
    canvas = el('canvas', 'picture', area);
    canvas.width = deviceWidth || width;
    canvas.height = deviceHeight || height;
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    canvas.setAttribute('role', 'img');
    canvas.setAttribute('aria-label', title);
    context = canvas.getContext('2d', { alpha: false, willReadFrequently: false });
    document.addEventListener('keydown', pageKey);
    root().dataset.state = 'running';
    layout();
    hooks.areaCreated(area, canvas);
  }
  // The picture's name and what it shows, for assistive technology: the description is a
  // hidden paragraph that the canvas refers to.
  function describeArea(name, description) {
    if (!canvas) return;
    canvas.setAttribute('aria-label', name);
    let text = document.getElementById('picture-description');
    if (!text) {
      text = el('p', 'picture-description', area);
      text.id = 'picture-description';
      text.hidden = true;
      canvas.setAttribute('aria-describedby', text.id);
    }
    text.textContent = description;
  }
  // A dialog's name for assistive technology. The time display, presented as one element,
  // is read through the page's own live region (classroom.js), so its controls are hidden.
  function setDialogAccessible(handle, name, asOne) {
    const d = dialogs.get(handle);
    if (!d) return;
    // Only an element with a role may carry a name: the modal dialogs.
    if (d.modal) d.element.setAttribute('aria-label', name);
    if (asOne) d.body.setAttribute('aria-hidden', 'true');
  }
  // Shows columns left..right, rows top..bottom of the pixels at ptr (R, G, B, A bytes,
  // width x height): one putImageData of the rectangle from a view of the wasm heap.
  function present(ptr, width, height, left, top, right, bottom) {
    const heap = HEAPU8.buffer;
    if (!image || imageBuffer !== heap || imagePtr !== ptr) {
      image = new ImageData(new Uint8ClampedArray(heap, ptr, width * height * 4), width, height);
      imageBuffer = heap;
      imagePtr = ptr;
    }
    context.putImageData(image, 0, 0, left, top, right - left + 1, bottom - top + 1);
  }

  // Text in the display font, black on an opaque white box, drawn into champ's bitmap
  // (0xAARRGGBB words) with hard edges like the lines.
  let textContext = null;
  const textBoxes = []; // where texts were drawn, for comparisons of the picture without text
  function textFont(scale) {
    if (!textContext) {
      const c = document.createElement('canvas');
      textContext = c.getContext('2d', { willReadFrequently: true });
    }
    textContext.font = `${Math.round(13 * (scale || 1))}px sans-serif`;
    return textContext;
  }
  function measureText(text, scale) {
    const m = textFont(scale).measureText(text);
    return { advance: Math.round(m.width), ascent: Math.ceil(m.fontBoundingBoxAscent || 11),
             descent: Math.ceil(m.fontBoundingBoxDescent || 3) };
  }
  function drawText(ptr, width, height, x, y, text, scale) {
    const { advance, ascent, descent } = measureText(text, scale);
    const h = ascent + descent;
    if (advance <= 0 || h <= 0) return;
    textBoxes.push({ x, y: y - ascent, width: advance, height: h });
    let tc = textFont(scale);
    if (tc.canvas.width < advance || tc.canvas.height < h) {
      tc.canvas.width = Math.max(tc.canvas.width, advance);
      tc.canvas.height = Math.max(tc.canvas.height, h);
      tc = textFont(scale);
    }
    tc.fillStyle = '#fff';
    tc.fillRect(0, 0, advance, h);
    tc.fillStyle = '#000';
    tc.textBaseline = 'alphabetic';
    tc.fillText(text, 0, ascent);
    const src = tc.getImageData(0, 0, advance, h).data;
    const dst = HEAPU32;
    const base = ptr >> 2;
    for (let row = 0; row < h; ++row) {
      const py = y - ascent + row;
      if (py < 0 || py >= height) continue;
      for (let col = 0; col < advance; ++col) {
        const px = x + col;
        if (px < 0 || px >= width) continue;
        const dark = src[(row * advance + col) * 4] < 128;
        dst[base + py * width + px] = dark ? 0xff000000 : 0xffffffff;
      }
    }
  }

  // ---- Dialogs -----------------------------------------------------------------------------
  const dialogs = new Map(); // handle -> {element, modal, controls: Map(id -> element)}
  let modalDepth = 0;
  const modalOpen = () => modalDepth > 0;

  function createDialog(handle, modal, title, x, y, width, height, caption) {
    const element = el(modal ? 'dialog' : 'div', modal ? 'dialog modal' : 'dialog modeless', null);
    element.style.width = width + 'px';
    element.dataset.handle = String(handle);
    let body = element;
    if (caption) {
      const bar = el('div', 'caption', element);
      bar.textContent = title;
      bar.id = 'dialog-caption-' + handle;
      element.setAttribute('aria-labelledby', bar.id);
    }
    body = el('div', 'body', element);
    body.style.height = height + 'px';
    const d = { element, body, modal, controls: new Map(), x, y, width, unnamed: 0 };
    dialogs.set(handle, d);
    return d;
  }
  function addControl(handle, kind, id, text, x, y, width, height, align, isDefault, iconPtr, iconW, iconH) {
    const d = dialogs.get(handle);
    let c;
    if (kind === 'edit') {
      c = el('input', 'edit', d.body);
      c.type = 'text';
      c.autocomplete = 'off';
      c.spellcheck = false;
      c.value = text;
      // Every change goes to the program's check, which reads a comma as the point where
      // numbers are written with a decimal comma. Where only the browser's languages write
      // one and the texts write a point, a comma from any source (a key, a phone's
      // keyboard, an input method, a paste) first becomes the point that the texts show.
      // An input method's text is checked once it is committed; browsers that report the
      // commit twice send it once.
      c.posted = text; // the text that the program has
      const changed = () => {
        if (c.value === c.posted) return;
        if (decimalComma && !textsComma && c.value.includes(',')) {
          const start = c.selectionStart;
          const end = c.selectionEnd;
          c.value = c.value.replace(/,/g, '.');
          c.setSelectionRange(start, end);
        }
        c.posted = c.value;
        post({ kind: 3, a: handle, b: id, text: c.value, caret: c.selectionStart == null ? c.value.length : c.selectionStart });
      };
      c.addEventListener('input', (e) => { if (!e.isComposing) changed(); });
      c.addEventListener('compositionend', changed);
    } else if (kind === 'alert') {
      // The line that explains a refused text: screen readers read it out when it
      // changes, and the edit field refers to it as its description.
      c = el('div', 'alert', d.body);
      c.id = `dialog-${handle}-alert`;
      c.setAttribute('role', 'alert');
      c.style.whiteSpace = 'pre-wrap';
      c.style.overflow = 'hidden';
      c.style.lineHeight = '1.15';
      c.textContent = text;
    } else if (kind === 'button') {
      c = el('button', 'button', d.body);
      c.type = 'button';
      c.textContent = text;
      if (isDefault) c.classList.add('default');
      c.addEventListener('click', (e) => { if (fromThisDialog(d, e)) post({ kind: 2, a: handle, b: id }); });
    } else if (kind === 'icon') {
      c = el('canvas', 'icon', d.body);
      c.width = iconW;
      c.height = iconH;
      c.setAttribute('role', 'img');
      c.setAttribute('aria-label', pageText('Icon'));
      if (iconPtr) {
        const pixels = new Uint8ClampedArray(HEAPU8.buffer.slice(iconPtr, iconPtr + iconW * iconH * 4));
        c.getContext('2d').putImageData(new ImageData(pixels, iconW, iconH), 0, 0);
      }
    } else {
      c = el('div', 'static', d.body);
      c.textContent = text;
      // A mirrored dialog mirrors the template's alignment too.
      const right = (align === 'right') !== rightToLeft;
      c.style.textAlign = align === 'center' ? 'center' : right ? 'right' : 'left';
    }
    // The template's coordinates are from the left; a mirrored dialog places them from its
    // right edge, which stays put if the dialog grows wider for its title.
    if (rightToLeft) c.style.right = x + 'px';
    else c.style.left = x + 'px';
    c.style.top = y + 'px';
    c.style.width = width + 'px';
    c.style.height = height + 'px';
    if (id) {
      c.dataset.id = String(id);
      d.controls.set(id, c);
    }
  }
  // A key that was pressed before the dialog opened (Enter on a menu item, say) must not
  // press its buttons: a click from the keyboard counts only after a key went down in it.
  function fromThisDialog(d, e) {
    return e.detail !== 0 || d.armed;
  }
  function arm(d) {
    d.element.addEventListener('keydown', () => { d.armed = true; }, true);
  }

  function showDialog(handle, x, y) {
    const d = dialogs.get(handle);
    if (d.modal) {
      root().appendChild(d.element);
      d.element.addEventListener('cancel', (e) => {
        e.preventDefault();
        post({ kind: 4, a: handle });
      });
      d.element.addEventListener('keydown', (e) => {
        if (e.key === 'Enter' && !e.altKey && !e.ctrlKey) {
          e.preventDefault();
          const def = d.body.querySelector('button.default') || d.body.querySelector('button');
          const focusedButton = document.activeElement && document.activeElement.tagName === 'BUTTON' &&
            d.element.contains(document.activeElement) ? document.activeElement : null;
          const target = focusedButton || def;
          if (target) post({ kind: 2, a: handle, b: Number(target.dataset.id || 0) });
        }
      });
      // The edit field is named by the dialog's static texts: the prompt.
      const input = d.body.querySelector('input');
      const statics = Array.from(d.body.querySelectorAll('.static'));
      if (input && statics.length) {
        statics.forEach((t, i) => { t.id = `dialog-${handle}-text-${i}`; });
        input.setAttribute('aria-labelledby', statics.map((t) => t.id).join(' '));
      }
      const alert = d.body.querySelector('.alert');
      if (input && alert) input.setAttribute('aria-describedby', alert.id);
      arm(d);
      modalDepth += 1;
      closeMenus(false);
      hooks.dialogShown(d.element);
      d.element.showModal();
      d.at = { x, y };
      placeModal(d.element, x, y);
      const first = d.body.querySelector('input') || d.body.querySelector('button');
      if (first) {
        first.focus();
        if (first.select) first.select();
      }
    } else {
      area.appendChild(d.element);
      d.element.style.left = x + 'px';
      d.element.style.top = y + 'px';
    }
  }
  function destroyDialog(handle) {
    const d = dialogs.get(handle);
    if (!d) return;
    if (d.modal && d.element.open) {
      d.element.close();
      modalDepth -= 1;
    }
    d.element.remove();
    dialogs.delete(handle);
    hooks.dialogClosed(d.element);
  }
  function setTitle(handle, title) {
    const d = dialogs.get(handle);
    const cap = d && d.element.querySelector('.caption');
    if (cap) cap.textContent = title;
  }
  function setControlText(handle, id, text, caret) {
    const d = dialogs.get(handle);
    const c = d && d.controls.get(id);
    if (!c) return;
    if (c.tagName === 'INPUT') {
      c.value = text;
      c.posted = text;
      if (caret >= 0 && document.activeElement === c) c.setSelectionRange(caret, caret);
    } else if (c.firstChild && c.firstChild.nodeType === Node.TEXT_NODE && !c.firstChild.nextSibling) {
      c.firstChild.nodeValue = text; // the time display, once a step: no new node
    } else {
      c.textContent = text;
    }
  }
  // The keyboard that phones show for the edit field: "decimal" or "numeric" (which
  // still lets a sign be typed: the field stays a text field).
  function setInputMode(handle, id, mode) {
    const d = dialogs.get(handle);
    const c = d && d.controls.get(id);
    if (c && c.tagName === 'INPUT') c.inputMode = mode;
  }
  function focusControl(handle, id) {
    const d = dialogs.get(handle);
    const c = d && d.controls.get(id);
    if (c) c.focus();
  }

  // A message box: caption, text and OK (and Cancel); the answer comes as a button event.
  function messageBox(handle, caption, text, withCancel) {
    const d = createDialog(handle, true, caption, 0, 0, 0, 0, true);
    d.element.classList.add('msgbox');
    d.element.style.width = '';
    d.body.style.height = '';
    d.body.classList.add('msgbody');
    const p = el('p', 'msgtext', d.body);
    p.textContent = text;
    const row = el('div', 'msgbuttons', d.body);
    const ok = el('button', 'button default', row);
    ok.type = 'button';
    ok.textContent = pageText('OK');
    ok.dataset.id = '1';
    ok.addEventListener('click', (e) => { if (fromThisDialog(d, e)) post({ kind: 2, a: handle, b: 1 }); });
    if (withCancel) {
      const cancel = el('button', 'button', row);
      cancel.type = 'button';
      cancel.textContent = pageText('Cancel');
      cancel.dataset.id = '2';
      cancel.addEventListener('click', (e) => { if (fromThisDialog(d, e)) post({ kind: 2, a: handle, b: 2 }); });
    }
    const r = area ? area.getBoundingClientRect() : { left: 40, top: 40, width: 400, height: 300 };
    d.element.dataset.centre = '1';
    root().appendChild(d.element);
    d.element.addEventListener('cancel', (e) => { e.preventDefault(); post({ kind: 4, a: handle }); });
    d.element.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') { e.preventDefault(); post({ kind: 2, a: handle, b: Number((document.activeElement && document.activeElement.dataset.id) || 1) }); }
    });
    arm(d);
    modalDepth += 1;
    closeMenus(false);
    hooks.dialogShown(d.element);
    d.element.showModal();
    const box = d.element.getBoundingClientRect();
    d.element.style.left = Math.round(r.left + window.scrollX + (r.width - box.width) / 2) + 'px';
    d.element.style.top = Math.round(r.top + window.scrollY + (r.height - box.height) / 2) + 'px';
    ok.focus();
  }

  // ---- The end of the program ------------------------------------------------------------
  function teardownArea() {
    if (area) area.remove();
    if (top) top.remove();
    document.removeEventListener('keydown', pageKey);
    area = canvas = context = image = null;
    bar = top = tools = null;
    menus.length = 0;
    items.clear();
  }
  function ended(code) {
    hooks.ended();
    closeChannel();
    teardownArea();
    for (const h of Array.from(dialogs.keys())) destroyDialog(h);
    const r = root();
    r.dataset.state = 'ended';
    r.dataset.exitCode = String(code);
    const box = el('div', 'ended', r);
    box.setAttribute('role', 'status');
    const p = el('p', null, box);
    p.textContent = pageText('The simulation has ended.');
    const again = el('button', 'button default', box);
    again.type = 'button';
    again.textContent = pageText('Start again');
    again.addEventListener('click', () => location.reload());
    again.focus();
  }

  return {
    hasDom, post, tick, waitForEvent, sleepUntil, closeChannel, beep,
    next: () => queue.shift(),
    baseUnits, menuBarHeight, layout, addTool, addMenu, addItem, addSeparator, setItem,
    createArea, describeArea, present, measureText, drawText, teardownArea, setDialogAccessible,
    createDialog, addControl, showDialog, destroyDialog, setTitle, setControlText,
    setInputMode, focusControl, messageBox, ended, textBoxes, hooks, modalOpen,
    wantedLanguages, setLanguage, texts,
    pageTextCount: () => pageTexts.length,
    pageTextSource: (index) => pageTexts[index].source,
    pageTextContext: (index) => pageTexts[index].context,
    setPageText: (index, text) => { pageTexts[index].text = text; },
    // The program waits for the page's next event: between runs, while a run is stopped,
    // or in a dialog; never inside a step.
    waiting: () => wake !== null,
  };
})();
