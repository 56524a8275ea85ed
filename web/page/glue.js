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
  // The alarm wait: a timeout for the bulk of a long period (set from a channel turn, it
  // is not clamped as nested timeouts are), the last 2 ms in channel turns.
  async function sleepUntil(due) {
    for (;;) {
      const left = due - performance.now();
      if (left <= 0) return;
      if (left > 3) await new Promise((r) => setTimeout(r, left - 2));
      else await tick();
    }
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
  ]);
  let decimalComma = false;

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
  // The language of the texts: the document's, and with it the decimal separator that
  // the comma key follows in the dialogs.
  function setLanguage(chosen) {
    // A variant such as pt_BR is written pt-BR in HTML and in Intl.
    const code = chosen.replace('_', '-');
    document.documentElement.lang = code;
    // An installed app takes its name and description in the page's language.
    const manifest = document.querySelector('link[rel="manifest"]');
    if (manifest) manifest.href = chosen === 'en' ? 'manifest.webmanifest' : `manifest-${chosen}.webmanifest`;
    let separator = '.';
    try {
      const part = new Intl.NumberFormat(code).formatToParts(1.5).find((p) => p.type === 'decimal');
      if (part) separator = part.value;
    } catch (e) {
      // A code the browser does not know keeps the point.
    }
    decimalComma = separator === ',';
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
  let openMenu = -1;

  function buildBar() {
    bar = el('div', 'menubar', root());
    bar.setAttribute('role', 'menubar');
    bar.setAttribute('aria-label', pageText('Menu'));
    bar.addEventListener('keydown', barKey);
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
    button.addEventListener('mouseenter', () => { if (openMenu >= 0 && openMenu !== index) showMenu(index, false); });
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
    // The pointer takes the focus only when it moves: a menu that opens under a resting
    // pointer keeps the item the keyboard chose.
    item.addEventListener('mousemove', () => { if (document.activeElement !== item) item.focus(); });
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
  function barKey(e) {
    const focused = menus.findIndex((m) => m.button === document.activeElement);
    if (focused < 0) return;
    if (e.key === 'ArrowRight' || e.key === 'ArrowLeft') {
      const next = (focused + (e.key === 'ArrowRight' ? 1 : menus.length - 1)) % menus.length;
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
      showMenu((index + (e.key === 'ArrowRight' ? 1 : menus.length - 1)) % menus.length, true);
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
    if (e.key === 'F10' && !e.altKey && !e.ctrlKey) {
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

  function menuBarHeight() {
    return bar ? bar.getBoundingClientRect().height : 0;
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
    const d = { element, body, modal, controls: new Map(), x, y, unnamed: 0 };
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
      c.addEventListener('input', () => {
        post({ kind: 3, a: handle, b: id, text: c.value, caret: c.selectionStart == null ? c.value.length : c.selectionStart });
      });
      // Where the language writes a decimal comma, the comma key types the point that
      // the number check takes; the check sees it as a typed point.
      c.addEventListener('keydown', (e) => {
        if (!decimalComma || e.key !== ',' || e.ctrlKey || e.altKey || e.metaKey) return;
        e.preventDefault();
        c.setRangeText('.', c.selectionStart, c.selectionEnd, 'end');
        c.dispatchEvent(new Event('input'));
      });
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
      c.style.textAlign = align === 'right' ? 'right' : align === 'center' ? 'center' : 'left';
    }
    c.style.left = x + 'px';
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
    const r = area.getBoundingClientRect();
    if (d.modal) {
      root().appendChild(d.element);
      d.element.style.left = Math.round(r.left + window.scrollX + x) + 'px';
      d.element.style.top = Math.round(r.top + window.scrollY + y) + 'px';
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
      arm(d);
      modalDepth += 1;
      closeMenus(false);
      hooks.dialogShown(d.element);
      d.element.showModal();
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
      if (caret >= 0 && document.activeElement === c) c.setSelectionRange(caret, caret);
    } else if (c.firstChild && c.firstChild.nodeType === Node.TEXT_NODE && !c.firstChild.nextSibling) {
      c.firstChild.nodeValue = text; // the time display, once a step: no new node
    } else {
      c.textContent = text;
    }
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
    if (bar) bar.remove();
    document.removeEventListener('keydown', pageKey);
    area = canvas = context = image = null;
    bar = null;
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
    baseUnits, menuBarHeight, addMenu, addItem, addSeparator, setItem,
    createArea, describeArea, present, measureText, drawText, teardownArea, setDialogAccessible,
    createDialog, addControl, showDialog, destroyDialog, setTitle, setControlText,
    focusControl, messageBox, ended, textBoxes, hooks, modalOpen,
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
