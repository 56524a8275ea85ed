#include <cmath>
#include <cstdint>

#include "champ/window.h"
#include "sim/sim.h"

namespace {

// A float operand entering an extended-precision operation.
extended X(float v) { return extended(v); }

} // namespace

EndTest endTest() {
    const float rSquare = float((X(RE) * 1000000.0L) * X(RE)); // Earth radius squared, m^2
    if (!oneRev && X(t) > X(t1)) return EndTest::duration;
    if (state == closed) return EndTest::revolution;
    if (X(x) < 1000.0L * X(xminframe)) return EndTest::leftOfFrame;
    if (extended(std::fabs(double(y))) > 1000.0L * X(ymaxframe)) return EndTest::outsideBand;
    if (X(x) * X(x) + X(y) * X(y) < X(rSquare)) return EndTest::insideEarth;
    return EndTest::none;
}

void drawTicks(CPWindow& wnd) {
    const float length = 500000.0f; // tick length, m
    const float len = float(extendedSqrt(
        double((X(x) - X(xold)) * (X(x) - X(xold)) + (X(y) - X(yold)) * (X(y) - X(yold)))));
    const float xtick = float((X(y) - X(yold)) * X(length) / X(len) + X(x));
    const float ytick = float(((-X(length)) * (X(x) - X(xold))) / X(len) + X(y));
    wnd.move(double(X(xtick) / 1000.0L), double(X(ytick) / 1000.0L));
    wnd.draw(double(X(x) / 1000.0L), double(X(y) / 1000.0L));
}

void step(CPWindow& wnd) {
    const float xStart = launchAbscissa();                    // m
    const float epsilon = 10000.0f;                            // closure tolerance, m

    if (endTest() != EndTest::none) {
        applyIdleSet(wnd);
        state = finished;
    }

    // Closing the orbit puts the satellite back on the launch point.
    if (oneRev && 0.0L > X(y) && X(xStart) - X(x) < X(epsilon)) {
        x = xStart;
        y = 0.0f;
        state = closed;
    }

    wnd.draw(double(X(x) / 1000.0L), double(X(y) / 1000.0L));

    if (showTicks && static_cast<int32_t>(t) % 500 == 0) drawTicks(wnd);

    const float r = float(extendedSqrt(double(X(x) * X(x) + X(y) * X(y))));
    const float ax = float(((-X(G)) * X(M)) * X(x) / ((X(r) * X(r)) * X(r)));
    const float ay = float(((-X(G)) * X(M)) * X(y) / ((X(r) * X(r)) * X(r)));

    // Leapfrog kick: half a kick at the launch puts the velocity half a step ahead.
    if (t == 0.0f) {
        vx = float((X(ax) * X(delta)) / 2.0L + X(vx));
        vy = float((X(ay) * X(delta)) / 2.0L + X(vy));
    } else {
        vx = float(X(ax) * X(delta) + X(vx));
        vy = float(X(ay) * X(delta) + X(vy));
    }

    xold = x;
    yold = y;
    x = float(X(vx) * X(delta) + X(x));
    y = float(X(vy) * X(delta) + X(y));
    t = float(X(delta) + X(t));
    writeEdit(t);
}
