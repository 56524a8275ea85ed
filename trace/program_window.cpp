// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/program_window.h"

#include "app/run.h"
#include "trace/backend.h"

namespace trace {

ProgramWindow::ProgramWindow() {
    programState().settings = Settings{};
    // Nobody looks at the window: hidden, it still draws every operation into its bitmap
    // but repaints nothing, which makes a run about ten times faster.
    hideWindow(ui_.window());
}

} // namespace trace
