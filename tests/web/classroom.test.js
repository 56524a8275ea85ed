// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition in the classroom, in headless Chromium with the site served under
// its Content Security Policy: offline use and updates through the service worker, the
// drawing area's picture commands, the picture on high-density screens and after zoom,
// ARIA and focus checked with axe-core, nothing stored, and the site's archive.
"use strict";

const { test } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { spawnSync } = require("node:child_process");
const { buildDir, serve, useBrowser } = require("./browser");
const u = require("./user");

const build = buildDir;
const trace = process.env.ORBLINE_TRACE; // the desktop's orbline-trace
const policy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";
const axeSource = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
const { ITEM } = u;

const session = useBrowser({ "Content-Security-Policy": policy });

const tmp = () => fs.mkdtempSync(path.join(os.tmpdir(), "orbline-classroom-"));

// Opens the page as u.open does, and collects every violation of the policy that the
// browser reports, and every error of the page.
async function open(url = session.site.url, viewport = u.DESKTOP_WINDOW) {
  const page = await u.watchedPage(session.browser, viewport);
  await page.goto(url);
  await u.waitStarted(page);
  return page;
}

async function done(page) {
  assert.deepEqual(page.violations, [], "no violation of the Content Security Policy");
  assert.deepEqual(page.errors, [], "no error in the page");
  await page.close();
}

// Start with the dialogs' answers typed (or the initial ones, with null; Escape with
// CANCEL), run to the end.
const { CANCEL } = u;
async function run(page, speed = null, duration = null) {
  const shownBefore = await u.timeDisplay(page);
  await u.startRun(page, speed, duration);
  await u.noDialog(page);
  // Start stays offered until the launch greys it: the run has begun once its first step
  // has changed the time display.
  await u.until(
    page,
    (before, display) => document.querySelector(display).textContent.trim() !== before,
    {},
    shownBefore,
    u.TIME_DISPLAY,
  );
  await u.waitIdle(page);
  // Start is offered again inside the last step; the program waits for the page just after.
  await page.waitForFunction(() => Module.champ.waiting());
}

async function axe(page) {
  await page.evaluate(axeSource);
  const r = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
  return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

const contextMenu = (page) => page.$(".contextmenu");

// The three ways to ask for the drawing area's context menu.
const requests = [
  ["the right button", async (page) => page.click("canvas.picture", { button: "right" })],
  [
    "the Menu key",
    async (page) => {
      await page.focus("canvas.picture");
      await page.keyboard.press("ContextMenu");
    },
  ],
  [
    "Shift+F10",
    async (page) => {
      await page.focus("canvas.picture");
      await page.keyboard.down("Shift");
      await page.keyboard.press("F10");
      await page.keyboard.up("Shift");
    },
  ],
];

async function chooseFromContextMenu(page, text) {
  await page.click("canvas.picture", { button: "right" });
  await page.waitForSelector(".contextmenu");
  const entries = await page.$$('.contextmenu [role="menuitem"]');
  for (const e of entries) {
    if ((await e.evaluate((x) => x.textContent)) === text) {
      await e.click();
      return;
    }
  }
  throw new Error(`no entry ${text}`);
}

test("The context menu is offered between runs and while stopped, never during a run", async () => {
  const page = await open();
  // A long run at a low speed, so that it is still going while the menu is asked for.
  await u.chooseByKeyboard(page, "o", "m");
  await u.typeAnswer(page, "10");
  await page.keyboard.press("Enter");
  await u.noDialog(page);
  for (const [how, request] of requests) {
    await request(page);
    assert.ok(await contextMenu(page), `${how} opens the menu before the first run`);
    const menu = await page.$eval(".contextmenu", (m) => ({
      role: m.getAttribute("role"),
      name: m.getAttribute("aria-label"),
      entries: Array.from(m.children).map((c) => [c.getAttribute("role"), c.textContent]),
      focused: document.activeElement.textContent,
    }));
    assert.deepEqual(
      menu,
      {
        role: "menu",
        name: "Picture",
        focused: "Copy to clipboard",
        entries: [
          ["menuitem", "Copy to clipboard"],
          ["menuitem", "Save picture as\u2026"],
          ["menuitem", "Print\u2026"],
        ],
      },
      how,
    );
    await page.keyboard.press("Escape");
    assert.equal(await contextMenu(page), null);
    assert.equal(
      await page.evaluate(() => document.activeElement.className),
      "picture",
      "Escape gives the focus back to the drawing area",
    );
  }
  // F10 takes the focus to the menu bar, and the context menu goes.
  await requests[0][1](page);
  await page.keyboard.press("F10");
  assert.equal(await contextMenu(page), null, "F10 closes the context menu");
  assert.equal(await page.evaluate(() => document.activeElement.className), "menutitle");
  await page.keyboard.press("Escape");

  await u.startRun(page);
  await u.noDialog(page);
  await u.waitTimeAbove(page, 100);
  for (const [how, request] of requests) {
    await request(page);
    assert.equal(await contextMenu(page), null, `${how} during a run`);
  }

  await u.chooseByKeyboard(page, "s", "p");
  await u.waitEnabled(page, ITEM.resume);
  for (const [how, request] of requests) {
    await request(page);
    assert.ok(await contextMenu(page), `${how} while the run is stopped`);
    await page.keyboard.press("Escape");
  }

  // Within the About box the drawing area is out of reach.
  await u.chooseByMouse(page, "File", ITEM.about);
  await u.dialog(page);
  await page.evaluate(() =>
    document.querySelector("canvas.picture").dispatchEvent(
      new MouseEvent("contextmenu", {
        bubbles: true,
        cancelable: true,
        clientX: 50,
        clientY: 80,
      }),
    ),
  );
  assert.equal(await contextMenu(page), null, "with a dialog open");
  await page.keyboard.press("Escape");
  await done(page);
});

test("Save picture as… downloads a PNG named after the run, equal to the canvas", async () => {
  const dir = tmp();
  const cdp = await session.browser.target().createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: dir });
  const page = await open();
  const cases = [
    { speed: null, duration: null, name: "orbit-9.5kms-16000s.png" },
    { speed: "7.25", duration: "3000", name: "orbit-7.25kms-3000s.png" },
    // Cancel launches with the value the dialog started with.
    { speed: CANCEL, duration: "5000", name: "orbit-9.5kms-5000s.png" },
    { speed: "8", duration: CANCEL, name: "orbit-8kms-16000s.png" },
  ];
  for (const c of cases) {
    await run(page, c.speed, c.duration);
    await chooseFromContextMenu(page, "Save picture as\u2026");
    const file = path.join(dir, c.name);
    for (let i = 0; i < 100 && !fs.existsSync(file); ++i)
      await new Promise((r) => setTimeout(r, 100));
    assert.ok(fs.existsSync(file), `${c.name} among ${fs.readdirSync(dir)}`);
    const saved = await u.decodePng(page, file);
    const shown = await u.canvasPixels(page);
    assert.equal(saved.width, shown.width);
    assert.equal(saved.height, shown.height);
    assert.ok(
      saved.data.equals(shown.data),
      `${c.name}: the saved picture is the canvas's, pixel for pixel`,
    );
  }
  await cdp.detach();
  await done(page);
});

test("Copy to clipboard puts the canvas on the clipboard as PNG", async () => {
  await session.browser
    .defaultBrowserContext()
    .overridePermissions(new URL(session.site.url).origin, [
      "clipboard-read",
      "clipboard-write",
      "clipboard-sanitized-write",
    ]);
  const page = await open();
  await page.bringToFront();
  await run(page);
  await chooseFromContextMenu(page, "Copy to clipboard");
  await page.waitForFunction(() => document.body.dataset.copied === "1", { timeout: 10000 });
  const copied = await page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    const blob = await item.getType("image/png");
    const img = await createImageBitmap(blob);
    const c = document.createElement("canvas");
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const mine = document.querySelector("canvas.picture");
    const a = g.getImageData(0, 0, c.width, c.height).data;
    const b = mine.getContext("2d").getImageData(0, 0, mine.width, mine.height).data;
    let differ = 0;
    for (let i = 0; i < a.length && a.length === b.length; ++i) if (a[i] !== b[i]) ++differ;
    return {
      types: item.types,
      width: img.width,
      height: img.height,
      mine: [mine.width, mine.height],
      differ,
    };
  });
  assert.deepEqual(copied.types, ["image/png"]);
  assert.deepEqual([copied.width, copied.height], copied.mine);
  assert.equal(copied.differ, 0);
  await done(page);
});

// Rows of the rendered page with at least `least` dark pixels.
function darkLines(img, least) {
  const dark = (x, y) => img.data[4 * (y * img.width + x)] < 128;
  const rows = [];
  for (let y = 0; y < img.height; ++y) {
    let n = 0;
    for (let x = 0; x < img.width; ++x) if (dark(x, y)) ++n;
    if (n >= least) rows.push(y);
  }
  return { rows, dark };
}

test("Print… prints one page: the caption above the picture in a black frame, nothing else", async () => {
  const page = await open();
  await run(page);
  // The print dialog is the browser's; the test sees that it is asked for and prints the
  // page as the dialog's "Save as PDF" does.
  await page.evaluate(() => {
    window.print = () => {
      document.body.dataset.printed = "1";
    };
  });
  await chooseFromContextMenu(page, "Print\u2026");
  await page.waitForFunction(() => document.body.dataset.printed === "1");
  const dir = tmp();
  const pdf = path.join(dir, "print.pdf");
  fs.writeFileSync(pdf, await page.pdf({ format: "A4" }));
  const info = spawnSync("pdfinfo", [pdf], { encoding: "utf8" });
  assert.equal(info.status, 0, info.stderr);
  assert.match(info.stdout, /^Pages:\s+1$/m);
  const text = spawnSync("pdftotext", ["-layout", pdf, "-"], { encoding: "utf8" }).stdout;
  assert.equal(text.replace(/\s+/g, " ").trim(), "Earth Satellite Simulation", "the only text");
  assert.equal(
    spawnSync("pdftoppm", ["-r", "100", "-png", "-singlefile", pdf, path.join(dir, "p")]).status,
    0,
  );
  const img = await u.decodePng(page, path.join(dir, "p.png"));
  const { rows, dark } = darkLines(img, img.width / 3);
  // The frame: the outermost long rows, from the first to the last dark pixel of the top one.
  const [top, bottom] = [rows[0], rows[rows.length - 1]];
  let [left, right] = [img.width, -1];
  for (let x = 0; x < img.width; ++x) {
    if (dark(x, top)) {
      left = Math.min(left, x);
      right = Math.max(right, x);
    }
  }
  assert.ok(right - left > img.width / 2, `frame ${left}..${right} of ${img.width}`);
  const ratio = (right - left) / (bottom - top);
  assert.ok(ratio > 1.25 && ratio < 1.42, `a 4:3 picture in its frame, ${ratio}`);
  let captionPixels = 0;
  const outside = [];
  for (let y = 0; y < img.height; ++y) {
    for (let x = 0; x < img.width; ++x) {
      if (!dark(x, y)) continue;
      if (y < top - 2 && x > left && x < right) ++captionPixels;
      else if (y < top - 2 || y > bottom + 1 || x < left - 1 || x > right + 1) outside.push([x, y]);
    }
  }
  assert.ok(captionPixels > 20, "the caption above the frame");
  assert.deepEqual(
    outside.slice(0, 10),
    [],
    `nothing else on the page; frame ${[left, top, right, bottom]}`,
  );
  await done(page);
});

// A drawing area whose bitmap has 720 x 540 device pixels at every pixel ratio: the
// desktop's picture of the same run at that size is what the canvas must show.
const screens = [
  { name: "1 device pixel per CSS pixel", ratio: 1, width: 736, height: 640 },
  { name: "1.5 (a zoomed page)", ratio: 1.5, width: 496, height: 440 },
  { name: "2 (a high-density screen)", ratio: 2, width: 376, height: 340 },
];

function differingPixels(web, desktop, textBoxes, ratio) {
  const masked = (x, y) =>
    textBoxes.some((b) => {
      const [bx, by, bw, bh] = [b.x, b.y, b.width, b.height];
      return (
        x >= bx - 4 * ratio &&
        x < bx + 2 * bw + 8 * ratio &&
        y >= by - 6 * ratio &&
        y < by + bh + 6 * ratio
      );
    });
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

for (const s of screens) {
  test(`On a screen of ratio ${s.name} the bitmap has the device pixels and the desktop's orbit`, async () => {
    assert.ok(trace, "ORBLINE_TRACE names the desktop orbline-trace");
    const page = await open(session.site.url, {
      width: s.width,
      height: s.height,
      deviceScaleFactor: s.ratio,
    });
    const size = await page.$eval("canvas.picture", (c) => ({
      bitmap: [c.width, c.height],
      css: [c.getBoundingClientRect().width, c.getBoundingClientRect().height],
    }));
    assert.deepEqual(size.bitmap, [720, 540]);
    assert.deepEqual(size.css, [720 / s.ratio, 540 / s.ratio]);
    await u.chooseByKeyboard(page, "o", "t");
    await run(page);
    const file = path.join(tmp(), "desktop.png");
    const r = spawnSync(trace, ["--ticks", "--picture", file], { encoding: "utf8" });
    assert.equal(r.status, 0, r.stderr);
    const desktop = await u.decodePng(page, file);
    const web = await u.canvasPixels(page);
    const boxes = await page.evaluate(() => Module.champ.textBoxes);
    assert.deepEqual(
      differingPixels(web, desktop, boxes, s.ratio).slice(0, 10),
      [],
      "pixels other than text",
    );
    await done(page);
  });
}

test("A change of zoom or window size keeps the picture and shows it from the same bitmap", async () => {
  const page = await open(session.site.url, { width: 800, height: 640, deviceScaleFactor: 1 });
  await run(page);
  const before = await u.canvasPixels(page);
  const time = await u.timeDisplay(page);
  // The area is the largest 4:3 box of the window; the bitmap keeps the device pixels of
  // the first one, 784 x 588.
  const changes = [
    // Zooming in: the box has fewer device pixels than the bitmap.
    { viewport: { width: 400, height: 320, deviceScaleFactor: 2 }, devicePerBitmap: "less" },
    // Zooming out again: one device pixel per bitmap pixel.
    { viewport: { width: 800, height: 640, deviceScaleFactor: 1 }, devicePerBitmap: 1 },
    // A larger window: the picture is enlarged.
    { viewport: { width: 1000, height: 800, deviceScaleFactor: 1 }, devicePerBitmap: "more" },
    // A smaller window: the area shrinks to fit.
    { viewport: { width: 500, height: 400, deviceScaleFactor: 1 }, devicePerBitmap: "less" },
  ];
  for (const c of changes) {
    await page.setViewport(c.viewport);
    await page.waitForFunction(() => new Promise((r) => requestAnimationFrame(() => r(true))));
    const shown = await page.$eval("canvas.picture", (c) => ({
      width: (c.getBoundingClientRect().width * devicePixelRatio) / c.width,
      right: c.getBoundingClientRect().right,
      bottom: c.getBoundingClientRect().bottom,
      pixelated: getComputedStyle(c).imageRendering,
    }));
    if (c.devicePerBitmap === 1) {
      assert.ok(Math.abs(shown.width - 1) < 1e-6, `${JSON.stringify(c.viewport)}: ${shown.width}`);
      assert.equal(shown.pixelated, "pixelated");
    } else if (c.devicePerBitmap === "more") {
      assert.ok(shown.width > 1, `${JSON.stringify(c.viewport)}: ${shown.width}`);
      assert.equal(shown.pixelated, "pixelated", "an enlarged picture keeps its lines hard");
    } else {
      assert.ok(shown.width < 1, `${JSON.stringify(c.viewport)}: ${shown.width}`);
      assert.equal(
        shown.pixelated,
        "auto",
        "a shrunk picture is averaged, so that no line drops out",
      );
    }
    assert.ok(
      shown.right <= c.viewport.width && shown.bottom <= c.viewport.height,
      "inside the window",
    );
    const after = await u.canvasPixels(page);
    assert.ok(after.data.equals(before.data), `${JSON.stringify(c.viewport)}: the picture is kept`);
    assert.equal(await u.timeDisplay(page), time, "the run is not run again");
  }
  await done(page);
});

// The large scale with ticks on: the option error box.
async function optionError(page) {
  await u.chooseByKeyboard(page, "o", "t");
  await u.chooseByKeyboard(page, "o", "l");
  await page.waitForSelector("dialog[open] .msgtext");
}

// The page's states a user goes through, each checked by axe-core.
const states = [
  ["the page after start-up", async () => {}],
  [
    "an open menu",
    async (page) => {
      await page.keyboard.press("F10");
      await page.keyboard.press("ArrowDown");
    },
  ],
  [
    "the Start dialog",
    async (page) => {
      await u.chooseByKeyboard(page, "s", "s");
      await u.dialog(page);
    },
  ],
  [
    "the About box",
    async (page) => {
      await u.chooseByMouse(page, "File", ITEM.about);
      await u.dialog(page);
    },
  ],
  [
    "the option error box",
    async (page) => {
      await optionError(page);
    },
  ],
  [
    "the picture's context menu after a run",
    async (page) => {
      await run(page);
      await page.click("canvas.picture", { button: "right" });
      await page.waitForSelector(".contextmenu");
    },
  ],
  [
    "the page after Exit",
    async (page) => {
      await u.chooseByKeyboard(page, "f", "e");
      await page.waitForSelector(".ended");
    },
  ],
];

test("axe-core finds no violation in any state of the page", async () => {
  for (const [name, reach] of states) {
    const page = await open();
    await reach(page);
    assert.deepEqual(await axe(page), [], name);
    await done(page);
  }
});

test("Roles and names: menu bar, items, dialogs named by their title, the edit field by its prompt", async () => {
  const page = await open();
  const bar = await page.evaluate(() => {
    const b = document.querySelector('[role="menubar"]');
    return {
      menus: Array.from(b.querySelectorAll('[aria-haspopup="menu"]')).map((m) => m.textContent),
      lists: Array.from(b.querySelectorAll('[role="menu"]')).length,
      items: Array.from(b.querySelectorAll('[role="menu"] > [data-id]')).map((i) => [
        i.getAttribute("role"),
        i.getAttribute("aria-disabled"),
        i.getAttribute("aria-checked"),
      ]),
    };
  });
  assert.deepEqual(bar.menus, ["File", "Simulate", "Options"]);
  assert.equal(bar.lists, 3);
  assert.equal(bar.items.length, 11);
  for (const [role, disabled, checked] of bar.items) {
    assert.match(role, /^menuitem(checkbox)?$/);
    assert.match(disabled, /^(true|false)$/);
    if (role === "menuitemcheckbox") assert.match(checked, /^(true|false)$/);
  }
  await u.chooseByKeyboard(page, "o", "t");
  assert.equal((await u.item(page, ITEM.ticks)).checked, true);
  assert.equal(
    await page.$eval(`.menuitem[data-id="${ITEM.ticks}"]`, (e) => e.getAttribute("aria-checked")),
    "true",
  );

  await u.chooseByKeyboard(page, "s", "s");
  await u.dialog(page);
  const tree = await page.accessibility.snapshot({ interestingOnly: true });
  const find = (node, role) =>
    node.role === role ? node : (node.children || []).map((c) => find(c, role)).find(Boolean);
  assert.equal(find(tree, "dialog").name, "Speed horizontal, 320 km above earth");
  assert.equal(find(tree, "textbox").name.trim(), "Initial speed in km/s");
  await page.keyboard.press("Enter");
  assert.equal((await u.dialog(page)).caption, "Duration in real time");
  assert.equal(
    find(await page.accessibility.snapshot({ interestingOnly: true }), "textbox").name.trim(),
    "Total time in s",
  );
  await page.keyboard.press("Enter");
  await u.noDialog(page);
  await u.waitIdle(page);
  const picture = await page.$eval("canvas.picture", (c) => ({
    role: c.getAttribute("role"),
    name: c.getAttribute("aria-label"),
    description: document.getElementById(c.getAttribute("aria-describedby")).textContent,
  }));
  assert.equal(picture.role, "img");
  // The desktop's words: the program describes the picture for both editions.
  assert.equal(picture.name, "Orbit");
  assert.match(
    picture.description,
    /^Orbit plot at the small scale, from 30000 km left of the Earth's centre/,
  );
  await done(page);
});

test("Focus returns to where it was when a dialog closes", async () => {
  const page = await open();
  const focused = () =>
    page.evaluate(() => {
      const e = document.activeElement;
      return e.className || e.tagName;
    });
  const byKeys = (menuKey, itemKey) => () => u.chooseByKeyboard(page, menuKey, itemKey);
  const cases = [
    [
      "the About box, OK",
      () => u.chooseByMouse(page, "File", ITEM.about),
      () => page.keyboard.press("Enter"),
    ],
    ["the Motion dialog, Escape", byKeys("o", "m"), () => page.keyboard.press("Escape")],
    ["the Motion dialog, OK", byKeys("o", "m"), () => page.keyboard.press("Enter")],
    [
      "the option error box",
      async () => {
        await optionError(page);
      },
      () => page.keyboard.press("Enter"),
    ],
  ];
  await page.focus("canvas.picture");
  for (const [name, openDialog, close] of cases) {
    await openDialog();
    await u.dialog(page);
    assert.equal(
      await page.evaluate(() =>
        document.querySelector("dialog[open]").contains(document.activeElement),
      ),
      true,
      `${name}: the dialog has the focus`,
    );
    await close();
    await u.noDialog(page);
    assert.equal(await focused(), "picture", name);
  }
  await done(page);
});

test("The time display is read at most every 5 s during a run, and at once at its end", async () => {
  const page = await open();
  await page.evaluate(() => {
    window.spoken = [];
    const live = document.getElementById("elapsed-time");
    new MutationObserver(() => window.spoken.push([performance.now(), live.textContent])).observe(
      live,
      { childList: true, characterData: true, subtree: true },
    );
  });
  const region = await page.$eval("#elapsed-time", (e) => [
    e.getAttribute("role"),
    e.getAttribute("aria-live"),
  ]);
  assert.deepEqual(region, ["status", "polite"]);
  // Speed 10: 10 ms a step, 901 steps.
  await u.chooseByKeyboard(page, "o", "m");
  await u.typeAnswer(page, "10");
  await page.keyboard.press("Enter");
  await u.noDialog(page);
  // The instant the run ends: Start is offered again.
  await page.evaluate((id) => {
    const start = document.querySelector(`.menuitem[data-id="${id}"]`);
    new MutationObserver(() => {
      if (start.getAttribute("aria-disabled") === "false" && !window.endedAt)
        window.endedAt = performance.now();
    }).observe(start, { attributes: true });
  }, ITEM.start);
  await run(page, null, "9000");
  await new Promise((r) => setTimeout(r, 300));
  const { spoken, endedAt } = await page.evaluate(() => ({
    spoken: window.spoken,
    endedAt: window.endedAt,
  }));
  const during = spoken.slice(0, -1);
  for (let i = 1; i < during.length; ++i)
    assert.ok(during[i][0] - during[i - 1][0] >= 5000, JSON.stringify(spoken));
  assert.ok(spoken.length >= 2, JSON.stringify(spoken));
  const [at, last] = spoken[spoken.length - 1];
  assert.equal(last, `Time: ${await u.timeDisplay(page)} s`);
  // The last time and the items come from the same step, whose changes the observers see
  // together: the time may be recorded a moment before Start is.
  assert.ok(Math.abs(at - endedAt) < 500, `the end is said at once (${at - endedAt} ms after it)`);
  await done(page);
});

// Adds an inline script, which the policy forbids: true when it ran.
async function inlineScriptRuns(page) {
  await page.evaluate(() => {
    const s = document.createElement("script");
    s.textContent = "window.inlineRan = true;";
    document.body.appendChild(s);
  });
  await new Promise((r) => setTimeout(r, 200));
  return page.evaluate(() => window.inlineRan === true);
}

test("The policy is enforced and the page keeps nothing about the user", async () => {
  // A server that sends no policy of its own: the page's copy still holds.
  const plain = await serve(build);
  const bare = await open(plain.url);
  assert.equal(await inlineScriptRuns(bare), false, "refused by the page's own policy");
  assert.ok(
    bare.violations.length === 1 && /^script-src/.test(bare.violations[0]),
    JSON.stringify(bare.violations),
  );
  bare.violations.length = 0;
  await done(bare);
  plain.close();

  const page = await open();
  assert.equal(await inlineScriptRuns(page), false);
  // Once for the header and once for the page's own copy of the policy.
  assert.ok(page.violations.length >= 1, "the violation is seen");
  for (const v of page.violations) assert.match(v, /^script-src/);
  page.violations.length = 0;

  await run(page);
  await chooseFromContextMenu(page, "Save picture as\u2026");
  const kept = await page.evaluate(async () => ({
    cookie: document.cookie,
    local: localStorage.length,
    session: sessionStorage.length,
    databases: (await indexedDB.databases()).length,
    caches: (await caches.keys()).filter((k) => !k.startsWith("orbline-")),
  }));
  assert.deepEqual(kept, { cookie: "", local: 0, session: 0, databases: 0, caches: [] });
  await done(page);
});

// A copy of the built site, so that the test can change it and take its server away.
function copySite() {
  const dir = tmp();
  const list = JSON.parse(
    /const files = (\[.*\]);/
      .exec(fs.readFileSync(path.join(build, "sw.js"), "utf8"))[1]
      .replace(/'/g, '"'),
  );
  for (const f of [...list.filter((f) => f !== "./"), "sw.js"]) {
    fs.mkdirSync(path.dirname(path.join(dir, f)), { recursive: true });
    fs.copyFileSync(path.join(build, f), path.join(dir, f));
  }
  return dir;
}

async function offline(page, on) {
  await page.setOfflineMode(on);
}

test("After one visit the page starts and runs with no network; a new version replaces it", async () => {
  const dir = copySite();
  const server = await serve(dir, { "Content-Security-Policy": policy });
  const page = await open(server.url);
  await page.waitForFunction(
    async () => {
      const r = await navigator.serviceWorker.ready;
      return r.active && navigator.serviceWorker.controller;
    },
    { timeout: 20000 },
  );
  const firstCaches = await page.evaluate(() => caches.keys());
  assert.equal(firstCaches.length, 1);
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, [], "the browser can install the page as an app");
  const { errors: manifestErrors } = await cdp.send("Page.getAppManifest");
  assert.deepEqual(manifestErrors, []);
  await cdp.detach();

  // The next version of the site on the server: the next visit with the network shows it.
  fs.writeFileSync(
    path.join(dir, "index.html"),
    fs
      .readFileSync(path.join(dir, "index.html"), "utf8")
      .replace('<html lang="en">', '<html lang="en" data-build="next">'),
  );
  fs.writeFileSync(
    path.join(dir, "sw.js"),
    fs
      .readFileSync(path.join(dir, "sw.js"), "utf8")
      .replace(/const version = '[^']*'/, "const version = 'next'"),
  );
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.build === "next", {
    timeout: 20000,
  });
  await u.waitStarted(page);
  assert.deepEqual(
    await page.evaluate(() => caches.keys()),
    ["orbline-next"],
    "the old copy is gone",
  );

  await offline(page, true);
  server.close();
  await page.reload();
  await u.waitStarted(page);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.build), "next");
  await run(page);
  assert.equal(await u.timeDisplay(page), "16020");
  await offline(page, false);
  await done(page);
});

test("The archive holds the static site and the single file, the single file no site links", async () => {
  const listed = spawnSync(
    "python3",
    ["-m", "zipfile", "-l", path.join(build, "orbline-site.zip")],
    { encoding: "utf8" },
  );
  assert.equal(listed.status, 0, listed.stderr);
  const names = listed.stdout
    .split("\n")
    .slice(1)
    .map((l) => l.split(/\s+/)[0])
    .filter(Boolean)
    .sort();
  const sw = fs.readFileSync(path.join(build, "sw.js"), "utf8");
  const cached = JSON.parse(/const files = (\[.*\]);/.exec(sw)[1].replace(/'/g, '"')).filter(
    (f) => f !== "./",
  );
  assert.deepEqual(names, [...cached, "sw.js", "orbline.html"].sort());
  const single = fs.readFileSync(path.join(build, "orbline.html"), "utf8");
  assert.doesNotMatch(single, /<link |<script src=/);
});
