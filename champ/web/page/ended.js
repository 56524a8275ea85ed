// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the program: the page says that the simulation has ended and offers to start
// it again.
(function (champ) {
  "use strict";
  if (!champ.hasDom) return;
  const el = champ.el;
  const root = champ.root;
  const pageText = champ.pageText;

  function ended(code) {
    champ.hooks.ended();
    champ.closeChannel();
    champ.teardownArea();
    champ.teardownMenuBar();
    champ.destroyDialogs();
    const r = root();
    r.dataset.state = "ended";
    r.dataset.exitCode = String(code);
    const box = el("div", "ended", r);
    box.setAttribute("role", "status");
    const p = el("p", null, box);
    p.textContent = pageText("The simulation has ended.");
    const again = el("button", "button default", box);
    again.type = "button";
    again.textContent = pageText("Start again");
    again.addEventListener("click", () => location.reload());
    again.focus();
  }

  champ.ended = ended;
})(Module.champ);
