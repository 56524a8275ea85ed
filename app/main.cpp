#include "app/app.h"
#include "champ/color.h"
#include "champ/dialog.h"
#include "champ/entry.h"
#include "champ/menu.h"
#include "champ/message.h"
#include "champ/printer.h"
#include "champ/window.h"
#include "plot/plot.h"
#include "sim/sim.h"

CP_ENTRY {
    CP::VersionCheck check(268);
    const CPColor black = CPColor::toRGB(0);
    const CPColor none = CPColor::toRGB(-1);
    CPPrinter::setFrame(black, none);
    CPPrinter::setResolution(-4, false); // the system's high print quality, not forced
    CPWindow::setPrintFrame(black, none, true);
    gmain();
}
