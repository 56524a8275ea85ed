// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window as its start-up builds it, for benchmarks that drive it from
// outside: the menu with its eleven commands, the main window, the time display, the
// small scale, the static scene and reset.
#pragma once

#include "app/interface.h"

namespace bench {

class Program {
public:
    CPWindow& window() { return ui_.window(); }

    // Runs the pacing loop until the run in progress has ended and its last period has
    // passed, then returns.
    void runToEnd();

private:
    ProgramInterface ui_;
};

// Dispatches window messages for the given time, so that a new window is mapped and
// painted before anything is measured.
void settle(int milliseconds);

} // namespace bench
