// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/interface.h"

#include "app/app.h"
#include "app/ids.h"
#include "app/run.h"
#include "app/screen_reader.h"
#include "champ/language.h"

// Builds the menu, window, time display and screen reader link, then sets up the first picture
// through the run commands. Later parts are handed earlier ones, so construction order matters.
ProgramInterface::ProgramInterface() : menu_("ORBLINE_MENU", menuItems) {
    bindCommands(menu_);
    //: Title of the main window, in its title bar; also the title printed above the picture. About
    //: 35 characters.
    wnd_ = std::make_unique<CPWindow>(CP_TEXT("Earth Satellite Simulation"), menu_, CP::WinBig4by3,
                                      CPPosition(0, 0));
    wnd_->registerClose(doCloseWindow);
    dlg_ = std::make_unique<CPModelessDialog>("EDIT_DIALOG", CPSize{0, 0});
    programState().timeDisplay = new CPEdit(*dlg_, ids::timeDisplay);
    screenReader_ = std::make_unique<ScreenReaderLink>(*wnd_, *dlg_);
    dlg_->showModeless(*wnd_, CP::upperRight, CPPosition(0, 0));
    // clearScreen draws with the scale chosen here, and reset writes to the time display created
    // above.
    smallscale(*wnd_);
    clearScreen(*wnd_);
    reset(*wnd_);
}

ProgramInterface::~ProgramInterface() {
    delete programState().timeDisplay;
    // The program state outlives this object and would otherwise keep a dangling pointer.
    programState().timeDisplay = nullptr;
    screenReader_.reset();
    dlg_.reset();
    wnd_.reset();
}
