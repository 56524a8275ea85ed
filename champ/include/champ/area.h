// SPDX-License-Identifier: GPL-3.0-or-later
// The size of a graphics window's drawing area on a given screen.
#pragma once

namespace CP {

// Size of the drawing area of a WinBig4by3 window on a screen of the given width, for
// a window whose frame, caption and menu bar add extraWidth x extraHeight pixels, fitted
// into an available area of availWidth x availHeight pixels.
struct AreaSize {
    int width;
    int height;
};
AreaSize drawingAreaSize(int screenWidth, int availWidth, int availHeight, int extraWidth,
                         int extraHeight);

} // namespace CP
