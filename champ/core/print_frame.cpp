// SPDX-License-Identifier: GPL-3.0-or-later
// The print command's settings, which every window's print command follows.
#include "backend.h"
#include "champ/window.h"

namespace {

CPColor printFrame{0, 0, 0};         // the frame around the printed picture
CPColor printFill = CPColor::none(); // the background under it; none leaves the paper white
bool printWithCaption = false;       // the window title printed above the picture

} // namespace

void CPWindow::setPrintFrame(CPColor frame, CPColor fill, bool withCaption) {
    printFrame = frame;
    printFill = fill;
    printWithCaption = withCaption;
    champ::backend::printFrameChanged();
}

CPColor CPWindow::printFrameColor() { return printFrame; }
CPColor CPWindow::printFillColor() { return printFill; }
bool CPWindow::printCaption() { return printWithCaption; }
