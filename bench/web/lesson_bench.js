// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson page's family against the desktop's orbline-trace on one core, as
// "name value unit target": 25 closed orbits of 100 000 calls each, run by native
// orbline-trace --speeds --jobs 1 and by the page in headless Chromium (its Web Workers,
// as many as the browser reports cores, up to 16), the page's time until its table is
// complete and until its picture is, and their ratios to the native time (target: at most
// 1.5). The median of the repetitions.
//
//     node bench/web/lesson_bench.js BUILD_WEB_DIR NATIVE_ORBLINE_TRACE [REPETITIONS]
"use strict";

const path = require("node:path");
const { spawnSync } = require("node:child_process");
const { launch, serve } = require("../../tests/web/browser");

const build = path.resolve(process.argv[2] || path.join(__dirname, "../../build-web"));
const trace = path.resolve(
  process.argv[3] || path.join(__dirname, "../../build/trace/orbline-trace"),
);
const repetitions = Number(process.argv[4] || 3);

// 7.75 to 8.95 km/s: 25 orbits that close, none reaching the Earth or leaving the plot.
const speeds = "7.75:8.95:0.05";
const options = ["--duration", "1000000", "--max-calls", "100000"];
const query = `?speeds=${speeds}&duration=1000000&max-calls=100000`;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function nativeSeconds() {
  const start = process.hrtime.bigint();
  const r = spawnSync(trace, ["--speeds", speeds, ...options, "--jobs", "1"], {
    stdio: ["ignore", "pipe", "pipe"],
  });
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  if (r.status !== 0) throw new Error(`orbline-trace failed: ${r.stderr}`);
  const rows = r.stdout.toString().trimEnd().split("\n").slice(1);
  if (rows.length !== 25 || rows.some((row) => !row.includes('"stopped",100000,'))) {
    throw new Error("the family is not 25 runs of 100000 calls");
  }
  return seconds;
}

async function main() {
  const site = await serve(build);
  const browser = await launch(1280, 900);
  const native = [];
  const table = [];
  const picture = [];
  let workers = 0;
  for (let i = 0; i < repetitions; ++i) {
    native.push(nativeSeconds());
    const page = await browser.newPage();
    await page.bringToFront();
    await page.goto(`${site.url}lesson.html${query}`);
    await page.waitForFunction(() => document.body.dataset.finished, {
      timeout: 600000,
      polling: 50,
    });
    const figures = await page.evaluate(() => ({
      table: Number(document.body.dataset.tableFinished) / 1000,
      picture: Number(document.body.dataset.finished) / 1000,
      rows: Array.from(
        document.querySelectorAll('td[data-column="outcome"]'),
        (c) => c.dataset.value,
      ),
      workers: Math.max(1, Math.min(navigator.hardwareConcurrency || 4, 16)),
    }));
    if (figures.rows.length !== 25 || figures.rows.some((o) => o !== "stopped")) {
      throw new Error("the page did not run 25 runs of 100000 calls");
    }
    table.push(figures.table);
    picture.push(figures.picture);
    workers = figures.workers;
    await page.close();
  }
  await browser.close();
  site.close();
  const n = median(native);
  console.log(`lesson_native_one_core ${n.toFixed(3)} s -`);
  console.log(`lesson_page_table ${median(table).toFixed(3)} s -`);
  console.log(`lesson_page_picture ${median(picture).toFixed(3)} s -`);
  console.log(`lesson_page_workers ${workers} workers -`);
  console.log(`lesson_table_ratio ${(median(table) / n).toFixed(2)} x 1.5`);
  console.log(`lesson_picture_ratio ${(median(picture) / n).toFixed(2)} x 1.5`);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
