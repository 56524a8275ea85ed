// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels that champ draws into and every backend shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The pixels of a canvas, row after row from the top, each 0xAARRGGBB with alpha 0xff.
class CPBitmap {
public:
    CPBitmap(int width, int height, uint32_t fill)
        : width_(width), height_(height), pixels_(std::size_t(width) * height, fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t* data() { return pixels_.data(); }
    const uint32_t* data() const { return pixels_.data(); }
    uint32_t at(int column, int row) const { return pixels_[std::size_t(row) * width_ + column]; }
    // Sets the pixels of one row from column left to column right, both included, as far
    // as they lie in the bitmap.
    void span(int row, int left, int right, uint32_t color);

private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
};
