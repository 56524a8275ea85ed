// SPDX-License-Identifier: GPL-3.0-or-later
// champ's backend for a program that has canvases but no window, such as orbline-trace:
// it needs Qt's GUI library for the fonts of the texts only, and no widget. There is no
// window to beep at, to show a message box on or to receive input, so nothing waits for
// the user.
#include <QCoreApplication>
#include <QEventLoop>

#include <cstdio>
#include <optional>
#include <string>

#include "backend.h"

namespace champ::backend {

void beep() {}

void processEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void waitForEvents() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The message goes to standard error, as the box's OK button would close it.
int messageBox(const std::string& caption, unsigned, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return 1;
}

// The core has written the text to standard error already.
void reportFatal(const std::string&) {}

void printFrameChanged() {}

std::string translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

// Menus and dialogs are not built here: no resource is found.
std::optional<std::string> resourceBytes(const char*, const std::string&) { return std::nullopt; }

} // namespace champ::backend
