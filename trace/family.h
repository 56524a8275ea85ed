// SPDX-License-Identifier: GPL-3.0-or-later
// A family of runs in this process: one run per launch speed, a few at once on threads of
// their own, their summary rows in the order of the speeds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "champ/canvas.h"
#include "champ/color.h"
#include "trace/arguments.h"

namespace trace {

class StopSignals;

// The most runs of a family at once, whatever --jobs asks for.
inline constexpr int maxFamilyJobs = 256;

// The runs at once for --jobs requested (0: one per processor core): at most
// maxFamilyJobs, and no more than there are runs.
int familyJobs(int64_t requested, size_t runs);

// The colour of the path of run index of a family, in the order of the speeds: the
// Okabe-Ito palette, which colour-blind readers tell apart. From the ninth run on the
// colours repeat, and the path is widened by familyWidening pixels on every side.
CPColor familyColour(size_t index);
int familyWidening(size_t index);

// The options of the run at speed of the family of options: every option of the family,
// for one run at that speed with its summary, and none of the family's files.
Options runOptions(const Options& family, float speed);

// What one run of a family gave.
struct FamilyRun {
    std::string row;                // its summary row with its line end; empty: it failed
    std::string failure;            // why it failed
    std::unique_ptr<CPCanvas> path; // what it drew, when its path was asked for
};

// Makes run index of a family; stopAsked says whether the family has been stopped.
using MakeRun = std::function<FamilyRun(size_t index, const std::function<bool()>& stopAsked)>;

struct FamilyPlan {
    std::vector<float> speeds; // km/s, one run each, reported in this order
    int jobs = 1;              // runs at once; 1 runs them on the calling thread
    // At most this many runs are done or going beyond the one reported next, so that the
    // paths of runs that finish early are not all held at once.
    size_t ahead = SIZE_MAX;
    MakeRun makeRun;
};

// The run of options at speeds[index]: with paths set, its path is drawn, in its colour
// over white for a family of more than one speed, and for a single speed in black over
// the scene, as the picture of that run alone.
FamilyRun familyRun(const Options& options, size_t index, bool paths,
                    const std::function<bool()>& stopAsked);

// The plan for the family of options, with the runs' paths drawn when paths is set.
FamilyPlan familyPlan(const Options& options, bool paths = false);

// How runFamily ended.
struct FamilyEnd {
    std::vector<bool> reported; // which runs gave their row
    bool outputFailed = false;  // out failed: the runs still going were stopped
    int signal = 0;             // the stop signal that stopped the runs, 0: none came
};

// Runs the plan: the header and then the summary row of every run on out, as soon as the
// runs before it have reported; a run that fails is reported on err with its speed and
// the reason. Each run is handed to taken, if given, right after its report, in the order
// of the speeds. Once out fails, or a stop signal comes (with stops given), the runs still
// going are stopped and waited for.
FamilyEnd runFamily(const FamilyPlan& plan, std::ostream& out, std::ostream& err,
                    const StopSignals* stops = nullptr,
                    const std::function<void(size_t, FamilyRun&)>& taken = {});

// How orbline-trace ends after a family: with an exit code, or by a signal once
// everything the family made is gone.
struct Ending {
    int exitCode = 0;
    int signal = 0; // 0: exit with exitCode
};

// The ending of a family that ended as end says: a stop signal ends the program by that
// signal; a reader of out that has gone ends it quietly (by SIGPIPE where that signal
// would have ended it, as stops knows); another failure of out is told on err, exit code
// 1; a failed run gives exit code 1.
Ending endingOf(const FamilyEnd& end, const StopSignals* stops, const std::ostream& out,
                std::ostream& err);

// A family without a picture, stopped by the signals of stops if given.
Ending executeFamily(const Options& options, std::ostream& out, std::ostream& err,
                     const StopSignals* stops);

} // namespace trace
