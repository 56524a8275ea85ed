// SPDX-License-Identifier: GPL-3.0-or-later
// The user interface as start-up builds it, without the pacing loop: the menu with its
// eleven commands, the main window with its close callback, the time display, the small
// scale, the static scene and reset. gmain builds it and enters the pacing loop; tests,
// benchmarks and orbline-trace build it and drive the program's commands themselves.
#pragma once

#include <memory>

#include "app/ids.h"
#include "champ/dialog.h"
#include "champ/menu.h"
#include "champ/window.h"

class ScreenReaderLink;

// All eleven menu items, in the order in which their commands are bound.
inline constexpr unsigned menuItems[] = {ids::clearScreenItem, ids::stopItem,  ids::startItem,
                                         ids::resumeItem,      ids::resetItem, ids::exitItem,
                                         ids::largeItem,       ids::ticksItem, ids::revItem,
                                         ids::motionItem,      ids::aboutItem};

class ProgramInterface {
public:
    ProgramInterface();
    // Removes the time display, then the window; the menu goes last.
    ~ProgramInterface();
    ProgramInterface(const ProgramInterface&) = delete;
    ProgramInterface& operator=(const ProgramInterface&) = delete;

    CPMenu& menu() { return menu_; }
    CPWindow& window() { return *wnd_; }

private:
    CPMenu menu_;
    std::unique_ptr<CPWindow> wnd_;
    std::unique_ptr<CPModelessDialog> dlg_;
    std::unique_ptr<ScreenReaderLink> screenReader_;
};
