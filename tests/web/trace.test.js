// SPDX-License-Identifier: GPL-3.0-or-later
// orbline-trace compiled to WebAssembly and run under Node writes the same bytes as the
// desktop's orbline-trace: every CSV row and the end line, for a table of runs.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const path = require('node:path');

const build = path.resolve(process.env.ORBLINE_WEB_BUILD || path.join(__dirname, '../../build-web'));
const desktop = process.env.ORBLINE_TRACE;
const wasm = path.join(build, 'orbline-trace.js');

function run(command, args) {
  return new Promise((resolve, reject) => {
    const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'pipe'] });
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
];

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

test('The WebAssembly orbline-trace refuses a number that the dialog refuses', async () => {
  const web = await run(process.execPath, ['--no-experimental-fetch', wasm, '--speed', '9,5']);
  assert.equal(web.code, 2);
  assert.match(web.err, /--speed/);
});
