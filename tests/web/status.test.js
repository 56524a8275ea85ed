// SPDX-License-Identifier: GPL-3.0-or-later
// What the page says when something around the program goes wrong: a program that does
// not load, cannot run or stops while starting (its files blocked or missing, no
// WebAssembly), an offline copy that the browser cannot keep, and the single file's own
// Content Security Policy, from disk and from a server, with tampered copies refused.
"use strict";

const { test } = require("node:test");
const assert = require("node:assert/strict");
const crypto = require("node:crypto");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { spawnSync } = require("node:child_process");
const { buildDir, serve, useBrowser } = require("./browser");
const u = require("./user");
const { readTranslations } = require("./translations");

const build = buildDir;
const trace = process.env.ORBLINE_TRACE; // the desktop's orbline-trace
const policy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";
const tmp = () => fs.mkdtempSync(path.join(os.tmpdir(), "orbline-status-"));

const session = useBrowser({ "Content-Security-Policy": policy });

// The page's texts of a .ts file: English source -> translation.
function pageTexts(language) {
  if (language === "en") return new Proxy({}, { get: (_, source) => source });
  return readTranslations(language).page;
}

// A new page that records every violation of the policy and every error of the page and
// of its console; prepare(page) runs before the navigation.
async function openPage(url, prepare = async () => {}) {
  const page = await u.watchedPage(session.browser);
  await prepare(page);
  await page.goto(url);
  return page;
}

// The message in the page, as a user reads it.
async function failureMessage(page) {
  await u.until(page, () => document.querySelector('#page-status [role="alert"]'), {
    timeout: 20000,
  });
  return page.$$eval('#page-status [role="alert"]', (all) =>
    all.map((a) => ({
      lang: a.lang,
      cause: a.querySelector(".cause").textContent,
      lines: Array.from(a.querySelectorAll("p:not(.cause), li")).map((e) => e.textContent),
      visible: a.getBoundingClientRect().height > 0,
    })),
  );
}

const causes = {
  load: "The program file could not be loaded.",
  wasm: "This browser cannot run WebAssembly, which the program needs.",
  error: "The program stopped on an error while starting.",
  slow: "The program has not started within a minute.",
};
const tips = {
  reload: "Reload the page.",
  browser: "Open the page in a current browser.",
  server:
    "Ask whoever runs this website to make sure that its server delivers orbline.wasm and orbline.js.",
  single: "Or use the single file orbline.html, which works without a server.",
};
const fileTips = ["reload", "server", "single"];

// How a request of the page is answered: not at all, with a 404, with the file under
// another type, or held back until the test lets it go.
function answer(how, file) {
  return (request) => {
    if (!request.url().endsWith(`/${file}`)) return request.continue();
    if (how === "abort") return request.abort("failed");
    if (how === 404)
      return request.respond({ status: 404, contentType: "text/html", body: "<h1>Not Found</h1>" });
    if (how === "octet-stream") {
      return request.respond({
        status: 200,
        contentType: "application/octet-stream",
        body: fs.readFileSync(path.join(build, file)),
        headers: { "Cross-Origin-Resource-Policy": "same-origin" },
      });
    }
    return undefined;
  };
}

// Rows: what goes wrong, the language the page is asked for, and what it then says
// (null: the program starts as usual).
const failures = [
  {
    name: "orbline.wasm does not arrive",
    file: "orbline.wasm",
    how: "abort",
    lang: "de",
    cause: "load",
    tips: fileTips,
  },
  {
    name: "orbline.js does not arrive",
    file: "orbline.js",
    how: "abort",
    lang: "de",
    cause: "load",
    tips: fileTips,
  },
  {
    name: "orbline.wasm is not found",
    file: "orbline.wasm",
    how: 404,
    lang: "de",
    cause: "load",
    tips: fileTips,
  },
  {
    name: "orbline.js is not found",
    file: "orbline.js",
    how: 404,
    lang: "fr",
    cause: "load",
    tips: fileTips,
  },
  {
    name: "orbline.wasm comes under another type",
    file: "orbline.wasm",
    how: "octet-stream",
    lang: "de",
    cause: null,
  },
  {
    name: "the browser has no WebAssembly",
    lang: "de",
    cause: "wasm",
    tips: ["browser"],
    before: () => {
      delete globalThis.WebAssembly;
    },
  },
  {
    name: "the browser refuses the canvas",
    lang: "en",
    cause: "error",
    tips: ["reload", "browser"],
    before: () => {
      HTMLCanvasElement.prototype.getContext = () => {
        throw new Error("canvas blocked");
      };
    },
  },
];

for (const row of failures) {
  test(`The page when ${row.name}: ${row.cause ? `"${causes[row.cause]}"` : "the program starts"}`, async () => {
    const page = await openPage(`${session.site.url}?lang=${row.lang}`, async (p) => {
      await p.setBypassServiceWorker(true);
      if (row.file) {
        await p.setRequestInterception(true);
        p.on("request", answer(row.how, row.file));
      }
      if (row.before) await p.evaluateOnNewDocument(row.before);
    });
    if (!row.cause) {
      await u.waitStarted(page);
      assert.equal(await page.$$eval("#page-status > *", (all) => all.length), 0, "no message");
      assert.deepEqual(page.errors, []);
    } else {
      const t = pageTexts(row.lang);
      const shown = await failureMessage(page);
      assert.deepEqual(shown, [
        {
          lang: row.lang,
          cause: t[causes[row.cause]],
          lines: [t["What to try:"], ...row.tips.map((k) => t[tips[k]])],
          visible: true,
        },
      ]);
      if (row.lang !== "en") assert.notEqual(shown[0].cause, causes[row.cause], "translated");
      // Later errors of the dead start (the runtime's own) leave the one message as it is.
      await new Promise((r) => setTimeout(r, 300));
      assert.equal((await failureMessage(page)).length, 1);
    }
    assert.deepEqual(page.violations, [], "no violation of the Content Security Policy");
    await page.close();
  });
}

test("A start that hangs says so after the wait, and the message goes when the program comes", async () => {
  let held = null;
  const page = await openPage(`${session.site.url}?lang=de`, async (p) => {
    await p.setBypassServiceWorker(true);
    await p.setRequestInterception(true);
    p.on("request", (r) => {
      if (r.url().endsWith("/orbline.wasm")) held = r;
      else r.continue();
    });
    // The page's clock for long waits runs fast: a minute passes in a moment.
    await p.evaluateOnNewDocument(() => {
      const real = window.setTimeout;
      window.setTimeout = (fn, ms, ...args) => real(fn, ms >= 30000 ? 50 : ms, ...args);
    });
  });
  const t = pageTexts("de");
  assert.deepEqual(await failureMessage(page), [
    {
      lang: "de",
      cause: t[causes.slow],
      lines: [t["What to try:"], ...fileTips.map((k) => t[tips[k]])],
      visible: true,
    },
  ]);
  assert.ok(held, "the program file was asked for");
  await held.continue();
  await u.waitStarted(page);
  assert.equal(
    await page.$$eval("#page-status > *", (all) => all.length),
    0,
    "the message is gone",
  );
  assert.deepEqual(page.violations, []);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// ---- The offline copy ---------------------------------------------------------------------

// A copy of the built site as sw.js lists it, which the test can change.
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

// Until the worker's install is over: no registration left, or an active worker.
async function installSettled(page) {
  await u.until(
    page,
    async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return !r || (!r.installing && !r.waiting);
    },
    { timeout: 20000 },
  );
}

async function offlineLines(page) {
  return page.$$eval("#page-status .offline-note", (all) =>
    all.map((l) => ({
      role: l.getAttribute("role"),
      lang: l.lang,
      text: l.querySelector("span").textContent,
      button: l.querySelector("button").textContent,
    })),
  );
}

// Rows: how the copy fails, and the reason the line gives.
const copyFailures = [
  {
    name: "a file of the site is missing",
    reason:
      "This page works now but will not be available offline: a file of the site could not be fetched.",
    change: (dir) => fs.rmSync(path.join(dir, "icons/orbline-256.png")),
  },
  {
    name: "the storage quota is too small",
    reason:
      "This page works now but will not be available offline: the browser could not store a copy of it (its storage may be full).",
    quota: 64 * 1024,
  },
];

for (const row of copyFailures) {
  test(`When ${row.name}, one dismissible line says the page will not be kept offline; the program runs`, async () => {
    const dir = copySite();
    if (row.change) row.change(dir);
    const server = await serve(dir, { "Content-Security-Policy": policy });
    const page = await openPage(`${server.url}?lang=de`, async (p) => {
      if (row.quota) {
        const cdp = await p.createCDPSession();
        await cdp.send("Storage.overrideQuotaForOrigin", {
          origin: server.url.replace(/\/$/, ""),
          quotaSize: row.quota,
        });
      }
    });
    await u.waitStarted(page);
    await u.until(page, () => document.querySelector(".offline-note"), { timeout: 20000 });
    await installSettled(page);
    const t = pageTexts("de");
    assert.deepEqual(await offlineLines(page), [
      { role: "status", lang: "de", text: t[row.reason], button: t.Dismiss },
    ]);
    assert.notEqual(t[row.reason], row.reason, "translated");
    assert.deepEqual(await page.evaluate(() => caches.keys()), [], "nothing half-stored is kept");

    // The program runs beside the line.
    await u.startRun(page);
    await u.noDialog(page);
    await u.waitTimeAbove(page, 0);
    await u.waitIdle(page);
    assert.equal(await u.timeDisplay(page), "16020");

    // Dismissed, it stays away in this visit, even when the page tries again.
    await page.click(".offline-note button");
    assert.deepEqual(await offlineLines(page), []);
    await page.evaluate(() =>
      navigator.serviceWorker.register("sw.js", { updateViaCache: "none" }).catch(() => {}),
    );
    await installSettled(page);
    await new Promise((r) => setTimeout(r, 300));
    assert.deepEqual(await offlineLines(page), []);
    // The next visit tries to store the site again, and says so once again if it fails.
    await page.reload();
    await u.waitStarted(page);
    await u.until(page, () => document.querySelector(".offline-note"), { timeout: 20000 });
    await installSettled(page);
    assert.equal((await offlineLines(page)).length, 1);
    assert.deepEqual(page.violations, []);
    assert.deepEqual(page.errors, []);
    await page.close();
    server.close();
  });
}

test("A copy that is stored says nothing", async () => {
  const server = await serve(copySite(), { "Content-Security-Policy": policy });
  const page = await openPage(server.url);
  await u.waitStarted(page);
  await u.until(page, async () => !!(await navigator.serviceWorker.ready).active, {
    timeout: 20000,
  });
  assert.deepEqual(await offlineLines(page), []);
  assert.equal((await page.evaluate(() => caches.keys())).length, 1);
  await page.close();
  server.close();
});

// ---- The single file's policy -----------------------------------------------------------------

const single = path.join(build, "orbline.html");
const hash = (text) =>
  `'sha256-${crypto.createHash("sha256").update(text, "utf8").digest("base64")}'`;

// The policy of a page and the hashes of its inline scripts and styles.
function inlineParts(html) {
  const meta = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(html);
  const directives = Object.fromEntries(
    (meta ? meta[1] : "")
      .split(";")
      .map((d) => d.trim().split(/\s+/))
      .filter((d) => d[0])
      .map(([name, ...values]) => [name, values]),
  );
  const hashes = (tag) =>
    Array.from(html.matchAll(new RegExp(`<${tag}>([\\s\\S]*?)</${tag}>`, "g")), (m) => hash(m[1]));
  return { directives, scripts: hashes("script"), styles: hashes("style") };
}

test("The single file allows exactly its inline scripts and styles, and WebAssembly", () => {
  const html = fs.readFileSync(single, "utf8");
  assert.doesNotMatch(
    html,
    /<script [^>]*src=|<link |\sstyle="|\son[a-z]+="/,
    "nothing loaded, no inline attributes",
  );
  const { directives, scripts, styles } = inlineParts(html);
  assert.equal(scripts.length, 2, "the status script and the program");
  assert.equal(styles.length, 2, "the two style sheets");
  assert.deepEqual(directives["default-src"], ["'self'"]);
  assert.deepEqual(directives["script-src"], [...scripts, "'wasm-unsafe-eval'"]);
  assert.deepEqual(directives["style-src"], styles);
  // The runtime fetches its inlined module from a data: address, nothing else.
  assert.deepEqual(directives["connect-src"], ["data:"]);
  assert.deepEqual(Object.keys(directives).sort(), [
    "connect-src",
    "default-src",
    "script-src",
    "style-src",
  ]);
});

// Pixels that differ, outside the boxes where either side drew text.
function differingPixels(web, desktop, boxes) {
  assert.equal(web.width, desktop.width);
  assert.equal(web.height, desktop.height);
  const masked = (x, y) =>
    boxes.some(
      (b) => x >= b.x - 4 && x < b.x + 2 * b.width + 8 && y >= b.y - 6 && y < b.y + b.height + 6,
    );
  let n = 0;
  for (let i = 0; i < web.data.length; i += 4) {
    if (
      web.data.readUInt32BE(i) !== desktop.data.readUInt32BE(i) &&
      !masked((i / 4) % web.width, Math.floor(i / 4 / web.width))
    )
      ++n;
  }
  return n;
}

test("The single file runs under its policy from disk and from a server, with no violation", async () => {
  assert.ok(trace, "ORBLINE_TRACE names the desktop orbline-trace");
  const picture = path.join(tmp(), "desktop.png");
  const r = spawnSync(trace, ["--speed", "9.5", "--duration", "2000", "--picture", picture], {
    stdio: ["ignore", "ignore", "pipe"],
    encoding: "utf8",
  });
  assert.equal(r.status, 0, r.stderr);
  const server = await serve(build);
  for (const url of [`file://${single}`, `${server.url}orbline.html`]) {
    const page = await openPage(url);
    await u.waitStarted(page);
    await u.startRun(page, null, "2000");
    await u.noDialog(page);
    await u.waitTimeAbove(page, 0);
    await u.waitIdle(page);
    const boxes = await page.evaluate(() => Module.champ.textBoxes);
    assert.equal(
      differingPixels(await u.canvasPixels(page), await u.decodePng(page, picture), boxes),
      0,
      url,
    );
    assert.deepEqual(page.violations, [], url);
    assert.deepEqual(page.errors, [], url);
    assert.deepEqual(page.consoleErrors, [], url);
    await page.close();
  }
  server.close();
});

// Rows: a change to one inline part of the single file, and the directive that refuses it.
const tampered = [
  {
    name: "the status script",
    change: (html) => html.replace('"use strict";', '"use strict"; window.changed = 1;'),
    directive: "script-src-elem",
    ran: () => typeof Module.onAbort === "function",
  },
  {
    name: "a style sheet",
    change: (html) => html.replace("<style>\n", "<style>\nbody { background: red; }\n"),
    directive: "style-src-elem",
    ran: () => getComputedStyle(document.body).backgroundColor === "rgb(255, 0, 0)",
  },
];

for (const row of tampered) {
  test(`A single file with ${row.name} changed: the browser refuses that part, the rest still works`, async () => {
    const html = fs.readFileSync(single, "utf8");
    const changed = row.change(html);
    assert.notEqual(changed, html);
    const file = path.join(tmp(), "orbline.html");
    fs.writeFileSync(file, changed);
    const page = await openPage(`file://${file}`);
    await u.waitStarted(page);
    assert.equal(await page.evaluate(row.ran), false, "the changed part did not take effect");
    assert.deepEqual(
      page.violations.map((v) => v.split(" ")[0]),
      [row.directive],
    );
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}
