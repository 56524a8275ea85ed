// SPDX-License-Identifier: GPL-3.0-or-later
// The plural rules compiled into the browser edition and orbline-trace.js agree with the
// browser's own (Intl.PluralRules, CLDR's cardinal rules) in every language, and the texts
// with a count take the form of the count there as on the desktop.
"use strict";

const { test, after } = require("node:test");
const assert = require("node:assert/strict");
const { execFile, spawn } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { promisify } = require("node:util");

const build = path.resolve(
  process.env.ORBLINE_WEB_BUILD || path.join(__dirname, "../../build-web"),
);
const desktopCounts = process.env.ORBLINE_COUNT_TEXTS;
const webCounts = path.join(build, "count-texts.js");
const traceJs = path.join(build, "orbline-trace.js");
const execute = promisify(execFile);
const { launch, serve } = require("./browser");
const u = require("./user");

const languages = /set\(ORBLINE_LANGUAGES ([^)]*)\)/
  .exec(fs.readFileSync(path.join(__dirname, "../../i18n/CMakeLists.txt"), "utf8"))[1]
  .trim()
  .split(/\s+/);

// count-texts' lines: language, count, category, form, message, description. They go to a
// file: the Node twin writes as Emscripten's runtime does, which drops what a full pipe
// does not take at once.
async function countTexts(command, args) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "count-texts-")), "out.tsv");
  const out = fs.openSync(file, "w");
  try {
    await new Promise((resolve, reject) => {
      const child = spawn(command, [...args, ...languages], { stdio: ["ignore", out, "inherit"] });
      child.on("error", reject);
      child.on("exit", (code) =>
        code === 0 ? resolve() : reject(new Error(`${command}: exit ${code}`)),
      );
    });
  } finally {
    fs.closeSync(out);
  }
  const stdout = fs.readFileSync(file, "utf8");
  fs.rmSync(path.dirname(file), { recursive: true });
  const rows = new Map();
  for (const line of stdout.trimEnd().split("\n")) {
    const [language, count, category, form, message, description] = line.split("\t");
    rows.set(`${language} ${count}`, { category, form: Number(form), message, description });
  }
  return rows;
}

let web;
const webTexts = () =>
  (web ??= countTexts(process.execPath, ["--no-experimental-fetch", webCounts]));

test("the compiled rule is CLDR's, as Intl.PluralRules gives it, for every language", async () => {
  const rows = await webTexts();
  let compared = 0;
  for (const language of languages) {
    const rules = new Intl.PluralRules(language.replace("_", "-"));
    for (const [key, row] of rows) {
      const [code, count] = key.split(" ");
      if (code !== language) continue;
      assert.equal(row.category, rules.select(Number(count)), `${language} ${count}`);
      ++compared;
    }
  }
  assert.ok(compared >= languages.length * 201, `${compared} counts compared`);
});

test("each plural category of a language takes one form, and every form is taken", async () => {
  const rows = await webTexts();
  for (const language of languages) {
    const formOf = new Map();
    const taken = new Set();
    for (const [key, row] of rows) {
      if (!key.startsWith(`${language} `)) continue;
      if (formOf.has(row.category)) assert.equal(row.form, formOf.get(row.category), key);
      formOf.set(row.category, row.form);
      taken.add(row.form);
    }
    assert.deepEqual([...taken].sort(), [...Array(taken.size).keys()], language);
  }
});

test("the Node build and the desktop write the same texts with a count", async () => {
  assert.ok(desktopCounts, "ORBLINE_COUNT_TEXTS names the desktop count-texts");
  assert.deepEqual(await webTexts(), await countTexts(desktopCounts, []));
});

// The forms that CLDR's rules choose for 0 1 2 3 5 11 21 22 25 101 111, as the index of
// the form in the language's .ts file.
const sampleCounts = [0, 1, 2, 3, 5, 11, 21, 22, 25, 101, 111];
const samples = {
  fr: [0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1],
  pl: [2, 0, 1, 1, 2, 2, 2, 1, 2, 2, 2],
  ru: [2, 0, 1, 1, 2, 2, 0, 1, 2, 0, 2],
  ar: [0, 1, 2, 3, 3, 4, 4, 4, 4, 5, 4],
  ga: [2, 0, 1, 2, 2, 2, 2, 2, 2, 2, 2],
  ja: [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
  lt: [2, 0, 1, 1, 1, 2, 0, 1, 1, 0, 2],
  sl: [3, 0, 1, 2, 3, 3, 3, 3, 3, 0, 3],
  cs: [2, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2],
  lv: [2, 0, 1, 1, 1, 2, 0, 1, 1, 0, 2],
};

// The forms of the texts with a count in a language's .ts file, by source text.
function tsForms(language) {
  const ts = fs.readFileSync(path.join(__dirname, `../../i18n/orbline_${language}.ts`), "utf8");
  const unescape = (s) =>
    s
      .replace(/&quot;/g, '"')
      .replace(/&apos;/g, "'")
      .replace(/&lt;/g, "<")
      .replace(/&gt;/g, ">")
      .replace(/&amp;/g, "&");
  const forms = new Map();
  const message =
    /<message numerus="yes">\s*<source>([^<]*)<\/source>[\s\S]*?<translation>([\s\S]*?)<\/translation>/g;
  for (const m of ts.matchAll(message))
    forms.set(
      unescape(m[1]),
      [...m[2].matchAll(/<numerusform>([^<]*)<\/numerusform>/g)].map((f) => unescape(f[1])),
    );
  return forms;
}

test("the texts with a count take the form of the count in languages of every shape", async () => {
  const rows = await webTexts();
  for (const [language, expected] of Object.entries(samples)) {
    const forms = tsForms(language);
    const calls = forms.get("the run had not ended after %n calls (--max-calls) and was stopped");
    const paths = forms.get("The paths of %n earlier runs are also drawn.");
    assert.ok(calls && paths, language);
    sampleCounts.forEach((n, i) => {
      const row = rows.get(`${language} ${n}`);
      assert.equal(row.form, expected[i], `${language} ${n}`);
      assert.equal(row.message, calls[expected[i]].replace("%n", n), `${language} ${n}`);
      assert.equal(row.description, paths[expected[i]].replace("%n", n), `${language} ${n}`);
    });
  }
});

// orbline-trace.js itself, stopped by --max-calls, in Russian, whose forms for 1, 21 and
// 101 differ from those for 2 and 22 and for 5, 11 and 111.
test("orbline-trace.js says how many calls with the form of the count", async () => {
  const calls = tsForms("ru").get(
    "the run had not ended after %n calls (--max-calls) and was stopped",
  );
  for (const [n, form] of [
    [1, 0],
    [2, 1],
    [5, 2],
    [11, 2],
    [21, 0],
    [22, 1],
  ]) {
    const result = await execute(
      process.execPath,
      ["--no-experimental-fetch", traceJs, "--max-calls", `${n}`],
      { env: { ...process.env, LANGUAGE: "", LC_ALL: "ru_RU.UTF-8" }, maxBuffer: 64 << 20 },
    ).catch((e) => e);
    const line = result.stderr.split("\n").find((l) => l.startsWith("orbline-trace: "));
    assert.equal(line, `orbline-trace: ${calls[form].replace("%n", n)}`, `${n} calls`);
  }
});

// The page itself in Russian: its description for screen readers says how many earlier
// paths are drawn with the form of the count, one sentence of its own for a single one.
let browser;
let site;
after(async () => {
  if (browser) await browser.close();
  if (site) site.close();
});

test("the page describes the earlier paths with the form of their count", async () => {
  site = await serve(build);
  browser = await launch();
  const page = await u.open(browser, `${site.url}?lang=ru`);
  const ts = fs.readFileSync(path.join(__dirname, "../../i18n/orbline_ru.ts"), "utf8");
  const menu = /<source>&amp;Simulate<\/source>[\s\S]*?<translation>([^<]*)<\/translation>/
    .exec(ts)[1]
    .replace("&amp;", "");
  const one =
    /<source>The path of an earlier run is also drawn.<\/source>[\s\S]*?<translation>([^<]*)<\/translation>/.exec(
      ts,
    )[1];
  const paths = tsForms("ru").get("The paths of %n earlier runs are also drawn.");
  const description = () =>
    page.$eval(
      "canvas.picture",
      (c) => document.getElementById(c.getAttribute("aria-describedby")).textContent,
    );
  // After the run of each row, the sentence that ends the description.
  const expected = [
    null,
    null,
    one,
    paths[1].replace("%n", 2),
    paths[1].replace("%n", 3),
    paths[1].replace("%n", 4),
    paths[2].replace("%n", 5),
  ];
  for (let run = 1; run < expected.length; ++run) {
    await u.chooseByMouse(page, menu, u.ITEM.start);
    await u.dialog(page);
    await u.typeAnswer(page, "8");
    await page.keyboard.press("Enter");
    await u.until(
      page,
      () =>
        document.querySelectorAll("dialog[open] input").length === 1 &&
        document.querySelector("dialog[open] input").value !== "8",
    );
    await u.typeAnswer(page, "20");
    await page.keyboard.press("Enter");
    await u.noDialog(page);
    await u.waitIdle(page);
    // The description follows the run's end a moment later.
    if (expected[run]) {
      await u
        .until(
          page,
          (e) =>
            document
              .getElementById(
                document.querySelector("canvas.picture").getAttribute("aria-describedby"),
              )
              .textContent.endsWith(e),
          { timeout: 10000 },
          ` ${expected[run]}`,
        )
        .catch(() => {});
    }
    const said = await description();
    if (expected[run]) assert.ok(said.endsWith(` ${expected[run]}`), `after run ${run}: ${said}`);
    else
      assert.ok(!said.includes(one) && !paths.some((f) => said.includes(f.split("%n")[0])), said);
  }
  assert.deepEqual(page.errors, []);
});
