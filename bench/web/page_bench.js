// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the browser edition in headless Chromium, as "name value unit target":
// the pace of the 1602-step run at speeds 100 and 10 and at speed 100 on a processor
// slowed four times, the share of the wall time that the page's main thread is busy
// during the run at speed 100, page load to the drawn scene, timer and animation-frame
// callbacks per second while idle, and the size of what the page loads. The site is
// served as a plain server does, without the cross-origin isolation headers, so that the
// page's clock has its coarse resolution of 0.1 ms.
//
//     node bench/web/page_bench.js BUILD_WEB_DIR [REPETITIONS]
"use strict";

const fs = require("node:fs");
const path = require("node:path");
const zlib = require("node:zlib");
// The tests' helpers read the build folder (and its ids.js) from ORBLINE_WEB_BUILD.
if (process.argv[2]) process.env.ORBLINE_WEB_BUILD = path.resolve(process.argv[2]);
const { launch, serve } = require("../../tests/web/browser");
const u = require("../../tests/web/user");

const build = path.resolve(process.argv[2] || path.join(__dirname, "../../build-web"));
const repetitions = Number(process.argv[3] || 5);

// Before the page's own scripts: counts of the callbacks that timers, animation frames
// and message ports deliver, and the instants at which the time display shows a text.
function instrument(display) {
  const counts = { timeout: 0, interval: 0, frame: 0, message: 0 };
  window.__counts = counts;
  const wrap = (name, key) => {
    const original = window[name].bind(window);
    window[name] = (fn, ...rest) =>
      original(
        (...a) => {
          counts[key] += 1;
          return fn(...a);
        },
        ...rest,
      );
  };
  wrap("setTimeout", "timeout");
  wrap("setInterval", "interval");
  wrap("requestAnimationFrame", "frame");
  const onmessage = Object.getOwnPropertyDescriptor(MessagePort.prototype, "onmessage");
  Object.defineProperty(MessagePort.prototype, "onmessage", {
    set(fn) {
      onmessage.set.call(this, (e) => {
        counts.message += 1;
        return fn(e);
      });
    },
    get() {
      return onmessage.get.call(this);
    },
  });
  window.__shown = {};
  let ended;
  window.__ended = new Promise((resolve) => {
    ended = resolve;
  });
  new MutationObserver(() => {
    const t = document.querySelector(display);
    if (!t) return;
    const text = t.textContent.trim();
    if (!(text in window.__shown)) window.__shown[text] = performance.now();
    if (text === "16020") ended();
  }).observe(document, { subtree: true, childList: true, characterData: true });
}

async function openInstrumented(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 640 });
  await page.evaluateOnNewDocument(instrument, u.TIME_DISPLAY);
  await page.goto(url);
  await u.waitStarted(page);
  return page;
}

async function setSpeed(page, speed) {
  await u.chooseByKeyboard(page, "o", "m");
  await u.dialog(page);
  await u.typeAnswer(page, String(speed));
  await page.keyboard.press("Enter");
  await u.noDialog(page);
}

// The 1602-step run: the time from the display showing 10 to its showing 16020, over
// the 1601 periods of 1 ms at speed 100 or of 10 ms at speed 10 (from the first time
// seen after 0 when steps that run in one task show only the last), and the main thread's
// task time over the wall time from the answer that starts the run to its last step.
// The page waits for that step itself, so that nothing polls it during the run.
async function pace(browser, url, speed, throttling = 1) {
  const page = await openInstrumented(browser, url);
  const cdp = await page.createCDPSession();
  await cdp.send("Performance.enable");
  if (throttling !== 1) await cdp.send("Emulation.setCPUThrottlingRate", { rate: throttling });
  if (speed !== 100) await setSpeed(page, speed);
  await u.chooseByKeyboard(page, "s", "s");
  await u.dialog(page, u.SPEED);
  await page.keyboard.press("Enter");
  await u.dialog(page, u.DURATION);
  const metric = async (name) => {
    const { metrics } = await cdp.send("Performance.getMetrics");
    return metrics.find((m) => m.name === name).value;
  };
  const before = { task: await metric("TaskDuration"), at: await metric("Timestamp") };
  await page.keyboard.press("Enter");
  await page.evaluate(() => window.__ended);
  const after = { task: await metric("TaskDuration"), at: await metric("Timestamp") };
  await u.waitIdle(page, 120000);
  const shown = await page.evaluate(() => window.__shown);
  await page.close();
  const first = Math.min(
    ...Object.keys(shown)
      .map(Number)
      .filter((t) => t > 0),
  );
  const periods = (16020 - first) / 10;
  return {
    ratio: (shown["16020"] - shown[String(first)]) / (periods * Math.floor(100 / speed)),
    busy: (100 * (after.task - before.task)) / (after.at - before.at),
  };
}

async function load(browser, url) {
  const page = await openInstrumented(browser, url);
  await page.waitForFunction(() => "0" in window.__shown);
  const ms = await page.evaluate(() => window.__shown["0"]);
  await page.close();
  return ms;
}

async function idle(browser, url) {
  const page = await openInstrumented(browser, url);
  await new Promise((r) => setTimeout(r, 500));
  const before = await page.evaluate(() => ({ ...window.__counts }));
  const seconds = 3;
  await new Promise((r) => setTimeout(r, seconds * 1000));
  const after = await page.evaluate(() => ({ ...window.__counts }));
  await page.close();
  const timers =
    after.timeout -
    before.timeout +
    (after.interval - before.interval) +
    (after.frame - before.frame);
  return { timers: timers / seconds, messages: (after.message - before.message) / seconds };
}

const median = (v) => {
  const s = [...v].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const fmt = (v) => Number(v.toPrecision(4)).toString();

(async () => {
  const site = await serve(build, {
    "Cross-Origin-Opener-Policy": "unsafe-none",
    "Cross-Origin-Embedder-Policy": "unsafe-none",
  });
  const browser = await launch();
  try {
    const runs = async (f) => {
      const v = [];
      for (let i = 0; i < repetitions; ++i) v.push(await f());
      return v;
    };
    const fast = await runs(() => pace(browser, site.url, 100));
    console.log(`web_pacing_speed100 ${fmt(median(fast.map((r) => r.ratio)))} ratio <=1.01`);
    console.log(`web_busy_speed100 ${fmt(median(fast.map((r) => r.busy)))} % <=15`);
    const slow = await runs(() => pace(browser, site.url, 10));
    console.log(`web_pacing_speed10 ${fmt(median(slow.map((r) => r.ratio)))} ratio <=1.01`);
    const throttled = await runs(() => pace(browser, site.url, 100, 4));
    console.log(
      `web_pacing_speed100_cpu4x ${fmt(median(throttled.map((r) => r.ratio)))} ratio <=1.02`,
    );
    console.log(`web_page_load ${fmt(median(await runs(() => load(browser, site.url))))} ms <=300`);
    const quiet = await idle(browser, site.url);
    console.log(`web_idle_callbacks ${fmt(quiet.timers)} per_s 0`);
    console.log(`web_idle_port_messages ${fmt(quiet.messages)} per_s -`);
    const files = [
      "index.html",
      "orbline.css",
      "classroom.css",
      "status.js",
      "orbline.js",
      "orbline.wasm",
    ];
    const bytes = files.map((f) => fs.readFileSync(path.join(build, f)));
    const raw = bytes.reduce((n, b) => n + b.length, 0);
    const gz = bytes.reduce((n, b) => n + zlib.gzipSync(b, { level: 9 }).length, 0);
    console.log(`web_size ${fmt(raw / 1024)} KiB <=1536`);
    console.log(`web_size_gzip ${fmt(gz / 1024)} KiB <=500`);
    const single = fs.readFileSync(path.join(build, "orbline.html"));
    console.log(`web_single_file ${fmt(single.length / 1024)} KiB -`);
    console.log(
      `web_single_file_gzip ${fmt(zlib.gzipSync(single, { level: 9 }).length / 1024)} KiB -`,
    );
  } finally {
    await browser.close();
    site.close();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
