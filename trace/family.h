// SPDX-License-Identifier: GPL-3.0-or-later
// A family of runs: one process of orbline-trace per launch speed, a few at once, their
// summary rows in the order of the speeds.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "trace/arguments.h"

namespace trace {

struct FamilyPlan {
    std::string program;               // the executable that makes one run
    std::vector<float> speeds;         // km/s, one run each, reported in this order
    std::vector<std::string> common;   // arguments of every run after its --speed
    std::vector<std::string> pictures; // the picture file of each run; empty: none
    int jobs = 1;                      // runs at once
};

// The plan for the family of options, run by program; with pictureFolder set, each run
// saves its picture there.
FamilyPlan familyPlan(const Options& options, const std::string& program,
                      const std::string& pictureFolder = {});

// Runs the plan: the header and then the summary row of every run on out, as soon as the
// runs before it have reported; a run that fails is reported on err with its speed and
// the reason. Returns which runs gave their row.
std::vector<bool> runFamily(const FamilyPlan& plan, std::ostream& out, std::ostream& err);

// The executable of this process.
std::string thisProgram(const char* argv0);

// A family without a picture. Returns the exit code: 0, or 1 when a run failed.
int executeFamily(const Options& options, const std::string& program, std::ostream& out,
                  std::ostream& err);

} // namespace trace
