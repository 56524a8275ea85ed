// SPDX-License-Identifier: GPL-3.0-or-later
// The page in the classroom, beside champ's half of the backend (champ/web/page/): the drawing area's context menu with the
// picture commands (copy, save as PNG, print), opened on a touch screen by a long press
// or a button beside the menu bar, focus that returns after a dialog, the time display
// for screen readers, and the offline copy of the site.
(function () {
  "use strict";
  if (typeof document === "undefined") return;
  const champ = Module.champ;
  const ids = Module.ids;
  const hooks = champ.hooks;

  let canvas = null;
  let area = null;
  let description = null; // the paragraph #picture-description, which the backend makes

  // ---- The page's texts ----------------------------------------------------------------------
  // The picture commands and their messages have the context of the desktop's picture
  // commands, so that both take the same translations; PICTURE_TEXT marks them for the
  // translation tools, CP_TEXT the others, of the context "page".
  const CP_TEXT = (text) => text;
  const PICTURE_TEXT = (text) => text;
  const pageText = champ.texts("page", [
    //: The browser edition: the description of the drawing area for screen readers before the
    //: program has described the picture. One sentence.
    CP_TEXT("The orbit plot: the Earth, the plot frame with its scale, and the paths drawn."),
    //: The browser edition: the elapsed time that screen readers say at most every 5 s during
    //: a run; %1 is the number of the time display, s the unit seconds.
    CP_TEXT("Time: %1 s"),
    CP_TEXT("OK"),
  ]);
  const pictureText = champ.texts("CPPicture", [
    //: The browser edition: the name of the drawing area's context menu (the picture
    //: commands) for screen readers, and the button that opens it on a touch screen. One
    //: word.
    PICTURE_TEXT("Picture"),
    PICTURE_TEXT("Copy to clipboard"),
    PICTURE_TEXT("Save picture as…"),
    PICTURE_TEXT("Print…"),
    PICTURE_TEXT("Save picture as"),
    //: The browser edition: the message under the title "Copy to clipboard" when the browser
    //: refuses the page the clipboard (a page not from https:// or localhost). One sentence.
    PICTURE_TEXT("This browser does not let a page put pictures on the clipboard."),
    //: The browser edition: the message under the title "Copy to clipboard" when copying failed.
    //: %1 is the browser's reason, such as the one below.
    PICTURE_TEXT("The picture could not be copied:\n%1"),
    //: The browser edition: the message under the title "Save picture as" when the download failed.
    //: %1 is the browser's reason.
    PICTURE_TEXT("The picture could not be saved:\n%1"),
    //: The browser edition: the reason in the messages above when the browser could not make the
    //: PNG image.
    PICTURE_TEXT("the browser made no image"),
  ]);

  function el(tag, cls, parent) {
    const e = document.createElement(tag);
    if (cls) e.className = cls;
    if (parent) parent.appendChild(e);
    return e;
  }

  // ---- The picture's name: the numbers last entered, each with its prompt's unit -------
  // "Initial speed in km/s" answered 9.5 and "Total time in s" answered 16000 give
  // orbit-9.5kms-16000s.png. The unit is the prompt's last word when that is a unit's
  // symbol (km/s, s), so that the name is the same in every language. A menu command
  // starts a new set of answers with its first answer that has a unit, so that answers
  // without one (Motion) keep the run's name.
  // A dialog left with Cancel (or Escape) counts with the value it started with.
  let answers = [];
  let newCommand = false;
  const lastButton = new WeakMap(); // dialog element -> id of the last button pressed
  hooks.menuChosen = () => {
    newCommand = true;
  };
  function noteButton(e) {
    const dialog = e.target.closest && e.target.closest("dialog");
    if (!dialog) return;
    if (e.type === "click" && e.target.dataset.id)
      lastButton.set(dialog, Number(e.target.dataset.id));
    if (e.type === "keydown" && e.key === "Escape") lastButton.set(dialog, 2);
    if (e.type === "keydown" && e.key === "Enter") {
      const b = document.activeElement;
      lastButton.set(dialog, b && b.tagName === "BUTTON" ? Number(b.dataset.id || 0) : 1);
    }
  }
  document.addEventListener("click", noteButton, true);
  document.addEventListener("keydown", noteButton, true);
  const initialText = new WeakMap();
  // The number as the program's check reads it, so that the name is the same whatever the
  // keyboard and the language: Arabic-Indic and Persian digits as 0-9, the Arabic decimal
  // separator and a decimal comma (which the field keeps only where it is taken) as the point.
  function asciiNumber(text) {
    return text
      .replace(/[\u0660-\u0669]/g, (d) => String(d.charCodeAt(0) - 0x660))
      .replace(/[\u06f0-\u06f9]/g, (d) => String(d.charCodeAt(0) - 0x6f0))
      .replace(/[\u066b,]/g, ".");
  }
  function recordAnswer(dialog) {
    const input = dialog.querySelector("input");
    if (!input) return;
    const value = lastButton.get(dialog) === 1 ? input.value : initialText.get(dialog);
    const prompt = Array.from(dialog.querySelectorAll(".static"))
      .map((s) => s.textContent)
      .join(" ");
    const unit = /(?:^|\s)([A-Za-z]{1,3}(?:\/[A-Za-z]{1,3})?)\s*$/.exec(prompt);
    if (!unit) return;
    if (newCommand) {
      answers = [];
      newCommand = false;
    }
    answers.push(asciiNumber(String(value)).trim() + unit[1].replace(/[^A-Za-z0-9]/g, ""));
  }
  function pictureFileName() {
    const safe = answers.map((a) => a.replace(/[^A-Za-z0-9.+-]/g, ""));
    return ["orbit", ...safe].join("-") + ".png";
  }

  // ---- Focus: back where it was when a dialog closes -------------------------------------
  const returnTo = new WeakMap();
  hooks.dialogShown = (dialog) => {
    const input = dialog.querySelector("input");
    if (input) initialText.set(dialog, input.value);
    const from = document.activeElement;
    returnTo.set(dialog, from && from !== document.body ? from : canvas);
  };
  hooks.dialogClosed = (dialog) => {
    recordAnswer(dialog);
    const target = returnTo.get(dialog);
    if (target && target.isConnected && !document.querySelector("dialog[open]")) target.focus();
  };

  // ---- The time display, for screen readers -----------------------------------------------
  // The display changes with every step; a live region beside it says the time when the
  // program announces it (at most every few seconds during a run, and at once when the run
  // ends, is stopped or was reset). The announcement comes before the display shows the new
  // time, which it then says once the program has returned to the page.
  let live = null;
  function displayedTime() {
    const t = document.querySelector(`.modeless [data-id="${ids.timeDisplay}"]`);
    return t ? t.textContent.trim() : "";
  }
  function announce() {
    const value = displayedTime();
    if (!live || !value) return;
    const text = pageText("Time: %1 s", value);
    if (text !== live.textContent) live.textContent = text;
  }
  hooks.announced = () => queueMicrotask(announce);

  // ---- Context menu of the drawing area -------------------------------------------------
  const commands = [
    { text: "Copy to clipboard", run: copyPicture },
    { text: "Save picture as…", run: savePicture },
    { text: "Print…", run: printPicture },
  ];
  let menu = null;

  // Offered only while the program waits for the page with no dialog open: between runs
  // and while a run is stopped.
  const offered = () => champ.waiting() && !champ.modalOpen() && canvas && canvas.isConnected;

  function openMenu(x, y) {
    closeMenu(false);
    if (!offered()) return;
    menu = el("div", "contextmenu", document.getElementById("orbline"));
    menu.setAttribute("role", "menu");
    menu.setAttribute("aria-label", pictureText("Picture"));
    for (const c of commands) {
      const item = el("div", "menuitem", menu);
      item.setAttribute("role", "menuitem");
      item.tabIndex = -1;
      item.textContent = pictureText(c.text);
      item.addEventListener("click", () => choose(c));
      item.addEventListener("mouseenter", () => item.focus());
    }
    menu.addEventListener("keydown", menuKey);
    // F10 or Tab takes the focus to another element: the menu goes.
    menu.addEventListener("focusout", (e) => {
      if (menu && e.relatedTarget && !menu.contains(e.relatedTarget)) closeMenu(false);
    });
    // At the point, inside the window; left and top count from the page's element.
    const box = menu.getBoundingClientRect();
    const origin = menu.offsetParent.getBoundingClientRect();
    const left = Math.max(0, Math.min(x, window.innerWidth - box.width));
    const top = Math.max(0, Math.min(y, window.innerHeight - box.height));
    menu.style.left = Math.round(left - origin.left) + "px";
    menu.style.top = Math.round(top - origin.top) + "px";
    menu.firstChild.focus();
    document.addEventListener("mousedown", outside, true);
  }
  function closeMenu(refocus) {
    if (!menu) return;
    menu.remove();
    menu = null;
    document.removeEventListener("mousedown", outside, true);
    if (refocus && canvas && canvas.isConnected) canvas.focus();
  }
  function outside(e) {
    if (menu && !menu.contains(e.target)) closeMenu(false);
  }
  function choose(c) {
    closeMenu(true);
    // Only if the program is still waiting as it was when the menu opened.
    if (!offered()) return;
    c.run();
  }
  function menuKey(e) {
    const entries = Array.from(menu.children);
    const pos = entries.indexOf(document.activeElement);
    if (e.key === "ArrowDown" || e.key === "ArrowUp") {
      const n = entries.length;
      entries[pos < 0 ? 0 : (pos + (e.key === "ArrowDown" ? 1 : n - 1)) % n].focus();
    } else if (e.key === "Home" || e.key === "End") {
      entries[e.key === "Home" ? 0 : entries.length - 1].focus();
    } else if (e.key === "Enter" || e.key === " ") {
      if (pos >= 0) choose(commands[pos]);
    } else if (e.key === "Escape" || e.key === "Tab") {
      closeMenu(true);
    } else {
      return;
    }
    e.preventDefault();
    e.stopPropagation();
  }
  function canvasMenuRequest(e) {
    // The browser's own menu of a canvas would offer to save a scaled copy: never shown.
    e.preventDefault();
    // A touch browser's own long press comes after the page's: the menu is open already.
    if (menu && performance.now() - press.opened < 1500) return;
    if (e.type === "keydown") {
      const r = canvas.getBoundingClientRect();
      openMenu(r.left + r.width / 2, r.top + r.height / 2);
    } else if (e.button === 2 || e.type === "contextmenu") {
      const r = canvas.getBoundingClientRect();
      // The Menu key fires contextmenu at the element's corner, without a mouse position.
      const mouse = e.clientX > 0 || e.clientY > 0;
      openMenu(mouse ? e.clientX : r.left + r.width / 2, mouse ? e.clientY : r.top + r.height / 2);
    }
  }
  // A long press of a finger or pen on the picture opens the menu where it is pressed; a
  // move of more than a few pixels is a swipe, not a press.
  const pressTime = 500; // ms
  const pressSlop = 10; // CSS px
  const press = { timer: 0, x: 0, y: 0, opened: 0, fired: false };
  let pictureButton = null;
  function pressStart(e) {
    if (e.pointerType === "mouse" || !e.isPrimary) return;
    clearTimeout(press.timer);
    press.x = e.clientX;
    press.y = e.clientY;
    press.fired = false;
    press.timer = setTimeout(() => {
      press.timer = 0;
      press.fired = true;
      openMenu(press.x, press.y);
      if (menu) press.opened = performance.now();
    }, pressTime);
  }
  function pressMove(e) {
    if (press.timer && Math.hypot(e.clientX - press.x, e.clientY - press.y) > pressSlop) pressEnd();
  }
  function pressEnd() {
    clearTimeout(press.timer);
    press.timer = 0;
  }
  // The finger that opened the menu is lifted: no click follows, which would close it.
  function pressLifted(e) {
    if (press.fired) e.preventDefault();
    press.fired = false;
  }
  function canvasKey(e) {
    if (e.key === "ContextMenu" || (e.key === "F10" && e.shiftKey && !e.altKey && !e.ctrlKey)) {
      e.stopPropagation();
      canvasMenuRequest(e);
    }
  }

  // ---- The picture commands --------------------------------------------------------------
  // The canvas holds champ's bitmap pixel for pixel, so its PNG is the picture.
  const png = () =>
    new Promise((resolve, reject) => {
      canvas.toBlob(
        (b) => (b ? resolve(b) : reject(new Error(pictureText("the browser made no image")))),
        "image/png",
      );
    });

  let notice = null;
  function tell(title, text) {
    if (notice) notice.remove();
    notice = el("dialog", "dialog notice", document.body);
    notice.setAttribute("aria-labelledby", "notice-caption");
    notice.setAttribute("aria-describedby", "notice-text");
    const cap = el("div", "caption", notice);
    cap.id = "notice-caption";
    cap.textContent = title;
    const p = el("p", "msgtext", notice);
    p.id = "notice-text";
    p.textContent = text;
    const row = el("div", "msgbuttons", notice);
    const ok = el("button", "button default", row);
    ok.type = "button";
    ok.textContent = pageText("OK");
    const done = () => {
      notice.close();
      notice.remove();
      notice = null;
      if (canvas && canvas.isConnected) canvas.focus();
    };
    ok.addEventListener("click", done);
    notice.addEventListener("cancel", (e) => {
      e.preventDefault();
      done();
    });
    notice.showModal();
    ok.focus();
  }

  function copyPicture() {
    if (!navigator.clipboard || typeof ClipboardItem === "undefined") {
      tell(
        pictureText("Copy to clipboard"),
        pictureText("This browser does not let a page put pictures on the clipboard."),
      );
      return;
    }
    // The item is handed over at once, inside the user's action; its PNG follows.
    navigator.clipboard.write([new ClipboardItem({ "image/png": png() })]).then(
      () => {
        document.body.dataset.copied = String(Number(document.body.dataset.copied || 0) + 1);
      },
      (err) =>
        tell(
          pictureText("Copy to clipboard"),
          pictureText("The picture could not be copied:\n%1", err.message),
        ),
    );
  }

  function savePicture() {
    const name = pictureFileName();
    png().then(
      (blob) => {
        const url = URL.createObjectURL(blob);
        const a = el("a", null, document.body);
        a.href = url;
        a.download = name;
        a.hidden = true;
        a.click();
        a.remove();
        // The download has taken the data once the click has been handled.
        setTimeout(() => URL.revokeObjectURL(url), 60000);
      },
      (err) =>
        tell(
          pictureText("Save picture as"),
          pictureText("The picture could not be saved:\n%1", err.message),
        ),
    );
  }

  // The print style sheet (classroom.css) shows only the caption and the framed picture.
  function printPicture() {
    window.print();
  }

  // The framework's print settings: the frame's and the fill's colours ('' for none) and
  // the caption ('' for none), which the print style sheet uses.
  let caption = null;
  function setPrintFrame(frame, fill, text) {
    if (!area) return;
    area.style.setProperty("--print-frame", frame || "transparent");
    area.style.setProperty("--print-fill", fill || "transparent");
    caption.textContent = text;
    caption.classList.toggle("empty", !text);
  }

  // ---- The drawing area: its context menu, description, and the window's changes ---------
  hooks.areaCreated = (a, c, d) => {
    area = a;
    canvas = c;
    description = d;
    canvas.tabIndex = 0;
    // Until the program describes the picture, the page says what the area is.
    description.textContent = pageText(
      "The orbit plot: the Earth, the plot frame with its scale, and the paths drawn.",
    );
    canvas.addEventListener("contextmenu", canvasMenuRequest);
    canvas.addEventListener("keydown", canvasKey);
    canvas.addEventListener("pointerdown", pressStart);
    canvas.addEventListener("pointermove", pressMove);
    canvas.addEventListener("pointerup", pressEnd);
    canvas.addEventListener("pointercancel", pressEnd);
    canvas.addEventListener("touchend", pressLifted, { passive: false });
    // On a touch screen a button beside the menu bar offers the same menu (orbline.css
    // shows it on a coarse pointer only).
    pictureButton = champ.addTool("picture", pictureText("Picture"), () => {
      const r = pictureButton.getBoundingClientRect();
      openMenu(r.right, r.bottom);
    });
    pictureButton.setAttribute("aria-haspopup", "menu");

    caption = el("p", "print-caption", null);
    caption.setAttribute("aria-hidden", "true");
    area.parentNode.insertBefore(caption, area);

    live = el("div", "sr-only", area);
    live.id = "elapsed-time";
    live.setAttribute("role", "status");
    live.setAttribute("aria-live", "polite");
    live.setAttribute("aria-atomic", "true");
  };
  hooks.ended = () => {
    closeMenu(false);
    for (const e of document.querySelectorAll(".print-caption")) e.remove();
    clearTimeout(press.timer);
    canvas = area = live = description = caption = pictureButton = null;
  };

  // ---- Offline ------------------------------------------------------------------------------
  // The service worker keeps a copy of the site; it runs only for pages served over http(s).
  // A new version takes over on the first visit with the network after it was put on
  // the server: the page reloads into it unless the user has begun to work with it.
  let used = false;
  document.addEventListener(
    "mousedown",
    () => {
      used = true;
    },
    true,
  );
  document.addEventListener(
    "keydown",
    () => {
      used = true;
    },
    true,
  );
  if (
    "serviceWorker" in navigator &&
    /^https?:$/.test(location.protocol) &&
    document.querySelector('link[rel="manifest"]')
  ) {
    let controlled = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      if (controlled && !used) location.reload();
      controlled = true;
    });
    navigator.serviceWorker.register("sw.js", { updateViaCache: "none" }).catch(() => {});
  }

  champ.setPrintFrame = setPrintFrame;
  champ.pictureFileName = pictureFileName;
})();
