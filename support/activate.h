// SPDX-License-Identifier: GPL-3.0-or-later
// Window activation in tests: a desktop activates a window that opens, the offscreen
// platform leaves it inactive until it is asked.
#pragma once

#include <QApplication>
#include <QWidget>

namespace testing_support {

// Makes the window the active one, so that keyboard focus lands in it; returns whether
// it is active.
inline bool activate(QWidget* window) {
    window->activateWindow();
    QApplication::processEvents();
    return QApplication::activeWindow() == window;
}

} // namespace testing_support
