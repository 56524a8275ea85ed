// SPDX-License-Identifier: GPL-3.0-or-later
// A run of the program without a window: the CSV rows, the end line and the picture.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "sim/sim.h"
#include "trace/arguments.h"

class CPCanvas;
struct Scale;

namespace trace {

// Why a run ended.
enum class EndReason { duration, oneRevolution, leftThePlot, hitTheEarth, stopped };

struct Outcome {
    EndReason reason = EndReason::stopped;
    int64_t calls = 0;       // calls of step
    std::string timeDisplay; // the time display's text without leading blanks
};

// The size of the drawing area that the picture has, in pixels.
inline constexpr int pictureWidth = 720;
inline constexpr int pictureHeight = 540;

// The reason as the end line gives it: "duration", "hit the Earth", ...
const char* nameOf(EndReason reason);

// Sets the mapping of the scale, small or large, on canvas and draws its scene there, as
// the program's start-up and Large scale draw it in the program's drawing area. Returns
// the scale.
const Scale& drawSceneOf(CPCanvas& canvas, bool largeScale);

// The small or the large scale.
const Scale& scaleOf(bool largeScale);

// Launches the orbit with the options in the frame of scale and steps it until the run
// ends, or stops it as Stop does once maxCalls calls have not ended it or once stopAsked,
// if given, says so (it is asked every 1024 calls). Each segment is drawn on canvas, if
// given, in its pen's colour under the mapping it has. Writes the header and the rows to
// csv, unless options.summary is set. afterCall, if given, is called with the orbit after
// every call of step.
Outcome traceOrbit(CPCanvas* canvas, const Scale& scale, const Options& options, std::ostream& csv,
                   const std::function<void(const Orbit&)>& afterCall = {},
                   const std::function<bool()>& stopAsked = {});

// Draws the scene of the scale of options on canvas (pictureWidth x pictureHeight pixels,
// the program's drawing area), then traces the orbit of options there.
Outcome run(CPCanvas& canvas, const Options& options, std::ostream& csv,
            const std::function<void(const Orbit&)>& afterCall = {});

// "end: REASON after N calls, time display T".
std::string endLine(const Outcome& outcome);

// All of orbline-trace after its arguments have been read, on a running platform:
// the rows on out, the messages and the end line on err. Returns the exit code.
int execute(const Options& options, std::ostream& out, std::ostream& err);

} // namespace trace
