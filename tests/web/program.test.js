// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition as a user works it, in headless Chromium: the menu by keyboard and
// by mouse, the dialogs, runs to their end, the run commands, the options, the about box,
// Exit, the single file, and the picture compared with the desktop's.
"use strict";

const { test } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { buildDir, useBrowser } = require("./browser");
const u = require("./user");

const build = buildDir;
const trace = process.env.ORBLINE_TRACE; // the desktop's orbline-trace

const session = useBrowser();

const { ITEM } = u;
// The project's version, where the build takes it from.
const version = fs
  .readFileSync(path.join(__dirname, "../../CMakeLists.txt"), "utf8")
  .match(/project\(orbline VERSION ([0-9.]+)/)[1];
const byId = (names) => names.map((n) => ITEM[n]).sort((a, b) => a - b);
const idleItems = byId([
  "exit",
  "clearScreen",
  "ticks",
  "motion",
  "start",
  "about",
  "large",
  "rev",
]);
const runningItems = byId(["exit", "stop", "about"]);
const stoppedItems = byId(["exit", "resume", "reset", "about"]);

// Pixels that differ between the browser's canvas and the desktop's picture, outside the
// boxes where either drew text (the fonts differ).
function differingPixels(web, desktop, textBoxes) {
  assert.equal(web.width, desktop.width);
  assert.equal(web.height, desktop.height);
  const masked = (x, y) =>
    textBoxes.some(
      (b) => x >= b.x - 4 && x < b.x + 2 * b.width + 8 && y >= b.y - 6 && y < b.y + b.height + 6,
    );
  const diffs = [];
  for (let y = 0; y < web.height; ++y) {
    for (let x = 0; x < web.width; ++x) {
      const i = 4 * (y * web.width + x);
      if (web.data.readUInt32BE(i) !== desktop.data.readUInt32BE(i) && !masked(x, y))
        diffs.push([x, y]);
    }
  }
  return diffs;
}

async function desktopPicture(page, args) {
  assert.ok(trace, "ORBLINE_TRACE names the desktop orbline-trace");
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "orbline-web-")), "desktop.png");
  const r = require("node:child_process").spawnSync(trace, [...args, "--picture", file], {
    stdio: ["ignore", "ignore", "pipe"],
    encoding: "utf8",
  });
  assert.equal(r.status, 0, r.stderr);
  const picture = await u.decodePng(page, file);
  // "end: REASON after N calls, time display T"
  picture.timeDisplay = /time display (\S*)\s*$/.exec(r.stderr)[1];
  return picture;
}

test("Start from the keyboard runs the default orbit to its end, drawn as on the desktop", async () => {
  const page = await u.open(session.browser, session.site.url);
  assert.deepEqual(await u.enabledItems(page), idleItems);
  await u.chooseByKeyboard(page, "s", "s");
  let d = await u.dialog(page);
  assert.equal(d.caption, "Speed horizontal, 320 km above earth");
  assert.deepEqual(d.texts, ["\nInitial speed in km/s"]);
  assert.equal(d.value, "9.5");
  assert.deepEqual(d.buttons, ["OK", "Cancel"]);
  await page.keyboard.press("Enter");
  d = await u.dialog(page, u.DURATION);
  assert.deepEqual(d.texts, ["\nTotal time in s"]);
  assert.equal(d.value, "16000");
  await page.keyboard.press("Enter");
  await u.noDialog(page);
  await u.waitTimeAbove(page, 0);
  assert.deepEqual(await u.enabledItems(page), runningItems);
  await u.waitIdle(page);
  assert.deepEqual(await u.enabledItems(page), idleItems);

  const web = await u.canvasPixels(page);
  assert.equal(web.width, 720, "a 736-pixel-wide browser window gives the 720 x 540 area");
  const desktop = await desktopPicture(page, ["--speed", "9.5", "--duration", "16000"]);
  assert.equal(await u.timeDisplay(page), desktop.timeDisplay);
  assert.equal(desktop.timeDisplay, "16020");
  const boxes = await page.evaluate(() => Module.champ.textBoxes);
  assert.equal(boxes.length, 5, "the five labels are the only texts");
  assert.deepEqual(differingPixels(web, desktop, boxes).slice(0, 10), []);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Rows: what is typed into the speed and duration dialogs, what the fields then hold,
// how many of the keys are refused, and the picture's orbit options.
const typedRuns = [
  {
    name: "refused letters and a second point",
    speed: "7.x9.5",
    shows: "7.95",
    duration: "1e3e",
    lasts: "1e3",
    refused: 3,
    args: ["--speed", "7.95", "--duration", "1000"],
  },
  {
    name: "a clockwise launch",
    speed: "-8-",
    shows: "-8",
    duration: "3000",
    lasts: "3000",
    refused: 1,
    args: ["--speed", "-8", "--duration", "3000"],
  },
  {
    name: "a fall onto the Earth",
    speed: "3",
    shows: "3",
    duration: "9000",
    lasts: "9000",
    refused: 0,
    args: ["--speed", "3", "--duration", "9000"],
  },
];

for (const row of typedRuns) {
  test(`Start from the mouse with typed answers: ${row.name}`, async () => {
    const page = await u.open(session.browser, session.site.url);
    await u.chooseByMouse(page, "Simulate", ITEM.start);
    await u.dialog(page);
    const before = await u.beeps(page);
    assert.equal(await u.typeAnswer(page, row.speed), row.shows);
    await u.clickButton(page, "OK");
    await u.dialog(page, u.DURATION);
    assert.equal(await u.typeAnswer(page, row.duration), row.lasts);
    assert.equal((await u.beeps(page)) - before, row.refused, "one beep per refused key");
    await u.clickButton(page, "OK");
    await u.waitTimeAbove(page, 0);
    await u.waitIdle(page);
    const web = await u.canvasPixels(page);
    const desktop = await desktopPicture(page, row.args);
    assert.equal(await u.timeDisplay(page), desktop.timeDisplay);
    const boxes = await page.evaluate(() => Module.champ.textBoxes);
    assert.deepEqual(differingPixels(web, desktop, boxes).slice(0, 10), []);
    await page.close();
  });
}

test("OK with an incomplete number beeps and keeps the dialog; Cancel and Escape give the defaults", async () => {
  const page = await u.open(session.browser, session.site.url);
  await u.chooseByKeyboard(page, "s", "s");
  await u.dialog(page);
  assert.equal(await u.typeAnswer(page, "-"), "-");
  const before = await u.beeps(page);
  await page.keyboard.press("Enter");
  await u.until(page, (b) => Number(document.body.dataset.beeps) === b + 1, {}, before);
  assert.equal((await u.dialog(page)).caption, "Speed horizontal, 320 km above earth");
  await u.clickButton(page, "Cancel");
  await u.dialog(page, u.DURATION);
  await page.keyboard.press("Escape");
  await u.noDialog(page);
  await u.waitTimeAbove(page, 0);
  await u.waitIdle(page);
  assert.equal(await u.timeDisplay(page), "16020", "the run of 9.5 km/s for 16000 s");
  await page.close();
});

test("Stop, Resume, Reset and Clear Screen", async () => {
  const page = await u.open(session.browser, session.site.url);
  const startup = await u.canvasPixels(page);
  await u.startRun(page);
  await u.waitTimeAbove(page, 2000);
  await u.chooseByMouse(page, "Simulate", ITEM.stop);
  await u.waitEnabled(page, ITEM.resume);
  assert.deepEqual(await u.enabledItems(page), stoppedItems);
  const stoppedAt = await u.timeDisplay(page);
  await new Promise((r) => setTimeout(r, 300));
  assert.equal(await u.timeDisplay(page), stoppedAt, "no step runs while stopped");
  await u.chooseByKeyboard(page, "s", "r");
  await u.waitTimeAbove(page, Number(stoppedAt));
  await u.chooseByKeyboard(page, "s", "p");
  await u.waitEnabled(page, ITEM.reset);
  const drawn = await u.canvasPixels(page);
  assert.notDeepEqual(drawn.data, startup.data, "the orbit is on the screen");
  await u.chooseByKeyboard(page, "s", "t");
  await u.until(
    page,
    (display) => document.querySelector(display).textContent.trim() === "0",
    {},
    u.TIME_DISPLAY,
  );
  assert.deepEqual(await u.enabledItems(page), idleItems);
  assert.deepEqual((await u.canvasPixels(page)).data, drawn.data, "Reset leaves the orbit");
  await u.chooseByKeyboard(page, "f", "c");
  // Clear Screen draws the scene in several operations, each shown when it is done: wait
  // (5 s at most) until the whole picture is the scene again.
  let shown = await u.canvasPixels(page);
  for (let tries = 0; tries < 100 && !shown.data.equals(startup.data); ++tries) {
    await new Promise((r) => setTimeout(r, 50));
    shown = await u.canvasPixels(page);
  }
  assert.deepEqual(shown.data, startup.data, "Clear Screen redraws the scene");
  await page.close();
});

test("Ticks then Large scale shows the option error box; the options keep their marks", async () => {
  const page = await u.open(session.browser, session.site.url);
  await u.chooseByMouse(page, "Options", ITEM.ticks);
  await u.until(
    page,
    (id) =>
      document.querySelector(`.menuitem[data-id="${id}"]`).getAttribute("aria-checked") === "true",
    {},
    ITEM.ticks,
  );
  const before = await u.beeps(page);
  await u.chooseByKeyboard(page, "o", "l");
  const d = await u.dialog(page);
  assert.equal(d.caption, "Option error");
  assert.deepEqual(d.texts, ["No ticks allowed for large scale"]);
  assert.deepEqual(d.buttons, ["OK"]);
  assert.equal((await u.beeps(page)) - before, 1);
  await page.keyboard.press("Enter");
  await u.noDialog(page);
  assert.deepEqual(await u.item(page, ITEM.large), {
    enabled: true,
    checked: false,
    text: "Large scale",
  });
  assert.equal((await u.item(page, ITEM.ticks)).checked, true);
  // Without ticks the large scale is taken and greys Ticks.
  await u.chooseByMouse(page, "Options", ITEM.ticks);
  await u.chooseByMouse(page, "Options", ITEM.large);
  await u.until(
    page,
    (id) =>
      document.querySelector(`.menuitem[data-id="${id}"]`).getAttribute("aria-checked") === "true",
    {},
    ITEM.large,
  );
  assert.equal((await u.item(page, ITEM.ticks)).enabled, false);
  await page.close();
});

test("Motion asks again until the speed is in 1..100", async () => {
  const page = await u.open(session.browser, session.site.url);
  await u.chooseByKeyboard(page, "o", "m");
  let d = await u.dialog(page);
  assert.equal(d.caption, "Select delayed motion");
  assert.equal(d.value, "100");
  assert.equal(await u.typeAnswer(page, "0"), "0");
  await page.keyboard.press("Enter");
  // The number is accepted, but out of range: a new dialog shows it.
  await u.until(
    page,
    (first) => {
      const open = document.querySelector("dialog[open]");
      return open && open.dataset.handle !== first && open.querySelector("input")?.value === "0";
    },
    {},
    d.handle,
  );
  d = await u.dialog(page);
  assert.equal(d.caption, "Select delayed motion");
  assert.equal(await u.typeAnswer(page, "50.5"), "505");
  await u.typeAnswer(page, "50");
  await page.keyboard.press("Enter");
  await u.noDialog(page);
  await page.close();
});

test("About shows the box with its logo and the version, also during a run, which waits for it", async () => {
  const page = await u.open(session.browser, session.site.url);
  await u.chooseByMouse(page, "File", ITEM.about);
  let d = await u.dialog(page);
  assert.match(d.texts[0], /^ORBLINE\n/);
  assert.equal(d.texts[2], `Version ${version}\nJuly 2004`);
  assert.equal(d.icons, 1);
  assert.deepEqual(d.buttons, ["OK"]);
  await page.keyboard.press("Enter");
  await u.noDialog(page);

  await u.startRun(page);
  await u.waitTimeAbove(page, 1000);
  // About has no underlined letter: the arrow keys reach it.
  await page.keyboard.press("F10");
  await page.keyboard.press("f");
  await page.keyboard.press("ArrowUp");
  await page.keyboard.press("Enter");
  d = await u.dialog(page);
  assert.match(d.texts[0], /^ORBLINE\n/);
  const held = await u.timeDisplay(page);
  await new Promise((r) => setTimeout(r, 300));
  assert.equal(await u.timeDisplay(page), held, "no step runs while the box is open");
  await u.clickButton(page, "OK");
  await u.waitTimeAbove(page, Number(held));
  await u.waitIdle(page);
  assert.equal(await u.timeDisplay(page), "16020");
  await page.close();
});

test("Exit during a run ends the program; the page offers to start it again", async () => {
  const page = await u.open(session.browser, session.site.url);
  await u.startRun(page);
  await u.waitTimeAbove(page, 500);
  await u.chooseByKeyboard(page, "f", "e");
  await page.waitForSelector('#orbline[data-state="ended"]');
  assert.equal(await page.$eval("#orbline", (e) => e.dataset.exitCode), "0");
  assert.equal(await page.$(".menubar"), null);
  assert.equal(await page.$("canvas.picture"), null);
  assert.equal(await page.$eval(".ended p", (e) => e.textContent), "The simulation has ended.");
  const buttons = await page.$$eval(".ended button", (b) => b.map((e) => e.textContent));
  assert.deepEqual(buttons, ["Start again"]);
  await Promise.all([page.waitForNavigation(), page.click(".ended button")]);
  await u.waitStarted(page);
  assert.deepEqual(await u.enabledItems(page), idleItems);
  await page.close();
});

test("The single file runs from disk", async () => {
  const file = path.join(build, "orbline.html");
  const page = await u.open(session.browser, "file://" + file);
  await u.startRun(page, null, "2000");
  await u.waitTimeAbove(page, 0);
  await u.waitIdle(page);
  const desktop = await desktopPicture(page, ["--speed", "9.5", "--duration", "2000"]);
  assert.equal(await u.timeDisplay(page), desktop.timeDisplay);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("The idle page schedules nothing: no timer, animation frame or channel message", async () => {
  const page = await session.browser.newPage();
  await page.setViewport({ width: 800, height: 640 });
  await page.evaluateOnNewDocument(() => {
    const counts = { timer: 0, frame: 0, message: 0 };
    window.__counts = counts;
    for (const [name, key] of [
      ["setTimeout", "timer"],
      ["setInterval", "timer"],
      ["requestAnimationFrame", "frame"],
    ]) {
      const original = window[name].bind(window);
      window[name] = (fn, ...rest) => {
        counts[key] += 1;
        return original(fn, ...rest);
      };
    }
    const post = MessagePort.prototype.postMessage;
    MessagePort.prototype.postMessage = function (...a) {
      counts.message += 1;
      return post.apply(this, a);
    };
  });
  await page.goto(session.site.url);
  await u.waitStarted(page);
  // A run and its end, then quiet.
  await u.startRun(page, null, "500");
  await u.waitTimeAbove(page, 0);
  await u.waitIdle(page);
  // The run's last picture reaches the canvas at the next frame; from then on, quiet.
  await new Promise((r) => setTimeout(r, 200));
  const before = await page.evaluate(() => ({ ...window.__counts }));
  assert.ok(before.message > 0, "the run returned to the event loop through the channel");
  await new Promise((r) => setTimeout(r, 1000));
  const after = await page.evaluate(() => ({ ...window.__counts }));
  assert.deepEqual(after, before);
  await page.close();
});

test("Reloading the page during a run starts the program afresh", async () => {
  const page = await u.open(session.browser, session.site.url);
  await u.startRun(page);
  await u.waitTimeAbove(page, 500);
  await page.reload();
  await u.waitStarted(page);
  assert.deepEqual(await u.enabledItems(page), idleItems);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("A refused key leaves the last accepted text, with the caret back by one", async () => {
  const page = await u.open(session.browser, session.site.url);
  await u.chooseByKeyboard(page, "s", "s");
  await u.dialog(page, u.SPEED);
  assert.equal(await u.typeAnswer(page, "7.5"), "7.5");
  await page.keyboard.press("ArrowLeft");
  const before = await u.beeps(page);
  await page.keyboard.type("x");
  await u.until(page, (b) => Number(document.body.dataset.beeps) === b + 1, {}, before);
  const field = () => page.$eval("dialog[open] input", (e) => [e.value, e.selectionStart]);
  assert.deepEqual(await field(), ["7.5", 2]);
  await page.keyboard.type("9");
  assert.deepEqual(await field(), ["7.95", 3]);
  await page.close();
});
