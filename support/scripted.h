// SPDX-License-Identifier: GPL-3.0-or-later
// For programs that run the real entry with a scripted user: find the main window and
// its menu items, and end the process at a broken expectation.
#pragma once

#include <functional>

class QAction;
class QMainWindow;
class QWidget;

namespace testing_support {

// Ends the process with exit code 3, naming the expectation, unless ok.
void check(bool ok, const char* what);

QMainWindow* mainWindow();

// The item of the main window's menu bar with this text, or null.
QAction* menuItem(const char* text);
// The item with this text of the menu bar of a window, or null.
QAction* menuItem(QWidget* window, const char* text);

// Calls action once, just after the first wait for messages: the pacing loop's, once
// start-up is over.
void atFirstIdle(std::function<void()> action);

} // namespace testing_support
