// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdint>

#include "sim/sim.h"

// Every operation below has an extended operand: a float enters it exactly, the result stays
// extended until it is stored into a float, and the order is the one the parentheses show.

namespace {

// A length in km, m: 1000 x km.
extended metres(float km) { return 1000.0L * extended(km); }

// A length in m as the world coordinate that the canvas takes, km.
double km(float m) { return double(extended(m) / 1000.0L); }

} // namespace

Point pictureOf(float px, float py) { return {km(px), km(py)}; }

Point StepResult::pathStart() const { return pictureOf(startX, startY); }

namespace {

// a^2 + b^2.
extended normSquared(extended a, extended b) { return a * a + b * b; }

// What a rate (an acceleration or a velocity) adds in one step of delta.
extended overOneStep(float rate) { return extended(rate) * delta; }

// The tick across the path at the satellite: 500 km long, at right angles to the last
// step, on the right of the direction of motion, drawn from its outer end.
Segment tickMark(const Orbit& o) {
    const float length = 500000.0f; // tick length, m
    const extended dx = extended(o.x) - o.xPrevious, dy = extended(o.y) - o.yPrevious;
    const float len = float(extendedSqrt(double(normSquared(dx, dy))));
    const float xtick = float(dy * length / len + o.x);
    const float ytick = float((-extended(length) * dx) / len + o.y);
    return {pictureOf(xtick, ytick), pictureOf(o.x, o.y)};
}

} // namespace

Orbit launch(float v0, float duration, const RunOptions& options) {
    Orbit o;
    o.options = options;
    o.endTime = duration;
    o.time = 0.0f;
    o.x = launchAbscissa();
    o.y = 0.0f;
    o.vx = 0.0f;
    o.vy = float(1000.0L * extended(v0));
    o.clockwise = v0 < 0.0f;
    o.xPrevious = o.x;
    // The previous position lies 10 km behind the launch point along +y, so that a tick at
    // time 0 has a direction.
    o.yPrevious = float(extended(o.y) - 10000.0L);
    o.run = running;
    return o;
}

EndTest endTest(const Orbit& o) {
    const float rSquare = float(extended(RE) * 1000000.0L * RE); // Earth radius squared, m^2
    if (!o.options.oneRevolution && extended(o.time) > o.endTime) return EndTest::duration;
    if (o.run == closed) return EndTest::revolution;
    if (extended(o.x) < metres(o.options.frame.left)) return EndTest::leftOfFrame;
    if (extended(std::fabs(double(o.y))) > metres(o.options.frame.top)) return EndTest::outsideBand;
    if (normSquared(o.x, o.y) < rSquare) return EndTest::insideEarth;
    return EndTest::none;
}

Gravity gravity(float px, float py) {
    // The Earth as a point mass: a = -GM (x, y) / r^3, the cube formed from the float r.
    const float r = float(extendedSqrt(double(normSquared(px, py))));
    const extended minusGM = -extended(G) * M;
    const extended rCubed = extended(r) * r * r;
    return {r, float(minusGM * px / rCubed), float(minusGM * py / rCubed)};
}

StepResult step(Orbit& o) {
    const float xStart = launchAbscissa(); // m
    const float epsilon = 10000.0f;        // closure tolerance, m

    StepResult result;
    // The segment starts where the last one ended: at the launch point for the first step.
    result.startX = o.time == 0.0f ? o.x : o.xPrevious;
    result.startY = o.time == 0.0f ? o.y : o.yPrevious;

    result.ended = endTest(o);
    if (result.ended != EndTest::none) o.run = finished;

    // The orbit closes when the satellite comes back near the launch point from the half-plane
    // it passes last: below the x axis when it goes round counter-clockwise, above it when
    // clockwise. Closing puts it back on the launch point.
    const bool lastHalf = o.clockwise ? extended(o.y) > 0.0L : 0.0L > extended(o.y);
    if (o.options.oneRevolution && lastHalf && extended(xStart) - o.x < epsilon) {
        o.x = xStart;
        o.y = 0.0f;
        o.run = closed;
    }

    result.pathEnd = pictureOf(o.x, o.y);
    if (o.options.ticks && static_cast<int32_t>(o.time) % 500 == 0) {
        result.tick = true;
        result.tickMark = tickMark(o);
    }

    const Gravity pull = gravity(o.x, o.y);

    // Kick. The velocity runs half a step ahead of the position: the first step after the
    // launch gives it half a kick.
    if (o.time == 0.0f) {
        o.vx = float(overOneStep(pull.ax) / 2.0L + o.vx);
        o.vy = float(overOneStep(pull.ay) / 2.0L + o.vy);
    } else {
        o.vx = float(overOneStep(pull.ax) + o.vx);
        o.vy = float(overOneStep(pull.ay) + o.vy);
    }

    // Drift with the new velocity.
    o.xPrevious = o.x;
    o.yPrevious = o.y;
    o.x = float(overOneStep(o.vx) + o.x);
    o.y = float(overOneStep(o.vy) + o.y);
    o.time = float(extended(delta) + o.time);
    return result;
}
