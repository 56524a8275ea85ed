// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>

#include "champ/window.h"
#include "plot/plot.h"
#include "sim/sim.h"

namespace {

struct Scale {
    float xmin, xmax, ymin, ymax;
    float xminframe, xmaxframe, yminframe, ymaxframe;
    const char *txmin, *txmax, *tymin, *txnull, *tymax;
};

// World windows of 40000 km x 30000 km and ten times that, both 4:3 like the drawing
// area; the frame leaves 1000 km left and right and 3000 km above and below, where the
// labels of the x axis go. The left label is a distance and carries no minus sign.
constexpr Scale smallScale = {-31000.0f,   9000.0f,   -15000.0f,  15000.0f,    -30000.0f,
                              8000.0f,     -12000.0f, 12000.0f,   " 30000 km", "  8000 km",
                              "-12000 km", "0",       " 12000 km"};
constexpr Scale largeScale = {-310000.0f,   90000.0f,   -150000.0f,  150000.0f,    -300000.0f,
                              80000.0f,     -120000.0f, 120000.0f,   " 300000 km", "  80000 km",
                              "-120000 km", "0",        " 120000 km"};

void use(CPWindow& wnd, const Scale& s) {
    xmin = s.xmin;
    xmax = s.xmax;
    ymin = s.ymin;
    ymax = s.ymax;
    xminframe = s.xminframe;
    xmaxframe = s.xmaxframe;
    yminframe = s.yminframe;
    ymaxframe = s.ymaxframe;
    std::strcpy(txmin, s.txmin);
    std::strcpy(txmax, s.txmax);
    std::strcpy(tymin, s.tymin);
    std::strcpy(txnull, s.txnull);
    std::strcpy(tymax, s.tymax);
    wnd.window(double(xmin), double(xmax), double(ymin), double(ymax));
}

} // namespace

void smallscale(CPWindow& wnd) { use(wnd, smallScale); }
void largescale(CPWindow& wnd) { use(wnd, largeScale); }
bool largeScaleInUse() { return xminframe == largeScale.xminframe; }
