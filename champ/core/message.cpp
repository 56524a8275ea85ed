// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/message.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "backend.h"
#include "champ/language.h"
#include "yield_scope.h"

namespace {

// Gives the program its beeps, message boxes, event processing and fatal errors, and passes the
// visible part to the backend. This function measures the text with a first vsnprintf on a copy of
// the arguments, because a va_list cannot be read twice, and then writes it; a formatting error
// gives an empty text. CP::error uses it and does not return.
std::string formatText(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(n < 0 ? 0 : std::size_t(n), '\0');
    if (n > 0) std::vsnprintf(text.data(), std::size_t(n) + 1, format, args);
    return text;
}

unsigned long beeps = 0; // beeps sounded since the program started
bool processing = true;  // whether yield dispatches messages

} // namespace

namespace CP {

void beep() {
    ++beeps;
    champ::backend::beep();
}

unsigned long beepCount() { return beeps; }

void setMessageProcessing(bool on) { processing = on; }
bool messageProcessing() { return processing; }

void yield() {
    if (!processing) return;
    // Lives until processEvents has returned, so the scope covers the whole dispatch.
    const detail::YieldScope scope;
    champ::backend::processEvents();
}

void waitAndYield() { champ::backend::waitForEvents(); }

int msgBox(const char* caption, unsigned flags, const char* text,
           std::initializer_list<std::string> values) {
    // The text is translated before the values go in, so the lookup sees the unchanged source
    // text.
    const std::string shown = fillIn(champ::backend::translated("program", text), values);
    beep();
    return champ::backend::messageBox(champ::backend::translated("program", caption), flags, shown);
}

void error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = formatText(format, args);
    va_end(args);
    // Written before the backend is called, so the message is on standard error whatever the
    // backend does.
    std::fprintf(stderr, "%s\n", text.c_str());
    champ::backend::reportFatal(text);
    std::exit(1);
}

VersionCheck::VersionCheck(int version) {
    if (version != current)
        error("Installation error: the program was built for framework version %d, "
              "this is version %d.",
              version, current);
}

} // namespace CP
