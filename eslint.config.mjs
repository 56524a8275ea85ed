// SPDX-License-Identifier: GPL-3.0-or-later
// ESLint's rules for the tree's JavaScript; tools/check-js.sh runs it with the packages
// that tests/web/package-lock.json pins.
import { createRequire } from "node:module";
import { URL } from "node:url";

const require = createRequire(new URL("./tests/web/", import.meta.url));
const js = require("@eslint/js");
const globals = require("globals");

// What the program's runtime gives the scripts that the build puts before it.
const runtime = {
  Module: "writable",
  HEAP32: "readonly",
  HEAPU8: "readonly",
  HEAPU32: "readonly",
  UTF8ToString: "readonly",
};

export default [
  { ignores: ["build*/", "**/node_modules/"] },
  js.configs.recommended,
  {
    files: ["**/*.js"],
    languageOptions: { sourceType: "script", ecmaVersion: 2022 },
    linterOptions: { reportUnusedDisableDirectives: "error" },
    rules: {
      "no-unused-vars": ["error", { caughtErrors: "none", argsIgnorePattern: "^_" }],
      "no-redeclare": ["error", { builtinGlobals: false }],
      eqeqeq: ["error", "smart"],
      "no-var": "error",
      "prefer-const": "error",
    },
  },
  // The page's scripts, in the browser, around the program. The build's optimizer of the
  // program's script drops a destructuring of a bare name (const { el } = champ) whose
  // names only inner functions use: each name is taken on its own.
  {
    files: ["champ/web/page/**/*.js", "web/page/**/*.js"],
    languageOptions: { globals: { ...globals.browser, ...runtime } },
    rules: {
      "no-restricted-syntax": [
        "error",
        {
          selector: "VariableDeclarator[id.type='ObjectPattern'][init.type='Identifier']",
          message: "The build's optimizer drops this: take each name on its own (const a = b.a).",
        },
      ],
    },
  },
  // The status script runs in browsers too old for the program, to say so: ES5.
  {
    files: ["web/page/status.js"],
    languageOptions: { ecmaVersion: 5 },
    rules: { "no-var": "off", "prefer-const": "off" },
  },
  // orbline-trace's scripts for Node, around the program, and its library of functions
  // that the build puts into the program's script, in the style of the runtime's own.
  {
    files: ["trace/**/*.js"],
    languageOptions: { globals: { ...globals.node, ...runtime, ENV: "writable" } },
  },
  // The lesson page and its worker, which loads orbline-trace's worker build.
  {
    files: ["web/lesson/**/*.js"],
    languageOptions: { globals: { ...globals.browser, ...runtime } },
  },
  {
    files: ["web/lesson/lesson-worker.js"],
    languageOptions: { globals: { ...globals.worker, createOrblineTrace: "readonly" } },
  },
  {
    files: ["trace/node_descriptors.js", "trace/worker_descriptors.js"],
    languageOptions: {
      globals: {
        mergeInto: "readonly",
        LibraryManager: "readonly",
        FS: "readonly",
        ERRNO_CODES: "readonly",
      },
    },
    rules: { "no-var": "off", "prefer-const": "off" },
  },
  // The tests, benchmarks and tools in Node; the tests' functions that run in the page see
  // its globals.
  {
    files: ["tests/**/*.js", "bench/**/*.js", "tools/**/*.js"],
    languageOptions: { globals: { ...globals.node, ...globals.browser, Module: "readonly" } },
  },
];
