// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: its menus and items as the program builds them, the mouse, touch and the
// keyboard (F10, the underlined letters, the arrow keys, Enter and Escape), and the page's
// buttons beside it.
(function (champ) {
  "use strict";
  if (!champ.hasDom) return;
  const el = champ.el;
  const root = champ.root;
  const mnemonicText = champ.mnemonicText;
  const pageText = champ.pageText;
  const post = champ.post;
  const Kind = champ.Kind;

  const menus = []; // {button, list, key, items: [{id, element, key}]}
  const items = new Map(); // id -> {element, enabled, checked}
  let bar = null;
  let top = null; // the row of the menu bar and the page's buttons
  let tools = null;
  let openMenu = -1;

  function buildBar() {
    top = el("div", "top", root());
    bar = el("div", "menubar", top);
    bar.setAttribute("role", "menubar");
    bar.setAttribute("aria-label", pageText("Menu"));
    bar.addEventListener("keydown", barKey);
    tools = el("div", "tools", top);
    champ.addFullScreenButton(tools);
  }
  // A button of the page beside the menu bar, after the full-screen button.
  function addTool(cls, text, onClick) {
    if (!bar) buildBar();
    const b = el("button", "tool " + cls, tools);
    b.type = "button";
    b.textContent = text;
    b.addEventListener("click", onClick);
    return b;
  }
  function addMenu(text) {
    if (!bar) buildBar();
    const wrap = el("div", "menu", bar);
    const button = el("button", "menutitle", wrap);
    button.type = "button";
    button.setAttribute("role", "menuitem");
    button.setAttribute("aria-haspopup", "menu");
    button.setAttribute("aria-expanded", "false");
    button.tabIndex = menus.length === 0 ? 0 : -1;
    const key = mnemonicText(button, text);
    const list = el("div", "menulist", wrap);
    list.setAttribute("role", "menu");
    list.hidden = true;
    const index = menus.length;
    menus.push({ button, list, key, items: [] });
    button.addEventListener("mousedown", (e) => {
      e.preventDefault();
      if (openMenu === index) closeMenus(true);
      else showMenu(index, false);
    });
    // A mouse passing over another title switches menus; a touch has no passing over, and
    // its tap comes as a press on the title, which then opens that menu.
    button.addEventListener("pointerenter", (e) => {
      if (e.pointerType === "mouse" && openMenu >= 0 && openMenu !== index) showMenu(index, false);
    });
    list.addEventListener("keydown", (e) => listKey(e, index));
  }
  function addItem(id, text) {
    const m = menus[menus.length - 1];
    const item = el("div", "menuitem", m.list);
    item.setAttribute("role", "menuitem");
    item.tabIndex = -1;
    item.dataset.id = String(id);
    const label = el("span", "label", item);
    const key = mnemonicText(label, text);
    item.addEventListener("click", () => choose(id));
    // The mouse takes the focus only when it moves: a menu that opens under a resting
    // pointer keeps the item the keyboard chose. A touch does not highlight what it
    // passes, and a greyed item that is pressed keeps the focus where it was.
    item.addEventListener("pointermove", (e) => {
      if (e.pointerType === "mouse" && document.activeElement !== item) item.focus();
    });
    item.addEventListener("mousedown", (e) => {
      if (!items.get(id).enabled) e.preventDefault();
    });
    m.items.push({ id, element: item, key });
    items.set(id, { element: item, enabled: true, checked: false });
  }
  function addSeparator() {
    const m = menus[menus.length - 1];
    el("div", "separator", m.list).setAttribute("role", "separator");
  }
  function setItem(id, enabled, checkable, checked) {
    const it = items.get(id);
    if (!it) return;
    it.enabled = !!enabled;
    it.checked = !!checked;
    it.element.setAttribute("aria-disabled", enabled ? "false" : "true");
    if (checkable) {
      it.element.setAttribute("role", "menuitemcheckbox");
      it.element.setAttribute("aria-checked", checked ? "true" : "false");
    }
  }
  function choose(id) {
    const it = items.get(id);
    if (!it || !it.enabled) return;
    leaveBar();
    champ.hooks.menuChosen(id);
    post({ kind: Kind.menu, target: id });
  }
  function showMenu(index, focusFirst) {
    closeMenus(false);
    openMenu = index;
    const m = menus[index];
    m.list.hidden = false;
    m.button.setAttribute("aria-expanded", "true");
    m.button.classList.add("open");
    if (focusFirst && m.items.length) m.items[0].element.focus();
    else m.button.focus();
    document.addEventListener("mousedown", outsideClick, true);
  }
  function closeMenus(keepFocus) {
    if (openMenu >= 0) {
      const m = menus[openMenu];
      m.list.hidden = true;
      m.button.setAttribute("aria-expanded", "false");
      m.button.classList.remove("open");
      if (keepFocus) m.button.focus();
    }
    openMenu = -1;
    document.removeEventListener("mousedown", outsideClick, true);
  }
  function outsideClick(e) {
    if (bar && !bar.contains(e.target)) closeMenus(false);
  }
  function leaveBar() {
    closeMenus(false);
    if (document.activeElement && bar.contains(document.activeElement))
      document.activeElement.blur();
  }
  // The key that moves to the next menu: the one towards where the menu bar goes on, to
  // the left in a mirrored bar.
  const forwardKey = () => (champ.rightToLeft() ? "ArrowLeft" : "ArrowRight");
  function barKey(e) {
    const focused = menus.findIndex((m) => m.button === document.activeElement);
    if (focused < 0) return;
    if (e.key === "ArrowRight" || e.key === "ArrowLeft") {
      const next = (focused + (e.key === forwardKey() ? 1 : menus.length - 1)) % menus.length;
      if (openMenu >= 0) showMenu(next, false);
      else menus[next].button.focus();
    } else if (e.key === "ArrowDown" || e.key === "Enter" || e.key === " ") {
      showMenu(focused, true);
    } else if (e.key === "Escape" || e.key === "F10") {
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
    if (e.key === "ArrowDown" || e.key === "ArrowUp") {
      const n = m.items.length;
      const next = pos < 0 ? 0 : (pos + (e.key === "ArrowDown" ? 1 : n - 1)) % n;
      m.items[next].element.focus();
    } else if (e.key === "ArrowRight" || e.key === "ArrowLeft") {
      showMenu((index + (e.key === forwardKey() ? 1 : menus.length - 1)) % menus.length, true);
    } else if (e.key === "Enter" || e.key === " ") {
      if (pos >= 0) choose(m.items[pos].id);
    } else if (e.key === "Escape") {
      closeMenus(true);
    } else if (e.key === "F10") {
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
    if (champ.modalOpen()) return;
    if (e.key === "F11" && !e.altKey && !e.ctrlKey && !e.shiftKey && document.fullscreenEnabled) {
      e.preventDefault();
      champ.toggleFullScreen();
    } else if (e.key === "Escape" && document.fullscreenElement) {
      // Where the browser leaves the key to the page.
      document.exitFullscreen().catch(() => {});
    } else if (e.key === "F10" && !e.altKey && !e.ctrlKey) {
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

  // The program has ended: the bar goes with the keys that it took.
  function teardownMenuBar() {
    if (top) top.remove();
    document.removeEventListener("keydown", pageKey);
    bar = top = tools = null;
    menus.length = 0;
    items.clear();
  }
  // The height of the row of the menu bar and the page's buttons, px.
  const barHeight = () => (top ? Math.ceil(top.getBoundingClientRect().height) : 0);
  // The page's own keys, once the program's window is there.
  const listenToKeys = () => document.addEventListener("keydown", pageKey);

  Object.assign(champ, {
    addTool,
    addMenu,
    addItem,
    addSeparator,
    setItem,
    closeMenus,
    barHeight,
    listenToKeys,
    teardownMenuBar,
  });
})(Module.champ);
