// SPDX-License-Identifier: GPL-3.0-or-later
// Text in the display font, measured for the program and drawn into champ's bitmap.
(function (champ) {
  "use strict";
  if (!champ.hasDom) return;

  // Text in the display font, black on an opaque white box, drawn into champ's bitmap
  // (0xAARRGGBB words) with hard edges like the lines.
  let textContext = null;
  const textBoxes = []; // where texts were drawn, for comparisons of the picture without text
  function textFont(scale) {
    if (!textContext) {
      const c = document.createElement("canvas");
      textContext = c.getContext("2d", { willReadFrequently: true });
    }
    textContext.font = `${Math.round(13 * (scale || 1))}px sans-serif`;
    return textContext;
  }
  function measureText(text, scale) {
    const m = textFont(scale).measureText(text);
    return {
      advance: Math.round(m.width),
      ascent: Math.ceil(m.fontBoundingBoxAscent || 11),
      descent: Math.ceil(m.fontBoundingBoxDescent || 3),
    };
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
    tc.fillStyle = "#fff";
    tc.fillRect(0, 0, advance, h);
    tc.fillStyle = "#000";
    tc.textBaseline = "alphabetic";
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

  Object.assign(champ, { measureText, drawText, textBoxes });
})(Module.champ);
