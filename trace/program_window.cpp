// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/program_window.h"

#include <algorithm>

#include "sim/sim.h"
#include "trace/backend.h"

namespace trace {

ProgramWindow::ProgramWindow() {
    showTicks = false;
    showLarge = false;
    oneRev = false;
    // Nobody looks at the window: hidden, it still draws every operation into its bitmap
    // but repaints nothing, which makes a run about ten times faster.
    hideWindow(ui_.window());
}

std::string ProgramWindow::timeDisplay() const {
    const std::string text = pEdit->getText();
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

} // namespace trace
