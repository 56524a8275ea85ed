// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/canvas.h"
#include "champ/color.h"
#include "plot/plot.h"

namespace {

// A double-precision factor times a float frame value, rounded to double.
double scaled(double factor, float value) { return double(extended(factor) * extended(value)); }

} // namespace

void drawScene(CPCanvas& wnd, const Scale& scale) {
    wnd.clear(CPColor::toRGB(15));
    drawEarth(wnd);
    drawFrame(wnd, scale);
}

void drawEarth(CPCanvas& wnd) {
    wnd.fillColor(CPColor::toRGB(7));
    const double r = RE;
    wnd._ellipse(wnd.deviceX(0 - r), wnd.deviceY(0 + r), wnd.deviceX(0 + r), wnd.deviceY(0 - r));
}

void drawFrame(CPCanvas& wnd, const Scale& s) {
    const float xminframe = s.frame.left, xmaxframe = s.frame.right;
    const float yminframe = s.frame.bottom, ymaxframe = s.frame.top;
    // The frame as one closed outline from its lower left corner, bottom edge first.
    wnd.move(xminframe, yminframe);
    wnd.draw(xmaxframe, yminframe);
    wnd.draw(xmaxframe, ymaxframe);
    wnd.draw(xminframe, ymaxframe);
    wnd.draw(xminframe, yminframe);

    // Labels of the y axis inside the frame, then those of the x axis below it.
    wnd.move(scaled(0.98, xminframe), scaled(0.96, yminframe));
    wnd.text(s.tymin);
    wnd.move(scaled(0.98, xminframe), scaled(0.9, ymaxframe));
    wnd.text(s.tymax);
    wnd.move(xminframe, scaled(1.1, yminframe));
    wnd.text(s.txmin);
    wnd.move(0, scaled(1.1, yminframe));
    wnd.text(s.txnull);
    wnd.move(scaled(0.55, xmaxframe), scaled(1.1, yminframe));
    wnd.text(s.txmax);

    // The axes across the whole frame, over the Earth.
    wnd.move(xminframe, 0);
    wnd.draw(xmaxframe, 0);
    wnd.move(0, yminframe);
    wnd.draw(0, ymaxframe);
}
