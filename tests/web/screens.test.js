// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition on the screens of a classroom, in headless Chromium with device
// emulation: the drawing area as the largest 4:3 box from a small phone to a 4K
// projector, its texts in the desktop's proportions, the time display flush with the
// area's corner, the area following a turn or a larger window from the same bitmap, and
// on a touch screen the sizes of what a finger taps, the menus by taps, the long press
// and the Picture button, and the full-screen command.
"use strict";

const { test } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { useBrowser } = require("./browser");
const u = require("./user");

const { ITEM } = u;

let desktop; // the proportions of the page in the desktop's window
const session = useBrowser({}, async () => {
  const page = await open(u.DESKTOP_WINDOW);
  desktop = await facts(page);
  desktop.button = await startDialogButton(page);
  await page.close();
});

const touch = { isMobile: true, hasTouch: true };
const screens = {
  smallPhone: { width: 360, height: 740, deviceScaleFactor: 2, ...touch },
  phone: { width: 390, height: 844, deviceScaleFactor: 3, ...touch },
  phoneTurned: { width: 844, height: 390, deviceScaleFactor: 3, ...touch },
  tablet: { width: 1024, height: 768, deviceScaleFactor: 2, ...touch },
  tabletTurned: { width: 768, height: 1024, deviceScaleFactor: 2, ...touch },
  laptop: { width: 1366, height: 768, deviceScaleFactor: 1 },
  projector: { width: 1920, height: 1080, deviceScaleFactor: 1 },
  projector4k: { width: 3840, height: 2160, deviceScaleFactor: 1 },
};

async function open(viewport) {
  const page = await session.browser.newPage();
  page.errors = [];
  page.on("pageerror", (e) => page.errors.push(e.message));
  await page.setViewport(viewport);
  await page.bringToFront();
  await page.goto(session.site.url);
  await u.waitStarted(page);
  return page;
}

async function done(page) {
  assert.deepEqual(page.errors, [], "no error in the page");
  await page.close();
}

const frame = (page) =>
  page.waitForFunction(() => new Promise((r) => requestAnimationFrame(() => r(true))));
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// Where the page's parts are, in CSS px of the window.
async function facts(page) {
  return page.evaluate(() => {
    const rect = (e) => {
      const b = e.getBoundingClientRect();
      return {
        left: b.left,
        top: b.top,
        right: b.right,
        bottom: b.bottom,
        width: b.width,
        height: b.height,
      };
    };
    const c = document.querySelector("canvas.picture");
    return {
      viewport: {
        width: document.documentElement.clientWidth,
        height: document.documentElement.clientHeight,
      },
      ratio: devicePixelRatio,
      scroll: {
        width: document.documentElement.scrollWidth,
        height: document.documentElement.scrollHeight,
      },
      top: rect(document.querySelector(".top")),
      canvas: rect(c),
      bitmap: { width: c.width, height: c.height },
      time: rect(document.querySelector(".modeless")),
      title: rect(document.querySelector(".menutitle")),
      boxes: Module.champ.textBoxes.map((b) => ({ ...b })),
    };
  });
}

// The OK button of the Start dialog, which is then left with Escape twice (a run starts).
async function startDialogButton(page) {
  await u.chooseByKeyboard(page, "s", "s");
  await u.dialog(page, u.SPEED);
  const b = await page.$eval("dialog[open] button", (e) => e.getBoundingClientRect().toJSON());
  await page.keyboard.press("Escape");
  await u.dialog(page, u.DURATION);
  await page.keyboard.press("Escape");
  await u.noDialog(page);
  return b;
}

// The width of the largest 4:3 box beside the menu bar, within the margins of 8 px, in
// whole CSS px and then in whole multiples of 4 device pixels (exactly 4:3).
const largestBox = (f) => {
  const css = Math.floor(
    Math.min(f.viewport.width - 16, ((f.viewport.height - Math.ceil(f.top.height) - 8) * 4) / 3),
  );
  return (Math.floor((css * f.ratio) / 4) * 4) / f.ratio;
};

const near = (a, b, tolerance, what) =>
  assert.ok(Math.abs(a - b) <= tolerance, `${what}: ${a} is not ${b}`);

// The first bitmap row that is dark over half its width: the frame's top line.
function frameTopRow(pixels) {
  for (let y = 0; y < pixels.height; ++y) {
    let dark = 0;
    for (let x = 0; x < pixels.width; ++x)
      if (pixels.data[4 * (y * pixels.width + x)] < 128) ++dark;
    if (dark > pixels.width / 2) return y;
  }
  return -1;
}

// A strip of the window as the user sees it, in device pixels.
async function screenshot(page, clip) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "orbline-screens-")), "shot.png");
  await page.screenshot({ path: file, clip });
  return u.decodePng(page, file);
}
const darkAt = (shot, x, y) => shot.data[4 * (y * shot.width + x)] < 96;

// The area is the largest box, its bitmap (at start) has the device pixels of the box,
// the time display is flush with its upper-right corner, no part of the page lies beyond
// the window, and the texts keep the desktop's proportions to the picture.
async function checkLayout(page, f, what) {
  const box = largestBox(f);
  // Layout rounds to 1/64 px.
  near(f.canvas.width, box, 0.05, `${what}: the area's width`);
  near(f.canvas.height, (box * 3) / 4, 0.05, `${what}: the area's height`);
  // The bitmap's proportions, so that no row or column of it drops out at 1:1.
  near(
    f.canvas.height / f.canvas.width,
    f.bitmap.height / f.bitmap.width,
    1e-4,
    `${what}: the area's proportions`,
  );
  near(f.canvas.left, 8, 0.05, `${what}: the area's left edge`);
  near(f.canvas.top, f.top.bottom, 0.05, `${what}: the area below the menu bar`);
  assert.ok(
    f.scroll.width <= f.viewport.width && f.scroll.height <= f.viewport.height,
    `${what}: nothing beyond the window (${JSON.stringify(f.scroll)})`,
  );
  near(f.time.right, f.canvas.right, 0.05, `${what}: the time display's right edge`);
  near(f.time.top, f.canvas.top, 0.05, `${what}: the time display's top edge`);
  // Its border is drawn a whole pixel wide at every size.
  near(
    f.time.height,
    (desktop.time.height / desktop.canvas.height) * f.canvas.height,
    2,
    `${what}: the time display's height in the desktop's proportion to the area`,
  );
  assert.ok(
    f.title.height >= desktop.title.height - 0.01,
    `${what}: the menu's texts never smaller than on the desktop`,
  );
  if (f.canvas.width > desktop.canvas.width && !f.touch) {
    // Text heights round to whole pixels of the font: within a few per cent.
    const proportion =
      f.title.height / f.canvas.height / (desktop.title.height / desktop.canvas.height);
    near(
      proportion,
      1,
      0.05,
      `${what}: the menu titles' height relative to the area, to the desktop's`,
    );
  }
}

for (const [name, viewport] of Object.entries(screens)) {
  test(`On ${name} (${viewport.width} x ${viewport.height} at ratio ${viewport.deviceScaleFactor}) the area is the largest 4:3 box; nothing covers the frame or cuts a label`, async (t) => {
    const page = await open(viewport);
    const f = await facts(page);
    f.touch = !!viewport.hasTouch;
    await checkLayout(page, f, name);
    const box = largestBox(f);
    assert.deepEqual(
      f.bitmap,
      { width: Math.round(box * f.ratio), height: Math.round(box * f.ratio * 0.75) },
      "one bitmap pixel per device pixel",
    );

    // The labels lie whole in the bitmap, clear of the time display, and are as large
    // relative to the picture as on the desktop.
    const scale = f.canvas.width / f.bitmap.width; // CSS px per bitmap pixel
    assert.equal(f.boxes.length, 5);
    for (const [i, b] of f.boxes.entries()) {
      assert.ok(
        b.x >= 0 &&
          b.y >= 0 &&
          b.x + b.width <= f.bitmap.width &&
          b.y + b.height <= f.bitmap.height,
        `label ${i} inside the picture: ${JSON.stringify(b)} in ${JSON.stringify(f.bitmap)}`,
      );
      const left = f.canvas.left + b.x * scale;
      const top = f.canvas.top + b.y * scale;
      assert.ok(
        left + b.width * scale <= f.time.left || top >= f.time.bottom,
        `label ${i} clear of the time display`,
      );
      near(
        b.height / f.bitmap.height,
        desktop.boxes[i].height / desktop.bitmap.height,
        0.006,
        `label ${i}'s height relative to the picture`,
      );
    }

    // The frame's top line is below the time display and visible on the screen over the
    // frame's whole width.
    const pixels = await u.canvasPixels(page);
    const row = frameTopRow(pixels);
    assert.ok(row > 0, "the frame has a top line");
    const lineY = f.canvas.top + row * scale;
    assert.ok(
      f.time.bottom < lineY,
      `the time display (bottom ${f.time.bottom}) above the frame (${lineY})`,
    );
    const label = f.boxes[f.boxes.length - 1]; // "8000 km", at the right
    t.diagnostic(
      `area ${f.canvas.width} x ${f.canvas.height} CSS px at (${f.canvas.left}, ${f.canvas.top}), ` +
        `bitmap ${f.bitmap.width} x ${f.bitmap.height}; time display ${f.time.left}..${f.time.right}, ` +
        `bottom ${f.time.bottom}, frame's top line at ${lineY.toFixed(2)}; ` +
        `label "8000 km" ${label.x}..${label.x + label.width} of ${f.bitmap.width} bitmap px; ` +
        `menu title ${f.title.width.toFixed(1)} x ${f.title.height.toFixed(1)} px`,
    );
    const shot = await screenshot(page, {
      x: 0,
      y: Math.floor(lineY) - 1,
      width: f.viewport.width,
      height: 3,
    });
    const darkRuns = Array.from({ length: shot.height }, (_, y) => y).map((y) => {
      let n = 0;
      for (let x = 0; x < shot.width; ++x) if (darkAt(shot, x, y)) ++n;
      return n;
    });
    const frameWidth =
      Array.from(
        { length: pixels.width },
        (_, x) => pixels.data[4 * (row * pixels.width + x)] < 128,
      ).filter(Boolean).length *
      scale *
      f.ratio;
    assert.ok(
      Math.max(...darkRuns) >= frameWidth - 2,
      `the frame's top line on the screen: ${darkRuns} of ${frameWidth}`,
    );

    // The time display's right border is the area's last column on the screen.
    const middle = Math.floor(f.time.top + f.time.height / 2);
    const strip = await screenshot(page, { x: 0, y: middle, width: f.viewport.width, height: 1 });
    let last = -1;
    for (let x = 0; x < strip.width; ++x) if (darkAt(strip, x, 0)) last = x;
    const areaRight = f.canvas.right * f.ratio; // device column after the area's last
    assert.ok(
      last < areaRight && last >= areaRight - f.ratio - 1,
      `the time display's border at device column ${last}, the area ends before ${areaRight}`,
    );

    // The dialogs: as large beside a larger area as on the desktop, never smaller.
    const button = await startDialogButton(page);
    assert.ok(
      button.height >= desktop.button.height - 0.01,
      "the dialog button never smaller than on the desktop",
    );
    if (f.canvas.width > desktop.canvas.width && !f.touch) {
      near(
        button.height / f.canvas.height / (desktop.button.height / desktop.canvas.height),
        1,
        0.02,
        "the dialog button's height relative to the area, to the desktop's",
      );
    }
    t.diagnostic(
      `Start dialog's OK button ${button.width.toFixed(1)} x ${button.height.toFixed(1)} px`,
    );
    await done(page);
  });
}

// A short run, typed through the Start dialog.
async function run(page, duration = "3000") {
  await u.startRun(page, null, duration);
  await u.noDialog(page);
  await u.waitTimeAbove(page, 0);
  await u.waitIdle(page);
  await page.waitForFunction(() => Module.champ.waiting());
}

const changes = [
  {
    name: "a phone turned from portrait to landscape",
    from: screens.phone,
    to: screens.phoneTurned,
  },
  { name: "a tablet turned to portrait", from: screens.tablet, to: screens.tabletTurned },
  {
    name: "a window grown from 1366 x 768 to 1920 x 1080",
    from: screens.laptop,
    to: screens.projector,
  },
];

for (const c of changes) {
  test(`${c.name}: the area follows at once and shows the same bitmap`, async () => {
    const page = await open(c.from);
    await run(page);
    const before = await u.canvasPixels(page);
    const time = await u.timeDisplay(page);
    await page.setViewport(c.to);
    await frame(page);
    const f = await facts(page);
    f.touch = !!c.to.hasTouch;
    await checkLayout(page, f, c.name);
    const after = await u.canvasPixels(page);
    assert.equal(after.width, before.width);
    assert.ok(after.data.equals(before.data), "the picture is kept, pixel for pixel");
    assert.equal(await u.timeDisplay(page), time, "the run is not run again");
    const devicePerBitmap = (f.canvas.width * f.ratio) / f.bitmap.width;
    assert.equal(
      await page.$eval("canvas.picture", (e) => getComputedStyle(e).imageRendering),
      devicePerBitmap >= 1 ? "pixelated" : "auto",
    );
    await done(page);
  });
}

const dialogMoves = [
  { name: "a phone turned upright", from: screens.phoneTurned, to: screens.phone },
  {
    name: "a projector window made small",
    from: screens.projector,
    to: { width: 480, height: 400, deviceScaleFactor: 1 },
  },
];

for (const c of dialogMoves) {
  test(`A dialog open on ${c.name} stays over the area, inside the window`, async () => {
    const page = await open(c.from);
    await u.chooseByKeyboard(page, "s", "s");
    await u.dialog(page, u.SPEED);
    await page.setViewport(c.to);
    await frame(page);
    const where = await page.$eval("dialog[open]", (d) => {
      const b = d.getBoundingClientRect();
      const a = document.querySelector("canvas.picture").getBoundingClientRect();
      return {
        inside: b.left >= 0 && b.top >= 0 && b.right <= innerWidth && b.bottom <= innerHeight,
        overArea: b.left < a.right && b.right > a.left && b.top < a.bottom && b.bottom > a.top,
      };
    });
    assert.deepEqual(where, { inside: true, overArea: true });
    await page.keyboard.press("Escape");
    await u.dialog(page, u.DURATION);
    await done(page);
  });
}

// ---- Touch --------------------------------------------------------------------------------

// Taps and presses as a finger gives them, through the browser's touch input.
async function finger(page) {
  const cdp = await page.createCDPSession();
  const centre = (selector) =>
    page.$eval(selector, (e) => {
      const b = e.getBoundingClientRect();
      return { x: b.left + b.width / 2, y: b.top + b.height / 2 };
    });
  const press = async (point, ms) => {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [point] });
    if (ms) await pause(ms);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await pause(100);
  };
  return {
    tap: async (selector) => press(await centre(selector), 0),
    press: async (point, ms) => press(point, ms),
  };
}

async function sizesBelow44(page, selector) {
  return page.$$eval(selector, (all) =>
    all
      .filter((e) => e.offsetParent !== null)
      .map((e) => {
        const b = e.getBoundingClientRect();
        return { text: e.textContent, width: b.width, height: b.height };
      })
      .filter((s) => s.width < 44 || s.height < 44),
  );
}

const openMenus = (page) => page.$$eval(".menulist", (l) => l.map((e) => !e.hidden));

test("On a phone a tap opens a menu, a tap on another title switches, a tap on the open one closes; every target is 44 x 44 px", async () => {
  const page = await open(screens.phone);
  const f = await finger(page);
  assert.deepEqual(await sizesBelow44(page, ".menutitle, .tool"), []);
  const menus = [
    [true, false, false],
    [false, true, false],
    [false, false, true],
  ];
  for (const [i, expected] of menus.entries()) {
    await f.tap(`.menu:nth-child(${i + 1}) .menutitle`);
    assert.deepEqual(await openMenus(page), expected, `one tap on title ${i + 1}`);
    assert.deepEqual(await sizesBelow44(page, ".menuitem"), [], `the items of menu ${i + 1}`);
  }
  await f.tap(".menu:nth-child(3) .menutitle");
  assert.deepEqual(
    await openMenus(page),
    [false, false, false],
    "a tap on the open title closes it",
  );

  // A greyed item: nothing happens and nothing shows.
  await f.tap(".menu:nth-child(2) .menutitle");
  const look = () =>
    page.$eval(`.menuitem[data-id="${ITEM.stop}"]`, (e) => {
      const s = getComputedStyle(e);
      return {
        background: s.backgroundColor,
        color: s.color,
        outline: s.outlineStyle,
        focused: document.activeElement === e,
      };
    });
  const greyed = await look();
  assert.equal(greyed.focused, false);
  const enabled = await u.enabledItems(page);
  await f.tap(`.menuitem[data-id="${ITEM.stop}"]`);
  assert.deepEqual(await look(), greyed, "the tapped greyed item looks as before");
  assert.deepEqual(await openMenus(page), [false, true, false], "the menu stays open");
  assert.deepEqual(await u.enabledItems(page), enabled);
  assert.equal(await page.$("dialog[open]"), null);

  // Start by taps: the dialog's buttons are finger-sized too.
  await f.tap(`.menuitem[data-id="${ITEM.start}"]`);
  await u.dialog(page, u.SPEED);
  assert.deepEqual(await sizesBelow44(page, "dialog[open] button"), []);
  const inside = await page.$eval("dialog[open]", (d) => {
    const b = d.getBoundingClientRect();
    return b.left >= 0 && b.top >= 0 && b.right <= innerWidth && b.bottom <= innerHeight;
  });
  assert.ok(inside, "the dialog lies inside the window");
  await done(page);
});

// The long press: offered under the rules of the right-click menu.
const moments = [
  { name: "before the first run", reach: async () => {}, offered: true },
  {
    name: "during a run",
    offered: false,
    reach: async (page) => {
      // A slow run, so that it is still going when the finger is lifted.
      await u.chooseByKeyboard(page, "o", "m");
      await u.typeAnswer(page, "10");
      await page.keyboard.press("Enter");
      await u.noDialog(page);
      await u.startRun(page);
      await u.noDialog(page);
      await u.waitTimeAbove(page, 100);
    },
  },
  {
    name: "while the run is stopped",
    offered: true,
    reach: async (page) => {
      await u.chooseByKeyboard(page, "s", "p");
      await u.waitEnabled(page, ITEM.resume);
    },
  },
];

test("A long press on the picture opens its menu between runs and while stopped, never during a run; a tap does not", async () => {
  const page = await open(screens.tablet);
  const f = await finger(page);
  const point = await page.$eval("canvas.picture", (c) => {
    const b = c.getBoundingClientRect();
    return { x: b.left + b.width / 3, y: b.top + b.height / 2 };
  });
  for (const m of moments) {
    await m.reach(page);
    await f.press(point, 0);
    assert.equal(await page.$(".contextmenu"), null, `${m.name}: a tap`);
    await f.press(point, 700);
    const entries = await page.$$eval(".contextmenu .menuitem", (l) => l.map((e) => e.textContent));
    if (!m.offered) {
      assert.deepEqual(entries, [], m.name);
      continue;
    }
    assert.deepEqual(
      entries,
      ["Copy to clipboard", "Save picture as\u2026", "Print\u2026"],
      m.name,
    );
    assert.deepEqual(await sizesBelow44(page, ".contextmenu .menuitem"), [], m.name);
    const at = await page.$eval(".contextmenu", (e) => e.getBoundingClientRect().toJSON());
    near(at.left, point.x, 1, `${m.name}: the menu where the finger was`);
    await page.keyboard.press("Escape");
    assert.equal(await page.$(".contextmenu"), null);
  }
  await done(page);
});

test("The Picture button is shown on a touch screen only and opens the same menu", async () => {
  const fine = await open(u.DESKTOP_WINDOW);
  assert.equal(
    await fine.$eval(".tool.picture", (e) => e.offsetParent),
    null,
    "hidden for a mouse",
  );
  await done(fine);
  const page = await open(screens.phone);
  const f = await finger(page);
  await f.tap(".tool.picture");
  assert.deepEqual(
    await page.$$eval(".contextmenu .menuitem", (l) => l.map((e) => e.textContent)),
    ["Copy to clipboard", "Save picture as\u2026", "Print\u2026"],
  );
  const inside = await page.$eval(
    ".contextmenu",
    (e) => e.getBoundingClientRect().right <= innerWidth,
  );
  assert.ok(inside, "the menu inside the window");
  await done(page);
});

test("Full screen: the button and F11 enter and leave it, Escape leaves", async () => {
  const page = await open(screens.laptop);
  const state = () =>
    page.evaluate(() => [
      !!document.fullscreenElement,
      document.querySelector(".tool.fullscreen").getAttribute("aria-pressed"),
    ]);
  const ways = [
    [
      "the button",
      () => page.click(".tool.fullscreen"),
      ["the button", () => page.click(".tool.fullscreen")],
    ],
    ["F11", () => page.keyboard.press("F11"), ["F11", () => page.keyboard.press("F11")]],
    [
      "the button",
      () => page.click(".tool.fullscreen"),
      ["Escape", () => page.keyboard.press("Escape")],
    ],
  ];
  for (const [enter, doEnter, [leave, doLeave]] of ways) {
    // The button's state follows the browser's fullscreenchange event.
    const settled = (on) =>
      u.until(
        page,
        (v) =>
          !!document.fullscreenElement === v &&
          document.querySelector(".tool.fullscreen").getAttribute("aria-pressed") === String(v),
        {},
        on,
      );
    await doEnter();
    await settled(true).catch(() => {});
    assert.deepEqual(await state(), [true, "true"], enter);
    await doLeave();
    await settled(false).catch(() => {});
    assert.deepEqual(await state(), [false, "false"], leave);
  }
  await done(page);
});
