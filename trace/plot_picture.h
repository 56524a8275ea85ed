// SPDX-License-Identifier: GPL-3.0-or-later
// The figure of one run over time: its altitude, its speed and its specific orbital
// energy, three panels over one time axis, drawn from the run's rows alone.
#pragma once

#include <QImage>

#include <optional>
#include <vector>

#include "trace/figure.h"
#include "trace/plot_rows.h"

namespace trace {

struct PlotPanel {
    std::vector<double> values; // one per row, in the panel's unit
    Axis y;                     // on the figure's pixels
    QRect area;
};

struct PlotFigure {
    float speed = 0;                   // launch speed, km/s
    std::vector<double> times;         // s, one per row
    Axis time;                         // on the figure's pixels
    PlotPanel altitude;                // km above the Earth's surface
    PlotPanel speeds;                  // km/s
    PlotPanel energy;                  // MJ/kg
    std::vector<double> perigees;      // times of the least altitude between its neighbours, s
    std::optional<double> energyDrift; // energy range over the launch's kinetic energy
};

// The figure of a run launched at speed km/s from its rows.
PlotFigure plotFigure(const std::vector<PlotRow>& rows, float speed);

QImage drawPlot(const PlotFigure& figure);

} // namespace trace
