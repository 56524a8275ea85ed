// SPDX-License-Identifier: GPL-3.0-or-later
// How a run at the fastest speed spends its time in the page: it sleeps between display
// frames and runs the steps due at each frame together, carries on in a hidden tab (no
// animation frames there) to the same picture and time, and still takes Stop at once.
// The site is served as a plain server does, without the cross-origin isolation headers.
"use strict";

const { test } = require("node:test");
const assert = require("node:assert/strict");
const { useBrowser } = require("./browser");
const u = require("./user");

const session = useBrowser({
  "Cross-Origin-Opener-Policy": "unsafe-none",
  "Cross-Origin-Embedder-Policy": "unsafe-none",
});

// Before the page's scripts: the animation frames, timer callbacks and message-port turns
// that the page gets, and the most port turns between two frames while the page is shown.
function instrument() {
  const c = { frames: 0, timers: 0, turns: 0, turnsSinceFrame: 0, mostTurnsPerFrame: 0 };
  window.__calls = c;
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (fn) =>
    raf((t) => {
      c.frames += 1;
      c.mostTurnsPerFrame = Math.max(c.mostTurnsPerFrame, c.turnsSinceFrame);
      c.turnsSinceFrame = 0;
      return fn(t);
    });
  const timeout = window.setTimeout.bind(window);
  window.setTimeout = (fn, ...rest) =>
    timeout(
      (...a) => {
        c.timers += 1;
        return fn(...a);
      },
      ...rest,
    );
  const onmessage = Object.getOwnPropertyDescriptor(MessagePort.prototype, "onmessage");
  Object.defineProperty(MessagePort.prototype, "onmessage", {
    set(fn) {
      onmessage.set.call(this, (e) => {
        c.turns += 1;
        if (document.visibilityState === "visible") c.turnsSinceFrame += 1;
        return fn(e);
      });
    },
    get() {
      return onmessage.get.call(this);
    },
  });
}

async function openInstrumented() {
  const page = await session.browser.newPage();
  await page.setViewport({ width: 800, height: 640 });
  await page.evaluateOnNewDocument(instrument);
  await page.goto(session.site.url);
  await u.waitStarted(page);
  return page;
}

// Start with the default answers: 9.5 km/s for 16000 s, at Motion 100 (1 ms steps).
async function startDefaultRun(page) {
  await u.startRun(page);
}

const calls = (page) => page.evaluate(() => ({ ...window.__calls }));
const time = async (page) => Number(await u.timeDisplay(page));

test("A run at Motion 100 gets animation frames and sleeps between them", async () => {
  const page = await openInstrumented();
  const before = await calls(page);
  await startDefaultRun(page);
  await u.waitTimeAbove(page, 0);
  await u.waitIdle(page);
  const after = await calls(page);
  assert.equal(await u.timeDisplay(page), "16020", "the run reached its end");
  // 1602 steps of 1 ms: about a hundred frames at 60 Hz.
  assert.ok(
    after.frames - before.frames >= 10,
    `${after.frames - before.frames} frames during the run`,
  );
  // A wait that watched the clock would turn the event loop hundreds of times a frame.
  assert.ok(
    after.mostTurnsPerFrame < 100,
    `${after.mostTurnsPerFrame} port turns between two frames`,
  );
  assert.ok(
    after.turns - before.turns < 1602,
    `${after.turns - before.turns} port turns for 1602 steps`,
  );
  await page.close();
});

test("A run in a hidden tab carries on to the same picture and time", async () => {
  // The same run in a tab that stays in front, for the picture it ends with.
  const shown = await openInstrumented();
  await startDefaultRun(shown);
  await u.waitTimeAbove(shown, 0);
  await u.waitIdle(shown);
  const expected = await u.canvasPixels(shown);
  await shown.close();

  const page = await openInstrumented();
  await startDefaultRun(page);
  await u.waitTimeAbove(page, 2000);
  const other = await session.browser.newPage();
  await other.bringToFront();
  assert.equal(await page.evaluate(() => document.visibilityState), "hidden");
  const hiddenAt = { calls: await calls(page), time: await time(page) };
  await u.waitIdle(page);
  const ended = { calls: await calls(page), time: await time(page) };
  assert.equal(ended.time, 16020, "the hidden run reached its end");
  assert.ok(hiddenAt.time < 16020, "the tab was hidden before the run ended");
  // Without frames the wait sleeps on timers, a few callbacks a step, not a spin.
  const steps = (ended.time - hiddenAt.time) / 10;
  assert.equal(ended.calls.frames, hiddenAt.calls.frames, "no animation frame while hidden");
  assert.ok(
    ended.calls.turns - hiddenAt.calls.turns < 4 * steps,
    `${ended.calls.turns - hiddenAt.calls.turns} port turns for ${steps} steps`,
  );
  await page.bringToFront();
  await other.close();
  assert.equal(await page.evaluate(() => document.visibilityState), "visible");
  assert.ok((await u.canvasPixels(page)).data.equals(expected.data), "the whole picture");
  await page.close();
});

test("Stop chosen during a run at Motion 100 stops it within a few frames", async () => {
  const page = await openInstrumented();
  // The time shown when the click on Stop reaches the page.
  await page.evaluate(
    (stop, display) => {
      window.addEventListener(
        "click",
        (e) => {
          if (e.target.closest(`.menuitem[data-id="${stop}"]`))
            window.__timeAtStop = Number(document.querySelector(display).textContent);
        },
        true,
      );
    },
    u.ITEM.stop,
    u.TIME_DISPLAY,
  );
  await startDefaultRun(page);
  await u.waitTimeAbove(page, 2000);
  await u.chooseByMouse(page, "Simulate", u.ITEM.stop);
  await u.waitEnabled(page, u.ITEM.resume);
  const stoppedAt = await time(page);
  await new Promise((r) => setTimeout(r, 300));
  assert.equal(await time(page), stoppedAt, "no step runs while stopped");
  const clickedAt = await page.evaluate(() => window.__timeAtStop);
  assert.ok(stoppedAt < 16020, "stopped before the end");
  // 200 steps are 200 ms at 1 ms a step, a dozen frames.
  assert.ok(stoppedAt - clickedAt <= 2000, `clicked at ${clickedAt} s, stopped at ${stoppedAt} s`);
  await page.close();
});
