// SPDX-License-Identifier: GPL-3.0-or-later
// Headless Chromium from the system, driven by puppeteer-core, and a static file server
// for the browser edition's build folder.
"use strict";

const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

// The browser edition's build folder: ORBLINE_WEB_BUILD, or build-web beside the sources.
const buildDir = path.resolve(
  process.env.ORBLINE_WEB_BUILD || path.join(__dirname, "../../build-web"),
);

function chromiumPath() {
  if (process.env.ORBLINE_CHROMIUM) return process.env.ORBLINE_CHROMIUM;
  if (fs.existsSync("/usr/bin/chromium")) return "/usr/bin/chromium";
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error("no chromium found: run scripts/setup.sh");
}

async function launch(width = 800, height = 620) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "orbline-chromium-"));
  const args = [
    "--headless",
    "--disable-gpu",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    `--user-data-dir=${profile}`,
    "--autoplay-policy=no-user-gesture-required",
    `--window-size=${width},${height}`,
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    args,
    defaultViewport: null,
    userDataDir: profile,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

const types = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".css": "text/css",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
};

// Serves the files of dir on a free port of the loopback interface, with the extra
// response headers given.
function serve(dir, headers = {}) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = path.join(dir, name === "/" ? "index.html" : name);
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    // Cross-origin isolation gives the page's clock its fine resolution (5 us instead of
    // 100 us), which the 1 ms alarm of the fastest speed needs.
    res.writeHead(200, {
      "Content-Type": types[path.extname(file)] || "application/octet-stream",
      "Cache-Control": "no-store",
      "Cross-Origin-Opener-Policy": "same-origin",
      "Cross-Origin-Embedder-Policy": "require-corp",
      ...headers,
    });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => {
          server.close();
          server.closeAllConnections();
        },
      });
    });
  });
}

// The browser and the server of the build folder (with the extra response headers) that
// the tests of one file share: started before its first test, with whatever setUp does
// with them, and closed after its last. The tests read its browser and site.
function useBrowser(headers = {}, setUp = async () => {}) {
  const { before, after } = require("node:test");
  const fixture = { browser: null, site: null };
  before(async () => {
    fixture.site = await serve(buildDir, headers);
    fixture.browser = await launch();
    await setUp(fixture);
  });
  after(async () => {
    if (fixture.browser) await fixture.browser.close();
    if (fixture.site) fixture.site.close();
  });
  return fixture;
}

module.exports = { launch, serve, chromiumPath, buildDir, useBrowser };
