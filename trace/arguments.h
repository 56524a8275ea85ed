// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of orbline-trace.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/sim.h"

namespace trace {

struct Options {
    float speed = defaultLaunchSpeed; // launch speed, km/s. Default: Start's, 9.5.
    float duration = defaultDuration; // duration of the run, s. Default: Start's, 16000.
    bool oneRevolution = false;       // end the run after one revolution instead
    bool largeScale = false;          // the large scale instead of the small one
    bool ticks = false;               // a tick mark across the path every 500 s
    std::string picture;              // PNG file for the drawing area after the run; empty: none
    std::string plot;                 // PNG file for the figure of one run over time; empty: none
    std::string keplerPicture;        // PNG file for the Kepler figure of a family; empty: none
    int64_t maxCalls = 10'000'000;    // calls of step after which a run still going is stopped
    int64_t every = 1;                // write every K-th row, and the last
    bool summary = false;             // one summary row per run instead of the rows of the calls
    std::vector<float> speeds;        // launch speeds of a family, km/s; empty: one run at speed
    int64_t jobs = 0;                 // runs of a family at once; 0: one per processor core
};

struct Arguments {
    enum Kind { run, help, version, refused };
    Kind kind = run;
    Options options;
    std::string message; // one line naming the argument at fault, when kind is refused
};

// Parses the command line, the program name first. Numbers pass as the numeric input
// dialog accepts them at OK; counts must be whole numbers of at least 1.
Arguments parseArguments(const std::vector<std::string>& arguments);

// The text that --help prints.
std::string usage();

// The line that --version prints.
std::string versionLine();

} // namespace trace
