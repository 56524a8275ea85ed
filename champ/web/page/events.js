// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of champ's browser backend, in parts (champ/web/page/*.js) that the build
// puts after the names of the messages (messages.json) and before the program: DOM elements
// for the menu bar, dialogs, message boxes and the time display, the canvas that shows
// champ's pixel buffer, the beep, and the queue through which the page's events reach the
// program. The program itself runs in WebAssembly; nothing here decides anything about the
// simulation. Without a document (orbline-trace under Node) only the message channel is used.
//
// This part: the queue of events, pushed by DOM listeners and taken by the program when it
// yields, and the program's ways of returning to the browser's event loop.
(function (champ) {
  "use strict";
  const hasDom = typeof document !== "undefined";
  champ.hasDom = hasDom;

  // Other parts of the page (web/page/classroom.js) follow the backend through these.
  champ.hooks = {
    areaCreated() {},
    dialogShown() {},
    dialogClosed() {},
    menuChosen() {},
    announced() {},
    ended() {},
  };

  const queue = [];
  let wake = null; // resolves the program's wait for the next event
  function post(event) {
    queue.push(event);
    if (wake) {
      const w = wake;
      wake = null;
      w();
    }
  }

  // One round trip through a MessageChannel returns to the event loop without the
  // browser's clamping of nested timeouts.
  let channel = null;
  let tickResolve = null;
  function tick() {
    if (!channel) {
      channel = new MessageChannel();
      channel.port1.onmessage = () => {
        const r = tickResolve;
        tickResolve = null;
        if (r) r();
      };
    }
    return new Promise((resolve) => {
      tickResolve = resolve;
      channel.port2.postMessage(0);
    });
  }
  function waitForEvent() {
    if (queue.length) return tick();
    return new Promise((resolve) => {
      wake = resolve;
    });
  }
  // The alarm wait. The pixels reach the canvas once per display frame, so the wait ends
  // at the next animation frame, or at the due instant where that comes later: the steps
  // due by then run together at that frame and the page sleeps between frames. A hidden
  // page gets no frames and waits on a timer.
  const frames = typeof requestAnimationFrame === "function";
  let sleeper = null; // the pending wait: {due, resolve, frame, framed}
  const hidden = () => hasDom && document.visibilityState === "hidden";
  function sleepUntil(due) {
    return new Promise((resolve) => {
      sleeper = { due, resolve, frame: 0, framed: false };
      sleepOn(sleeper);
    });
  }
  // The first frame, while the page is shown; then the due instant on a timer, which
  // waits at least a millisecond: a step may start late, never early, and the row of
  // alarms takes the lateness back.
  function sleepOn(s) {
    const left = s.due - performance.now();
    if (left <= 0) {
      if (sleeper === s) sleeper = null;
      s.resolve();
    } else if (frames && !s.framed && !hidden()) {
      s.frame = requestAnimationFrame(() => {
        s.frame = 0;
        s.framed = true;
        sleepOn(s);
      });
    } else {
      setTimeout(() => sleepOn(s), Math.ceil(left));
    }
  }
  // A page hidden while it waits for a frame would wait until it is shown again.
  if (hasDom) {
    document.addEventListener("visibilitychange", () => {
      const s = sleeper;
      if (!s || !s.frame || !hidden()) return;
      cancelAnimationFrame(s.frame);
      s.frame = 0;
      sleepOn(s);
    });
  }
  function closeChannel() {
    if (channel) {
      channel.port1.close();
      channel.port2.close();
      channel = null;
    }
  }

  Object.assign(champ, {
    post,
    tick,
    waitForEvent,
    sleepUntil,
    closeChannel,
    next: () => queue.shift(),
    // The program waits for the page's next event: between runs, while a run is stopped,
    // or in a dialog; never inside a step.
    waiting: () => wake !== null,
  });
})(Module.champ);
