// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster.h"

#include <cstdlib>
#include <utility>

#include "champ/window.h"

namespace champ {

namespace {

// Positions along a line are fixed-point numbers: 6 fraction bits for the ends (1/64
// pixel), 16 for the coordinate that follows the line. The pixel chosen in each column
// (or row) is the one that the line's centre passes through half a pixel after the
// column's left edge, the half pixel rounded towards the line's direction of travel, so
// that the picture equals the one that Qt's raster engine draws for an aliased cosmetic
// pen with square caps.
constexpr int64_t onePixel = 64;
constexpr int64_t halfPixel = 32;

} // namespace

void rasterLine(CPBitmap& bitmap, int x0, int y0, int x1, int y1, uint32_t color) {
    const auto set = [&](int column, int row) {
        if (column >= 0 && row >= 0 && column < bitmap.width() && row < bitmap.height())
            bitmap.data()[std::size_t(row) * bitmap.width() + column] = color;
    };
    if (x0 == x1 && y0 == y1) {
        set(x0, y0);
        return;
    }
    // Walk along the major axis ("along") and follow the minor one ("across").
    const bool steep = std::abs(x1 - x0) < std::abs(y1 - y0);
    int64_t a0 = (steep ? y0 : x0) * onePixel;
    int64_t c0 = (steep ? x0 : y0) * onePixel;
    int64_t a1 = (steep ? y1 : x1) * onePixel;
    int64_t c1 = (steep ? x1 : y1) * onePixel;
    if (a0 > a1) {
        std::swap(a0, a1);
        std::swap(c0, c1);
    }
    const int64_t slope = (c1 - c0) * 65536 / (a1 - a0); // 16 fraction bits
    int64_t across = c0 * 1024;                            // 6 + 10 = 16 fraction bits
    // The square caps reach half a pixel beyond either end.
    a0 -= halfPixel;
    across -= slope >> 1;
    a1 += halfPixel;
    int64_t along = (a0 + halfPixel) >> 6;
    const int64_t stop = (a1 + halfPixel) >> 6;
    const int64_t toCentre = (along << 6) + (slope > 0 ? halfPixel : 0) - a0;
    across += (toCentre * slope) >> 6;
    for (; along < stop; ++along, across += slope) {
        const int minor = int(across >> 16);
        if (steep)
            set(minor, int(along));
        else
            set(int(along), minor);
    }
}

} // namespace champ
