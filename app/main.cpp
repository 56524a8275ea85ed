// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"
#include "champ/color.h"
#include "champ/dialog.h"
#include "champ/entry.h"
#include "champ/menu.h"
#include "champ/message.h"
#include "champ/printer.h"
#include "champ/window.h"

namespace {

// Sets the print defaults through static calls and then runs gmain, which builds the main window,
// so they are in place before that window exists.
const CP::ProgramInfo orbline{
    "orbline", ORBLINE_VERSION,
    "Earth satellite simulation for physics lessons. A satellite is launched horizontally\n"
    "320 km above the Earth at the speed that Simulate > Start asks for, and its path is\n"
    "drawn as it develops. The program is worked through its menu and takes no arguments\n"
    "of its own; it needs a desktop to show its window. Exit code: 0 after File > Exit or\n"
    "closing the window, 1 when no display can be opened or on a fatal error."};

} // namespace

CP_PROGRAM_ENTRY(orbline) {
    CP::VersionCheck check(268);
    const CPColor black = CPColor::toRGB(0);
    const CPColor none = CPColor::toRGB(-1);
    CPPrinter::setFrame(black, none);
    CPPrinter::setResolution(-4, false); // the system's high print quality, not forced
    CPWindow::setPrintFrame(black, none, true);
    // Returns once File > Exit or closing the window has set the quitting flag, which the pacing
    // loop tests after each pass; the interface is already torn down by then.
    gmain();
}
