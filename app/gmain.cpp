#include "app/app.h"
#include "champ/dialog.h"
#include "champ/menu.h"
#include "champ/types.h"
#include "champ/window.h"
#include "plot/plot.h"
#include "sim/sim.h"

void gmain() {
    CPMenu myMenu("ORBLINE_MENU");
    myMenu.registerMenuItem(102, clearScreen, false);
    myMenu.registerMenuItem(103, stop, false);
    myMenu.registerMenuItem(106, start, false);
    myMenu.registerMenuItem(107, resume, false);
    myMenu.registerMenuItem(108, reset, false);
    myMenu.registerMenuItem(101, doExit, false);
    myMenu.registerMenuItem(110, large, false);
    myMenu.registerMenuItem(104, ticks, false);
    myMenu.registerMenuItem(111, rev, false);
    myMenu.registerMenuItem(105, motion, false);
    myMenu.registerMenuItem(109, about, false);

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
