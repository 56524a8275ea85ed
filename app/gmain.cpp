#include "app/app.h"
#include "champ/dialog.h"
#include "champ/menu.h"
#include "champ/types.h"
#include "champ/window.h"
#include "plot/plot.h"
#include "sim/sim.h"

void bindCommands(CPMenuBase& menu) {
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
    CPMenu myMenu("ORBLINE_MENU", menuItems);
    bindCommands(myMenu);

    CPWindow wnd("Earth Satellite Simulation", myMenu, CP::WinBig4by3, CPPosition(0, 0));
    wnd.registerClose(doCloseWindow);

    CPModelessDialog dlg("EDIT_DIALOG", CPSize{0, 0});
    pEdit = new CPEdit(dlg, 1001);
    dlg.showModeless(wnd, CP::upperRight, CPPosition(0, 0));

    smallscale(wnd);
    clearScreen(wnd);
    reset(wnd);

    pacingLoop(wnd);

    delete pEdit;
    pEdit = nullptr;
}
