// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"
#include "app/ids.h"
#include "app/run.h"
#include "champ/dialog.h"
#include "champ/input.h"
#include "champ/language.h"
#include "champ/menu.h"
#include "champ/message.h"
#include "champ/window.h"

namespace {

// Flips an option and the check mark of its item.
void toggle(CPWindow& wnd, bool& option, unsigned item) {
    if (option) {
        wnd.menu().setMenuItemState(item, MenuItemState::unchecked);
        option = false;
    } else {
        wnd.menu().setMenuItemState(item, MenuItemState::checked);
        option = true;
    }
}

} // namespace

using namespace ids;

void large(CPWindow& wnd) {
    Settings& settings = programState().settings;
    if (settings.largeScale) {
        smallscale(wnd);
        clearScreen(wnd);
        wnd.menu().setMenuItemState(largeItem, MenuItemState::unchecked);
        wnd.menu().setMenuItemState(ticksItem, MenuItemState::enabled);
        settings.largeScale = false;
    } else if (settings.ticks) {
        // A tick of 500 km is shorter than a pixel at the large scale.
        //: Title of the message box shown when Large scale is chosen while Ticks is on. About 25
        //: characters.
        //:
        //: The message of that box: at the large scale no tick marks can be drawn (they would be
        //: shorter than a pixel), so Large scale is refused while Ticks is on. One line of about 45
        //: characters.
        CP::msgBox(CP_TEXT("Option error"), 0, CP_TEXT("No ticks allowed for large scale"));
    } else {
        largescale(wnd);
        clearScreen(wnd);
        wnd.menu().setMenuItemState(largeItem, MenuItemState::checked);
        wnd.menu().setMenuItemState(ticksItem, MenuItemState::greyed);
        settings.largeScale = true;
    }
}

void ticks(CPWindow& wnd) { toggle(wnd, programState().settings.ticks, ticksItem); }

void rev(CPWindow& wnd) { toggle(wnd, programState().settings.oneRevolution, revItem); }

void motion(CPWindow& wnd) {
    int16_t& speed = programState().settings.animationSpeed;
    // The dialog knows no range: it comes back, showing the value and saying what it
    // takes, until one in 1..100 has been accepted.
    bool outOfRange = false;
    do {
        //: Title of the dialog of Options > Motion, in its title bar: it sets the animation's pace,
        //: how fast the path is drawn on the screen, 1 slowest to 100 fastest. Not slow motion and
        //: not a physical speed; use the words of the Motion menu item. At most about 30
        //: characters.
        //:
        //: The prompt of that dialog, above the field: the animation's pace, 1 slowest to 100
        //: fastest, not the satellite's speed. Keep the line break at the start. One line of about
        //: 35 characters.
        CPInputInt dialog(CP_TEXT("Select delayed motion"), CP_TEXT("\nRelative speed (1..100)"),
                          speed);
        //: A line under the field of the Motion dialog when the dialog comes back because the
        //: number typed was outside 1 to 100; screen readers announce it. One line of at most
        //: about 35 characters.
        if (outOfRange) dialog.explain(CP_TEXT("Type a whole number from 1 to 100"));
        dialog.showModal(wnd);
        outOfRange = speed < 1 || speed > 100;
    } while (outOfRange);
}

void about(CPWindow& wnd) {
    CPModalDialog dialog("ABOUT_DIALOG", CPSize{0, 0});
    // The box has no caption to name it by.
    //: What screen readers call the about box (File > About), which has no title bar of
    //: its own. The words of the menu item, without a "&".
    dialog.setAccessibleName(CP::translate("program", CP_TEXT("About")));
    dialog.showModal(wnd);
}
