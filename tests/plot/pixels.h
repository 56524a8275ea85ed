// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel queries over the canvas bitmap, shared by the plot suites.
#pragma once

#include <QImage>
#include <QPoint>

#include <functional>
#include <iosfwd>
#include <vector>

namespace plot_test {

// The drawing area of the main window on the suites' screen, 640 pixels wide.
constexpr int W = 600, H = 450;

bool isBlack(QRgb pixel);
bool isWhite(QRgb pixel);
bool isGrey(QRgb pixel); // the light grey of the Earth, 192/192/192

// A rectangle of pixels, edges included; empty when right < left.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool empty() const { return right < left; }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};
std::ostream& operator<<(std::ostream& out, const PixelBox& box);

// The smallest box holding every pixel for which the test holds.
PixelBox boundingBox(const QImage& image, const std::function<bool(QRgb)>& test);

// The pixels whose colour differs between two pictures of the same size.
std::vector<QPoint> changedPixels(const QImage& before, const QImage& after);

} // namespace plot_test
