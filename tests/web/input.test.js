// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric input dialogs as pupils meet them in the browser: every way a text reaches
// the speed field (keys, a phone's keyboard, a paste) on a browser that writes a decimal
// comma, the line under the field that says what a refused text should be, and the
// keyboards and font sizes that phones get.
"use strict";

const { test } = require("node:test");
const assert = require("node:assert/strict");
const { useBrowser } = require("./browser");
const u = require("./user");

// The longest text the field takes (CPInputBase::maxTextLength).
const FIELD_LENGTH = 100000;
const NUMBER = "Type a number, such as 9.5";

const session = useBrowser({}, async () => {
  await session.browser
    .defaultBrowserContext()
    .overridePermissions(session.site.url, [
      "clipboard-read",
      "clipboard-write",
      "clipboard-sanitized-write",
    ]);
});

// The page in English on a browser whose languages are these.
async function openWith(languages, query = "", viewport) {
  const page = await session.browser.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.errors = errors;
  await page.evaluateOnNewDocument((list) => {
    Object.defineProperty(navigator, "languages", { get: () => list });
    Object.defineProperty(navigator, "language", { get: () => list[0] });
  }, languages);
  await page.setViewport(viewport || { width: 800, height: 640 });
  await page.goto(session.site.url + query);
  await u.waitStarted(page);
  return page;
}

// The open dialog's field and the line under it.
function field(page) {
  return page.$eval("dialog[open]", (d) => {
    const input = d.querySelector("input");
    const line = d.querySelector(".alert");
    return {
      value: input.value,
      line: line.textContent,
      role: line.getAttribute("role"),
      describedBy: input.getAttribute("aria-describedby") === line.id,
      inputMode: input.inputMode,
      type: input.type,
      fontSize: parseFloat(getComputedStyle(input).fontSize),
    };
  });
}

// The program has taken every event that the page has posted.
async function settled(page) {
  await u.until(page, () => Module.champ.waiting());
}

async function paste(page, text) {
  await page.evaluate((t) => navigator.clipboard.writeText(t), text);
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyV", { commands: ["Paste"] });
  await page.keyboard.up("Control");
}

async function insertText(page, text) {
  const cdp = await page.target().createCDPSession();
  await cdp.send("Input.insertText", { text });
  await cdp.detach();
}

// An input method composes the text, then commits it.
async function compose(page, text) {
  const cdp = await page.target().createCDPSession();
  for (let n = 1; n <= text.length; ++n)
    await cdp.send("Input.imeSetComposition", {
      text: text.slice(0, n),
      selectionStart: n,
      selectionEnd: n,
    });
  await cdp.send("Input.insertText", { text });
  await cdp.detach();
}

// Rows: what reaches the speed field after a typed 7, what the field then shows, whether
// the change is refused (a beep and the line), and the launch speed that OK then runs.
const zeros = "0".repeat(40000);
const paths = [
  {
    name: "the comma key",
    act: (p) => p.keyboard.type(",9"),
    shown: "7.9",
    refused: false,
    runs: "7.9",
  },
  {
    name: "a phone's keyboard (Input.insertText, no key events)",
    act: (p) => insertText(p, ",9"),
    shown: "7.9",
    refused: false,
    runs: "7.9",
  },
  {
    name: "beforeinput and input of an editing command",
    act: (p) => p.evaluate(() => document.execCommand("insertText", false, ",9")),
    shown: "7.9",
    refused: false,
    runs: "7.9",
  },
  { name: "a paste", act: (p) => paste(p, ",9"), shown: "7.9", refused: false, runs: "7.9" },
  {
    name: "an input method's composition, committed",
    act: (p) => compose(p, ",9"),
    shown: "7.9",
    refused: false,
    runs: "7.9",
  },
  {
    name: "an input method's refused text",
    act: (p) => compose(p, "x"),
    shown: "7",
    refused: true,
    runs: "7",
  },
  {
    name: "a hidden NUL pasted",
    act: (p) => paste(p, "\u0000.5"),
    shown: "7",
    refused: true,
    runs: "7",
  },
  {
    name: "a NUL from an editing command",
    act: (p) => p.evaluate(() => document.execCommand("insertText", false, "\u0000.5")),
    shown: "7",
    refused: true,
    runs: "7",
  },
  {
    name: "a control character pasted",
    act: (p) => paste(p, "\u001b5"),
    shown: "7",
    refused: true,
    runs: "7",
  },
  {
    name: "40 000 zeros before 9,5 pasted over the text",
    act: async (p) => {
      await p.keyboard.press("Backspace");
      await paste(p, zeros + "9,5");
    },
    shown: zeros + "9.5",
    refused: false,
    runs: "9.5",
  },
  {
    name: "a paste longer than the field takes",
    act: (p) => paste(p, "0".repeat(FIELD_LENGTH)),
    shown: "7",
    refused: true,
    runs: "7",
  },
];

for (const row of paths) {
  test(`The speed field on a German browser, English texts: ${row.name}`, async () => {
    const page = await openWith(["de-DE", "de"], "?lang=en");
    await u.chooseByKeyboard(page, "s", "s");
    await u.dialog(page, u.SPEED);
    assert.equal(await u.typeAnswer(page, "7"), "7");
    await settled(page);
    const beeps = await u.beeps(page);
    await row.act(page);
    await settled(page);
    const f = await field(page);
    assert.equal(f.value.length, row.shown.length);
    assert.equal(f.value, row.shown);
    assert.equal(await u.beeps(page), beeps + (row.refused ? 1 : 0));
    assert.equal(f.line, row.refused ? NUMBER : "");
    await page.keyboard.press("Enter");
    await u.dialog(page, u.DURATION);
    await page.keyboard.press("Enter");
    await u.noDialog(page);
    await u.until(page, () =>
      document.getElementById("picture-description")?.textContent.includes("ended"),
    );
    const description = await page.$eval("#picture-description", (e) => e.textContent);
    assert.match(description, new RegExp(`launched at ${row.runs.replace(".", "\\.")} km/s`));
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

test("A refusal shows a line that screen readers announce, until the next change passes", async () => {
  const page = await openWith(["en-US"], "?lang=de");
  await u.chooseByKeyboard(page, "s", "s");
  await u.dialog(page);
  let f = await field(page);
  assert.deepEqual([f.line, f.role, f.describedBy], ["", "alert", true]);
  await page.keyboard.press("End");
  await page.keyboard.type("x");
  await settled(page);
  f = await field(page);
  assert.deepEqual([f.value, f.line], ["9,5", "Geben Sie eine Zahl ein, z. B. 9,5"]);
  // The text put back is no change that passed: the line stays until one does.
  await page.keyboard.press("Backspace");
  await settled(page);
  assert.deepEqual(await field(page).then((g) => [g.value, g.line]), ["9,", ""]);
  // OK on a text that is no number yet.
  await u.typeAnswer(page, "-");
  await page.keyboard.press("Enter");
  await settled(page);
  f = await field(page);
  assert.deepEqual([f.value, f.line], ["-", "Geben Sie eine Zahl ein, z. B. 9,5"]);
  await page.keyboard.type("9,5");
  await settled(page);
  assert.deepEqual(await field(page).then((g) => [g.value, g.line]), ["-9,5", ""]);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("Motion comes back saying what it takes; its field takes a sign", async () => {
  const page = await openWith(["en-US"]);
  await u.chooseByKeyboard(page, "o", "m");
  const first = await u.dialog(page, "Select delayed motion");
  assert.equal((await field(page)).line, "");
  assert.equal(await u.typeAnswer(page, "-5"), "-5");
  await page.keyboard.press("Enter");
  await u.until(
    page,
    (h) => document.querySelector("dialog[open]")?.dataset.handle !== h,
    {},
    first.handle,
  );
  let f = await field(page);
  assert.deepEqual([f.value, f.line], ["-5", "Type a whole number from 1 to 100"]);
  await page.keyboard.type(".");
  await settled(page);
  f = await field(page);
  assert.deepEqual([f.value, f.line], ["-5", "Type a whole number"]);
  await u.typeAnswer(page, "50");
  await settled(page);
  assert.equal((await field(page)).line, "");
  await page.keyboard.press("Enter");
  await u.noDialog(page);
  await page.close();
});

// An item of the Simulate menu, whatever the language, by the mouse.
async function chooseItem(page, id) {
  await (await page.$$(".menutitle"))[1].click();
  await page.waitForSelector(`.menuitem[data-id="${id}"]`, { visible: true });
  await page.click(`.menuitem[data-id="${id}"]`);
}

// Stops the run if it still runs and resets it, so that Start can be chosen again. A run
// that ends by itself before Stop reaches it has nothing to reset; its greyed Stop leaves
// the menu open, and a click on the picture closes it.
async function endRun(page) {
  const enabled = (id) =>
    page.$eval(`.menuitem[data-id="${id}"]`, (e) => e.getAttribute("aria-disabled") === "false");
  if (await enabled(u.ITEM.stop)) {
    await chooseItem(page, u.ITEM.stop);
    await u.until(
      page,
      (...ids) =>
        ids.some(
          (id) =>
            document.querySelector(`.menuitem[data-id="${id}"]`).getAttribute("aria-disabled") ===
            "false",
        ),
      {},
      u.ITEM.reset,
      u.ITEM.start,
    );
    if (await enabled(u.ITEM.reset)) await chooseItem(page, u.ITEM.reset);
    else if (await page.$(".menulist:not([hidden])")) await page.click("canvas.picture");
  }
  await u.waitIdle(page);
}

// Key events that carry the character as an Arabic or Persian keyboard layout gives it.
async function keyEvents(page, text) {
  const cdp = await page.target().createCDPSession();
  for (const ch of text) {
    await cdp.send("Input.dispatchKeyEvent", {
      type: "keyDown",
      key: ch,
      text: ch,
      unmodifiedText: ch,
    });
    await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: ch });
  }
  await cdp.detach();
}

// The Arabic-Indic and Persian digits and the Arabic decimal separator, in every language
// of the page, reach the speed field from key events, a phone's keyboard and a paste.
// Rows: the page's language, what the field holds first (typed by keys), what is added,
// what the field then shows, whether the change is refused, the launch speed that OK
// then runs, as the English description or the German one writes it, and the name that
// Save picture as suggests.
const digitPaths = [
  ["key events", keyEvents],
  ["a phone's keyboard", insertText],
  ["a paste", paste],
];
const digits = [
  {
    name: "Arabic-Indic digits",
    lang: "en",
    prefix: "",
    added: "\u0669\u066b\u0665",
    shown: "\u0669\u066b\u0665",
    refused: false,
    runs: "launched at 9.5 km/s",
    file: "orbit-9.5kms-16000s.png",
  },
  {
    name: "Persian digits",
    lang: "en",
    prefix: "",
    added: "\u06f9\u066b\u06f5",
    shown: "\u06f9\u066b\u06f5",
    refused: false,
    runs: "launched at 9.5 km/s",
    file: "orbit-9.5kms-16000s.png",
  },
  {
    name: "Latin digits with the Arabic separator",
    lang: "en",
    prefix: "",
    added: "9\u066b5",
    shown: "9\u066b5",
    refused: false,
    runs: "launched at 9.5 km/s",
    file: "orbit-9.5kms-16000s.png",
  },
  {
    name: "the Arabic thousands separator, refused",
    lang: "en",
    prefix: "\u0669",
    added: "\u066c",
    shown: "\u0669",
    refused: true,
    runs: "launched at 9 km/s",
    file: "orbit-9kms-16000s.png",
  },
  {
    name: "a second Arabic decimal separator, refused",
    lang: "en",
    prefix: "\u0668\u066b",
    added: "\u066b",
    shown: "\u0668\u066b",
    refused: true,
    runs: "launched at 8 km/s",
    file: "orbit-8.kms-16000s.png",
  },
  {
    name: "Persian digits in German",
    lang: "de",
    prefix: "",
    added: "\u06f7\u066b\u06f9",
    shown: "\u06f7\u066b\u06f9",
    refused: false,
    runs: "gestartet mit 7,9 km/s",
    file: "orbit-7.9kms-16000s.png",
  },
  {
    name: "Arabic-Indic digits with the German comma",
    lang: "de",
    prefix: "",
    added: "\u0667,\u0669",
    shown: "\u0667,\u0669",
    refused: false,
    runs: "gestartet mit 7,9 km/s",
    file: "orbit-7.9kms-16000s.png",
  },
];

for (const row of digits) {
  test(`The speed field: ${row.name} (${row.lang})`, async () => {
    const page = await openWith(["en-US"], `?lang=${row.lang}`);
    for (const [how, add] of digitPaths) {
      await u.chooseByKeyboard(page, "s", "s");
      await u.dialog(page);
      await u.typeAnswer(page, "");
      await keyEvents(page, row.prefix);
      await settled(page);
      const beeps = await u.beeps(page);
      await add(page, row.added);
      await settled(page);
      const f = await field(page);
      assert.equal(f.value, row.shown, how);
      assert.equal(await u.beeps(page), beeps + (row.refused ? 1 : 0), how);
      await page.keyboard.press("Enter");
      // The duration dialog, then the run, which is stopped once its description is there.
      await u.until(page, () => document.querySelector("dialog[open] input")?.value === "16000");
      await page.keyboard.press("Enter");
      await u.noDialog(page);
      // The run has begun once its first step has taken the time display on from the 0 of
      // the reset before it. Until the launch, a moment after the dialog has gone, the
      // description is still that of the run reset, launched at the same speed, and Start
      // is still offered: endRun would find no run to stop, and the next Start, typed
      // once the launch has greyed it, would open no dialog.
      await u.until(
        page,
        (display) => document.querySelector(display).textContent.trim() !== "0",
        {},
        u.TIME_DISPLAY,
      );
      await u.until(
        page,
        (r) => document.getElementById("picture-description")?.textContent.includes(r),
        {},
        row.runs,
      );
      // The picture's name, the same whatever the keyboard and the language.
      assert.equal(await page.evaluate(() => Module.champ.pictureFileName()), row.file, how);
      await endRun(page);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

test("Motion takes Arabic-Indic digits and comes back for a number out of its range", async () => {
  // An Arabic browser, the texts in English: the digits come from the pupil's keyboard.
  const page = await openWith(["ar-EG"], "?lang=en");
  for (const [how, add] of digitPaths) {
    await u.chooseByKeyboard(page, "o", "m");
    const first = await u.dialog(page, "Select delayed motion");
    await u.typeAnswer(page, "");
    await add(page, "\u0663\u0662\u0660");
    await settled(page);
    assert.equal((await field(page)).value, "\u0663\u0662\u0660", how);
    await page.keyboard.press("Enter");
    await u.until(
      page,
      (h) => document.querySelector("dialog[open]")?.dataset.handle !== h,
      {},
      first.handle,
    );
    assert.deepEqual(
      await field(page).then((f) => [f.value, f.line]),
      ["320", "Type a whole number from 1 to 100"],
      how,
    );
    await u.typeAnswer(page, "");
    await add(page, "\u0661\u0660\u0660");
    await settled(page);
    await page.keyboard.press("Enter");
    await u.noDialog(page);
    // The next Motion shows the number stored.
    await u.chooseByKeyboard(page, "o", "m");
    await u.dialog(page, "Select delayed motion");
    assert.equal((await field(page)).value, "100", how);
    await page.keyboard.press("Escape");
    await u.noDialog(page);
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

// A phone: touch, a narrow screen, three device pixels per CSS pixel.
const phone = { width: 412, height: 880, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

test("On a phone the fields ask for a number keyboard, in a font that does not zoom the page", async () => {
  const page = await openWith(["de-DE"], "", phone);
  await u.chooseByMouse(page, "Optionen", u.ITEM.motion);
  await u.dialog(page);
  let f = await field(page);
  assert.deepEqual([f.type, f.inputMode], ["text", "numeric"]);
  assert.ok(f.fontSize >= 16, `${f.fontSize} px`);
  assert.equal(await u.typeAnswer(page, "-"), "-", "the sign can be typed");
  await page.keyboard.press("Escape");
  await u.noDialog(page);
  await u.chooseByMouse(page, "Simulation", u.ITEM.start);
  await u.dialog(page);
  f = await field(page);
  assert.deepEqual([f.type, f.inputMode], ["text", "decimal"]);
  assert.ok(f.fontSize >= 16, `${f.fontSize} px`);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("On a desktop browser the fields keep the dialog font", async () => {
  const page = await openWith(["en-US"]);
  await u.chooseByKeyboard(page, "s", "s");
  await u.dialog(page);
  const f = await field(page);
  assert.deepEqual([f.inputMode, f.fontSize], ["decimal", 13]);
  await page.close();
});
