// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface in the browser: champ's own pixel buffer (RGBA bytes, the layout of
// the canvas's ImageData), the mapping, lines, the ellipse and clearing; text comes from
// the page's font.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "bridge.h"
#include "canvas_pixels.h"
#include "champ/message.h"
#include "champ/window.h"

namespace {

// Turns world coordinates into pixels set in a memory buffer. A call of window fixes scale and
// origin; after that, move and draw carry one current position, in device coordinates, from call
// to call, so a line starts where the last one ended. The text method advances the same position,
// and _move and _draw take device coordinates for it directly. Lines are clipped in floating point
// before they are rounded to pixels, and Impl::set drops what still lies outside. The buffer is
// allocated once per canvas, and pixelsOf finds its address from construction to destruction.
struct DevicePoint {
    double column;
    double row;
};

bool isFinite(const DevicePoint& p) { return std::isfinite(p.column) && std::isfinite(p.row); }

// Cuts the fraction off towards zero and holds values beyond the range at its ends, as converting
// an out-of-range double to an integer is undefined. The first test is written as a negation so
// that NaN, for which every comparison is false, also ends there and gives -32768.
int16_t toInt16(double v) {
    constexpr double lo = std::numeric_limits<int16_t>::min();
    constexpr double hi = std::numeric_limits<int16_t>::max();
    if (!(v > lo)) return std::numeric_limits<int16_t>::min();
    if (v >= hi) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(v);
}

using Coordinate = double DevicePoint::*;

// Puts p on the bound by walking from base, the end that is inside. With run 0 the base already
// lies on the bound, and its own coordinate is taken without the slope, which may be infinite and
// would give NaN when multiplied by 0.
void moveOnto(DevicePoint& p, const DevicePoint& base, Coordinate along, Coordinate across,
              double bound, double slope) {
    const double run = bound - base.*along;
    p.*across = run == 0.0 ? base.*across : base.*across + run * slope;
    p.*along = bound;
}

// Cuts the segment at one side of the box, or returns false when both ends lie beyond it. A point
// exactly on the bound counts as inside. At most one end is moved, and the other serves as its
// base. The quotient of the two halves is the full slope, as the factor 0.5 cancels out.
bool clipSide(DevicePoint& a, DevicePoint& b, Coordinate along, Coordinate across, double bound,
              bool lower, double halfAlong, double halfAcross) {
    const auto outside = [&](const DevicePoint& p) {
        return lower ? p.*along < bound : p.*along > bound;
    };
    const bool aOutside = outside(a);
    const bool bOutside = outside(b);
    if (aOutside && bOutside) return false;
    if (aOutside) moveOnto(a, b, along, across, bound, halfAcross / halfAlong);
    if (bOutside) moveOnto(b, a, along, across, bound, halfAcross / halfAlong);
    return true;
}

// Clips the segment to the box, one side after the other, with the slope taken from
// halves of the coordinates so that far ends neither overflow nor lose the crossing.
bool clipSegment(DevicePoint& a, DevicePoint& b, double x0, double x1, double y0, double y1) {
    const double halfColumns = b.column * 0.5 - a.column * 0.5;
    const double halfRows = b.row * 0.5 - a.row * 0.5;
    constexpr Coordinate column = &DevicePoint::column;
    constexpr Coordinate row = &DevicePoint::row;
    // The calls work on the same two points in turn, so each side sees the ends as the sides
    // before it left them. When a later side rejects the segment, a and b may already have been
    // moved.
    return clipSide(a, b, column, row, x0, true, halfColumns, halfRows) &&
           clipSide(a, b, column, row, x1, false, halfColumns, halfRows) &&
           clipSide(a, b, row, column, y0, true, halfRows, halfColumns) &&
           clipSide(a, b, row, column, y1, false, halfRows, halfColumns);
}

// The largest integer not above reach that is odd or even as parity says: reach 3.6 with parity 0
// gives 3, then 2.
int outermostOffset(double reach, int parity) {
    int offset = static_cast<int>(std::floor(reach));
    if ((offset - parity) % 2 != 0) --offset;
    return offset;
}

// Integer division in C++ cuts towards zero; this one rounds down, so -4 / 8 gives -1 instead of
// 0. The rounding in Impl::line relies on that for negative numerators.
int64_t floorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// 0xAARRGGBB as the bytes R, G, B, A in memory.
uint32_t rgba(uint32_t argb) {
    return (argb & 0xff00ff00u) | ((argb >> 16) & 0xffu) | ((argb & 0xffu) << 16);
}

// The buffers of the canvases that exist, for the window that shows them.
std::map<const CPCanvas*, uint32_t*> buffers;

} // namespace

struct CPCanvas::Impl {
    int width;
    int height;
    std::vector<uint32_t> pixels;
    uint32_t pen = rgba(0xff000000u);
    CPColor fill{192, 192, 192};
    DevicePoint device{0, 0};

    Impl(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h), rgba(0xffffffffu)) {}

    void set(int column, int row, uint32_t colour) {
        if (column >= 0 && column < width && row >= 0 && row < height)
            pixels[size_t(row) * size_t(width) + size_t(column)] = colour;
    }

    void span(int left, int right, int row, uint32_t colour) {
        for (int c = std::max(left, 0); c <= std::min(right, width - 1); ++c) set(c, row, colour);
    }

    // A line from pixel a to pixel b, both end pixels included (a line of zero length sets
    // one pixel): one pixel per column or row along the longer axis, each at the nearest
    // row or column of the exact line, halves going to the smaller one. This is where the
    // desktop's painter puts the pixels of a one-pixel line.
    CPRect line(DevicePoint a, DevicePoint b) {
        // The box reaches one pixel beyond the canvas on each side, so the clipped ends fit an int
        // and the loop stays short however far away the real ends are. Pixels on that margin are
        // dropped by set, though the returned rectangle may include it.
        if (!isFinite(a) || !isFinite(b) || !clipSegment(a, b, -1.0, width, -1.0, height))
            return {};
        const int x0 = int(std::lround(a.column)), y0 = int(std::lround(a.row));
        const int x1 = int(std::lround(b.column)), y1 = int(std::lround(b.row));
        const bool alongX = std::abs(x1 - x0) >= std::abs(y1 - y0);
        const int n = alongX ? std::abs(x1 - x0) : std::abs(y1 - y0);
        const int dMinor = alongX ? y1 - y0 : x1 - x0;
        const int step = (alongX ? x1 - x0 : y1 - y0) < 0 ? -1 : 1;
        for (int i = 0; i <= n; ++i) {
            // The minor offset i * dMinor / n rounded with halves down: ceil((2k - n) / 2n).
            const int64_t k = int64_t(i) * dMinor;
            // With n = 4 and dMinor = 2, i = 1 lies at exactly 0.5 and gives -floorDiv(0, 8) = 0,
            // while i = 3 lies at 1.5 and gives -floorDiv(-8, 8) = 1. The test for n = 0 keeps a
            // single-pixel line from dividing by zero.
            const int offset = n == 0 ? 0 : int(-floorDiv(-(2 * k - n), 2 * int64_t(n)));
            if (alongX)
                set(x0 + step * i, y0 + offset, pen);
            else
                set(x0 + offset, y0 + step * i, pen);
        }
        return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    }

    // Works row by row with doubled coordinates, so that a centre between two pixels stays an
    // integer. Needs left <= right and top <= bottom; both edges belong to the figure.
    void ellipse(int left, int top, int right, int bottom) {
        const int w = right - left;
        const int h = bottom - top;
        const int mid = left + right;
        // The distance between the first and last pixel of row j, or -1 outside the figure. For a
        // box from 0 to 4 both ways, row 0 has dy = 3, so 4 * sqrt(1 - 0.5625) + 1 = 3.6, cut to
        // 2: columns 1 to 3. Its parity is that of w and so of mid, which makes the halvings below
        // exact.
        const auto reach = [&](int j) {
            if (j < top || j > bottom) return -1;
            const int dy = std::max(0, std::abs(2 * j - top - bottom) - 1);
            const double ratio = h == 0 ? 0.0 : double(dy) / h;
            return outermostOffset(w * std::sqrt(1.0 - ratio * ratio) + 1.0, w % 2);
        };
        const bool filled = !fill.isNone();
        const uint32_t inner = rgba(fill.argb());
        for (int j = std::max(top, 0); j <= std::min(bottom, height - 1); ++j) {
            const int here = reach(j);
            const int l = (mid - here) / 2;
            const int r = (mid + here) / 2;
            // The interior leaves at least one pen pixel at each end and is no wider than the rows
            // above and below, so the outline has no gaps where the width changes quickly. In the
            // 0 to 4 box, row 1 gets min(2, 2, 4) = 2, an interior from column 1 to 3; row 0 has a
            // neighbour outside and is all pen.
            const int inside = std::min({here - 2, reach(j - 1), reach(j + 1)});
            if (inside < 0) {
                span(l, r, j, pen);
                continue;
            }
            const int il = (mid - inside) / 2;
            const int ir = (mid + inside) / 2;
            span(l, il - 1, j, pen);
            span(ir + 1, r, j, pen);
            // Without a fill colour the interior keeps the pixels it had.
            if (filled) span(il, ir, j, inner);
        }
    }
};

CPCanvas::CPCanvas(int width, int height, double) : d_(std::make_unique<Impl>(width, height)) {
    buffers[this] = d_->pixels.data();
}

CPCanvas::~CPCanvas() { buffers.erase(this); }

namespace champ::web {
const uint32_t* pixelsOf(const CPCanvas& canvas) { return buffers.at(&canvas); }
} // namespace champ::web

int CPCanvas::width() const { return d_->width; }
int CPCanvas::height() const { return d_->height; }

void CPCanvas::window(double left, double right, double bottom, double top) {
    if (right == left || top == bottom)
        CP::error("CPCanvas::window: the world window has zero width or height.");
    _xLeft = left;
    _xRight = right;
    _yBottom = bottom;
    _yTop = top;
    // The edges fall on the centres of the outermost pixels. With 101 columns and a world from 0
    // to 10 the scale is 10 and the origin -0.05, so x = 10 maps to 100.5 and is cut to column
    // 100. The vertical scale is negative when top exceeds bottom, as rows count downwards.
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
    // Kept as doubles, not limited to 16 bits as in deviceX, so that a line to a far point keeps
    // its true slope until it is clipped.
    d_->device = {std::trunc((x - _dOrgX) * _dScaleX), std::trunc((y - _dOrgY) * _dScaleY)};
    CP::yield();
}

void CPCanvas::draw(double x, double y) {
    _userX = x;
    _userY = y;
    const DevicePoint to{std::trunc((x - _dOrgX) * _dScaleX), std::trunc((y - _dOrgY) * _dScaleY)};
    const CPRect touched = d_->line(d_->device, to);
    d_->device = to;
    if (touched.right >= touched.left) changed(touched);
    CP::yield();
}

void CPCanvas::text(const char* s) {
    const DevicePoint at = d_->device;
    int ascent = 0, descent = 0;
    int advance = 0;
    // Converting a double that int cannot hold is undefined, so far or non-finite positions skip
    // the drawing; advance stays 0 and the position does not move.
    if (isFinite(at) && std::abs(at.column) < 32768 && std::abs(at.row) < 32768) {
        const int x = int(at.column), y = int(at.row);
        advance = champ::web::drawText(d_->pixels.data(), width(), height(), x, y, s, ascent,
                                       descent);
        if (advance > 0)
            changed({std::max(x, 0), std::max(y - ascent, 0), std::min(x + advance - 1, width() - 1),
                     std::min(y + descent - 1, height() - 1)});
    }
    d_->device.column += advance;
}

void CPCanvas::clear(CPColor color) {
    std::fill(d_->pixels.begin(), d_->pixels.end(), rgba(color.argb()));
    changed({0, 0, width() - 1, height() - 1});
    CP::yield();
}

CPColor CPCanvas::fillColor(CPColor color) {
    const CPColor old = d_->fill;
    d_->fill = color;
    return old;
}

void CPCanvas::_move(int16_t column, int16_t row) {
    d_->device = {double(column), double(row)};
    CP::yield();
}

void CPCanvas::_draw(int16_t column, int16_t row) {
    const DevicePoint to{double(column), double(row)};
    const CPRect touched = d_->line(d_->device, to);
    d_->device = to;
    if (touched.right >= touched.left) changed(touched);
    CP::yield();
}

void CPCanvas::_ellipse(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    // The corners may come in either order; Impl::ellipse needs them sorted.
    const CPRect box{std::min<int>(left, right), std::min<int>(top, bottom),
                     std::max<int>(left, right), std::max<int>(top, bottom)};
    d_->ellipse(box.left, box.top, box.right, box.bottom);
    changed({std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, width() - 1),
             std::min(box.bottom, height() - 1)});
    CP::yield();
}

// Needs a column and row inside the canvas, as the index is computed without the range test that
// set makes.
uint32_t CPCanvas::pixel(int column, int row) const {
    const uint32_t v = d_->pixels[size_t(row) * size_t(width()) + size_t(column)];
    return rgba(v); // the swap of red and blue is its own inverse
}

void CPCanvas::changed(const CPRect&) {}
