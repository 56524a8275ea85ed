// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/summary.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "sim/sim.h"
#include "trace/magnitude.h"
#include "trace/number.h"
#include "trace/speeds.h"

namespace trace {

namespace {

const double GM = double(G) * double(M); // m^3 s^-2, from the program's own constants
const double launchRadius = double((RE + h) * 1000.0f); // m: the launch point, 6690 km

// A text field in quotes, any quote in it doubled.
std::string quotedField(const std::string& text) {
    std::string field = "\"";
    for (char c : text) field += c == '"' ? std::string("\"\"") : std::string(1, c);
    return field + '"';
}

// (max - min) / |scale|: the range of a quantity over the calls against its size at the
// launch; an empty field when there is no call, or no launch value to divide by (a launch
// at speed 0 has neither kinetic energy nor angular momentum).
std::string drift(double min, double max, double scale, int64_t count) {
    if (count == 0 || scale == 0 || !std::isfinite(scale)) return {};
    const double ratio = (max - min) / std::abs(scale);
    if (std::isnan(ratio)) return {};
    return significant9(ratio);
}

} // namespace

void writeSummaryHeader(std::ostream& out) { out << summaryHeader << '\n'; }

void Summary::Spread::add(double value) {
    min = std::min(min, value);
    max = std::max(max, value);
}

Summary::Summary(float speed)
    : speed_(speed), direction_(speed > 0   ? 1.0
                                : speed < 0 ? -1.0
                                            : 0.0),
      xBefore_(launchRadius) {}

void Summary::observe(const Orbit& orbit) {
    const float vx = orbit.vx, vy = orbit.vy;
    const double tNow = orbit.time, xNow = orbit.x, yNow = orbit.y;
    const double r = magnitude(xNow, yNow);
    const double v = magnitude(double(vx), double(vy));
    r_.add(r);
    energy_.add(v * v / 2.0 - GM / r);
    momentum_.add(xNow * double(vy) - yNow * double(vx));

    // The launch ray is crossed when y, counted in the direction of motion, goes from
    // below it to on or above it, on the positive side of the x axis.
    const double below = -direction_ * yBefore_, after = direction_ * yNow;
    if (!period_ && direction_ != 0 && below > 0 && after >= 0) {
        const double share = below / (below + after);
        const double xCrossing = xBefore_ + share * (xNow - xBefore_);
        if (xCrossing > 0) period_ = tBefore_ + share * (tNow - tBefore_);
    }
    tBefore_ = tNow;
    xBefore_ = xNow;
    yBefore_ = yNow;
    ++calls_;
    tEnd_ = tNow;
}

void Summary::writeRow(std::ostream& out, const std::string& outcome, int64_t calls) const {
    // The launch: vy as start stores it, at right angles to the radius.
    const double v0 = double(float(1000.0 * double(speed_)));
    const double inverseA = 2.0 / launchRadius - v0 * v0 / GM;
    const double eccentricity = std::abs(launchRadius * v0 * v0 / GM - 1.0);
    const double earthRadius = double(RE);

    std::string row = shortestText(speed_) + ',' + quotedField(outcome) + ',' +
                      std::to_string(calls) + ',' + significant9(tEnd_) + ',';
    if (calls_ > 0) {
        const double rMin = r_.min / 1000.0, rMax = r_.max / 1000.0;
        row += significant9(rMin) + ',' + significant9(rMax) + ',' +
               significant9(rMin - earthRadius) + ',' + significant9(rMax - earthRadius) + ',';
    } else {
        row += ",,,,";
    }
    row += (period_ ? significant9(*period_) : std::string()) + ',';
    if (inverseA > 0)
        row += significant9(2.0 * std::numbers::pi * std::sqrt(std::pow(1.0 / inverseA, 3) / GM));
    // The drifts against the launch: its kinetic energy v0^2 / 2 and its angular
    // momentum r0 v0.
    row += ',' + significant9(eccentricity) + ',' +
           drift(energy_.min, energy_.max, v0 * v0 / 2.0, calls_) + ',' +
           drift(momentum_.min, momentum_.max, launchRadius * v0, calls_) + '\n';
    out << row;
}

} // namespace trace
