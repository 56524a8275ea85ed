// SPDX-License-Identifier: GPL-3.0-or-later
// The program's main window, offscreen and hidden, as start-up leaves it before its main
// loop, for benchmarks that step the program's own run as fast as it goes.
#pragma once

#include <QWidget>

#include "app/interface.h"
#include "app/run.h"
#include "champ/message.h"
#include "champ/qt/testing.h"

namespace bench {

// Builds the window with the program's menu and the time display, sets the small scale,
// draws the static scene and resets, as start-up does, then hides the window, which keeps
// drawing into its bitmap. The options start at their values at load, so that every
// window begins like a freshly started program.
class HiddenProgram {
public:
    HiddenProgram() {
        programState().settings = Settings{};
        // Nobody looks at the window: hidden, it still draws every operation into its
        // bitmap but repaints nothing.
        champ::qt::nativeWindow(ui_.window())->hide();
    }
    HiddenProgram(const HiddenProgram&) = delete;
    HiddenProgram& operator=(const HiddenProgram&) = delete;

    CPWindow& window() { return ui_.window(); }

private:
    // Turns message processing off while the window lives: nothing will be shown and no
    // input can come, and dispatching at every drawing operation would cost most of a run.
    class NoMessages {
    public:
        NoMessages() { CP::setMessageProcessing(false); }
        ~NoMessages() { CP::setMessageProcessing(before_); }
        NoMessages(const NoMessages&) = delete;
        NoMessages& operator=(const NoMessages&) = delete;

    private:
        bool before_ = CP::messageProcessing();
    };

    ProgramInterface ui_;
    NoMessages noMessages_;
};

} // namespace bench
