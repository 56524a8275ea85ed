// SPDX-License-Identifier: GPL-3.0-or-later
// A family of runs: one process of orbline-trace per launch speed, a few at once, their
// summary rows in the order of the speeds.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "trace/arguments.h"

namespace trace {

class StopSignals;

// The most runs of a family at once, whatever --jobs asks for.
inline constexpr int maxFamilyJobs = 256;

struct FamilyPlan {
    std::string program;               // the executable that makes one run
    std::vector<float> speeds;         // km/s, one run each, reported in this order
    std::vector<std::string> common;   // arguments of every run after its --speed
    std::vector<std::string> pictures; // the picture file of each run; empty: none
    int jobs = 1;                      // runs at once
};

// The runs at once for --jobs requested (0: one per processor core): at most
// maxFamilyJobs, and no more than the descriptors that the limit of open files leaves
// free can serve, two for each run, a few kept for the program's own files.
int familyJobs(int64_t requested);

// The plan for the family of options, run by program; with pictureFolder set, each run
// saves its picture there.
FamilyPlan familyPlan(const Options& options, const std::string& program,
                      const std::string& pictureFolder = {});

// How runFamily ended.
struct FamilyEnd {
    std::vector<bool> reported; // which runs gave their row
    bool outputFailed = false;  // out failed: the runs still going were stopped
    int signal = 0;             // the stop signal that stopped the runs, 0: none came
};

// Runs the plan: the header and then the summary row of every run on out, as soon as the
// runs before it have reported; a run that fails is reported on err with its speed and
// the reason. A run that cannot start for want of descriptors or processes waits for one
// of the others to end. Once out fails, or a stop signal comes (with stops given), every
// run still going is stopped and waited for.
FamilyEnd runFamily(const FamilyPlan& plan, std::ostream& out, std::ostream& err,
                    const StopSignals* stops = nullptr);

// How orbline-trace ends after a family: with an exit code, or by a signal once
// everything the family made is gone.
struct Ending {
    int exitCode = 0;
    int signal = 0; // 0: exit with exitCode
};

// The ending of a family that ended as end says: a stop signal ends the program by that
// signal; a reader of out that has gone ends it quietly (by SIGPIPE where that signal
// would have ended it); another failure of out is told on err, exit code 1; a failed run
// gives exit code 1.
Ending endingOf(const FamilyEnd& end, const StopSignals& stops, const std::ostream& out,
                std::ostream& err);

// The executable of this process.
std::string thisProgram(const char* argv0);

// A family without a picture.
Ending executeFamily(const Options& options, const std::string& program, std::ostream& out,
                     std::ostream& err);

} // namespace trace
