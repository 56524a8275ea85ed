// SPDX-License-Identifier: GPL-3.0-or-later
// The Kepler figure of a family: T^2 against a^3 for the runs that measured their
// period, with the line of Kepler's third law from the program's G and M. It is drawn
// from the family's summary rows alone.
#pragma once

#include <QImage>

#include <optional>
#include <string>
#include <vector>

#include "trace/figure.h"

namespace trace {

// The columns of a summary row that the figure needs.
struct SummaryRow {
    float speed = 0;              // launch speed, km/s
    std::optional<double> period; // period_s, s; empty when the run measured none
    double rMin = 0, rMax = 0;    // r_min_km and r_max_km, km
};

// The summary rows of a CSV text, its header line first.
std::vector<SummaryRow> readSummaryRows(const std::string& csv);

// One run with a measured period, in SI units.
struct KeplerPoint {
    float speed = 0;          // km/s
    double aCubed = 0;        // a^3, m^3, a = (r_min + r_max) / 2
    double periodSquared = 0; // T^2, s^2
};

struct KeplerFigure {
    std::vector<KeplerPoint> points;
    double slope = 0; // of Kepler's line T^2 = slope a^3: 4 pi^2 / (G M), s^2 / m^3
    int xDecade = 0;  // the x axis counts a^3 in units of 10^xDecade m^3
    int yDecade = 0;  // the y axis counts T^2 in units of 10^yDecade s^2
    Axis x, y;        // in those units, on the figure's pixels
    QRect area;       // the plotting area
};

// The figure of the rows; without a measured period it has no points.
KeplerFigure keplerFigure(const std::vector<SummaryRow>& rows);

// Draws the figure, or the words that no run measured a period.
QImage drawKepler(const KeplerFigure& figure);

} // namespace trace
