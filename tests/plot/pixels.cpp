// SPDX-License-Identifier: GPL-3.0-or-later
#include "pixels.h"

#include <algorithm>
#include <ostream>

namespace plot_test {

// The three colour tests mask off the top byte, alpha, and then need an exact match on red, green
// and blue, so a near shade such as 0xc1c1c1 counts as none of them.
bool isBlack(QRgb pixel) { return (pixel & 0xffffff) == 0; }
bool isWhite(QRgb pixel) { return (pixel & 0xffffff) == 0xffffff; }
bool isGrey(QRgb pixel) { return (pixel & 0xffffff) == 0xc0c0c0; }

std::ostream& operator<<(std::ostream& out, const PixelBox& box) {
    return out << "columns " << box.left << ".." << box.right << ", rows " << box.top << ".."
               << box.bottom;
}

PixelBox boundingBox(const QImage& image, const std::function<bool(QRgb)>& test) {
    // Starts inside out, minimums past the last column and row and maximums at -1, so the first
    // matching pixel sets all four sides.
    PixelBox box{image.width(), image.height(), -1, -1};
    for (int r = 0; r < image.height(); ++r)
        for (int c = 0; c < image.width(); ++c)
            if (test(image.pixel(c, r))) {
                box.left = std::min(box.left, c);
                box.top = std::min(box.top, r);
                box.right = std::max(box.right, c);
                box.bottom = std::max(box.bottom, r);
            }
    // With no match right is still -1; returning the default box keeps the image's size out of
    // empty results.
    return box.right < 0 ? PixelBox{} : box;
}

std::vector<QPoint> changedPixels(const QImage& before, const QImage& after) {
    std::vector<QPoint> changed;
    for (int r = 0; r < after.height(); ++r)
        for (int c = 0; c < after.width(); ++c)
            if (before.pixel(c, r) != after.pixel(c, r)) changed.emplace_back(c, r);
    return changed;
}

} // namespace plot_test
