// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"
#include "app/ids.h"
#include "app/interface.h"
#include "app/run.h"
#include "champ/menu.h"

void bindCommands(CPMenuBase& menu) {
    using namespace ids;
    menu.registerMenuItem(clearScreenItem, clearScreen, false);
    menu.registerMenuItem(stopItem, stop, false);
    menu.registerMenuItem(startItem, start, false);
    menu.registerMenuItem(resumeItem, resume, false);
    menu.registerMenuItem(resetItem, reset, false);
    menu.registerMenuItem(exitItem, doExit, false);
    menu.registerMenuItem(largeItem, large, false);
    menu.registerMenuItem(ticksItem, ticks, false);
    menu.registerMenuItem(revItem, rev, false);
    menu.registerMenuItem(motionItem, motion, false);
    menu.registerMenuItem(aboutItem, about, false);
}

void gmain() {
    // The menu, the window with its close callback and the time display, built and torn
    // down in start-up's order.
    ProgramInterface ui;
    pacingLoop(ui.window());
}
