// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/printer.h"

namespace {
CPColor frame{0, 0, 0};
CPColor fill = CPColor::none();
int quality = 0;
bool forced = false;
} // namespace

// Only stores the values: unlike CPWindow::setPrintFrame it notifies no backend, so a change is
// seen only at the next call of frameColor or fillColor.
void CPPrinter::setFrame(CPColor frameColor, CPColor fillColor) {
    frame = frameColor;
    fill = fillColor;
}

void CPPrinter::setResolution(int q, bool f) {
    quality = q;
    forced = f;
}

CPColor CPPrinter::frameColor() { return frame; }
CPColor CPPrinter::fillColor() { return fill; }
int CPPrinter::resolution() { return quality; }
bool CPPrinter::resolutionForced() { return forced; }
