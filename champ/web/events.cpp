// SPDX-License-Identifier: GPL-3.0-or-later
#include "events.h"

#include <map>
#include <utility>

namespace champ::web {

namespace {
EventHandler menuHandler;
std::map<int, EventHandler> targets;
int lastHandle = 0;
std::function<void()> repaintHook;
} // namespace

void setMenuHandler(EventHandler handler) { menuHandler = std::move(handler); }
int newHandle() { return ++lastHandle; }
void addTarget(int handle, EventHandler handler) { targets[handle] = std::move(handler); }
void removeTarget(int handle) { targets.erase(handle); }
void setRepaintHook(std::function<void()> hook) { repaintHook = std::move(hook); }

int dispatchPending() {
    if (repaintHook) repaintHook();
    Event event;
    int handled = 0;
    while (nextEvent(event)) {
        ++handled;
        if (event.kind == Event::menu) {
            if (menuHandler) menuHandler(event);
            continue;
        }
        const auto it = targets.find(event.target);
        // An event of a dialog that has been closed in the meantime has no target left.
        if (it == targets.end()) continue;
        const EventHandler handler = it->second; // the handler may remove its target
        handler(event);
    }
    return handled;
}

} // namespace champ::web
