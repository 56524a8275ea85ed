// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels of a one-pixel line, the same on every backend.
#pragma once

#include <cstdint>

class CPBitmap;

namespace champ {

// Sets the pixels of the line from pixel (x0, y0) to pixel (x1, y1), both ends included,
// that lie in the bitmap. The ends must lie within one pixel of the bitmap.
void rasterLine(CPBitmap& bitmap, int x0, int y0, int x1, int y1, uint32_t color);

} // namespace champ
