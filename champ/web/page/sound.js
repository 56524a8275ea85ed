// SPDX-License-Identifier: GPL-3.0-or-later
// The beep: a short square tone, and a count of beeps on the page's body for its tests.
(function (champ) {
  "use strict";
  let audio = null;
  let beeps = 0;
  champ.beep = function beep() {
    beeps += 1;
    if (champ.hasDom) document.body.dataset.beeps = String(beeps);
    const Context = typeof AudioContext !== "undefined" ? AudioContext : null;
    if (!Context) return;
    try {
      if (!audio) audio = new Context();
      const osc = audio.createOscillator();
      const gain = audio.createGain();
      osc.type = "square";
      osc.frequency.value = 880;
      gain.gain.value = 0.05;
      osc.connect(gain).connect(audio.destination);
      const now = audio.currentTime;
      osc.start(now);
      osc.stop(now + 0.12);
    } catch (e) {
      // A page without sound output still works; the beep is only a hint.
    }
  };
})(Module.champ);
