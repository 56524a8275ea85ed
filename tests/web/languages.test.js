// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition in the pupils' language: a German run from the keyboard through the
// German menu with a decimal comma typed, the page's own texts and picture commands in
// German, and for every language the menus as its .ts file translates them and the
// picture's file name as in English, chosen by ?lang= or by the browser's preferred
// languages.
"use strict";

const { test } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { spawnSync } = require("node:child_process");
const { buildDir, useBrowser } = require("./browser");
const u = require("./user");
const { readTranslations } = require("./translations");

const root = path.resolve(__dirname, "../..");
const build = buildDir;
const trace = process.env.ORBLINE_TRACE; // the desktop's orbline-trace
// The translated languages, as the build lists them.
const languages = /set\(ORBLINE_LANGUAGES ([^)]*)\)/
  .exec(fs.readFileSync(path.join(root, "i18n/CMakeLists.txt"), "utf8"))[1]
  .trim()
  .split(/\s+/);

const session = useBrowser();

// The menu bar as the template has it, in English: [menu text, [item texts]].
const menuTemplate = JSON.parse(
  fs.readFileSync(path.join(root, "resources/menu/ORBLINE_MENU.json"), "utf8"),
).menus.map((m) => [m.text, m.items.filter((i) => !i.separator).map((i) => i.text)]);

// Whether the language writes a decimal comma, as Intl has it.
function writesDecimalComma(language) {
  return (
    new Intl.NumberFormat(language.replace("_", "-"))
      .formatToParts(1.5)
      .find((p) => p.type === "decimal").value === ","
  );
}

// What a text with an "&" mnemonic shows, and its underlined letter.
function shown(text) {
  const at = text.indexOf("&");
  return { text: text.replace("&", ""), key: at < 0 ? "" : text[at + 1] };
}

// What the page shows of its menus: per menu its title and its items, with the
// underlined letters.
async function pageMenus(page) {
  return page.$$eval(".menu", (menus) =>
    menus.map((m) => {
      const entry = (e) => ({
        text: e.textContent,
        key: (e.querySelector("u") || { textContent: "" }).textContent,
      });
      return {
        title: entry(m.querySelector(".menutitle")),
        items: Array.from(m.querySelectorAll(".menuitem")).map(entry),
      };
    }),
  );
}

function expectedMenus(table) {
  const t = (s) => (table ? table.ORBLINE_MENU[s] : s);
  return menuTemplate.map(([title, items]) => ({
    title: shown(t(title)),
    items: items.map((i) => shown(t(i))),
  }));
}

async function openIn(url, preferred) {
  const page = await session.browser.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.errors = errors;
  if (preferred) {
    await page.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, "languages", { get: () => list });
      Object.defineProperty(navigator, "language", { get: () => list[0] });
    }, preferred);
  }
  await page.setViewport(u.DESKTOP_WINDOW);
  await page.goto(url);
  await u.waitStarted(page);
  return page;
}

async function desktopPicture(page, args) {
  assert.ok(trace, "ORBLINE_TRACE names the desktop orbline-trace");
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "orbline-web-")), "desktop.png");
  const r = spawnSync(trace, [...args, "--picture", file], {
    stdio: ["ignore", "ignore", "pipe"],
    encoding: "utf8",
  });
  assert.equal(r.status, 0, r.stderr);
  return u.decodePng(page, file);
}

// Pixels that differ outside the boxes where either side drew text.
function differingPixels(web, desktop, boxes) {
  assert.equal(web.width, desktop.width);
  assert.equal(web.height, desktop.height);
  const masked = (x, y) =>
    boxes.some(
      (b) => x >= b.x - 4 && x < b.x + 2 * b.width + 8 && y >= b.y - 6 && y < b.y + b.height + 6,
    );
  let n = 0;
  for (let i = 0; i < web.data.length; i += 4) {
    const x = (i / 4) % web.width,
      y = Math.floor(i / 4 / web.width);
    if (web.data.readUInt32BE(i) !== desktop.data.readUInt32BE(i) && !masked(x, y)) ++n;
  }
  return n;
}

test("A German run through the German menu by the keyboard: the dialog writes 9,5 and 9,5 typed is 9.5; the page speaks German", async () => {
  const page = await openIn(session.site.url + "?lang=de");
  assert.deepEqual(
    await page.evaluate(() => [
      document.documentElement.lang,
      document.title,
      document.querySelector(".menubar").getAttribute("aria-label"),
      Array.from(document.querySelectorAll(".menutitle")).map((e) => e.textContent),
    ]),
    ["de", "Simulation eines Erdsatelliten", "Menü", ["Datei", "Simulation", "Optionen"]],
  );
  assert.deepEqual(
    await page.$$eval(".modeless .static", (s) => s.map((e) => e.textContent.trim())),
    ["Zeit:", "s", "0"],
  );

  // Simulation, Start: their underlined letters S and S.
  await u.chooseByKeyboard(page, "s", "s");
  let d = await u.dialog(page);
  assert.equal(d.caption, "Horizontaler Start in 320 km Höhe");
  assert.deepEqual(d.texts, ["\nAnfangsgeschwindigkeit in km/s"]);
  assert.equal(d.value, "9,5");
  assert.deepEqual(d.buttons, ["OK", "Abbrechen"]);
  const before = await u.beeps(page);
  assert.equal(await u.typeAnswer(page, "9,5"), "9,5", "the comma stays the decimal sign");
  assert.equal(await u.beeps(page), before, "no key was refused");
  await page.keyboard.press("Enter");
  await page.waitForFunction(
    () =>
      document.querySelector("dialog[open] .caption")?.textContent === "Dauer (simulierte Zeit)",
  );
  d = await u.dialog(page);
  assert.deepEqual(d.texts, ["\nGesamtzeit in s"]);
  assert.equal(await u.typeAnswer(page, "2000"), "2000");
  await page.keyboard.press("Enter");
  await u.noDialog(page);
  await u.waitTimeAbove(page, 0);
  await u.waitIdle(page);
  // The orbit of 9.5 km/s, as the desktop draws it (95 km/s would leave the picture).
  const web = await u.canvasPixels(page);
  const desktop = await desktopPicture(page, ["--speed", "9.5", "--duration", "2000"]);
  const boxes = await page.evaluate(() => Module.champ.textBoxes);
  assert.equal(differingPixels(web, desktop, boxes), 0);
  // The program's description of the picture for screen readers, in German sentences with
  // the speed written with the German decimal comma.
  const german = readTranslations("de").program;
  const filled = (text, ...values) => values.reduce((t, v, i) => t.replace(`%${i + 1}`, v), text);
  const description = await page.$eval(
    "canvas.picture",
    (c) => document.getElementById(c.getAttribute("aria-describedby")).textContent,
  );
  const expected = [
    filled(
      german[
        "Orbit plot at the small scale, from %1 km left of the Earth's centre to %2 km right of it and %3 km above and below."
      ],
      "30000",
      "8000",
      "12000",
    ),
    filled(
      german[
        "Path of a satellite launched at %1 km/s, %2 km above the surface: the run ended after %3 s: %4."
      ],
      "9,5",
      "320",
      "2020",
      german["the time was up"],
    ),
  ].join(" ");
  assert.ok(description.startsWith(expected), `${description}\nis to begin with\n${expected}`);

  // The page's own texts around the picture in German: the canvas's name and the page's
  // heading, the time for screen readers, and the picture commands in the words of the
  // desktop's German context menu. The suggested file name stays as in English.
  const de = readTranslations("de");
  assert.deepEqual(
    await page.evaluate(() => [
      document.querySelector("canvas.picture").getAttribute("aria-label"),
      document.querySelector("#orbline h1").textContent,
    ]),
    [de.program.Orbit, "Simulation eines Erdsatelliten"],
  );
  assert.notEqual(de.program.Orbit, "Orbit");
  assert.equal(
    await page.$eval("#elapsed-time", (e) => e.textContent),
    filled(de.page["Time: %1 s"], await u.timeDisplay(page)),
  );
  assert.equal(await page.evaluate(() => Module.champ.pictureFileName()), "orbit-9.5kms-2000s.png");
  await page.click("canvas.picture", { button: "right" });
  await page.waitForSelector(".contextmenu");
  const commands = ["Copy to clipboard", "Save picture as\u2026", "Print\u2026"].map(
    (c) => de.CPPicture[c],
  );
  assert.deepEqual(
    await page.$eval(".contextmenu", (m) => [
      m.getAttribute("aria-label"),
      Array.from(m.children).map((c) => c.textContent),
      document.activeElement.textContent,
    ]),
    [de.CPPicture.Picture, commands, commands[0]],
  );
  assert.deepEqual(commands, [
    "In die Zwischenablage kopieren",
    "Bild speichern unter\u2026",
    "Drucken\u2026",
  ]);
  // A browser without a clipboard for pictures: the page says so in German.
  await page.evaluate(() => Object.defineProperty(navigator, "clipboard", { value: undefined }));
  await page.keyboard.press("Enter");
  await page.waitForSelector("dialog.notice[open]");
  assert.deepEqual(
    await page.$eval("dialog.notice", (n) => [
      n.querySelector(".caption").textContent,
      n.querySelector(".msgtext").textContent,
      Array.from(n.querySelectorAll("button")).map((b) => b.textContent),
    ]),
    [
      commands[0],
      de.CPPicture["This browser does not let a page put pictures on the clipboard."],
      [de.page.OK],
    ],
  );
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => !document.querySelector("dialog.notice"));

  // The option error box: Optionen, Zeitmarken, then Großer Maßstab.
  await u.chooseByKeyboard(page, "o", "z");
  await page.waitForFunction(
    (id) =>
      document.querySelector(`.menuitem[data-id="${id}"]`).getAttribute("aria-checked") === "true",
    {},
    u.ITEM.ticks,
  );
  await u.chooseByKeyboard(page, "o", "g");
  d = await u.dialog(page);
  assert.deepEqual(
    [d.caption, d.texts, d.buttons],
    ["Fehler bei den Optionen", ["Beim großen Maßstab sind keine Zeitmarken möglich"], ["OK"]],
  );
  await page.keyboard.press("Enter");
  await u.noDialog(page);

  // Datei, Beenden: the page says in German that the simulation has ended.
  await u.chooseByKeyboard(page, "d", "b");
  await page.waitForSelector('#orbline[data-state="ended"]');
  assert.equal(await page.$eval(".ended p", (e) => e.textContent), "Die Simulation ist beendet.");
  assert.deepEqual(await page.$$eval(".ended button", (b) => b.map((e) => e.textContent)), [
    "Neu starten",
  ]);
  // Starting again keeps the language of the address.
  await Promise.all([page.waitForNavigation(), page.click(".ended button")]);
  await u.waitStarted(page);
  assert.equal(await page.evaluate(() => document.title), "Simulation eines Erdsatelliten");
  assert.deepEqual(page.errors, []);
  await page.close();
});

test(`Every language (${languages.join(", ")}): the menus, their underlined letters and the speed dialog as its .ts file has them; the picture's file name as in English`, async () => {
  for (const language of languages) {
    const table = readTranslations(language);
    const page = await openIn(`${session.site.url}?lang=${language}`);
    const menus = await pageMenus(page);
    assert.deepEqual(menus, expectedMenus(table), language);
    for (const m of menus) {
      const keys = m.items.map((i) => i.key.toLowerCase()).filter((k) => k);
      assert.equal(
        new Set(keys).size,
        keys.length,
        `${language}: one letter per item of ${m.title.text}`,
      );
    }
    const titleKeys = menus.map((m) => m.title.key.toLowerCase());
    assert.equal(new Set(titleKeys).size, titleKeys.length, `${language}: one letter per menu`);
    // A regional variant (zh_CN) is written zh-CN in HTML.
    assert.deepEqual(await page.evaluate(() => [document.documentElement.lang, document.title]), [
      language.replace("_", "-"),
      table.program["Earth Satellite Simulation"],
    ]);
    // The speed dialog from the mouse; it writes the language's decimal sign and takes it
    // typed.
    await u.chooseByMouse(page, menus[1].title.text, u.ITEM.start);
    const d = await u.dialog(page);
    assert.equal(d.caption, table.program["Speed horizontal, 320 km above earth"], language);
    assert.deepEqual(d.buttons, [table.CP_INPUTDIALOG.OK, table.CP_INPUTDIALOG.Cancel], language);
    // A refused key shows the line under the field, which fits its place.
    await page.keyboard.press("End");
    await page.keyboard.type("x");
    await u.until(page, () => document.querySelector("dialog[open] .alert").textContent !== "");
    const line = await page.$eval("dialog[open] .alert", (e) => ({
      text: e.textContent,
      fits: e.scrollWidth <= e.clientWidth && e.scrollHeight <= e.clientHeight,
    }));
    assert.deepEqual(
      line,
      { text: table.program["Type a number, such as 9.5"], fits: true },
      language,
    );
    const sign = writesDecimalComma(language) ? "9,5" : "9.5";
    assert.equal(d.value, sign, language);
    assert.equal(await u.typeAnswer(page, sign), sign, language);
    // The file name that Save picture as suggests is the same in every language.
    await page.keyboard.press("Enter");
    await page.waitForFunction(
      (c) => document.querySelector("dialog[open] .caption")?.textContent === c,
      {},
      table.program["Duration in real time"],
    );
    await page.keyboard.press("Enter");
    await u.noDialog(page);
    assert.equal(
      await page.evaluate(() => Module.champ.pictureFileName()),
      "orbit-9.5kms-16000s.png",
      language,
    );
    assert.deepEqual(page.errors, [], language);
    await page.close();
  }
});

// The about box's line on what the program is built with is the browser edition's, as its
// build put it into the template, and every language shows its translation; every text of
// the box fits its field (the field hides what overflows).
test(`Every language (${languages.join(", ")}): the about box names what the browser edition is built with, and its texts fit`, async () => {
  const template = JSON.parse(
    fs.readFileSync(path.join(build, "resources/dialog/ABOUT_DIALOG.json"), "utf8"),
  );
  const builtWith = template.controls.filter((c) => c.kind === "static")[1].text;
  assert.match(builtWith, /WebAssembly/);
  assert.match(builtWith, /Emscripten/);
  assert.doesNotMatch(builtWith, /\bQt\b/);
  for (const language of ["en", ...languages]) {
    const table = language === "en" ? null : readTranslations(language);
    const page = await openIn(`${session.site.url}?lang=${language}`);
    const menus = await pageMenus(page);
    await u.chooseByMouse(page, menus[0].title.text, u.ITEM.about);
    const d = await u.dialog(page);
    assert.equal(d.texts[1], table ? table.ABOUT_DIALOG[builtWith] : builtWith, language);
    const overflowing = await page.$$eval("dialog[open] .static", (statics) =>
      statics
        .filter((e) => e.scrollHeight > e.clientHeight || e.scrollWidth > e.clientWidth)
        .map((e) => e.textContent),
    );
    assert.deepEqual(overflowing, [], language);
    assert.deepEqual(page.errors, [], language);
    await page.close();
  }
});

// Rows: the browser's preferred languages, the address's query, the language the page
// then speaks, and whether a typed comma is the decimal point: where the language of the
// texts or the browser's first language writes a decimal comma. The field shows it as the
// comma where the texts write one, as the point in English. "qaa" is reserved for local
// use: no translation will ever have it.
const choices = [
  { preferred: ["qaa-SE", "de-DE", "fr"], query: "", speaks: "de", comma: true },
  { preferred: ["pt-BR", "de-DE"], query: "", speaks: "pt_BR", comma: true },
  { preferred: ["en-GB", "fr-FR"], query: "", speaks: "en", comma: false },
  { preferred: ["pt-PT", "pt"], query: "", speaks: "pt", comma: true },
  { preferred: ["ja", "zh-CN"], query: "", speaks: "ja", comma: false },
  { preferred: ["zh-CN", "ja"], query: "", speaks: "zh_CN", comma: false },
  { preferred: ["hi-IN", "de-DE"], query: "", speaks: "hi", comma: false },
  { preferred: ["de-DE"], query: "?lang=nl", speaks: "nl", comma: true },
  { preferred: ["de-DE"], query: "?lang=qaa", speaks: "en", comma: true },
  { preferred: ["de-DE"], query: "?lang=qaa:it", speaks: "it", comma: true },
  { preferred: ["pl"], query: "?lang=en", speaks: "en", comma: true },
  { preferred: ["en-US"], query: "?lang=de", speaks: "de", comma: true },
  { preferred: ["tr-TR", "en"], query: "", speaks: "tr", comma: true },
];

for (const row of choices) {
  test(`The language: preferred ${row.preferred.join(", ")}, address "${row.query}" -> ${row.speaks}`, async () => {
    const page = await openIn(session.site.url + row.query, row.preferred);
    const table = row.speaks === "en" ? null : readTranslations(row.speaks);
    assert.deepEqual(await pageMenus(page), expectedMenus(table));
    assert.equal(
      await page.evaluate(() => document.documentElement.lang),
      row.speaks.replace("_", "-"),
    );
    // Elsewhere the point is the only decimal separator: the comma is refused.
    await u.chooseByMouse(page, (await pageMenus(page))[1].title.text, u.ITEM.start);
    await u.dialog(page);
    const shown = writesDecimalComma(row.speaks) ? "9,5" : "9.5";
    assert.equal(await u.typeAnswer(page, "9,5"), row.comma ? shown : "95");
    await page.close();
  });
}

// Without scripts the page can only say what it needs, in every language at once: each
// sentence marked with its language, so that a screen reader speaks it in that language.
test("Without JavaScript the page says what it needs in English and in every language", async () => {
  const page = await session.browser.newPage();
  await page.setJavaScriptEnabled(false);
  await page.goto(session.site.url);
  const shown = await page.$$eval("noscript p", (ps) =>
    ps.map((p) => {
      const box = p.getBoundingClientRect();
      return [p.lang, p.textContent, box.width > 0 && box.height > 0];
    }),
  );
  const english = "ORBLINE needs JavaScript and WebAssembly.";
  assert.deepEqual(shown, [
    ["en", english, true],
    ...languages.map((l) => [l.replace("_", "-"), readTranslations(l).PAGE_TEXTS[english], true]),
  ]);
  for (const [lang, text] of shown.slice(1)) assert.notEqual(text, english, lang);
  await page.close();
});

// An app installed from the page takes its name and description in the page's language.
test("The page links the web manifest of its language, which the browser reads", async () => {
  const english = JSON.parse(fs.readFileSync(path.join(build, "manifest.webmanifest"), "utf8"));
  for (const language of ["en", ...languages]) {
    const page = await openIn(`${session.site.url}?lang=${language}`);
    const cdp = await page.createCDPSession();
    const { url, errors, data } = await cdp.send("Page.getAppManifest");
    await cdp.detach();
    assert.deepEqual(errors, [], language);
    const manifest = JSON.parse(data);
    assert.equal(
      path.basename(new URL(url).pathname),
      language === "en" ? "manifest.webmanifest" : `manifest-${language}.webmanifest`,
    );
    const table = language === "en" ? null : readTranslations(language).PAGE_TEXTS;
    assert.equal(manifest.name, table ? table[english.name] : english.name, language);
    assert.equal(
      manifest.description,
      table ? table[english.description] : english.description,
      language,
    );
    assert.equal(manifest.lang, language.replace("_", "-"));
    assert.deepEqual(manifest.icons, english.icons, language);
    await page.close();
  }
});

test("The single file opened from disk takes its language from the address too", async () => {
  const page = await openIn(`file://${path.join(build, "orbline.html")}?lang=fr`);
  assert.deepEqual(await pageMenus(page), expectedMenus(readTranslations("fr")));
  assert.equal(await page.evaluate(() => document.documentElement.lang), "fr");
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The page's word when the program does not load comes before the program and its
// translations: the status script carries its own, the same as the .ts files have.
test(`Every language (${languages.join(", ")}): the message of a program that did not load, and the line of an offline copy that was not kept`, async () => {
  const tips = [
    "Reload the page.",
    "Ask whoever runs this website to make sure that its server delivers orbline.wasm and orbline.js.",
    "Or use the single file orbline.html, which works without a server.",
  ];
  const offline =
    "This page works now but will not be available offline: a file of the site could not be fetched.";
  for (const language of languages) {
    const t = readTranslations(language).page;
    const page = await session.browser.newPage();
    await page.setBypassServiceWorker(true);
    await page.setRequestInterception(true);
    page.on("request", (r) =>
      r.url().endsWith("/orbline.wasm") ? r.abort("failed") : r.continue(),
    );
    await page.goto(`${session.site.url}?lang=${language}`);
    await page.waitForSelector('#page-status [role="alert"]');
    assert.deepEqual(
      await page.$eval('#page-status [role="alert"]', (a) => [
        a.lang,
        Array.from(a.querySelectorAll("p, li")).map((e) => e.textContent),
      ]),
      [
        language.replace("_", "-"),
        [t["The program file could not be loaded."], t["What to try:"], ...tips.map((s) => t[s])],
      ],
      language,
    );
    // The worker's report as it arrives in the page.
    await page.evaluate(() =>
      navigator.serviceWorker.dispatchEvent(
        new MessageEvent("message", { data: { kind: "orbline-offline-failed", reason: "fetch" } }),
      ),
    );
    assert.deepEqual(
      await page.$eval(".offline-note", (l) => [
        l.lang,
        l.querySelector("span").textContent,
        l.querySelector("button").textContent,
      ]),
      [language.replace("_", "-"), t[offline], t.Dismiss],
      language,
    );
    await page.close();
  }
});
