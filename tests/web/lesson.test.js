// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson page, lesson.html: a family of launch speeds run by orbline-trace in Web
// Workers. Its table and its downloads against the desktop's orbline-trace byte for byte,
// Kepler's figure against the summary rows, orbline-trace's own message for a malformed
// address, the form and the address in step, the site's strict policy, axe-core, the
// keyboard, phones and projectors, print and the offline copy.
"use strict";

const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { spawnSync } = require("node:child_process");
const { launch, serve } = require("./browser");
const u = require("./user");

const build = path.resolve(
  process.env.ORBLINE_WEB_BUILD || path.join(__dirname, "../../build-web"),
);
const trace = process.env.ORBLINE_TRACE; // the desktop's orbline-trace
const policy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";
const axeSource = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
const shots =
  process.env.ORBLINE_SCREENSHOTS ||
  fs.mkdtempSync(path.join(os.tmpdir(), "orbline-lesson-shots-"));

let browser;
let site;
before(async () => {
  browser = await launch(1280, 900);
  site = await serve(build, { "Content-Security-Policy": policy });
});
after(async () => {
  await browser.close();
  site.close();
});

// The desktop's orbline-trace with these arguments, in the language given.
function native(args, language = "en") {
  assert.ok(trace, "ORBLINE_TRACE names the desktop orbline-trace");
  const env = { ...process.env, LANGUAGE: language, LANG: `${language}.UTF-8` };
  delete env.LC_ALL;
  delete env.LC_MESSAGES;
  const r = spawnSync(trace, args, { env });
  return { code: r.status, out: r.stdout, err: r.stderr.toString() };
}

// Opens the lesson page at query, collecting violations of the policy and errors of the
// page, with downloads going into a folder of their own.
async function open(query, viewport = { width: 1280, height: 900 }) {
  const page = await u.watchedPage(browser, viewport);
  page.downloads = fs.mkdtempSync(path.join(os.tmpdir(), "orbline-lesson-"));
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", {
    behavior: "allow",
    downloadPath: page.downloads,
  });
  await page.goto(`${site.url}lesson.html${query}`);
  return page;
}

async function done(page) {
  assert.deepEqual(page.violations, [], "no violation of the Content Security Policy");
  assert.deepEqual(page.errors, [], "no error in the page");
  await page.close();
}

const finished = (page) =>
  page.waitForFunction(() => document.body.dataset.finished, { timeout: 120000 });

// Clicks the button and gives the bytes of the file that the browser downloaded.
async function download(page, selector) {
  const before = new Set(fs.readdirSync(page.downloads));
  await page.waitForSelector(`${selector}:not([disabled])`, { timeout: 60000 });
  await page.click(selector);
  // Chromium holds the file's name with an empty file while it writes the .crdownload
  // beside it: the download is there once that has gone.
  for (let i = 0; i < 400; ++i) {
    const names = fs.readdirSync(page.downloads);
    const fresh = names.filter((f) => !before.has(f) && !f.endsWith(".crdownload"));
    if (fresh.length && !names.some((f) => f.endsWith(".crdownload")))
      return { name: fresh[0], bytes: fs.readFileSync(path.join(page.downloads, fresh[0])) };
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`nothing downloaded by ${selector}`);
}

function csvFields(line) {
  return line
    .match(/("(?:[^"]|"")*"|[^,]*)(,|$)/g)
    .slice(0, -1)
    .map((f) => f.replace(/,$/, "").replace(/^"|"$/g, ""));
}
const summaryRows = (bytes) => bytes.toString().trimEnd().split("\n").slice(1).map(csvFields);

async function tableValues(page) {
  return page.$$eval("#table tbody tr", (rows) =>
    rows.map((r) => Array.from(r.cells, (c) => c.dataset.value)),
  );
}

// Families that the page and orbline-trace --speeds must agree on: the address and the
// options of orbline-trace.
const families = [
  ["the default family of 6 to 12 km/s", "?speeds=6:12:0.5", ["--speeds", "6:12:0.5"]],
  [
    "one revolution each",
    "?speeds=7.5:10:0.5&one-revolution",
    ["--speeds", "7.5:10:0.5", "--one-revolution"],
  ],
  [
    "the large scale, long runs",
    "?speeds=10:11.2:0.3&duration=400000&large-scale",
    ["--speeds", "10:11.2:0.3", "--duration", "400000", "--large-scale"],
  ],
  [
    "a list with a clockwise launch, stopped runs",
    "?speeds=7.715,-8.3,9.5&duration=1e6&max-calls=3000",
    ["--speeds", "7.715,-8.3,9.5", "--duration", "1e6", "--max-calls", "3000"],
  ],
  [
    "a range whose steps round",
    "?speeds=7:8.5:0.1&duration=9000",
    ["--speeds", "7:8.5:0.1", "--duration", "9000"],
  ],
];

for (const [name, query, args] of families) {
  test(`The table and its CSV are orbline-trace --summary's, byte for byte: ${name}`, async () => {
    const expected = native([...args, "--summary"]);
    assert.equal(expected.code, 0, expected.err);
    const page = await open(query);
    await finished(page);
    const csv = await download(page, "#table-csv");
    assert.equal(csv.bytes.toString(), expected.out.toString());
    assert.deepEqual(
      await tableValues(page),
      summaryRows(expected.out).map((row) => [0, 1, 6, 7, 8, 9, 10, 11, 12].map((i) => row[i])),
      "the table shows the engine's values",
    );
    // Kepler's figure: a point per closed orbit, at a³ and T² of its summary row.
    const points = await page.$$eval("#kepler .point", (all) =>
      all.map((p) => ({
        speed: p.dataset.speed,
        a3: Number(p.dataset.a3),
        t2: Number(p.dataset.t2),
      })),
    );
    const closed = summaryRows(expected.out).filter((row) => row[8] !== "");
    assert.deepEqual(
      points.map((p) => p.speed),
      closed.map((row) => row[0]),
    );
    for (const [i, row] of closed.entries()) {
      const a = (Number(row[4]) + Number(row[5])) / 2;
      assert.ok(Math.abs(points[i].a3 / a ** 3 - 1) < 1e-12, `a³ of ${row[0]} km/s`);
      assert.ok(Math.abs(points[i].t2 / Number(row[8]) ** 2 - 1) < 1e-12, `T² of ${row[0]} km/s`);
    }
    const description = await page.$eval("#kepler-description", (e) => e.textContent);
    assert.match(
      description,
      closed.length
        ? new RegExp(`^Closed orbits: ${closed.length}\\. Each lies within `)
        : /^No orbit of this family closed\.$/,
    );
    await done(page);
  });
}

test("Kepler's figure: the closed orbits lie on the line of the program's G and M, which the description states", async () => {
  const page = await open("?speeds=7.8:9.3:0.3&one-revolution");
  await finished(page);
  const figure = await page.evaluate(() => {
    const line = document.querySelector("#kepler .law");
    const coords = ["x1", "y1", "x2", "y2"].map((n) => Number(line.getAttribute(n)));
    const points = Array.from(document.querySelectorAll("#kepler .point"), (p) => {
      const c = p.querySelector("circle");
      return {
        x: Number(c.getAttribute("cx")),
        y: Number(c.getAttribute("cy")),
        label: p.querySelector("text").textContent,
      };
    });
    return {
      coords,
      points,
      caption: document.querySelector("#kepler-figure figcaption").textContent,
    };
  });
  assert.equal(figure.points.length, 6);
  const [x1, y1, x2, y2] = figure.coords;
  for (const p of figure.points) {
    const onLine = y1 + ((p.x - x1) * (y2 - y1)) / (x2 - x1);
    assert.ok(
      Math.abs(p.y - onLine) < 1.5,
      `${p.label} km/s lies on the line (${p.y} against ${onLine})`,
    );
  }
  assert.deepEqual(
    figure.points.map((p) => p.label),
    ["7.8", "8.1", "8.4", "8.7", "9", "9.3"],
  );
  const slope = (4 * Math.PI ** 2 * 1e9) / (Math.fround(6.67e-11) * Math.fround(5.97e24));
  assert.match(
    figure.caption,
    /Closed orbits: 6\. Each lies within [0-9.]+ % of the line T² = 4π² a³ \/ \(G M\)/,
  );
  assert.ok(
    figure.caption.includes(`of slope ${Number(slope.toPrecision(3))} s² per km³`),
    figure.caption,
  );
  await done(page);
});

test("A run chosen by the keyboard: its rows as CSV are orbline-trace --speed's, the picture a PNG of 720 x 540", async () => {
  const page = await open("?speeds=8:9.5:0.5&duration=20000");
  await finished(page);
  // Tab from the form to the row of 9 km/s, Enter chooses it.
  await page.focus("#print");
  let focused = "";
  for (let i = 0; i < 20 && focused !== "9"; ++i) {
    await page.keyboard.press("Tab");
    focused = await page.evaluate(() => document.activeElement.closest("tr")?.dataset.speed || "");
  }
  assert.equal(focused, "9");
  await page.keyboard.press("Enter");
  const rows = await download(page, "#run-csv");
  const expected = native(["--speed", "9", "--duration", "20000", "--max-calls", "10000000"]);
  assert.ok(rows.bytes.equals(expected.out), "the rows of the chosen run, byte for byte");
  assert.equal(rows.name, "orbit-9kms.csv");
  const chosen = await page.evaluate(() => ({
    title: document.getElementById("chosen-title").textContent,
    pressed: document.querySelector('tr[data-speed="9"] button').getAttribute("aria-pressed"),
    lines: Array.from(
      document.querySelectorAll("#distance-speed polyline, #energy polyline"),
      (l) => l.getAttribute("points").split(" ").length,
    ),
  }));
  assert.equal(chosen.title, "The run at 9 km/s");
  assert.equal(chosen.pressed, "true");
  assert.equal(chosen.lines.length, 3, "distance, speed and energy over time");
  for (const n of chosen.lines) assert.ok(n > 500, `${n} points`);
  const png = await download(page, "#picture-png");
  assert.equal(png.name, "family-8_9.5_0.5.png");
  assert.equal(png.bytes.subarray(1, 4).toString(), "PNG");
  assert.deepEqual([png.bytes.readUInt32BE(16), png.bytes.readUInt32BE(20)], [720, 540]);
  await done(page);
});

// Addresses that orbline-trace refuses, the arguments that give its message.
const refusals = [
  ["a FROM that is no number", "?speeds=6:x:0.5", ["--speeds", "6:x:0.5"], "en"],
  ["a STEP of 0, in German", "?speeds=6:12:0&lang=de", ["--speeds", "6:12:0"], "de"],
  ["too many runs", "?speeds=1:10000:0.5", ["--speeds", "1:10000:0.5"], "en"],
  [
    "a duration that is no number, in French",
    "?speeds=8,9&duration=abc&lang=fr",
    ["--speeds", "8,9", "--duration", "abc"],
    "fr",
  ],
];
for (const [name, query, args, language] of refusals) {
  test(`A malformed address gets orbline-trace's message and runs nothing: ${name}`, async () => {
    const expected = native([...args, "--summary"], language);
    assert.equal(expected.code, 2);
    const page = await open(query);
    await page.waitForSelector("#message:not([hidden])", { timeout: 30000 });
    assert.equal(await page.$eval("#message", (e) => e.textContent), expected.err.trim());
    assert.equal(await page.$eval("#message", (e) => e.getAttribute("role")), "alert");
    assert.deepEqual(await tableValues(page), [], "no run");
    assert.equal(await page.$eval("#status", (e) => e.textContent), "");
    await done(page);
  });
}

test("The form and the address stay in step: a family typed and run by the keyboard is in the address, a shared link fills the form", async () => {
  const page = await open("?speeds=7:8:1");
  await finished(page);
  // Tabbing into a field selects its text: what is typed replaces it.
  await page.focus("#speeds");
  await page.keyboard.down("Control");
  await page.keyboard.press("a");
  await page.keyboard.up("Control");
  await page.keyboard.type("7.5,8.5");
  await page.keyboard.press("Tab");
  await page.keyboard.type("16000");
  for (const key of ["Tab", "Tab", "Space", "Tab", "Space", "Tab", "Enter"])
    await page.keyboard.press(key);
  await page.waitForFunction(() => document.querySelectorAll("#table tbody tr").length === 2);
  await finished(page);
  const address = await page.evaluate(() => location.search);
  assert.equal(address, "?speeds=7.5,8.5&duration=16000&one-revolution&large-scale");
  const shared = await open(address);
  await finished(shared);
  assert.deepEqual(
    await shared.evaluate(() => [
      document.getElementById("speeds").value,
      document.getElementById("duration").value,
      document.getElementById("one-revolution").checked,
      document.getElementById("large-scale").checked,
    ]),
    ["7.5,8.5", "16000", true, true],
  );
  const expected = native([
    "--speeds",
    "7.5,8.5",
    "--duration",
    "16000",
    "--one-revolution",
    "--large-scale",
    "--summary",
  ]);
  assert.equal((await download(shared, "#table-csv")).bytes.toString(), expected.out.toString());
  await done(shared);
  await done(page);
});

test("Every control, and the table where it scrolls, is reached by Tab in the order of the page and is named; axe-core finds nothing, left to right and right to left", async () => {
  for (const lang of ["en", "ar", "de"]) {
    const page = await open(`?speeds=8:9:0.5&lang=${lang}`);
    await finished(page);
    await page.click('tr[data-speed="8.5"] button');
    await page.waitForSelector("#run-csv:not([disabled])");
    const controls = await page.$$eval(
      'a[href], button:not([disabled]), input, [tabindex="0"]',
      (all) => all.map((e) => e.id || e.closest("tr")?.dataset.speed),
    );
    await page.focus("#back");
    const reached = ["back"];
    for (let i = 1; i < controls.length; ++i) {
      await page.keyboard.press("Tab");
      reached.push(
        await page.evaluate(
          () => document.activeElement.id || document.activeElement.closest("tr")?.dataset.speed,
        ),
      );
    }
    assert.deepEqual(reached, controls, `${lang}: Tab reaches every control in turn`);
    await page.evaluate(axeSource);
    const r = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
    assert.deepEqual(
      r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`),
      [],
      lang,
    );
    const html = await page.evaluate(() => [
      document.documentElement.lang,
      document.documentElement.dir,
      document.title,
    ]);
    assert.equal(html[0], lang);
    assert.equal(html[1], lang === "ar" ? "rtl" : "");
    if (lang === "de")
      assert.equal(html[2], "Keplers Gesetze: eine Schar von Startgeschwindigkeiten");
    await done(page);
  }
});

test("Every language speaks its own texts on the page, the engine's outcomes included", async () => {
  const languages = fs
    .readdirSync(path.join(__dirname, "../../i18n"))
    .filter((f) => /^orbline_.*\.ts$/.test(f))
    .map((f) => f.slice(8, -3));
  assert.ok(languages.length >= 40);
  const page = await open("?speeds=7");
  await finished(page);
  const english = await page.evaluate(() => [
    document.title,
    document.getElementById("run").textContent,
    document.querySelector('td[data-column="outcome"]').textContent,
  ]);
  for (const lang of languages) {
    await page.goto(`${site.url}lesson.html?speeds=7&lang=${lang}`);
    await finished(page);
    const texts = await page.evaluate(() => [
      document.title,
      document.getElementById("run").textContent,
      document.querySelector('td[data-column="outcome"]').textContent,
    ]);
    assert.notEqual(texts[0], english[0], `${lang}: the title`);
    assert.notEqual(texts[2], english[2], `${lang}: the outcome`);
  }
  await done(page);
});

// The screens that the page is read on, and what a finger needs.
const screens = [
  ["phone", { width: 390, height: 844, isMobile: true, hasTouch: true }],
  ["projector", { width: 1920, height: 1080 }],
];
for (const [name, viewport] of screens) {
  test(`The page on a ${name} (${viewport.width} x ${viewport.height}): nothing wider than the screen, targets and fields a finger can use`, async () => {
    const page = await open("?speeds=6:12:0.5", viewport);
    await finished(page);
    await page.click('tr[data-speed="8"] button');
    await page.waitForSelector("#run-csv:not([disabled])");
    const file = path.join(shots, `lesson-${name}.png`);
    await page.screenshot({ path: file, fullPage: true });
    process.stdout.write(`# screenshot of the ${name}: ${file}\n`);
    const layout = await page.evaluate(() => ({
      width: document.documentElement.scrollWidth,
      picture: document.getElementById("family-picture").getBoundingClientRect().width,
      small: Array.from(document.querySelectorAll('a[href], button, input[type="text"]'))
        .filter((e) => {
          const r = e.getBoundingClientRect();
          return r.width < 44 || r.height < 44;
        })
        .map((e) => e.id || e.textContent),
      fields: Array.from(document.querySelectorAll('input[type="text"]'), (e) => [
        e.inputMode,
        getComputedStyle(e).fontSize,
      ]),
      checks: Array.from(
        document.querySelectorAll(".check"),
        (e) => e.getBoundingClientRect().height,
      ),
    }));
    assert.equal(layout.width, viewport.width, "no sideways scrolling of the page");
    assert.ok(
      layout.picture > 0.8 * Math.min(viewport.width, 720),
      `the picture is ${layout.picture} px wide`,
    );
    for (const [mode, size] of layout.fields) {
      assert.match(mode, /^(decimal|numeric)$/);
      assert.equal(size, "16px");
    }
    if (viewport.hasTouch) {
      assert.deepEqual(layout.small, [], "every target is at least 44 x 44 px");
      for (const h of layout.checks) assert.ok(h >= 44, `a check box's row is ${h} px high`);
    }
    await done(page);
  });
}

test("Print gives the picture, Kepler's figure and the table on one page", async () => {
  const page = await open("?speeds=6:12:0.5");
  await finished(page);
  await page.emulateMediaType("print");
  const shown = await page.evaluate(() =>
    Object.fromEntries(
      ["family", "tools", "family-picture", "kepler", "table", "chosen"].map((id) => [
        id,
        document.getElementById(id).getBoundingClientRect().height > 0,
      ]),
    ),
  );
  assert.deepEqual(shown, {
    family: false,
    tools: false,
    "family-picture": true,
    kepler: true,
    table: true,
    chosen: false,
  });
  // The printable area of an A4 page across, 10 mm margins, in CSS px: everything fits on it.
  await page.setViewport({
    width: Math.floor((277 / 25.4) * 96),
    height: Math.floor((190 / 25.4) * 96),
  });
  const height = await page.evaluate(() => document.documentElement.scrollHeight);
  assert.ok(height <= Math.floor((190 / 25.4) * 96), `${height} px high`);
  await page.screenshot({ path: path.join(shots, "lesson-print.png") });
  const pdf = Buffer.from(await page.pdf({ format: "A4", landscape: true }));
  assert.equal(pdf.subarray(0, 5).toString(), "%PDF-");
  await done(page);
});

test("The program's page links to the lesson page, which links back, in the language of the address", async () => {
  const page = await u.open(browser, `${site.url}?lang=de`);
  const link = await page.$eval("a.lesson", (a) => [a.getAttribute("href"), a.textContent]);
  assert.deepEqual(link, ["lesson.html?lang=de", "Keplers Gesetze"]);
  await Promise.all([page.waitForNavigation(), page.click("a.lesson")]);
  await finished(page);
  assert.deepEqual(await page.$eval("#back", (a) => [a.getAttribute("href"), a.textContent]), [
    "index.html?lang=de",
    "Zurück zur Simulation",
  ]);
  await page.close();
  // A phone held upright has no room for it beside the menu bar: it stands below the area.
  const phone = await u.open(browser, site.url, {
    width: 390,
    height: 844,
    isMobile: true,
    hasTouch: true,
  });
  const place = await phone.evaluate(() => {
    const a = document.querySelector("a.lesson").getBoundingClientRect();
    const area = document.querySelector(".area").getBoundingClientRect();
    return {
      below: a.top >= area.bottom,
      inside: a.bottom <= innerHeight,
      inBar: !!document.querySelector(".top a.lesson"),
    };
  });
  assert.deepEqual(place, { below: true, inside: true, inBar: false });
  await phone.close();
  // The single file has no lesson page beside it.
  const single = await u.open(browser, `file://${path.join(build, "orbline.html")}`);
  assert.equal(await single.$("a.lesson"), null);
  assert.ok(await single.$(".tool.fullscreen"), "the buttons beside the menu bar are there");
  await single.close();
});

test("After a visit the lesson page runs a family with no network", async () => {
  // A server of its own, taken away after the visit.
  const own = await serve(build, { "Content-Security-Policy": policy });
  const page = await open("");
  await page.goto(`${own.url}lesson.html?speeds=7:8:0.5`);
  await finished(page);
  await page.waitForFunction(
    async () => {
      const r = await navigator.serviceWorker.ready;
      return r.active && navigator.serviceWorker.controller;
    },
    { timeout: 20000 },
  );
  own.close();
  await page.goto(`${own.url}lesson.html?speeds=8:9:0.5`);
  await finished(page);
  assert.equal((await tableValues(page)).length, 3);
  await page.evaluate(async () => {
    for (const r of await navigator.serviceWorker.getRegistrations()) await r.unregister();
    for (const k of await caches.keys()) await caches.delete(k);
  });
  await done(page);
});

test("The worker answers a command line with orbline-trace's exit code, output, messages and the files asked for", async () => {
  const page = await open("?speeds=8");
  await finished(page);
  const answer = await page.evaluate(
    () =>
      new Promise((resolve) => {
        const worker = new Worker("lesson-worker.js");
        worker.onmessage = (e) => {
          worker.terminate();
          const text = new TextDecoder();
          resolve({
            code: e.data.code,
            out: text.decode(e.data.out),
            err: e.data.err,
            files: Object.fromEntries(
              Object.entries(e.data.files).map(([name, bytes]) => [name, text.decode(bytes)]),
            ),
          });
        };
        // The program's menu is a file of its own file system, there for every run.
        const files = ["/resources/menu/ORBLINE_MENU.json", "/not-written.png"];
        worker.postMessage({
          id: 1,
          argv: ["--speed", "7.72", "--max-calls", "2"],
          language: "en",
          files,
        });
      }),
  );
  const expected = native(["--speed", "7.72", "--max-calls", "2"]);
  assert.deepEqual(answer, {
    code: expected.code,
    out: expected.out.toString(),
    err: expected.err,
    files: {
      "/resources/menu/ORBLINE_MENU.json": fs.readFileSync(
        path.join(__dirname, "../../resources/menu/ORBLINE_MENU.json"),
        "utf8",
      ),
    },
  });
  await done(page);
});

test("Without orbline-trace's WebAssembly file the page says that the program file could not be loaded, in its language", async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "orbline-lesson-site-"));
  for (const f of [
    "lesson.html",
    "lesson.css",
    "lesson.js",
    "lesson-worker.js",
    "orbline-trace-worker.js",
  ]) {
    fs.copyFileSync(path.join(build, f), path.join(dir, f));
  }
  const partial = await serve(dir, { "Content-Security-Policy": policy });
  const page = await open("");
  await page.goto(`${partial.url}lesson.html?speeds=8:9:0.5&lang=de`);
  await page.waitForSelector("#message:not([hidden])", { timeout: 30000 });
  assert.equal(
    await page.$eval("#message", (e) => e.textContent),
    "Die Programmdatei konnte nicht geladen werden.",
  );
  assert.deepEqual(await tableValues(page), []);
  partial.close();
  await done(page);
});
