// SPDX-License-Identifier: GPL-3.0-or-later
// What a user does with the browser edition's page, and what the user sees there.
"use strict";

const path = require("node:path");
const { buildDir } = require("./browser");

// The program's ids by name, from app/ids.h (the build writes ids.js).
const ids = require(path.join(buildDir, "ids.js"));
// The menu items by name: ITEM.start is ids.startItem.
const ITEM = Object.fromEntries(
  Object.entries(ids)
    .filter(([name]) => name.endsWith("Item"))
    .map(([name, id]) => [name.slice(0, -"Item".length), id]),
);
// The time display, as a selector.
const TIME_DISPLAY = `.modeless [data-id="${ids.timeDisplay}"]`;

const SPEED = "Speed horizontal, 320 km above earth";
const DURATION = "Duration in real time";

// Waits until fn is true in the page, testing it every 20 ms: no animation frames needed.
function until(page, fn, options, ...args) {
  return page.waitForFunction(fn, { polling: 20, timeout: 30000, ...options }, ...args);
}

// The window in which the drawing area is the desktop's 720 x 540 of an 800-pixel screen
// (720 wide, 8 px of margin on either side), so that runs compare with the desktop's.
const DESKTOP_WINDOW = { width: 736, height: 640 };

// Opens the page and waits until start-up is over: the menu bar is there and the time
// display shows 0.
async function open(browser, url, viewport = DESKTOP_WINDOW) {
  const page = await browser.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.errors = errors;
  await page.setViewport(viewport);
  await page.goto(url);
  await waitStarted(page);
  return page;
}

async function waitStarted(page) {
  await until(
    page,
    (display) => {
      const t = document.querySelector(display);
      return t && t.textContent.trim() === "0" && document.querySelector(".menubar");
    },
    { timeout: 15000 },
    TIME_DISPLAY,
  );
}

async function timeDisplay(page) {
  return page.$eval(TIME_DISPLAY, (e) => e.textContent.trim());
}

async function item(page, id) {
  return page.$eval(`.menuitem[data-id="${id}"]`, (e) => ({
    enabled: e.getAttribute("aria-disabled") !== "true",
    checked: e.getAttribute("aria-checked") === "true",
    text: e.textContent,
  }));
}

async function enabledItems(page) {
  return page.$$eval(".menuitem", (all) =>
    all
      .filter((e) => e.getAttribute("aria-disabled") !== "true")
      .map((e) => Number(e.dataset.id))
      .sort((a, b) => a - b),
  );
}

async function beeps(page) {
  return page.evaluate(() => Number(document.body.dataset.beeps || 0));
}

// F10 enters the menu bar, then the menu's and the item's underlined letters.
async function chooseByKeyboard(page, menuKey, itemKey) {
  await page.keyboard.press("F10");
  await page.keyboard.press(menuKey);
  await page.keyboard.press(itemKey);
}

// Starts a run from the keyboard: Simulate > Start, the launch speed and then the duration
// typed (null keeps the dialog's own, CANCEL leaves the dialog with Escape), each dialog
// answered once it is open: the second is the one after the first has gone, in any
// language.
const CANCEL = Symbol("cancel");
async function startRun(page, speed = null, duration = null) {
  await chooseByKeyboard(page, "s", "s");
  let previous = null;
  for (const answer of [speed, duration]) {
    await until(
      page,
      (before) => {
        const d = document.querySelector("dialog[open]");
        return d && d.dataset.handle !== before;
      },
      { timeout: 10000 },
      previous,
    );
    previous = await page.$eval("dialog[open]", (d) => d.dataset.handle);
    if (answer === CANCEL) {
      await page.keyboard.press("Escape");
      continue;
    }
    if (answer !== null) await typeAnswer(page, answer);
    await page.keyboard.press("Enter");
  }
}

async function chooseByMouse(page, menuTitle, id) {
  const titles = await page.$$(".menutitle");
  for (const t of titles) {
    if ((await t.evaluate((e) => e.textContent)) === menuTitle) {
      await t.click();
      await page.waitForSelector(`.menuitem[data-id="${id}"]`, { visible: true });
      await page.click(`.menuitem[data-id="${id}"]`);
      return;
    }
  }
  throw new Error(`no menu ${menuTitle}`);
}

// The open modal dialog: caption, texts of its static controls and the edit field's text.
// With a caption, waits for the dialog of that caption: the one before it may still be
// open while the program takes the key that closes it.
async function dialog(page, caption) {
  await until(
    page,
    (c) => {
      const d = document.querySelector("dialog[open]");
      return d && (!c || d.querySelector(".caption")?.textContent === c);
    },
    { timeout: 10000 },
    caption,
  );
  return page.$eval("dialog[open]", (d) => ({
    caption: (d.querySelector(".caption") || { textContent: "" }).textContent,
    texts: Array.from(d.querySelectorAll(".static, .msgtext")).map((s) => s.textContent),
    value: (d.querySelector("input") || { value: null }).value,
    buttons: Array.from(d.querySelectorAll("button")).map((b) => b.textContent),
    icons: d.querySelectorAll("canvas.icon").length,
    handle: d.dataset.handle,
  }));
}

async function noDialog(page) {
  await until(page, () => !document.querySelector("dialog[open]"), { timeout: 10000 });
}

// Replaces the edit field's text by typing, one key at a time, as a user does.
async function typeAnswer(page, text) {
  await page.waitForSelector("dialog[open] input");
  await page.focus("dialog[open] input");
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyA");
  await page.keyboard.up("Control");
  await page.keyboard.press("Backspace");
  await page.keyboard.type(text);
  return page.$eval("dialog[open] input", (e) => e.value);
}

async function clickButton(page, label) {
  const buttons = await page.$$("dialog[open] button");
  for (const b of buttons) {
    if ((await b.evaluate((e) => e.textContent)) === label) {
      await b.click();
      return;
    }
  }
  throw new Error(`no button ${label}`);
}

// A run has ended (or never started) when Start can be chosen again.
// Waits until the menu item is offered (not greyed).
async function waitEnabled(page, id, timeout = 30000) {
  await until(
    page,
    (item) => {
      const e = document.querySelector(`.menuitem[data-id="${item}"]`);
      return e && e.getAttribute("aria-disabled") === "false";
    },
    { timeout },
    id,
  );
}

// Waits until Start is offered: no run in progress.
async function waitIdle(page, timeout = 60000) {
  await waitEnabled(page, ITEM.start, timeout);
}

async function waitTimeAbove(page, seconds) {
  await until(
    page,
    (s, display) => {
      const t = document.querySelector(display);
      return t && Number(t.textContent) > s;
    },
    {},
    seconds,
    TIME_DISPLAY,
  );
}

// The canvas's pixels as RGBA bytes.
async function canvasPixels(page) {
  const r = await page.$eval("canvas.picture", (c) => {
    const data = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let s = "";
    for (let i = 0; i < data.length; i += 0x8000)
      s += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return { width: c.width, height: c.height, data: btoa(s) };
  });
  return { width: r.width, height: r.height, data: Buffer.from(r.data, "base64") };
}

// Decodes a PNG file in the page, into RGBA bytes. From bytes, not from a URL, which the
// page's Content Security Policy would refuse.
async function decodePng(page, file) {
  const png = require("fs").readFileSync(file).toString("base64");
  const r = await page.evaluate(async (b64) => {
    const bytes = Uint8Array.from(atob(b64), (ch) => ch.charCodeAt(0));
    const img = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const c = document.createElement("canvas");
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const data = g.getImageData(0, 0, c.width, c.height).data;
    let s = "";
    for (let i = 0; i < data.length; i += 0x8000)
      s += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return { width: c.width, height: c.height, data: btoa(s) };
  }, png);
  return { width: r.width, height: r.height, data: Buffer.from(r.data, "base64") };
}

// A new page in the browser that records every violation of the Content Security Policy,
// every error of the page and of its console, at the viewport, in front (a page in the
// background gets its timers throttled).
async function watchedPage(browser, viewport = DESKTOP_WINDOW) {
  const page = await browser.newPage();
  page.violations = [];
  page.errors = [];
  page.consoleErrors = [];
  page.on("pageerror", (e) => page.errors.push(e.message));
  // The browser's own request for /favicon.ico is not the page's.
  page.on("console", (m) => {
    if (m.type() === "error" && !/\/favicon\.ico$/.test(m.location().url || ""))
      page.consoleErrors.push(m.text());
  });
  await page.exposeFunction("reportViolation", (v) => page.violations.push(v));
  await page.evaluateOnNewDocument(() => {
    document.addEventListener("securitypolicyviolation", (e) =>
      window.reportViolation(`${e.violatedDirective} ${e.blockedURI}`),
    );
  });
  await page.setViewport(viewport);
  await page.bringToFront();
  return page;
}

module.exports = {
  watchedPage,
  waitEnabled,
  ids,
  ITEM,
  TIME_DISPLAY,
  SPEED,
  CANCEL,
  startRun,
  DESKTOP_WINDOW,
  DURATION,
  until,
  open,
  waitStarted,
  timeDisplay,
  item,
  enabledItems,
  beeps,
  chooseByKeyboard,
  chooseByMouse,
  dialog,
  noDialog,
  typeAnswer,
  clickButton,
  waitIdle,
  waitTimeAbove,
  canvasPixels,
  decodePng,
};
