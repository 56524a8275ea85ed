// SPDX-License-Identifier: GPL-3.0-or-later
// The page in a language written from right to left: the document's direction, the menu
// bar from the right, a dialog's controls placed from its right edge with mirrored
// alignment, Left and Right in the menu bar as the eye sees them, and a drawing area that
// is the same picture as in English, pixel for pixel.
"use strict";

const { test } = require("node:test");
const assert = require("node:assert/strict");
const { useBrowser } = require("./browser");
const u = require("./user");

const session = useBrowser();

// What a user sees of the page's layout: the direction, the menu titles' boxes, and for
// the Start dialog each control's distance from the body's left and right edges.
async function layoutIn(language) {
  const page = await u.open(session.browser, `${session.site.url}?lang=${language}`);
  const facts = await page.evaluate(() => {
    const box = (e) => e.getBoundingClientRect();
    const bar = box(document.querySelector(".menubar"));
    return {
      dir: document.documentElement.getAttribute("dir"),
      bar: { left: bar.left, right: bar.right },
      titles: Array.from(document.querySelectorAll(".menutitle")).map((t) => ({
        left: box(t).left,
        right: box(t).right,
      })),
      canvasDirection: getComputedStyle(document.querySelector("canvas.picture")).direction,
    };
  });
  facts.pixels = await u.canvasPixels(page);
  const titles = await page.$$eval(".menutitle", (all) => all.map((t) => t.textContent));
  await u.chooseByMouse(page, titles[1], u.ITEM.start);
  await u.dialog(page);
  // Where the dialog stands in the window: over the picture, as wide as in English.
  facts.dialog = await page.$eval("dialog[open]", (d) => {
    const r = d.getBoundingClientRect();
    return {
      left: Math.round(r.left),
      right: Math.round(r.right),
      inside: r.left >= 0 && r.right <= innerWidth,
    };
  });
  facts.controls = await page.$eval("dialog[open] .body", (body) => {
    const b = body.getBoundingClientRect();
    return Array.from(body.children).map((c) => {
      const r = c.getBoundingClientRect();
      return {
        id: c.dataset.id || c.className,
        fromLeft: Math.round(r.left - b.left),
        fromRight: Math.round(b.right - r.right),
        width: Math.round(r.width),
        align: getComputedStyle(c).textAlign,
      };
    });
  });
  assert.deepEqual(page.errors, [], language);
  return { page, facts };
}

let english;
test("English: the page reads from left to right", async () => {
  const { page, facts } = await layoutIn("en");
  english = facts;
  assert.equal(facts.dir, null);
  assert.ok(Math.abs(facts.titles[0].left - facts.bar.left) < 4, JSON.stringify(facts));
  await page.close();
});

for (const language of ["ar", "he"]) {
  test(`${language}: dir="rtl", the menu bar from the right, the Start dialog mirrored, the canvas not`, async () => {
    assert.ok(english, "the English layout comes first");
    const { page, facts } = await layoutIn(language);
    assert.equal(facts.dir, "rtl");
    // The first menu at the bar's right end, each next one to the left of it.
    assert.ok(Math.abs(facts.bar.right - facts.titles[0].right) < 4, JSON.stringify(facts.titles));
    for (let i = 1; i < facts.titles.length; ++i)
      assert.ok(
        facts.titles[i].right <= facts.titles[i - 1].left + 1,
        JSON.stringify(facts.titles),
      );
    // The dialog where the English one is, whole in the window.
    assert.ok(facts.dialog.inside, JSON.stringify(facts.dialog));
    assert.ok(
      Math.abs(facts.dialog.left - english.dialog.left) <= 1,
      JSON.stringify([facts.dialog, english.dialog]),
    );
    // Every control as far from the right edge as the English one is from the left, as
    // wide, and a static text's alignment mirrored.
    assert.equal(facts.controls.length, english.controls.length);
    const mirror = { left: "right", right: "left", center: "center" };
    for (const [i, c] of facts.controls.entries()) {
      const en = english.controls[i];
      assert.equal(c.id, en.id);
      assert.ok(
        Math.abs(c.fromRight - en.fromLeft) <= 1,
        `${language} ${c.id}: ${c.fromRight} vs ${en.fromLeft}`,
      );
      assert.equal(c.width, en.width, c.id);
      if (c.id === "static") assert.equal(c.align, mirror[en.align], c.id);
    }
    // The drawing area keeps the plot's left to right: the same pixels as in English.
    assert.equal(facts.canvasDirection, "ltr");
    assert.equal(facts.pixels.width, english.pixels.width);
    assert.ok(
      facts.pixels.data.equals(english.pixels.data),
      `${language}: the canvas differs from the English one`,
    );
    await page.close();
  });
}

// Rows: the language, the key pressed after F10 on the first menu, and the menu that then
// has the focus: in a mirrored bar the next menu is to the left.
const keys = [
  { language: "en", key: "ArrowRight", focused: 1 },
  { language: "en", key: "ArrowLeft", focused: 2 },
  { language: "ar", key: "ArrowLeft", focused: 1 },
  { language: "ar", key: "ArrowRight", focused: 2 },
];
for (const row of keys) {
  test(`${row.language}: F10, ${row.key} focuses menu ${row.focused}`, async () => {
    const page = await u.open(session.browser, `${session.site.url}?lang=${row.language}`);
    await page.keyboard.press("F10");
    await page.keyboard.press(row.key);
    const focused = await page.evaluate(() =>
      Array.from(document.querySelectorAll(".menutitle")).indexOf(document.activeElement),
    );
    assert.equal(focused, row.focused);
    await page.close();
  });
}
