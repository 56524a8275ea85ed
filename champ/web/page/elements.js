// SPDX-License-Identifier: GPL-3.0-or-later
// What every part of the page builds with: the program's element, new elements, texts with
// "&" mnemonics, and the dialog font's base units.
(function (champ) {
  "use strict";
  if (!champ.hasDom) return;

  const root = () => document.getElementById("orbline");
  const fontCss = "13px sans-serif";

  function el(tag, cls, parent) {
    const e = document.createElement(tag);
    if (cls) e.className = cls;
    if (parent) parent.appendChild(e);
    return e;
  }

  // A text with "&" mnemonics as DOM nodes; returns the mnemonic letter (lower case).
  function mnemonicText(target, text) {
    let key = "";
    for (let i = 0; i < text.length; ++i) {
      if (text[i] === "&" && i + 1 < text.length) {
        ++i;
        if (text[i] === "&") {
          target.append("&");
          continue;
        }
        const u = el("u", null, target);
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
    const c = document.createElement("canvas").getContext("2d");
    c.font = fontCss;
    const sample = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const m = c.measureText(sample);
    const height = Math.round((m.fontBoundingBoxAscent || 11) + (m.fontBoundingBoxDescent || 3));
    units = { x: Math.round(m.width / sample.length), y: height };
    return units;
  }

  Object.assign(champ, { root, el, mnemonicText, baseUnits });
})(Module.champ);
