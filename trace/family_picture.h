// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of a family: every orbit over one scene, each drawn in a colour of its own.
#pragma once

#include <QImage>

#include <ostream>
#include <string>
#include <vector>

#include "trace/arguments.h"
#include "trace/family.h"

class CPCanvas;

namespace trace {

// Lays the path of run index, drawn in its colour over white, over picture: every pixel
// that the run drew, widened by familyWidening(index) pixels on every side.
void addPath(QImage& picture, const CPCanvas& path, size_t index);

// Draws the legend of the speeds, each with its colour, where it hides the fewest pixels
// that are not white.
void drawLegend(QImage& picture, const std::vector<float>& speeds);

// A family with options.picture set, on a running QGuiApplication: exit code 0, or 1 when a
// run failed or the rows or the picture could not be written; or the end by a stop
// signal of stops, once the runs are stopped.
Ending executeFamilyWithPicture(const Options& options, std::ostream& out, std::ostream& err,
                                const StopSignals& stops);

} // namespace trace
