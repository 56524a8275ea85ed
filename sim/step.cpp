// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdint>

#include "champ/window.h"
#include "sim/sim.h"

// Every operation below has an extended operand: a float enters it exactly, the result stays
// extended until it is stored into a float, and the order is the one the parentheses show.

namespace {

// A length in km, m: 1000 x km.
extended metres(float km) { return 1000.0L * extended(km); }

// A length in m as the world coordinate that the canvas takes, km.
double km(float m) { return double(extended(m) / 1000.0L); }

// a^2 + b^2.
extended normSquared(extended a, extended b) { return a * a + b * b; }

// What a rate (an acceleration or a velocity) adds in one step of delta.
extended overOneStep(float rate) { return extended(rate) * delta; }

} // namespace

EndTest endTest() {
    const float rSquare = float(extended(RE) * 1000000.0L * RE); // Earth radius squared, m^2
    if (!oneRev && extended(t) > t1) return EndTest::duration;
    if (state == closed) return EndTest::revolution;
    if (extended(x) < metres(xminframe)) return EndTest::leftOfFrame;
    if (extended(std::fabs(double(y))) > metres(ymaxframe)) return EndTest::outsideBand;
    if (normSquared(x, y) < rSquare) return EndTest::insideEarth;
    return EndTest::none;
}

Gravity gravity(float px, float py) {
    // The Earth as a point mass: a = -GM (x, y) / r^3, the cube formed from the float r.
    const float r = float(extendedSqrt(double(normSquared(px, py))));
    const extended minusGM = -extended(G) * M;
    const extended rCubed = extended(r) * r * r;
    return {r, float(minusGM * px / rCubed), float(minusGM * py / rCubed)};
}

void drawTicks(CPWindow& wnd) {
    const float length = 500000.0f;                                  // tick length, m
    const extended dx = extended(x) - xold, dy = extended(y) - yold; // the last step, m
    const float len = float(extendedSqrt(double(normSquared(dx, dy))));
    // At right angles to the last step, on the right of the direction of motion.
    const float xtick = float(dy * length / len + x);
    const float ytick = float((-extended(length) * dx) / len + y);
    wnd.move(km(xtick), km(ytick));
    wnd.draw(km(x), km(y));
}

void step(CPWindow& wnd) {
    const float xStart = launchAbscissa(); // m
    const float epsilon = 10000.0f;        // closure tolerance, m

    if (endTest() != EndTest::none) {
        applyIdleSet(wnd);
        state = finished;
    }

    // The orbit closes when the satellite comes back near the launch point from the half-plane
    // it passes last: below the x axis when it goes round counter-clockwise, above it when
    // clockwise. Closing puts it back on the launch point.
    const bool lastHalf = clockwise ? extended(y) > 0.0L : 0.0L > extended(y);
    if (oneRev && lastHalf && extended(xStart) - x < epsilon) {
        x = xStart;
        y = 0.0f;
        state = closed;
    }

    wnd.draw(km(x), km(y));
    if (showTicks && static_cast<int32_t>(t) % 500 == 0) drawTicks(wnd);

    const Gravity pull = gravity(x, y);

    // Kick. The velocity runs half a step ahead of the position: the first call after the
    // launch gives it half a kick.
    if (t == 0.0f) {
        vx = float(overOneStep(pull.ax) / 2.0L + vx);
        vy = float(overOneStep(pull.ay) / 2.0L + vy);
    } else {
        vx = float(overOneStep(pull.ax) + vx);
        vy = float(overOneStep(pull.ay) + vy);
    }

    // Drift with the new velocity.
    xold = x;
    yold = y;
    x = float(overOneStep(vx) + x);
    y = float(overOneStep(vy) + y);
    t = float(extended(delta) + t);
    writeEdit(t);
}
