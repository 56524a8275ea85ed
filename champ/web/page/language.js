// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language: its own texts and their translations, the languages that the reader
// asks for, the document's language and direction, and how numbers are written in it.
(function (champ) {
  "use strict";
  if (!champ.hasDom) return;

  // The page's own texts in English, each in its context. CP_TEXT marks those of the
  // context "page" for the translation tools; once the program has chosen the language it
  // replaces them by their translations. texts(context, sources) adds the sources and
  // gives the lookup of a source's text, its %1, %2, ... replaced by the values.
  const CP_TEXT = (text) => text;
  const pageTexts = []; // {context, source, text}
  function texts(context, sources) {
    for (const source of sources) pageTexts.push({ context, source, text: source });
    return (source, ...values) => {
      const entry = pageTexts.find((t) => t.context === context && t.source === source);
      return (entry ? entry.text : source).replace(/%([1-9])/g, (m, n) =>
        n <= values.length ? String(values[n - 1]) : m,
      );
    };
  }
  // The texts of the backend's parts, one lookup for all of them.
  const pageText = texts("page", [
    //: The browser edition: the name of the menu bar for screen readers. One word.
    CP_TEXT("Menu"), // the menu bar's name for screen readers
    //: The browser edition: the name of the picture in a message box or the about box, for screen
    //: readers. One word.
    CP_TEXT("Icon"), // the name of a dialog's picture for screen readers
    //: The browser edition: the button of its message boxes that closes them (and accepts what
    //: they ask). Room for about 10 characters.
    CP_TEXT("OK"),
    //: The browser edition: the button of a message box that asks a question and declines it.
    //: Room for about 10 characters.
    CP_TEXT("Cancel"),
    //: The browser edition: the page's message after File > Exit, in place of the program. One
    //: short sentence.
    CP_TEXT("The simulation has ended."),
    //: The browser edition: the button under that message that loads the program again. Room for
    //: about 20 characters.
    CP_TEXT("Start again"),
    //: The button of the menu bar that shows the page on the whole screen, for projection.
    CP_TEXT("Full screen"),
  ]);
  let decimalComma = false;
  let textsComma = false;

  // ?lang=CODE alone when the address has it, otherwise the browser's preferred languages.
  // The languages the reader asks for, most wanted first; the program tries each one's
  // regional variant (pt-BR as pt_BR) before its bare language (pt). ?lang= may name
  // several, separated by colons.
  function wantedLanguages() {
    const asked = new URLSearchParams(location.search).get("lang");
    if (asked) return asked.split(":").filter((code) => code !== "");
    if (navigator.languages && navigator.languages.length) return Array.from(navigator.languages);
    return navigator.language ? [navigator.language] : [];
  }
  // Whether numbers in these locales are written with a decimal comma; a locale that the
  // browser does not know writes a point.
  function writesDecimalComma(locales) {
    try {
      const part = new Intl.NumberFormat(locales)
        .formatToParts(1.5)
        .find((p) => p.type === "decimal");
      return !!part && part.value === ",";
    } catch (e) {
      return false;
    }
  }
  // The language of the texts, which becomes the document's. A comma typed into the
  // dialogs stands for the decimal point where the language of the texts or the browser's
  // own languages (whatever language the texts are in) write a decimal comma. Returns these
  // to the program: 1 where the texts write a decimal comma, plus 2 where a comma is taken.
  const rightToLeftLanguages = ["ar", "arc", "ckb", "dv", "fa", "he", "ps", "sd", "ug", "ur", "yi"];
  let rightToLeft = false;
  function setLanguage(chosen) {
    // A variant such as pt_BR is written pt-BR in HTML and in Intl.
    const code = chosen.replace("_", "-");
    document.documentElement.lang = code;
    // Arabic, Persian, Hebrew, ...: the page reads from right to left, its menu bar,
    // menus and dialogs mirrored (orbline.css); the drawing area keeps the plot's axes.
    rightToLeft = rightToLeftLanguages.includes(code.split("-")[0].toLowerCase());
    if (rightToLeft) document.documentElement.dir = "rtl";
    else document.documentElement.removeAttribute("dir");
    // An installed app takes its name and description in the page's language.
    const manifest = document.querySelector('link[rel="manifest"]');
    if (manifest)
      manifest.href = chosen === "en" ? "manifest.webmanifest" : `manifest-${chosen}.webmanifest`;
    const browser =
      navigator.languages && navigator.languages.length
        ? Array.from(navigator.languages)
        : [navigator.language || "en"];
    textsComma = writesDecimalComma(code);
    decimalComma = textsComma || writesDecimalComma(browser);
    return (textsComma ? 1 : 0) | (decimalComma ? 2 : 0);
  }

  Object.assign(champ, {
    texts,
    pageText,
    wantedLanguages,
    setLanguage,
    // Whether the page reads from right to left.
    rightToLeft: () => rightToLeft,
    // A comma typed into a dialog is to become the point that the texts show.
    commaBecomesPoint: () => decimalComma && !textsComma,
    pageTextCount: () => pageTexts.length,
    pageTextSource: (index) => pageTexts[index].source,
    pageTextContext: (index) => pageTexts[index].context,
    setPageText: (index, text) => {
      pageTexts[index].text = text;
    },
  });
})(Module.champ);
