// SPDX-License-Identifier: GPL-3.0-or-later
// What orbline-trace does differently on the desktop's backend and in the WebAssembly
// build: the platform it runs on and writing the picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "trace/arguments.h"
#include "trace/plot_rows.h"

class CPCanvas;

namespace trace {

// The picture file of the drawing area, written completely or not at all.
class PictureTarget {
public:
    virtual ~PictureTarget() = default;
    // Stores the pixels of canvas and puts the file in place.
    virtual bool write(const CPCanvas& canvas) = 0;
    // Why the last write() failed.
    virtual std::string errorString() const = 0;
};

// Makes the picture file at path, before the run, so that a file that cannot be made is
// seen early. Returns null with the reason in error when it cannot.
std::unique_ptr<PictureTarget> openPicture(const std::string& path, std::string& error);

// Draws the figure of --plot from the rows of a run launched at speed km/s and writes it
// to path, completely or not at all; false with the reason in error when it cannot.
bool writePlot(const std::string& path, const std::vector<PlotRow>& rows, float speed,
               std::string& error);

// Runs orbline-trace for options read from the command line, with program as its name,
// on this build's platform. Returns the exit code.
int runOnPlatform(const Options& options, char* program);

} // namespace trace
