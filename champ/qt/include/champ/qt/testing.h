// SPDX-License-Identifier: GPL-3.0-or-later
// What tests and benchmarks of the desktop edition reach of the Qt backend: the widgets
// behind champ's windows and dialogs, the picture as an image, and printing.
#pragma once

#include <QImage>

#include <memory>
#include <string>

class CPCanvas;
class CPDialog;
class CPWindowBase;
class QDialog;
class QMenuBar;
class QPrinter;
class QWidget;

namespace champ::qt {

// The canvas's pixels as an image, without a copy: valid while the canvas lives, and
// showing every later change (copy() it to keep a picture).
QImage imageOf(const CPCanvas& canvas);

// The window's top-level widget, its drawing area and its menu bar.
QWidget* nativeWindow(const CPWindowBase& window);
QWidget* drawingArea(const CPWindowBase& window);
QMenuBar* menuBar(const CPWindowBase& window);

// The dialog's window, once it has been created, else null.
QDialog* nativeDialog(const CPDialog& dialog);

// A printer preset to the quality of CPPrinter::setResolution: the system's high quality
// (-4) is the printer's own resolution, the lower levels (-1 draft to -3 medium) print at
// screen resolution, and a positive value is a resolution in dots per inch.
std::unique_ptr<QPrinter> presetPrinter();

// Prints the bitmap on one page, scaled to the page's width, inside the frame of
// CPWindow::setPrintFrame, with the caption above it unless the caption is empty.
// Returns false when the printer cannot be opened.
bool printPicture(const CPCanvas& canvas, QPrinter& printer, const std::string& caption);

} // namespace champ::qt
