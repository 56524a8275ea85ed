// SPDX-License-Identifier: GPL-3.0-or-later
// A Web Worker that runs orbline-trace's command line: a message { id, argv, language, files }
// makes one run of orbline-trace (a fresh instance of its module, so that every run starts
// from the program's load values) and is answered with { id, code, out, err, files }: the
// exit code, the bytes of standard output and the text of standard error, exactly as
// orbline-trace writes them, and the bytes of each of the files named in files that the run
// wrote (a picture), by name.
"use strict";

importScripts("orbline-trace-worker.js");

// The module is compiled once, by the page for all its workers (its first message hands
// it over), or here when the page sends none; each run instantiates it afresh.
let compiled = null;
const ownModule = () => WebAssembly.compileStreaming(fetch("orbline-trace-worker.wasm"));

function joined(chunks) {
  const length = chunks.reduce((sum, c) => sum + c.length, 0);
  const bytes = new Uint8Array(length);
  let at = 0;
  for (const c of chunks) {
    bytes.set(c, at);
    at += c.length;
  }
  return bytes;
}

async function run(argv, language, files = []) {
  if (!compiled) compiled = ownModule();
  const module = await compiled;
  const out = [];
  const err = [];
  return new Promise((resolve) => {
    let ended = false;
    let instance = null;
    const written = {};
    const end = (code) => {
      if (ended) return;
      ended = true;
      for (const name of files) {
        try {
          written[name] = instance.FS.readFile(name);
        } catch (error) {
          // Not written: the run says why on standard error.
        }
      }
      resolve({
        code,
        out: joined(out),
        err: new TextDecoder().decode(joined(err)),
        files: written,
      });
    };
    createOrblineTrace({
      arguments: argv,
      language,
      onWrite: (fd, bytes) => (fd === 1 ? out : err).push(bytes),
      instantiateWasm: (imports, done) => {
        WebAssembly.instantiate(module, imports).then((made) => done(made));
        return {};
      },
      onRuntimeInitialized() {
        instance = this;
      },
      onExit: end,
      print: () => {},
      printErr: () => {},
    }).catch(() => end(1));
  });
}

// The program's exit ends its run by throwing ExitStatus through whatever called into it
// (the return of a wait, at the end of a run): that is the end of the run, not an error.
const exitStatus = (error) => error && error.name === "ExitStatus";
self.addEventListener("error", (event) => {
  if (exitStatus(event.error)) event.preventDefault();
});
self.addEventListener("unhandledrejection", (event) => {
  if (exitStatus(event.reason)) event.preventDefault();
});

// One run at a time, in the order asked.
let queue = Promise.resolve();
self.onmessage = (event) => {
  if (event.data.module) {
    compiled = Promise.resolve(event.data.module);
    return;
  }
  const { id, argv, language, files } = event.data;
  queue = queue.then(async () => {
    // A module that cannot be fetched or compiled fails every run.
    const result = await run(argv, language, files).catch(() => ({
      code: 1,
      out: new Uint8Array(),
      err: "",
      files: {},
      failed: true,
    }));
    self.postMessage({ id, ...result }, [
      result.out.buffer,
      ...Object.values(result.files).map((f) => f.buffer),
    ]);
  });
};
