// SPDX-License-Identifier: GPL-3.0-or-later
// Where the page's events go when the program processes messages.
#pragma once

#include <functional>

#include "bridge.h"

namespace champ::web {

// Menu events go to the one menu that the main window shows; every other event names the
// handle of a dialog or a message box.
using EventHandler = std::function<void(const Event&)>;
void setMenuHandler(EventHandler handler);
int newHandle();
void addTarget(int handle, EventHandler handler);
void removeTarget(int handle);

// Called before the program returns to the browser, to bring the canvas up to date.
void setRepaintHook(std::function<void()> hook);

// Hands every pending event to its target; returns how many there were.
int dispatchPending();

} // namespace champ::web
