// SPDX-License-Identifier: GPL-3.0-or-later
// Message processing, message boxes and the framework's fatal error.
#pragma once

#include <initializer_list>
#include <string>

namespace CP {

// Dispatches every pending window message; returns at once when none is pending.
void yield();

// Blocks until at least one window message arrives, then dispatches all that are pending.
void waitAndYield();

// A program whose windows are never shown and that takes no input can switch message
// processing off: yield() then returns at once, since there is nothing it could deliver.
// Modal dialogs keep their own message loop. While it is off, a static text that is not
// on the screen keeps a new text to itself (its getText gives it) until a set-text with
// processing on. On from the start.
void setMessageProcessing(bool on);
bool messageProcessing();

// Sounds the system beep; beepCount tells how many beeps the framework has sounded so far.
void beep();
unsigned long beepCount();

// Message box flags (the subset the framework offers).
enum MsgBoxFlags : unsigned {
    ok = 0x0,
    okCancel = 0x1,
    iconError = 0x10,
    iconQuestion = 0x20,
    iconWarning = 0x30,
    iconInformation = 0x40,
};

// Beeps, shows a task-modal box with the caption and the text in the chosen language and
// returns the button chosen (1 OK, 2 Cancel). %1, %2, ... in the text stand for the
// values, as in every other text of the program; any other % is shown as it is.
int msgBox(const char* caption, unsigned flags, const char* text,
           std::initializer_list<std::string> values = {});

// Reports a fatal error of the framework in a message box and ends the process with
// exit code 1.
[[noreturn]] void error(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Checks that the program was built against this framework's interface version.
class VersionCheck {
public:
    static constexpr int current = 268;
    explicit VersionCheck(int version);
};

} // namespace CP
