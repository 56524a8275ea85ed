// SPDX-License-Identifier: GPL-3.0-or-later
// orbline-trace compiled to WebAssembly and run under Node writes the same bytes as the
// desktop's orbline-trace: every CSV row and the end line, for a table of runs, and the
// help and the messages in the language of the locale variables.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

const build = path.resolve(process.env.ORBLINE_WEB_BUILD || path.join(__dirname, '../../build-web'));
const desktop = process.env.ORBLINE_TRACE;
const wasm = path.join(build, 'orbline-trace.js');

// Runs a program; env's values replace the process's variables, undefined ones unset them.
function run(command, args, env = {}) {
  const environment = { ...process.env };
  for (const [name, value] of Object.entries(env)) {
    if (value === undefined) delete environment[name];
    else environment[name] = value;
  }
  return new Promise((resolve, reject) => {
    const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'pipe'], env: environment });
    const out = [];
    const err = [];
    child.stdout.on('data', (d) => out.push(d));
    child.stderr.on('data', (d) => err.push(d));
    child.on('error', reject);
    child.on('close', (code) => resolve({ code, out: Buffer.concat(out), err: Buffer.concat(err).toString() }));
  });
}

// The end line is the last line on standard error.
const endLine = (err) => err.trimEnd().split('\n').pop();

// name, orbline-trace's arguments, and the end that the run must reach.
const runs = [
  ['the default elliptic orbit', [], /^end: duration after 1602 calls, time display 16020$/],
  ['a circular orbit', ['--speed', '7.72', '--one-revolution'], /^end: one revolution /],
  ['an escape from the plot', ['--speed', '11.2', '--duration', '100000'], /^end: left the plot /],
  ['a fall onto the Earth', ['--speed', '3', '--duration', '9000'], /^end: hit the Earth /],
  ['a clockwise launch', ['--speed', '-8.5', '--duration', '20000'], /^end: duration /],
  ['the large scale', ['--speed', '10.6', '--duration', '400000', '--large-scale'], /^end: /],
  ['ticks every 500 s', ['--speed', '8.8', '--ticks'], /^end: duration /],
  ['one revolution of an ellipse', ['--speed', '9.5', '--one-revolution'], /^end: one revolution /],
  ['100000 calls of the step', ['--speed', '7.72', '--duration', '10000000', '--max-calls', '100000'],
   /^end: stopped after 100000 calls, /],
  ['rows every 7 calls', ['--speed', '8.5', '--duration', '30000', '--every', '7'], /^end: duration /],
  ['a typed number with an exponent', ['--speed', '0.95e1', '--duration', '1.6e4'], /^end: duration after 1602 calls/],
  ['the summary of the default run', ['--summary'], /^end: duration after 1602 calls, time display 16020$/],
  ['the summary of a circular revolution', ['--summary', '--speed', '7.72', '--one-revolution'], /^end: one revolution /],
  ['the summary of an escape', ['--summary', '--speed', '11.2', '--duration', '100000'], /^end: left the plot /],
  ['the summary of a fall', ['--summary', '--speed', '3', '--duration', '9000'], /^end: hit the Earth /],
  ['the summary of a clockwise run on the large scale',
   ['--summary', '--speed', '-10.6', '--duration', '400000', '--large-scale'], /^end: /],
  ['the summary of a stopped run', ['--summary', '--speed', '7.72', '--duration', '10000000', '--max-calls', '5000'],
   /^end: stopped after 5000 calls, /],
];

// The summary writes the speed in its shortest text, which the WebAssembly build makes
// without to_chars: the fixed and the exponent form, the tie, rounding to float, large
// integers. One call of each is enough for its row.
for (const speed of ['0.001', '1e-5', '12.3456789', '123456789', '1e9', '2.5e8', '16777217', '-0.5', '100']) {
  runs.push([`the summary's text of the speed ${speed}`, ['--summary', '--max-calls', '1', '--speed', speed],
    /^end: /]);
}

for (const [name, args, end] of runs) {
  test(`WebAssembly and desktop orbline-trace agree byte for byte: ${name}`, async () => {
    assert.ok(desktop, 'ORBLINE_TRACE names the desktop orbline-trace');
    const [native, web] = await Promise.all([
      run(desktop, args),
      run(process.execPath, ['--no-experimental-fetch', wasm, ...args]),
    ]);
    assert.equal(native.code, 0, native.err);
    assert.equal(web.code, 0, web.err);
    assert.match(endLine(native.err), end);
    assert.equal(endLine(web.err), endLine(native.err));
    assert.ok(native.out.length > 0);
    if (!web.out.equals(native.out)) {
      const a = web.out.toString().split('\n');
      const b = native.out.toString().split('\n');
      const i = a.findIndex((line, k) => line !== b[k]);
      assert.fail(`first differing row ${i}:\n  wasm:    ${a[i]}\n  desktop: ${b[i]}`);
    }
  });
}

// Options that cannot work under Node: a PNG file needs the desktop's images, and a family
// starts processes. Each is refused with one line and exit code 2, before any run.
const refusals = [
  ['--picture', ['--picture', 'orbit.png']],
  ['--speeds', ['--speeds', '7,8,9']],
  ['--speeds with --summary and --jobs', ['--summary', '--speeds', '7:9:1', '--jobs', '2']],
];

for (const [name, args] of refusals) {
  test(`The WebAssembly orbline-trace refuses ${name} with one line`, async () => {
    const web = await run(process.execPath, ['--no-experimental-fetch', wasm, ...args]);
    assert.equal(web.code, 2, web.err);
    assert.equal(web.out.length, 0);
    const lines = web.err.trimEnd().split('\n');
    assert.equal(lines.length, 1, web.err);
    assert.match(lines[0], new RegExp(`^orbline-trace: ${args.find((a) => a === '--picture' || a === '--speeds')}: `));
  });
}

test('The WebAssembly orbline-trace refuses a number that the dialog refuses', async () => {
  const web = await run(process.execPath, ['--no-experimental-fetch', wasm, '--speed', '9,5']);
  assert.equal(web.code, 2);
  assert.match(web.err, /--speed/);
});

// The translated languages, as the build lists them.
const languages = /set\(ORBLINE_LANGUAGES ([^)]*)\)/
  .exec(fs.readFileSync(path.join(__dirname, '../../i18n/CMakeLists.txt'), 'utf8'))[1].trim().split(/\s+/);
const unset = { LANGUAGE: undefined, LC_ALL: undefined, LC_MESSAGES: undefined, LANG: undefined };
// The locale variables, and the language that the help then speaks. "qaa" is reserved
// for local use: no translation will ever have it.
const locales = [
  ...languages.map((language) => [{ ...unset, LC_ALL: `${language}_XX.UTF-8` }, language]),
  [{ ...unset, LC_ALL: 'C.UTF-8' }, 'en'],
  [{ ...unset, LC_ALL: 'qaa_SE.UTF-8' }, 'en'],
  [{ ...unset, LANG: 'pt_BR.UTF-8' }, 'pt'],
  [{ ...unset, LANGUAGE: 'qaa:de', LC_ALL: 'it_IT.UTF-8' }, 'de'],
  [{ ...unset, LANGUAGE: 'de', LC_ALL: 'C' }, 'en'],
  [{ ...unset, LANGUAGE: '', LANG: 'nl_NL.UTF-8' }, 'nl'],
  [unset, 'en'],
  [{ ...unset, LC_ALL: '', LANG: 'pl_PL.UTF-8' }, 'pl'],
  [{ ...unset, LC_MESSAGES: 'nl_NL.UTF-8', LANG: 'pl_PL.UTF-8' }, 'nl'],
];

for (const [env, speaks] of locales) {
  const shown = Object.entries(env).filter(([, v]) => v !== undefined).map(([k, v]) => `${k}=${v}`).join(' ');
  test(`--help with ${shown || 'no locale variable'}: the desktop's text, in ${speaks}`, async () => {
    assert.ok(desktop, 'ORBLINE_TRACE names the desktop orbline-trace');
    const [english, expected, native, web] = await Promise.all([
      run(desktop, ['--help'], { ...unset, LC_ALL: 'C' }),
      run(desktop, ['--help'], { ...unset, LC_ALL: speaks === 'en' ? 'C' : `${speaks}_XX.UTF-8` }),
      run(desktop, ['--help'], env),
      run(process.execPath, ['--no-experimental-fetch', wasm, '--help'], env),
    ]);
    assert.equal(native.code, 0, native.err);
    assert.equal(web.code, 0, web.err);
    assert.equal(web.out.toString(), native.out.toString());
    assert.equal(native.out.toString(), expected.out.toString());
    assert.equal(native.out.equals(english.out), speaks === 'en');
  });
}

// The translation of an orbline-trace message in a language's .ts file.
function messageIn(language, source) {
  const xml = fs.readFileSync(path.join(__dirname, `../../i18n/orbline_${language}.ts`), 'utf8');
  const context = /<name>orbline-trace-messages<\/name>([\s\S]*?)<\/context>/.exec(xml)[1];
  const escaped = source.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/'/g, '&apos;');
  const at = context.indexOf(`<source>${escaped}</source>`);
  assert.ok(at >= 0, `${language}: no message ${source}`);
  return /<translation>([\s\S]*?)<\/translation>/.exec(context.slice(at))[1]
    .replace(/&#x([0-9a-f]+);/gi, (m, hex) => String.fromCodePoint(parseInt(hex, 16)))
    .replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&amp;/g, '&');
}

// Rows: arguments, and the English message of the WebAssembly build alone.
const messages = [
  [['--picture', 'orbit.png'], '%1: not available in the WebAssembly build', '--picture'],
  [['--speeds', '7,8,9'], '%1: not available in the WebAssembly build', '--speeds'],
  [['--speed', '9,5'], null],
  [['--speeds', '12:6:1'], null],
  [['--every', '0'], null],
  [['--unknown'], null],
];

for (const language of languages) {
  test(`The messages in ${language}: the WebAssembly build's refusals translated with the option kept, the rest as the desktop's`, async () => {
    assert.ok(desktop, 'ORBLINE_TRACE names the desktop orbline-trace');
    const env = { ...unset, LC_ALL: `${language}_XX.UTF-8` };
    for (const [args, own, option] of messages) {
      // The desktop would run what the WebAssembly build refuses: it is asked only the rest.
      const [english, native, web] = await Promise.all([
        run(process.execPath, ['--no-experimental-fetch', wasm, ...args], { ...unset, LC_ALL: 'C' }),
        own ? null : run(desktop, args, env),
        run(process.execPath, ['--no-experimental-fetch', wasm, ...args], env),
      ]);
      assert.equal(web.code, 2, web.err);
      assert.notEqual(web.err, english.err, args.join(' '));
      if (own) {
        assert.equal(english.err, `orbline-trace: ${own.replace('%1', option)}\n`);
        assert.equal(web.err, `orbline-trace: ${messageIn(language, own).replace('%1', option)}\n`);
      } else {
        assert.equal(web.err, native.err, args.join(' '));
      }
    }
  });
}
