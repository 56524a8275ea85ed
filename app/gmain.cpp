#include "app/app.h"
#include "app/interface.h"
#include "champ/menu.h"
#include "plot/plot.h"
#include "sim/sim.h"

void bindCommands(CPMenuBase& menu) {
    menu.registerMenuItem(102, clearScreen, false);
    menu.registerMenuItem(103, stop, false);
    menu.registerMenuItem(106, start, false);
    menu.registerMenuItem(107, resume, false);
    menu.registerMenuItem(108, reset, false);
    menu.registerMenuItem(101, doExit, false);
    menu.registerMenuItem(110, large, false);
    menu.registerMenuItem(104, ticks, false);
    menu.registerMenuItem(111, rev, false);
    menu.registerMenuItem(105, motion, false);
    menu.registerMenuItem(109, about, false);
}

void gmain() {
    // The menu, the window with its close callback and the time display, built and torn
    // down in start-up's order.
    ProgramInterface ui;
    pacingLoop(ui.window());
}
