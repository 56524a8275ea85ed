// SPDX-License-Identifier: GPL-3.0-or-later
// The program's dialogs: the modal ones as <dialog> elements over the drawing area, the
// modeless time display on it, their controls from the dialog templates, and the events of
// their buttons and edit fields.
(function (champ) {
  "use strict";
  if (!champ.hasDom) return;
  const el = champ.el;
  const root = champ.root;
  const pageText = champ.pageText;
  const post = champ.post;
  const Kind = champ.Kind;

  const dialogs = new Map(); // handle -> {element, modal, controls: Map(id -> element)}
  let modalDepth = 0;
  const modalOpen = () => modalDepth > 0;

  function createDialog(handle, modal, title, x, y, width, height, caption) {
    const element = el(modal ? "dialog" : "div", modal ? "dialog modal" : "dialog modeless", null);
    element.style.width = width + "px";
    element.dataset.handle = String(handle);
    if (caption) {
      const bar = el("div", "caption", element);
      bar.textContent = title;
      bar.id = "dialog-caption-" + handle;
      element.setAttribute("aria-labelledby", bar.id);
    }
    const body = el("div", "body", element);
    body.style.height = height + "px";
    const d = { element, body, modal, controls: new Map(), x, y, width, unnamed: 0 };
    dialogs.set(handle, d);
    return d;
  }
  // A control of the dialog, from its record (messages.json).
  function addControl(handle, control) {
    const kind = control.kind;
    const id = control.id;
    const text = control.text;
    const x = control.x;
    const y = control.y;
    const width = control.width;
    const height = control.height;
    const align = control.align;
    const isDefault = control.isDefault;
    const icon = control.icon;
    const iconWidth = control.iconWidth;
    const iconHeight = control.iconHeight;
    const d = dialogs.get(handle);
    let c;
    if (kind === "edit") {
      c = el("input", "edit", d.body);
      c.type = "text";
      c.autocomplete = "off";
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
        if (champ.commaBecomesPoint() && c.value.includes(",")) {
          const start = c.selectionStart;
          const end = c.selectionEnd;
          c.value = c.value.replace(/,/g, ".");
          c.setSelectionRange(start, end);
        }
        c.posted = c.value;
        post({
          kind: Kind.edit,
          target: handle,
          control: id,
          text: c.value,
          caret: c.selectionStart == null ? c.value.length : c.selectionStart,
        });
      };
      c.addEventListener("input", (e) => {
        if (!e.isComposing) changed();
      });
      c.addEventListener("compositionend", changed);
    } else if (kind === "alert") {
      // The line that explains a refused text: screen readers read it out when it
      // changes, and the edit field refers to it as its description.
      c = el("div", "alert", d.body);
      c.id = `dialog-${handle}-alert`;
      c.setAttribute("role", "alert");
      c.style.whiteSpace = "pre-wrap";
      c.style.overflow = "hidden";
      c.style.lineHeight = "1.15";
      c.textContent = text;
    } else if (kind === "button") {
      c = el("button", "button", d.body);
      c.type = "button";
      c.textContent = text;
      if (isDefault) c.classList.add("default");
      c.addEventListener("click", (e) => {
        if (fromThisDialog(d, e)) post({ kind: Kind.button, target: handle, control: id });
      });
    } else if (kind === "icon") {
      c = el("canvas", "icon", d.body);
      c.width = iconWidth;
      c.height = iconHeight;
      c.setAttribute("role", "img");
      c.setAttribute("aria-label", pageText("Icon"));
      if (icon) {
        const pixels = new Uint8ClampedArray(
          HEAPU8.buffer.slice(icon, icon + iconWidth * iconHeight * 4),
        );
        c.getContext("2d").putImageData(new ImageData(pixels, iconWidth, iconHeight), 0, 0);
      }
    } else {
      c = el("div", "static", d.body);
      c.textContent = text;
      // A mirrored dialog mirrors the template's alignment too.
      const right = (align === "right") !== champ.rightToLeft();
      c.style.textAlign = align === "center" ? "center" : right ? "right" : "left";
    }
    // The template's coordinates are from the left; a mirrored dialog places them from its
    // right edge, which stays put if the dialog grows wider for its title.
    if (champ.rightToLeft()) c.style.right = x + "px";
    else c.style.left = x + "px";
    c.style.top = y + "px";
    c.style.width = width + "px";
    c.style.height = height + "px";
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
  // Shows the modal dialog d, armed, its element in the page: the menus close, and the
  // other parts of the page learn of it.
  function showModal(d) {
    d.element.addEventListener(
      "keydown",
      () => {
        d.armed = true;
      },
      true,
    );
    modalDepth += 1;
    champ.closeMenus(false);
    champ.hooks.dialogShown(d.element);
    d.element.showModal();
  }

  function showDialog(handle, x, y) {
    const d = dialogs.get(handle);
    if (d.modal) {
      root().appendChild(d.element);
      d.element.addEventListener("cancel", (e) => {
        e.preventDefault();
        post({ kind: Kind.closeRequest, target: handle });
      });
      d.element.addEventListener("keydown", (e) => {
        if (e.key === "Enter" && !e.altKey && !e.ctrlKey) {
          e.preventDefault();
          const def = d.body.querySelector("button.default") || d.body.querySelector("button");
          const focusedButton =
            document.activeElement &&
            document.activeElement.tagName === "BUTTON" &&
            d.element.contains(document.activeElement)
              ? document.activeElement
              : null;
          const target = focusedButton || def;
          if (target)
            post({ kind: Kind.button, target: handle, control: Number(target.dataset.id || 0) });
        }
      });
      // The edit field is named by the dialog's static texts: the prompt.
      const input = d.body.querySelector("input");
      const statics = Array.from(d.body.querySelectorAll(".static"));
      if (input && statics.length) {
        statics.forEach((t, i) => {
          t.id = `dialog-${handle}-text-${i}`;
        });
        input.setAttribute("aria-labelledby", statics.map((t) => t.id).join(" "));
      }
      const alert = d.body.querySelector(".alert");
      if (input && alert) input.setAttribute("aria-describedby", alert.id);
      showModal(d);
      d.at = { x, y };
      champ.placeModal(d.element, x, y);
      const first = d.body.querySelector("input") || d.body.querySelector("button");
      if (first) {
        first.focus();
        if (first.select) first.select();
      }
    } else {
      champ.area().appendChild(d.element);
      d.element.style.left = x + "px";
      d.element.style.top = y + "px";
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
    champ.hooks.dialogClosed(d.element);
  }
  function setTitle(handle, title) {
    const d = dialogs.get(handle);
    const cap = d && d.element.querySelector(".caption");
    if (cap) cap.textContent = title;
  }
  function setControlText(handle, id, text, caret) {
    const d = dialogs.get(handle);
    const c = d && d.controls.get(id);
    if (!c) return;
    if (c.tagName === "INPUT") {
      c.value = text;
      c.posted = text;
      if (caret >= 0 && document.activeElement === c) c.setSelectionRange(caret, caret);
    } else if (
      c.firstChild &&
      c.firstChild.nodeType === Node.TEXT_NODE &&
      !c.firstChild.nextSibling
    ) {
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
    if (c && c.tagName === "INPUT") c.inputMode = mode;
  }
  function focusControl(handle, id) {
    const d = dialogs.get(handle);
    const c = d && d.controls.get(id);
    if (c) c.focus();
  }
  // A dialog's name for assistive technology. The time display, presented as one element,
  // is read through the page's own live region (classroom.js), so its controls are hidden;
  // each new value that the program gives it is an announcement, spaced as the program
  // spaces them.
  function setDialogAccessible(handle, name, asOne, value) {
    const d = dialogs.get(handle);
    if (!d) return;
    // Only an element with a role may carry a name: the modal dialogs.
    if (d.modal) d.element.setAttribute("aria-label", name);
    if (!asOne) return;
    d.body.setAttribute("aria-hidden", "true");
    if (value && value !== d.value) {
      d.value = value;
      champ.hooks.announced(d.element, value);
    }
  }

  Object.assign(champ, {
    createDialog,
    addControl,
    showDialog,
    showModal,
    fromThisDialog,
    destroyDialog,
    setTitle,
    setControlText,
    setInputMode,
    focusControl,
    setDialogAccessible,
    modalOpen,
    // The modal dialogs that are open, for the layout to keep them in place.
    openModals: () => Array.from(dialogs.values()).filter((d) => d.modal && d.element.open),
    // The program has ended: every dialog goes.
    destroyDialogs: () => {
      for (const h of Array.from(dialogs.keys())) destroyDialog(h);
    },
  });
})(Module.champ);
