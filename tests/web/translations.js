// SPDX-License-Identifier: GPL-3.0-or-later
// The translations of the project's .ts files, as the browser tests compare the page with
// them: context -> English source -> translation.
"use strict";

const fs = require("node:fs");
const path = require("node:path");

const root = path.resolve(__dirname, "../..");

// A text of the XML file as the page shows it.
const text = (s) =>
  s
    .replace(/&lt;/g, "<")
    .replace(/&gt;/g, ">")
    .replace(/&quot;/g, '"')
    .replace(/&apos;/g, "'")
    .replace(/&#x([0-9a-f]+);/gi, (m, hex) => String.fromCodePoint(parseInt(hex, 16)))
    .replace(/&amp;/g, "&");

function readTranslations(language) {
  const xml = fs.readFileSync(path.join(root, "i18n", `orbline_${language}.ts`), "utf8");
  const table = {};
  for (const [, body] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = /<name>([^<]*)<\/name>/.exec(body)[1];
    table[name] = {};
    for (const [, m] of body.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
      const source = /<source>([\s\S]*?)<\/source>/.exec(m)[1];
      const translation = /<translation>([\s\S]*?)<\/translation>/.exec(m);
      if (translation) table[name][text(source)] = text(translation[1]);
    }
  }
  return table;
}

module.exports = { readTranslations };
