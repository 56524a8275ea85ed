#include "app/app.h"
#include "champ/dialog.h"
#include "champ/language.h"
#include "champ/menu.h"
#include "champ/types.h"
#include "champ/window.h"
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
    CPMenu myMenu("ORBLINE_MENU");
    bindCommands(myMenu);

    CPWindow wnd(CP_TEXT("Earth Satellite Simulation"), myMenu, CP::WinBig4by3,
                 CPPosition(0, 0));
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
