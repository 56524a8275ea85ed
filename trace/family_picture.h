// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of a family: every orbit over one scene, each in a colour of its own.
#pragma once

#include <QImage>

#include <ostream>
#include <string>
#include <vector>

#include "trace/arguments.h"
#include "trace/family.h"

namespace trace {

// The colours of the orbits, in the order of the speeds: the Okabe-Ito palette, which
// colour-blind readers tell apart. From the ninth run on the colours repeat, drawn wider.
extern const std::vector<QRgb> familyColours;

// Draws over scene, for each run in turn, the pixels in which its picture differs from
// scene (its path) in its colour, then a legend of the speeds where it covers least.
QImage composeFamily(const QImage& scene, const std::vector<QImage>& runs,
                     const std::vector<float>& speeds);

// A family with options.picture set, on a running QGuiApplication: exit code 0, or 1 when a
// run failed or the rows or the picture could not be written; or the end by a stop
// signal, once the runs are stopped and their pictures removed.
Ending executeFamilyWithPicture(const Options& options, const std::string& program,
                                std::ostream& out, std::ostream& err);

} // namespace trace
