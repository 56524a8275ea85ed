// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen, for projection: the button beside the menu bar and the toggle that F11
// also works.
(function (champ) {
  "use strict";
  if (!champ.hasDom) return;
  const el = champ.el;
  const pageText = champ.pageText;

  // Projection: the whole page on the whole screen; Escape leaves, as the browser says.
  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else document.documentElement.requestFullscreen().catch(() => {});
  }
  // The button, where the browser offers full screen at all.
  function addFullScreenButton(tools) {
    if (document.fullscreenEnabled) {
      const full = el("button", "tool fullscreen", tools);
      full.type = "button";
      full.textContent = pageText("Full screen");
      full.title = pageText("Full screen") + " (F11)";
      full.setAttribute("aria-pressed", "false");
      full.addEventListener("click", toggleFullScreen);
      document.addEventListener("fullscreenchange", () => {
        full.setAttribute("aria-pressed", document.fullscreenElement ? "true" : "false");
      });
    }
  }

  Object.assign(champ, { toggleFullScreen, addFullScreenButton });
})(Module.champ);
