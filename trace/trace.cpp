// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/trace.h"

#include <algorithm>
#include <memory>

#include "app/run.h"
#include "champ/canvas.h"
#include "plot/plot.h"
#include "sim/sim.h"
#include "trace/backend.h"
#include "trace/messages.h"
#include "trace/output.h"
#include "trace/plot_rows.h"
#include "trace/summary.h"

namespace trace {

namespace {

EndReason reasonOf(EndTest test) {
    switch (test) {
    case EndTest::duration: return EndReason::duration;
    case EndTest::revolution: return EndReason::oneRevolution;
    case EndTest::leftOfFrame:
    case EndTest::outsideBand: return EndReason::leftThePlot;
    case EndTest::insideEarth: return EndReason::hitTheEarth;
    case EndTest::none: break;
    }
    return EndReason::stopped;
}

bool inProgress(const Orbit& orbit) { return orbit.run == running || orbit.run == closed; }

// The time display's text for a time, without its leading blanks.
std::string timeDisplayOf(float time) {
    char field[20];
    formatTime(time, field);
    const std::string text = field;
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

} // namespace

const char* nameOf(EndReason reason) {
    switch (reason) {
    case EndReason::duration: return "duration";
    case EndReason::oneRevolution: return "one revolution";
    case EndReason::leftThePlot: return "left the plot";
    case EndReason::hitTheEarth: return "hit the Earth";
    case EndReason::stopped: return "stopped";
    }
    return "stopped";
}

const Scale& scaleOf(bool largeScale) { return largeScale ? ::largeScale() : smallScale(); }

const Scale& drawSceneOf(CPCanvas& canvas, bool largeScale) {
    const Scale& scale = scaleOf(largeScale);
    useScale(canvas, scale);
    drawScene(canvas, scale);
    return scale;
}

Outcome traceOrbit(CPCanvas* canvas, const Scale& scale, const Options& options, std::ostream& csv,
                   const std::function<void(const Orbit&)>& afterCall,
                   const std::function<bool()>& stopAsked) {
    Orbit orbit = launch(options.speed, options.duration,
                         {options.oneRevolution, options.ticks, scale.frame});
    if (canvas) {
        const Point start = pictureOf(orbit.x, orbit.y);
        canvas->move(start.x, start.y);
    }

    RowWriter rows(csv);
    if (!options.summary) rows.header();
    Outcome outcome;
    bool over = false;
    while (!over) {
        const StepResult result = step(orbit);
        if (canvas) drawStep(*canvas, result);
        ++outcome.calls;
        if (afterCall) afterCall(orbit);
        if (!inProgress(orbit)) {
            outcome.reason = reasonOf(result.ended);
            over = true;
        } else if (outcome.calls >= options.maxCalls ||
                   (stopAsked && outcome.calls % 1024 == 0 && stopAsked())) {
            orbit.run = stopped;
            outcome.reason = EndReason::stopped;
            over = true;
        }
        // A run whose rows can no longer be written is not carried on.
        if (!options.summary && (over || outcome.calls % options.every == 0) &&
            !rows.row(outcome.calls, orbit)) {
            if (!over) orbit.run = stopped;
            break;
        }
    }
    rows.flush();
    outcome.timeDisplay = timeDisplayOf(orbit.time);
    return outcome;
}

Outcome run(CPCanvas& canvas, const Options& options, std::ostream& csv,
            const std::function<void(const Orbit&)>& afterCall) {
    const Scale& scale = drawSceneOf(canvas, options.largeScale);
    return traceOrbit(&canvas, scale, options, csv, afterCall);
}

std::string endLine(const Outcome& outcome) {
    return std::string("end: ") + nameOf(outcome.reason) + " after " +
           std::to_string(outcome.calls) + " calls, time display " + outcome.timeDisplay;
}

int execute(const Options& options, std::ostream& out, std::ostream& err) {
    std::unique_ptr<PictureTarget> picture;
    if (!options.picture.empty()) {
        std::string error;
        picture = openPicture(options.picture, error);
        if (!picture) {
            err << "orbline-trace: " << cannotWritePicture(options.picture, error) << "\n";
            return 1;
        }
    }

    Summary summary(options.speed);
    PlotRecorder plot;
    // Only a summary and a plot watch every call: the rows need no observer.
    std::function<void(const Orbit&)> observe;
    if (options.summary || !options.plot.empty())
        observe = [&](const Orbit& orbit) {
            if (options.summary) summary.observe(orbit);
            if (!options.plot.empty()) plot.add(currentPlotRow(orbit));
        };
    // The program's drawing area, without its window, when its picture is asked for.
    std::unique_ptr<CPCanvas> canvas;
    if (picture) canvas = std::make_unique<CPCanvas>(pictureWidth, pictureHeight);
    const Outcome outcome =
        canvas ? run(*canvas, options, out, observe)
               : traceOrbit(nullptr, scaleOf(options.largeScale), options, out, observe);
    if (options.summary && out) {
        writeSummaryHeader(out);
        summary.writeRow(out, nameOf(outcome.reason), outcome.calls);
        out.flush();
    }
    if (!out) {
        // Nothing follows a failed write: no picture of the broken-off run and no end
        // line. A reader that has gone away wanted no more, and is told nothing.
        if (!readerGone(out))
            err << "orbline-trace: " << cannotWriteRows(options.summary, writeError(out)) << "\n";
        return 1;
    }

    int exitCode = 0;
    if (picture && !picture->write(*canvas)) {
        err << "orbline-trace: " << cannotWritePicture(options.picture, picture->errorString())
            << "\n";
        exitCode = 1;
    }
    std::string plotError;
    if (!options.plot.empty() && !writePlot(options.plot, plot.rows(), options.speed, plotError)) {
        err << "orbline-trace: " << cannotWritePicture(options.plot, plotError) << "\n";
        exitCode = 1;
    }
    if (outcome.reason == EndReason::stopped)
        //: A message of orbline-trace on standard error, after "orbline-trace: "; one line.
        //: --max-calls stays as it is; stopped as Simulate > Stop does.
        //: %n is the number of calls of the step, 1 or more: give each plural form that your
        //: language takes.
        err << "orbline-trace: "
            << countMessage(TRACE_COUNT_MESSAGE("the run had not ended after %n calls "
                                                "(--max-calls) and was stopped"),
                            std::uint64_t(outcome.calls))
            << "\n";
    err << endLine(outcome) << "\n";
    return exitCode;
}

} // namespace trace
