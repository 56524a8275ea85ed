// SPDX-License-Identifier: GPL-3.0-or-later
// The page's word on itself, apart from the program: a message when the program cannot
// be loaded, cannot run or stops while it starts, with what to try, and one line when
// the browser cannot keep the offline copy of the site. It runs before orbline.js and
// needs nothing of it, so it speaks even when the program never arrives; the build
// writes the translations of its texts into it. Plain ES5, so that a browser too old
// for WebAssembly still runs it and shows the message.
(function () {
  "use strict";
  var CP_TEXT = function (text) {
    return text;
  };
  // language -> English text -> translation, from the .ts files.
  var translations = /*@TRANSLATIONS@*/ {};

  var causes = {
    //: The page's message when the program's files could not be loaded (a proxy, a missing
    //: file): the first line of a box over the grey page. One sentence.
    load: CP_TEXT("The program file could not be loaded."),
    //: The page's message when the browser has no WebAssembly: the first line of a box over
    //: the grey page. One sentence.
    wasm: CP_TEXT("This browser cannot run WebAssembly, which the program needs."),
    //: The page's message when the program stopped on an error while it was starting: the
    //: first line of a box over the grey page. One sentence.
    error: CP_TEXT("The program stopped on an error while starting."),
    //: The page's message when the program has not started one minute after the page was
    //: opened: the first line of a box over the grey page. One sentence.
    slow: CP_TEXT("The program has not started within a minute."),
  };
  //: The heading of the list of things to try below the page's message that the program
  //: could not start. A few words.
  var tryHeading = CP_TEXT("What to try:");
  var tips = {
    //: An item of the list of things to try when the program could not start. One sentence.
    reload: CP_TEXT("Reload the page."),
    //: An item of the list of things to try when the program could not start: a browser that
    //: is up to date. One sentence.
    browser: CP_TEXT("Open the page in a current browser."),
    //: An item of the list of things to try when the program could not be loaded, for pupils
    //: and teachers to pass on to the school's web administrator. orbline.wasm and orbline.js
    //: are file names: keep them as they are.
    server: CP_TEXT(
      "Ask whoever runs this website to make sure that its server delivers orbline.wasm and orbline.js."
    ),
    //: The last item of the list of things to try when the program could not be loaded: the
    //: single file that runs from a USB stick or a shared drive. orbline.html is a file name:
    //: keep it as it is.
    single: CP_TEXT("Or use the single file orbline.html, which works without a server."),
  };
  var tipsOf = {
    load: ["reload", "server", "single"],
    slow: ["reload", "server", "single"],
    wasm: ["browser"],
    error: ["reload", "browser"],
  };
  var offlineReasons = {
    //: One line at the foot of the page when the browser could not keep its offline copy of
    //: the site because its storage is full or too small. The program still works. One or two
    //: sentences.
    storage: CP_TEXT(
      "This page works now but will not be available offline: the browser could not store a copy of it (its storage may be full)."
    ),
    //: One line at the foot of the page when the offline copy failed because a file of the
    //: site could not be fetched. The program still works. One or two sentences.
    fetch: CP_TEXT(
      "This page works now but will not be available offline: a file of the site could not be fetched."
    ),
  };
  //: The button that hides the line about the offline copy, beside it at the foot of the
  //: page. One word, at most about 12 characters.
  var dismissText = CP_TEXT("Dismiss");
  // A generous wait for the program's files on a slow school network.
  var startLimit = 60000;

  // The language as the program chooses it: ?lang=CODE, else the browser's preferred
  // languages; the first that is English or translated, else English. A code's regional
  // variant (pt-BR as pt_BR) comes before its bare language (pt).
  function languagesOf(code) {
    var m = /^([A-Za-z]{2,3})(?:[-_]([A-Za-z]{2}|[0-9]{3}))?(?:[-_.@]|$)/.exec(code || "");
    var language = m ? m[1].toLowerCase() : "en";
    if (language === "posix") return ["en"];
    return m && m[2] ? [language + "_" + m[2].toUpperCase(), language] : [language];
  }
  function chooseLanguage() {
    var asked = /[?&]lang=([^&#]*)/.exec(location.search);
    var wanted = asked
      ? [decodeURIComponent(asked[1])]
      : navigator.languages && navigator.languages.length
        ? navigator.languages
        : [navigator.language || navigator.userLanguage || "en"];
    for (var i = 0; i < wanted.length; ++i) {
      var candidates = languagesOf(wanted[i]);
      for (var j = 0; j < candidates.length; ++j)
        if (candidates[j] === "en" || translations[candidates[j]]) return candidates[j];
    }
    return "en";
  }
  var language = chooseLanguage();
  // As HTML writes it: pt-BR.
  var htmlLanguage = language.replace("_", "-");
  function tr(text) {
    var table = translations[language];
    return (table && table[text]) || text;
  }

  function el(tag, cls, parent, text) {
    var e = document.createElement(tag);
    if (cls) e.className = cls;
    if (text) e.textContent = tr(text);
    if (parent) parent.appendChild(e);
    return e;
  }
  function place() {
    return document.getElementById("page-status") || document.body;
  }

  // ---- The program's start --------------------------------------------------------------
  var program = document.getElementById("orbline");
  var started = false;
  var runtimeReady = false;
  var failure = null; // {cause, element}
  var timer = 0;

  function fail(cause) {
    if (started && cause !== "error") return;
    if (failure) {
      if (failure.cause !== "slow") return;
      failure.element.parentNode.removeChild(failure.element);
    }
    var box = el("div", "load-failure", null);
    box.setAttribute("role", "alert");
    box.setAttribute("lang", htmlLanguage);
    box.setAttribute("data-cause", cause);
    box.style.margin = "16px 8px";
    box.style.padding = "8px 16px";
    box.style.background = "#fff";
    box.style.border = "2px solid #800000";
    box.style.maxWidth = "640px";
    el("p", "cause", box, causes[cause]).style.fontWeight = "bold";
    el("p", null, box, tryHeading);
    var list = el("ul", null, box);
    for (var i = 0; i < tipsOf[cause].length; ++i) el("li", null, list, tips[tipsOf[cause][i]]);
    place().appendChild(box);
    failure = { cause: cause, element: box };
  }
  function startDone() {
    if (started) return;
    started = true;
    clearTimeout(timer);
    // A start that was only slow has come after all.
    if (failure && failure.cause === "slow") {
      failure.element.parentNode.removeChild(failure.element);
      failure = null;
    }
  }
  function stateChanged() {
    var state = program && program.getAttribute("data-state");
    if (state && state !== "loading") startDone();
  }
  // Before the runtime is ready, what fails is the program's module: it did not arrive or
  // did not compile (a rejected fetch of it surfaces only as an unhandled rejection).
  function failedNow() {
    fail(typeof WebAssembly !== "object" ? "wasm" : runtimeReady ? "error" : "load");
  }

  if (typeof WebAssembly !== "object") fail("wasm");
  if (program && typeof MutationObserver === "function") {
    new MutationObserver(stateChanged).observe(program, {
      attributes: true,
      attributeFilter: ["data-state"],
    });
  }
  timer = setTimeout(function () {
    if (!started) fail("slow");
  }, startLimit);

  // A script of the page that could not be loaded (a resource's error does not bubble,
  // so it is caught on its way down), and errors thrown while the program starts.
  // An icon or a style sheet that is missing leaves the program whole.
  window.addEventListener(
    "error",
    function (e) {
      var target = e.target;
      if (target && target !== window && target.tagName) {
        if (target.tagName === "SCRIPT") fail("load");
      } else if (!started) {
        failedNow();
      }
    },
    true
  );
  window.addEventListener("unhandledrejection", function () {
    if (!started) failedNow();
  });
  // The runtime's own end on a fatal error, at any time.
  var Module = (window.Module = window.Module || {});
  Module.onRuntimeInitialized = function () {
    runtimeReady = true;
  };
  Module.onAbort = failedNow;

  // ---- The offline copy -----------------------------------------------------------------
  // The service worker (sw.js) says when it could not store the site; the line is shown
  // once in a visit and goes when it is dismissed.
  var offlineTold = false;
  function offlineFailed(reason) {
    if (offlineTold) return;
    offlineTold = true;
    var line = el("div", "offline-note", null);
    line.setAttribute("role", "status");
    line.setAttribute("lang", htmlLanguage);
    line.setAttribute("data-reason", reason);
    line.style.position = "fixed";
    line.style.left = "0";
    line.style.right = "0";
    line.style.bottom = "0";
    line.style.zIndex = "20";
    line.style.display = "flex";
    line.style.alignItems = "center";
    line.style.gap = "12px";
    line.style.padding = "4px 8px";
    line.style.background = "#ffffe1";
    line.style.borderTop = "1px solid #000";
    el("span", null, line, offlineReasons[reason] || offlineReasons.storage);
    var dismiss = el("button", "button", line, dismissText);
    dismiss.type = "button";
    dismiss.style.padding = "2px 12px";
    dismiss.addEventListener("click", function () {
      line.parentNode.removeChild(line);
    });
    place().appendChild(line);
  }
  var workers = null;
  try {
    workers = navigator.serviceWorker || null;
  } catch (e) {
    // Pages from disk have no service workers.
  }
  if (workers) {
    workers.addEventListener("message", function (e) {
      var data = e.data;
      if (data && data.kind === "orbline-offline-failed") offlineFailed(data.reason);
    });
    if (workers.startMessages) workers.startMessages();
  }
})();
