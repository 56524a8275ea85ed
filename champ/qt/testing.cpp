// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/qt/testing.h"

#include <QDialog>
#include <QMainWindow>

#include "qt_backend.h"

namespace champ::qt {

// Borrowed pointers to the live widgets: CPWindow's destructor deletes the frame, and the drawing
// area and menu bar, its children, go with it.
QWidget* nativeWindow(const CPWindowBase& window) { return window.peer().frame; }
QWidget* drawingArea(const CPWindowBase& window) { return window.peer().area; }
QMenuBar* menuBar(const CPWindowBase& window) { return window.peer().bar; }

QDialog* nativeDialog(const CPDialog& dialog) { return dialog.peer().native.data(); }

} // namespace champ::qt
