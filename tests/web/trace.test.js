// SPDX-License-Identifier: GPL-3.0-or-later
// orbline-trace compiled to WebAssembly and run under Node writes the same bytes as the
// desktop's orbline-trace: every CSV row and the end line, for a table of runs, and the
// help and the messages in the language of the locale variables.
"use strict";

const { test } = require("node:test");
const assert = require("node:assert/strict");
const { spawn } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");

const build = path.resolve(
  process.env.ORBLINE_WEB_BUILD || path.join(__dirname, "../../build-web"),
);
const desktop = process.env.ORBLINE_TRACE;
const wasm = path.join(build, "orbline-trace.js");

// Runs a program; env's values replace the process's variables, undefined ones unset them.
function run(command, args, env = {}) {
  const environment = { ...process.env };
  for (const [name, value] of Object.entries(env)) {
    if (value === undefined) delete environment[name];
    else environment[name] = value;
  }
  return new Promise((resolve, reject) => {
    const child = spawn(command, args, { stdio: ["ignore", "pipe", "pipe"], env: environment });
    const out = [];
    const err = [];
    child.stdout.on("data", (d) => out.push(d));
    child.stderr.on("data", (d) => err.push(d));
    child.on("error", reject);
    child.on("close", (code) =>
      resolve({ code, out: Buffer.concat(out), err: Buffer.concat(err).toString() }),
    );
  });
}

// The end line is the last line on standard error.
const endLine = (err) => err.trimEnd().split("\n").pop();

// name, orbline-trace's arguments, and the end that the run must reach.
const runs = [
  ["the default elliptic orbit", [], /^end: duration after 1602 calls, time display 16020$/],
  ["a circular orbit", ["--speed", "7.72", "--one-revolution"], /^end: one revolution /],
  ["an escape from the plot", ["--speed", "11.2", "--duration", "100000"], /^end: left the plot /],
  ["a fall onto the Earth", ["--speed", "3", "--duration", "9000"], /^end: hit the Earth /],
  ["a clockwise launch", ["--speed", "-8.5", "--duration", "20000"], /^end: duration /],
  ["the large scale", ["--speed", "10.6", "--duration", "400000", "--large-scale"], /^end: /],
  ["ticks every 500 s", ["--speed", "8.8", "--ticks"], /^end: duration /],
  ["one revolution of an ellipse", ["--speed", "9.5", "--one-revolution"], /^end: one revolution /],
  [
    "100000 calls of the step",
    ["--speed", "7.72", "--duration", "10000000", "--max-calls", "100000"],
    /^end: stopped after 100000 calls, /,
  ],
  [
    "rows every 7 calls",
    ["--speed", "8.5", "--duration", "30000", "--every", "7"],
    /^end: duration /,
  ],
  // Launches beyond the float range and near its bottom: infinities, then NaN of the
  // x87 unit's sign ("-nan"), the largest float, subnormal positions and a negative zero.
  [
    "a launch at 3.4e35 km/s: inf, then -nan",
    ["--speed", "3.4e35", "--duration", "100"],
    /^end: left the plot /,
  ],
  ["a launch at -3.4e35 km/s", ["--speed", "-3.4e35", "--duration", "100"], /^end: left the plot /],
  [
    "a launch at the largest float",
    ["--speed", "3.4028235e38", "--duration", "100"],
    /^end: left the plot /,
  ],
  ["subnormal positions", ["--speed", "1e-44", "--duration", "100"], /^end: duration /],
  ["a launch at -0 km/s", ["--speed", "-0", "--duration", "100"], /^end: duration /],
  [
    "a typed number with an exponent",
    ["--speed", "0.95e1", "--duration", "1.6e4"],
    /^end: duration after 1602 calls/,
  ],
  [
    "the summary of the default run",
    ["--summary"],
    /^end: duration after 1602 calls, time display 16020$/,
  ],
  [
    "the summary of a circular revolution",
    ["--summary", "--speed", "7.72", "--one-revolution"],
    /^end: one revolution /,
  ],
  [
    "the summary of an escape",
    ["--summary", "--speed", "11.2", "--duration", "100000"],
    /^end: left the plot /,
  ],
  [
    "the summary of a fall",
    ["--summary", "--speed", "3", "--duration", "9000"],
    /^end: hit the Earth /,
  ],
  [
    "the summary of a clockwise run on the large scale",
    ["--summary", "--speed", "-10.6", "--duration", "400000", "--large-scale"],
    /^end: /,
  ],
  [
    "the summary of a launch at 3.4e35 km/s",
    ["--summary", "--speed", "3.4e35", "--duration", "100"],
    /^end: left the plot /,
  ],
  [
    "the summary of a stopped run",
    ["--summary", "--speed", "7.72", "--duration", "10000000", "--max-calls", "5000"],
    /^end: stopped after 5000 calls, /,
  ],
];

// The summary writes the speed in its shortest text, which the WebAssembly build makes
// without to_chars: the fixed and the exponent form, the tie, rounding to float, large
// integers. One call of each is enough for its row.
for (const speed of [
  "0.001",
  "1e-5",
  "12.3456789",
  "123456789",
  "1e9",
  "2.5e8",
  "16777217",
  "-0.5",
  "100",
]) {
  runs.push([
    `the summary's text of the speed ${speed}`,
    ["--summary", "--max-calls", "1", "--speed", speed],
    /^end: /,
  ]);
}

for (const [name, args, end] of runs) {
  test(`WebAssembly and desktop orbline-trace agree byte for byte: ${name}`, async () => {
    assert.ok(desktop, "ORBLINE_TRACE names the desktop orbline-trace");
    const [native, web] = await Promise.all([
      run(desktop, args),
      run(process.execPath, ["--no-experimental-fetch", wasm, ...args]),
    ]);
    assert.equal(native.code, 0, native.err);
    assert.equal(web.code, 0, web.err);
    assert.match(endLine(native.err), end);
    assert.equal(endLine(web.err), endLine(native.err));
    assert.ok(native.out.length > 0);
    if (!web.out.equals(native.out)) {
      const a = web.out.toString().split("\n");
      const b = native.out.toString().split("\n");
      const i = a.findIndex((line, k) => line !== b[k]);
      assert.fail(`first differing row ${i}:\n  wasm:    ${a[i]}\n  desktop: ${b[i]}`);
    }
  });
}

// A family under Node runs its runs one after the other: its header and rows, its messages
// and its exit code are the desktop's, whatever --jobs the desktop takes.
const families = [
  ["the default family", ["--speeds", "6:12:0.5"]],
  [
    "every option of the runs",
    [
      "--speeds",
      "7.715,9.5,-8.5",
      "--one-revolution",
      "--ticks",
      "--large-scale",
      "--duration",
      "30000",
    ],
  ],
  [
    "the escape speed, runs stopped by --max-calls, on three jobs",
    ["--speeds", "10.9,10.916,10.925", "--duration", "1e6", "--max-calls", "50000", "--jobs", "3"],
  ],
  ["one speed", ["--speeds", "0"]],
];

for (const [name, args] of families) {
  test(`The WebAssembly orbline-trace runs ${name} as the desktop does`, async () => {
    assert.ok(desktop, "ORBLINE_TRACE names the desktop orbline-trace");
    const [native, web] = await Promise.all([
      run(desktop, args),
      run(process.execPath, ["--no-experimental-fetch", wasm, ...args]),
    ]);
    assert.equal(native.code, 0, native.err);
    assert.equal(web.code, native.code, web.err);
    assert.equal(web.err, native.err);
    assert.ok(native.out.toString().split("\n").length > 2);
    assert.equal(web.out.toString(), native.out.toString());
  });
}

// A PNG file needs the desktop's images: refused with one line and exit code 2, before any
// run.
test("The WebAssembly orbline-trace refuses --picture with one line", async () => {
  const web = await run(process.execPath, [
    "--no-experimental-fetch",
    wasm,
    "--picture",
    "orbit.png",
  ]);
  assert.equal(web.code, 2, web.err);
  assert.equal(web.out.length, 0);
  const lines = web.err.trimEnd().split("\n");
  assert.equal(lines.length, 1, web.err);
  assert.match(lines[0], /^orbline-trace: --picture: /);
});

test("The WebAssembly orbline-trace refuses a number that the dialog refuses", async () => {
  const web = await run(process.execPath, ["--no-experimental-fetch", wasm, "--speed", "9,5"]);
  assert.equal(web.code, 2);
  assert.match(web.err, /--speed/);
});

// The translated languages, as the build lists them.
const languages = /set\(ORBLINE_LANGUAGES ([^)]*)\)/
  .exec(fs.readFileSync(path.join(__dirname, "../../i18n/CMakeLists.txt"), "utf8"))[1]
  .trim()
  .split(/\s+/);
// A locale of the language: its own for a regional variant (pt_BR.UTF-8), else one of a
// region that no translation has (de_XX.UTF-8).
const localeOf = (language) =>
  language.includes("_") ? `${language}.UTF-8` : `${language}_XX.UTF-8`;
const unset = { LANGUAGE: undefined, LC_ALL: undefined, LC_MESSAGES: undefined, LANG: undefined };
// The locale variables, and the language that the help then speaks. "qaa" is reserved
// for local use: no translation will ever have it.
const locales = [
  ...languages.map((language) => [{ ...unset, LC_ALL: localeOf(language) }, language]),
  [{ ...unset, LC_ALL: "C.UTF-8" }, "en"],
  [{ ...unset, LC_ALL: "qaa_SE.UTF-8" }, "en"],
  [{ ...unset, LANG: "pt_BR.UTF-8" }, "pt_BR"],
  [{ ...unset, LANG: "pt_PT.UTF-8" }, "pt"],
  [{ ...unset, LANGUAGE: "qaa:de", LC_ALL: "it_IT.UTF-8" }, "de"],
  [{ ...unset, LANGUAGE: "de", LC_ALL: "C" }, "en"],
  [{ ...unset, LANGUAGE: "", LANG: "nl_NL.UTF-8" }, "nl"],
  [unset, "en"],
  [{ ...unset, LC_ALL: "", LANG: "pl_PL.UTF-8" }, "pl"],
  [{ ...unset, LC_MESSAGES: "nl_NL.UTF-8", LANG: "pl_PL.UTF-8" }, "nl"],
];

for (const [env, speaks] of locales) {
  const shown = Object.entries(env)
    .filter(([, v]) => v !== undefined)
    .map(([k, v]) => `${k}=${v}`)
    .join(" ");
  test(`--help with ${shown || "no locale variable"}: the desktop's text, in ${speaks}`, async () => {
    assert.ok(desktop, "ORBLINE_TRACE names the desktop orbline-trace");
    const [english, expected, native, web] = await Promise.all([
      run(desktop, ["--help"], { ...unset, LC_ALL: "C" }),
      run(desktop, ["--help"], { ...unset, LC_ALL: speaks === "en" ? "C" : localeOf(speaks) }),
      run(desktop, ["--help"], env),
      run(process.execPath, ["--no-experimental-fetch", wasm, "--help"], env),
    ]);
    assert.equal(native.code, 0, native.err);
    assert.equal(web.code, 0, web.err);
    assert.equal(web.out.toString(), native.out.toString());
    assert.equal(native.out.toString(), expected.out.toString());
    assert.equal(native.out.equals(english.out), speaks === "en");
  });
}

// The translation of an orbline-trace message in a language's .ts file.
function messageIn(language, source) {
  const xml = fs.readFileSync(path.join(__dirname, `../../i18n/orbline_${language}.ts`), "utf8");
  const context = /<name>orbline-trace-messages<\/name>([\s\S]*?)<\/context>/.exec(xml)[1];
  const escaped = source.replace(/&/g, "&amp;").replace(/"/g, "&quot;").replace(/'/g, "&apos;");
  const at = context.indexOf(`<source>${escaped}</source>`);
  assert.ok(at >= 0, `${language}: no message ${source}`);
  return /<translation>([\s\S]*?)<\/translation>/
    .exec(context.slice(at))[1]
    .replace(/&#x([0-9a-f]+);/gi, (m, hex) => String.fromCodePoint(parseInt(hex, 16)))
    .replace(/&quot;/g, '"')
    .replace(/&apos;/g, "'")
    .replace(/&amp;/g, "&");
}

// Rows: arguments, and the English message of the WebAssembly build alone.
const messages = [
  [["--picture", "orbit.png"], "%1: not available in the WebAssembly build", "--picture"],
  [["--plot", "run.png"], "%1: not available in the WebAssembly build", "--plot"],
  [
    ["--speeds", "7,8", "--kepler-picture", "k.png"],
    "%1: not available in the WebAssembly build",
    "--kepler-picture",
  ],
  [["--speed", "9,5"], null],
  [["--speeds", "12:6:1"], null],
  [["--every", "0"], null],
  [["--unknown"], null],
];

for (const language of languages) {
  test(`The messages in ${language}: the WebAssembly build's refusals translated with the option kept, the rest as the desktop's`, async () => {
    assert.ok(desktop, "ORBLINE_TRACE names the desktop orbline-trace");
    const env = { ...unset, LC_ALL: localeOf(language) };
    for (const [args, own, option] of messages) {
      // The desktop would run what the WebAssembly build refuses: it is asked only the rest.
      const [english, native, web] = await Promise.all([
        run(process.execPath, ["--no-experimental-fetch", wasm, ...args], {
          ...unset,
          LC_ALL: "C",
        }),
        own ? null : run(desktop, args, env),
        run(process.execPath, ["--no-experimental-fetch", wasm, ...args], env),
      ]);
      assert.equal(web.code, 2, web.err);
      assert.notEqual(web.err, english.err, args.join(" "));
      if (own) {
        assert.equal(english.err, `orbline-trace: ${own.replace("%1", option)}\n`);
        assert.equal(web.err, `orbline-trace: ${messageIn(language, own).replace("%1", option)}\n`);
      } else {
        assert.equal(web.err, native.err, args.join(" "));
      }
    }
  });
}

// The rows' text of numbers that no ordinary run writes, by the number-texts program of
// both builds: NaN of either sign and with a payload, the infinities, both zeros, the
// subnormals and the ends of the float and double ranges, and the time display's text of
// each as a float.
const numberTexts = process.env.ORBLINE_NUMBER_TEXTS;
const rareBits = [
  "7ff8000000000000",
  "fff8000000000000",
  "7ff0000000000001",
  "fff4000000000000", // NaN
  "7ff0000000000000",
  "fff0000000000000",
  "0",
  "8000000000000000", // inf, -inf, 0, -0
  "1",
  "8000000000000001",
  "000fffffffffffff",
  "0010000000000000", // double subnormals, DBL_MIN
  "7fefffffffffffff",
  "ffefffffffffffff", // DBL_MAX
  "47efffffe0000000",
  "c7efffffe0000000",
  "3810000000000000",
  "380fffffc0000000", // FLT_MAX, FLT_MIN
  "36a0000000000000",
  "b6a0000000000000", // the smallest float subnormal
  "7e37e43c8800759c",
  "01a56e1fc2f8f359",
  "3ddb7cdfd9d7bdbb",
  "41cdcd6500000000",
  "c1cdcd64ff800000",
];

test("Rare numbers: NaN of either sign, infinities, subnormals, the ends of the ranges, -0, byte for byte", async () => {
  assert.ok(numberTexts, "ORBLINE_NUMBER_TEXTS names the desktop number-texts");
  const [native, web] = await Promise.all([
    run(numberTexts, rareBits),
    run(process.execPath, [
      "--no-experimental-fetch",
      path.join(build, "number-texts.js"),
      ...rareBits,
    ]),
  ]);
  assert.equal(native.code, 0, native.err);
  assert.equal(web.code, 0, web.err);
  const lines = native.out.toString().trimEnd().split("\n");
  assert.equal(lines.length, rareBits.length);
  assert.match(lines[1], /^fff8000000000000 -nan \| +-nan\|$/);
  assert.equal(web.out.toString(), native.out.toString());
});

// Runs a program under bash, its arguments after the script as "$@"; resolves with the
// exit code or the signal, both outputs, and the process id.
function runScript(script, command, env = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn("bash", ["-c", script, "bash", ...command], {
      stdio: ["ignore", "pipe", "pipe"],
      env: { ...process.env, LC_ALL: "C", ...env },
    });
    const out = [];
    const err = [];
    child.stdout.on("data", (d) => out.push(d));
    child.stderr.on("data", (d) => err.push(d));
    child.on("error", reject);
    child.on("close", (code, signal) =>
      resolve({ code, signal, out: Buffer.concat(out), err: Buffer.concat(err).toString() }),
    );
  });
}

const both = () => [
  ["desktop", [desktop]],
  ["Node", [process.execPath, "--no-experimental-fetch", wasm]],
];
// A circular orbit that runs 10 000 000 calls unless something ends it.
const longRun = ["--speed", "7.72", "--duration", "1e9"];
const stopped = "--max-calls";

// Where the rows cannot go: each case is a bash script around the program ("$@"), its
// arguments, the exit code and all of standard error. The file of a full file system
// (the size limit of the shell, its signal ignored) keeps what was written before.
const cannotWrite = [
  [
    "a full disk (/dev/full)",
    'exec "$@" > /dev/full',
    [],
    1,
    "orbline-trace: cannot write the rows: No space left on device\n",
  ],
  [
    "a full disk with --summary",
    'exec "$@" > /dev/full',
    ["--summary"],
    1,
    "orbline-trace: cannot write the summary rows: No space left on device\n",
  ],
  [
    "the file size limit",
    'trap "" XFSZ; ulimit -f 64; exec "$@" > "$ROWS"',
    [...longRun, stopped, "30000"],
    1,
    "orbline-trace: cannot write the rows: File too large\n",
  ],
  ["standard output closed", 'exec "$@" >&-', [], 2, "orbline-trace: standard output is closed\n"],
  [
    "standard output closed, --summary",
    'exec "$@" >&-',
    ["--summary"],
    2,
    "orbline-trace: standard output is closed\n",
  ],
  [
    "standard output on /dev/null, which is no closed output",
    'exec "$@" > /dev/null',
    [],
    0,
    "end: duration after 1602 calls, time display 16020\n",
  ],
];

for (const [name, script, args, code, errors] of cannotWrite) {
  test(`Rows to ${name}: exit code ${code} and one line, the same in both builds`, async () => {
    assert.ok(desktop, "ORBLINE_TRACE names the desktop orbline-trace");
    const folder = fs.mkdtempSync(path.join(require("node:os").tmpdir(), "orbline-rows-"));
    try {
      const files = {};
      for (const [who, command] of both()) {
        const rows = path.join(folder, `${who}.csv`);
        const ended = await runScript(script, [...command, ...args], { ROWS: rows });
        assert.equal(ended.signal, null, `${who}: ended by ${ended.signal}`);
        assert.equal(ended.err, errors, who);
        assert.equal(ended.code, code, who);
        if (fs.existsSync(rows)) files[who] = fs.readFileSync(rows);
      }
      if (files.desktop) {
        assert.equal(files.desktop.length, 64 * 1024);
        assert.ok(files.desktop.equals(files.Node), "the rows written before the error differ");
      }
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });
}

// `orbline-trace | head` ends when head has read its lines: by the pipe signal, without a
// word, long before the 10 000 000 calls of the run.
for (const [who, command] of both()) {
  test(
    `${who}: | head ends quietly and at once, by the pipe signal`,
    { timeout: 30000 },
    async () => {
      assert.ok(desktop, "ORBLINE_TRACE names the desktop orbline-trace");
      const ended = await runScript('"$@" | head -n 3; exit "${PIPESTATUS[0]}"', [
        ...command,
        ...longRun,
      ]);
      assert.equal(ended.err, "");
      assert.equal(ended.code, 128 + require("node:os").constants.signals.SIGPIPE);
      assert.equal(ended.out.toString().split("\n").length, 4);
      assert.match(ended.out.toString(), /^call,t,x,y,vx,vy,state,r,v,energy\n1,10,/);
    },
  );
}

// 3 000 000 rows (about 270 MB) into a pipe that Node's way of opening pipes has left
// non-blocking, read slowly: the Node build waits for the reader instead of keeping the
// rows, its resident memory stays low, and the reader gets every byte the desktop writes.
test(
  "Node: 3 000 000 rows through a slow non-blocking pipe in bounded memory, every byte",
  { timeout: 240000 },
  async () => {
    assert.ok(desktop, "ORBLINE_TRACE names the desktop orbline-trace");
    const args = [...longRun, stopped, "3000000"];
    const crypto = require("node:crypto");
    const digestOf = (child, pause) =>
      new Promise((resolve, reject) => {
        const hash = crypto.createHash("sha256");
        let bytes = 0;
        child.stdout.on("data", (d) => {
          hash.update(d);
          bytes += d.length;
          if (pause) {
            child.stdout.pause();
            setTimeout(() => child.stdout.resume(), pause);
          }
        });
        child.on("error", reject);
        child.on("close", (code, signal) =>
          resolve({ code, signal, bytes, digest: hash.digest("hex") }),
        );
      });
    // perl (part of every Debian system) sets the pipe non-blocking and becomes the program.
    const nonBlocking = [
      "-MFcntl",
      "-e",
      "fcntl(STDOUT, F_SETFL, fcntl(STDOUT, F_GETFL, 0) | O_NONBLOCK) or die; exec @ARGV or die",
    ];
    const web = spawn(
      "perl",
      [...nonBlocking, process.execPath, "--no-experimental-fetch", wasm, ...args],
      { stdio: ["ignore", "pipe", "ignore"] },
    );
    let peak = 0;
    let samples = 0;
    const sampler = setInterval(() => {
      try {
        const status = fs.readFileSync(`/proc/${web.pid}/status`, "utf8");
        const hwm = /^VmHWM:\s+(\d+) kB$/m.exec(status);
        if (hwm && /^Name:\s+node/m.test(status)) {
          peak = Math.max(peak, Number(hwm[1]) * 1024);
          samples += 1;
        }
      } catch (e) {
        // the process has just ended
      }
    }, 100);
    const [webEnd, nativeEnd] = await Promise.all([
      digestOf(web, 4).finally(() => clearInterval(sampler)),
      digestOf(spawn(desktop, args, { stdio: ["ignore", "pipe", "ignore"] }), 0),
    ]);
    assert.equal(nativeEnd.code, 0);
    assert.equal(webEnd.code, 0, `ended by ${webEnd.signal}`);
    assert.ok(nativeEnd.bytes > 250e6, `${nativeEnd.bytes} bytes`);
    assert.equal(webEnd.bytes, nativeEnd.bytes);
    assert.equal(webEnd.digest, nativeEnd.digest);
    assert.ok(samples > 10, `${samples} samples of the memory`);
    console.log(`# peak resident memory of orbline-trace.js: ${(peak / 1e6).toFixed(1)} MB`);
    assert.ok(peak < 200e6, `peak resident memory ${peak / 1e6} MB`);
  },
);
