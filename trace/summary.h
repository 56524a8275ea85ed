// SPDX-License-Identifier: GPL-3.0-or-later
// The summary of a run: what the orbit is, from the state after each call of the step.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "sim/sim.h"

namespace trace {

// The header line of the summary rows, without its line end.
constexpr const char* summaryHeader =
    "speed,outcome,calls,t_end,r_min_km,r_max_km,perigee_alt_km,apogee_alt_km,period_s,"
    "kepler_period_s,eccentricity,energy_drift,momentum_drift";

// Writes the header line.
void writeSummaryHeader(std::ostream& out);

class Summary {
public:
    // For a run launched at speed km/s.
    explicit Summary(float speed);

    // Takes in the orbit as the call of step that has just returned left it.
    void observe(const Orbit& orbit);

    // The row of the run that ended after calls calls for the reason that the end line
    // gives ("duration", "hit the Earth", ...).
    void writeRow(std::ostream& out, const std::string& outcome, int64_t calls) const;

    // The time of the first return to the launch ray, s, once it has been seen.
    std::optional<double> period() const { return period_; }

private:
    // The least and greatest value of a quantity over the calls.
    struct Spread {
        double min = std::numeric_limits<double>::infinity();
        double max = -std::numeric_limits<double>::infinity();
        void add(double value);
    };

    float speed_;        // launch speed, km/s
    double direction_;   // +1 counter-clockwise, -1 clockwise, 0 straight down
    double tBefore_ = 0; // time and position after the call before, s and m
    double xBefore_ = 0;
    double yBefore_ = 0;
    int64_t calls_ = 0; // calls observed
    double tEnd_ = 0;   // time after the last call, s
    Spread r_;          // distance from the Earth's centre, m
    Spread energy_;     // specific orbital energy, J/kg
    Spread momentum_;   // specific angular momentum, m^2/s
    std::optional<double> period_;
};

} // namespace trace
