// SPDX-License-Identifier: GPL-3.0-or-later
// orbline-trace in a Web Worker: the page's language becomes the program's LANGUAGE, so that
// its messages speak the page's language.
Module.preRun = [].concat(Module.preRun || [], () => {
  const language = Module.language || "en";
  ENV.LANGUAGE = language;
  ENV.LANG = `${language}.UTF-8`;
});
