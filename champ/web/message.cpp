// SPDX-License-Identifier: GPL-3.0-or-later
// Message processing in the browser: the program returns to the event loop and takes the
// events that arrived meanwhile; message boxes are modal elements of the page.
#include "champ/message.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bridge.h"
#include "events.h"

namespace {

unsigned long beeps = 0; // beeps sounded since the program started

// Returns the whole formatted text whatever its length: a first pass only measures, a second
// writes. Each pass uses up its argument list, so the measuring pass runs on a copy. An empty
// result or a formatting error (negative count) gives an empty text.
std::string formatText(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return {};
    // One byte more than the text, for the null that vsnprintf always writes; the resize drops it
    // again. "%d" with 42 gives n = 2, a buffer of 3 and a text of 2.
    std::string text(size_t(n) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(size_t(n));
    return text;
}

// Blocks its caller until the box is answered, while events are still dispatched. The answer is 0
// while the box is open, 2 for a close request, otherwise the number of the button.
int showBox(const char* caption, unsigned flags, const std::string& text) {
    CP::beep();
    const int handle = champ::web::newHandle();
    int answer = 0;
    champ::web::addTarget(handle, [&answer](const champ::web::Event& e) {
        if (e.kind == champ::web::Event::button) answer = e.control;
        if (e.kind == champ::web::Event::closeRequest) answer = 2;
    });
    champ::web::messageBox(handle, caption ? caption : "", text, (flags & 0x0f) == CP::okCancel);
    while (answer == 0) CP::waitAndYield();
    // The handler writes to the local answer by reference, so it must be gone before this function
    // returns.
    champ::web::removeTarget(handle);
    champ::web::destroyDialog(handle);
    // Escape in a box with OK alone answers OK.
    if (answer == 2 && (flags & 0x0f) != CP::okCancel) answer = 1;
    return answer;
}

} // namespace

namespace CP {

void yield() {
    // Takes the events already queued first; the second dispatch takes those that came in during
    // the tick.
    champ::web::dispatchPending();
    champ::web::tick();
    champ::web::dispatchPending();
}

void waitAndYield() {
    champ::web::dispatchPending();
    champ::web::waitForEvent();
    champ::web::dispatchPending();
}

void beep() {
    ++beeps;
    champ::web::beep();
}

unsigned long beepCount() { return beeps; }

int msgBox(const char* caption, unsigned flags, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = formatText(format, args);
    va_end(args);
    return showBox(caption, flags, text);
}

void error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = formatText(format, args);
    va_end(args);
    std::fprintf(stderr, "%s\n", text.c_str());
    // Without a page the text on stderr is the only report. With one, the program ends only after
    // the box is answered.
    if (champ::web::hasPage()) showBox("Error", iconError, text);
    champ::web::ended(1);
    std::exit(1);
}

// Returns only when the versions agree, because error() exits the process.
VersionCheck::VersionCheck(int version) {
    if (version != current)
        error("Installation error: the program was built for framework version %d, "
              "this is version %d.",
              version, current);
}

} // namespace CP
