// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/canvas.h"
#include "plot/plot.h"

namespace {

// World windows of 40000 km x 30000 km and ten times that, both 4:3 like the drawing
// area; the frame leaves 1000 km left and right and 3000 km above and below, where the
// labels of the x axis go. The left label is a distance and carries no minus sign.
constexpr Scale small = {
    -31000.0f,   9000.0f,     -15000.0f,   15000.0f, {-30000.0f, 8000.0f, -12000.0f, 12000.0f},
    " 30000 km", "  8000 km", "-12000 km", "0",      " 12000 km"};
constexpr Scale large = {-310000.0f,
                         90000.0f,
                         -150000.0f,
                         150000.0f,
                         {-300000.0f, 80000.0f, -120000.0f, 120000.0f},
                         " 300000 km",
                         "  80000 km",
                         "-120000 km",
                         "0",
                         " 120000 km"};

} // namespace

const Scale& smallScale() { return small; }
const Scale& largeScale() { return large; }

void useScale(CPCanvas& wnd, const Scale& s) {
    wnd.window(double(s.xmin), double(s.xmax), double(s.ymin), double(s.ymax));
}
