// SPDX-License-Identifier: GPL-3.0-or-later
// The context menu of a graphics window's drawing area with the picture commands.
#pragma once

class CPCanvas;
class QPoint;
class QWidget;

namespace CP::detail {

// Offers "Copy to clipboard", "Save picture as…" and "Print…" for the canvas at the
// global position and carries out the command chosen; the dialogs belong to the
// area's window, whose title is the printed caption.
void openPictureMenu(const CPCanvas& canvas, QWidget* area, const QPoint& globalPos);

} // namespace CP::detail
