// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "backend.h"
#include "champ/message.h"
#include "raster.h"

namespace {

// A device point as the mapping gives it: truncated toward zero but not yet narrowed to
// an integer, so that far and non-finite points can be recognised first.
struct DevicePoint {
    double column;
    double row;
};

bool isFinite(const DevicePoint& p) { return std::isfinite(p.column) && std::isfinite(p.row); }

// Narrows a device coordinate to 16 bits. Beyond the 16-bit range it saturates instead
// of wrapping around; NaN, which has no place at all, goes to the low end.
int16_t toInt16(double v) {
    constexpr double lo = std::numeric_limits<int16_t>::min();
    constexpr double hi = std::numeric_limits<int16_t>::max();
    if (!(v > lo)) return std::numeric_limits<int16_t>::min();
    if (v >= hi) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(v);
}

using Coordinate = double DevicePoint::*;

// Moves p along the line onto `along` = bound. The other coordinate follows from base, an
// end on the inner side, and the line's slope d(across)/d(along); when base lies on the
// bound itself p becomes base, which also keeps an infinite slope out of the product.
void moveOnto(DevicePoint& p, const DevicePoint& base, Coordinate along, Coordinate across,
              double bound, double slope) {
    const double run = bound - base.*along;
    p.*across = run == 0.0 ? base.*across : base.*across + run * slope;
    p.*along = bound;
}

// Keeps the part of the segment a-b on the inner side of `along` = bound: at or above the
// bound for a lower bound, at or below it otherwise. halfAlong and halfAcross are half the
// segment's extent along either coordinate, taken from its original ends. Returns false
// when both ends lie outside.
bool clipSide(DevicePoint& a, DevicePoint& b, Coordinate along, Coordinate across, double bound,
              bool lower, double halfAlong, double halfAcross) {
    const auto outside = [&](const DevicePoint& p) {
        return lower ? p.*along < bound : p.*along > bound;
    };
    const bool aOutside = outside(a);
    const bool bOutside = outside(b);
    if (aOutside && bOutside) return false;
    // With one end on either side the ends differ along this coordinate: halfAlong != 0.
    if (aOutside) moveOnto(a, b, along, across, bound, halfAcross / halfAlong);
    if (bOutside) moveOnto(b, a, along, across, bound, halfAcross / halfAlong);
    return true;
}

// Clips the segment a-b to the box [x0, x1] x [y0, y1], one side after the other. A cut
// end lies exactly on its side, and the slope comes from halves of the coordinates: ends
// near the limits of double neither overflow their difference nor lose the crossing in
// its rounding. Returns false when no part of the segment lies in the box.
bool clipSegment(DevicePoint& a, DevicePoint& b, double x0, double x1, double y0, double y1) {
    const double halfColumns = b.column * 0.5 - a.column * 0.5;
    const double halfRows = b.row * 0.5 - a.row * 0.5;
    constexpr Coordinate column = &DevicePoint::column;
    constexpr Coordinate row = &DevicePoint::row;
    return clipSide(a, b, column, row, x0, true, halfColumns, halfRows) &&
           clipSide(a, b, column, row, x1, false, halfColumns, halfRows) &&
           clipSide(a, b, row, column, y0, true, halfRows, halfColumns) &&
           clipSide(a, b, row, column, y1, false, halfRows, halfColumns);
}

// Offset from the centre, in half pixels, of the outermost pixel of one line of an
// ellipse: the largest offset of the line's parity that is at most reach.
int outermostOffset(double reach, int parity) {
    int offset = static_cast<int>(std::floor(reach));
    if ((offset - parity) % 2 != 0) --offset;
    return offset;
}

} // namespace

struct CPCanvas::Impl {
    CPBitmap image;
    double fontScale;
    CPColor penColour{0, 0, 0};
    uint32_t pen = penColour.argb();
    CPColor fill{192, 192, 192};
    DevicePoint device{0, 0}; // device position, pixels

    Impl(int w, int h, double pixelRatio)
        : image(w, h, CPColor(255, 255, 255).argb()), fontScale(pixelRatio) {}

    // A line in the pen from pixel a to pixel b, both end pixels included (a line of
    // zero length sets one pixel). Only the part in the drawing area and a margin of
    // one pixel around it is rasterized: the segment between the two pixels is cut
    // there in double precision and its cut ends are rounded to the nearest pixel,
    // which is where the whole line would pass. A line with a non-finite end draws
    // nothing. Returns the pixels touched, or an empty rectangle.
    CPRect line(DevicePoint a, DevicePoint b) {
        if (!isFinite(a) || !isFinite(b) ||
            !clipSegment(a, b, -1.0, image.width(), -1.0, image.height()))
            return {};
        const int x0 = static_cast<int>(std::lround(a.column));
        const int y0 = static_cast<int>(std::lround(a.row));
        const int x1 = static_cast<int>(std::lround(b.column));
        const int y1 = static_cast<int>(std::lround(b.row));
        champ::rasterLine(image, x0, y0, x1, y1, pen);
        return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    }

    // The ellipse inscribed in the box of columns left..right and rows top..bottom: the
    // pixels that touch the ellipse through the centres of the box's outermost pixels.
    // Its border pixels, those with a side on the outside, take the pen colour, the
    // others the fill colour unless the fill is transparent.
    void ellipse(int left, int top, int right, int bottom) {
        const int w = right - left; // from the first to the last pixel centre
        const int h = bottom - top;
        const int mid = left + right; // twice the centre column
        // How far row j reaches from the centre column, in half pixels; -1 off the box.
        // The row's pixels come within |2j - top - bottom| - 1 half pixels of the
        // centre line.
        const auto reach = [&](int j) {
            if (j < top || j > bottom) return -1;
            const int dy = std::max(0, std::abs(2 * j - top - bottom) - 1);
            const double ratio = h == 0 ? 0.0 : double(dy) / h;
            return outermostOffset(w * std::sqrt(1.0 - ratio * ratio) + 1.0, w % 2);
        };
        const bool filled = !fill.isNone();
        for (int j = std::max(top, 0); j <= std::min(bottom, image.height() - 1); ++j) {
            const int here = reach(j);
            const int l = (mid - here) / 2;
            const int r = (mid + here) / 2;
            // Inside are the pixels that have ellipse pixels on all four sides.
            const int inside = std::min({here - 2, reach(j - 1), reach(j + 1)});
            if (inside < 0) {
                image.span(j, l, r, pen);
                continue;
            }
            const int il = (mid - inside) / 2;
            const int ir = (mid + inside) / 2;
            image.span(j, l, il - 1, pen);
            image.span(j, ir + 1, r, pen);
            if (filled) image.span(j, il, ir, fill.argb());
        }
    }
};

void CPBitmap::span(int row, int left, int right, uint32_t color) {
    if (row < 0 || row >= height_) return;
    left = std::max(left, 0);
    right = std::min(right, width_ - 1);
    if (left > right) return;
    uint32_t* first = pixels_.data() + std::size_t(row) * width_;
    std::fill(first + left, first + right + 1, color);
}

CPCanvas::CPCanvas(int width, int height, double pixelRatio)
    : d_(std::make_unique<Impl>(width, height, pixelRatio)) {}

CPCanvas::~CPCanvas() = default;

int CPCanvas::width() const { return d_->image.width(); }
int CPCanvas::height() const { return d_->image.height(); }

void CPCanvas::window(double left, double right, double bottom, double top) {
    if (right == left || top == bottom)
        CP::error("CPCanvas::window: the world window has zero width or height.");
    _xLeft = left;
    _xRight = right;
    _yBottom = bottom;
    _yTop = top;
    _dScaleX = (width() - 1) / (right - left);
    _dScaleY = (1 - height()) / (top - bottom);
    _dOrgX = left - 0.5 / _dScaleX;
    _dOrgY = top - 0.5 / _dScaleY;
}

int16_t CPCanvas::deviceX(double x) const { return toInt16((x - _dOrgX) * _dScaleX); }
int16_t CPCanvas::deviceY(double y) const { return toInt16((y - _dOrgY) * _dScaleY); }

void CPCanvas::move(double x, double y) {
    _userX = x;
    _userY = y;
    d_->device = {std::trunc((x - _dOrgX) * _dScaleX), std::trunc((y - _dOrgY) * _dScaleY)};
    operationDone();
}

void CPCanvas::draw(double x, double y) {
    _userX = x;
    _userY = y;
    const DevicePoint to{std::trunc((x - _dOrgX) * _dScaleX), std::trunc((y - _dOrgY) * _dScaleY)};
    const CPRect touched = d_->line(d_->device, to);
    d_->device = to;
    if (touched.right >= touched.left) changed(touched);
    operationDone();
}

void CPCanvas::text(const char* s) {
    const std::string str(s);
    const champ::backend::TextExtent extent = champ::backend::measureText(str, d_->fontScale);
    const DevicePoint at = d_->device;
    // A text at a far or non-finite point cannot be seen; it only moves the position on.
    if (isFinite(at) && at.column + extent.advance >= 0 && at.column < width() &&
        at.row + extent.descent >= 0 && at.row - extent.ascent < height()) {
        const int x = static_cast<int>(at.column);
        const int y = static_cast<int>(at.row);
        champ::backend::drawText(d_->image, x, y, str, d_->fontScale);
        changed({x, y - extent.ascent, x + extent.advance - 1, y + extent.descent - 1});
    }
    d_->device.column += extent.advance;
}

void CPCanvas::clear(CPColor color) {
    // "No colour" leaves the picture as it is, as painting with a transparent colour does.
    if (!color.isNone())
        for (int row = 0; row < height(); ++row) d_->image.span(row, 0, width() - 1, color.argb());
    changed({0, 0, width() - 1, height() - 1});
    operationDone();
}

CPColor CPCanvas::fillColor(CPColor color) {
    const CPColor old = d_->fill;
    d_->fill = color;
    return old;
}

CPColor CPCanvas::penColor(CPColor color) {
    const CPColor old = d_->penColour;
    if (color.isNone()) return old;
    d_->penColour = color;
    d_->pen = color.argb();
    return old;
}

void CPCanvas::_move(int16_t column, int16_t row) {
    d_->device = {double(column), double(row)};
    operationDone();
}

void CPCanvas::_draw(int16_t column, int16_t row) {
    const DevicePoint to{double(column), double(row)};
    const CPRect touched = d_->line(d_->device, to);
    d_->device = to;
    if (touched.right >= touched.left) changed(touched);
    operationDone();
}

void CPCanvas::_ellipse(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    const CPRect box{std::min<int>(left, right), std::min<int>(top, bottom),
                     std::max<int>(left, right), std::max<int>(top, bottom)};
    d_->ellipse(box.left, box.top, box.right, box.bottom);
    changed(box);
    operationDone();
}

uint32_t CPCanvas::pixel(int column, int row) const { return d_->image.at(column, row); }

const CPBitmap& CPCanvas::bitmap() const { return d_->image; }

void CPCanvas::changed(const CPRect&) {}

void CPCanvas::operationDone() {}
