// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a run that its plot over time is drawn from, as plain values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "sim/sim.h"

namespace trace {

// One call of the step as its CSV row gives it.
struct PlotRow {
    double t = 0;      // simulated time, s
    double r = 0;      // distance from the Earth's centre, km
    double v = 0;      // speed, m/s
    double energy = 0; // specific orbital energy, J/kg
};

// The columns t, r, v and energy of a CSV row (call,t,x,y,vx,vy,state,r,v,energy).
PlotRow plotRowOf(std::string_view csvRow);

// The row of the state as it stands, as the CSV rows write it.
PlotRow currentPlotRow(const Orbit& orbit);

// Keeps the rows of a run in the order of the calls: every row up to bound rows, then
// every second, every fourth, ... so that a run of millions of calls keeps a bounded
// memory; the last row is always kept.
class PlotRecorder {
public:
    explicit PlotRecorder(size_t bound = size_t(1) << 18) : bound_(bound < 2 ? 2 : bound) {}

    void add(const PlotRow& row);
    std::vector<PlotRow> rows() const;

private:
    size_t bound_;
    int64_t stride_ = 1; // every stride_-th row is kept
    int64_t count_ = 0;  // rows added
    std::vector<PlotRow> kept_;
    PlotRow last_;
};

} // namespace trace
