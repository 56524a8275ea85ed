#include "trace/trace.h"

#include <optional>

#include "app/app.h"
#include "champ/qt/testing.h"
#include "champ/window.h"
#include "sim/sim.h"
#include "trace/csv.h"
#include "trace/picture.h"
#include "trace/program_window.h"
#include "trace/start.h"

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

bool inProgress() { return state == running || state == closed; }

} // namespace

Outcome run(ProgramWindow& program, const Options& options, std::ostream& csv) {
    CPWindow& wnd = program.window();
    if (options.largeScale) large(wnd);
    if (options.ticks) ticks(wnd);
    if (options.oneRevolution) rev(wnd);
    startWith(wnd, options.speed, options.duration);

    writeHeader(csv);
    Outcome outcome;
    bool over = false;
    while (!over) {
        // The end test that holds now is the one that this call acts on.
        const EndTest test = endTest();
        step(wnd);
        ++outcome.calls;
        if (!inProgress()) {
            outcome.reason = reasonOf(test);
            over = true;
        } else if (outcome.calls >= options.maxCalls) {
            stop(wnd);
            outcome.reason = EndReason::stopped;
            over = true;
        }
        if (over || outcome.calls % options.every == 0) writeRow(csv, outcome.calls);
    }
    outcome.timeDisplay = program.timeDisplay();
    return outcome;
}

std::string endLine(const Outcome& outcome) {
    return std::string("end: ") + nameOf(outcome.reason) + " after " +
           std::to_string(outcome.calls) + " calls, time display " + outcome.timeDisplay;
}

int execute(const Options& options, std::ostream& out, std::ostream& err) {
    ProgramWindow program;
    std::optional<PictureFile> picture;
    if (!options.picture.isEmpty()) {
        const CPWindow& wnd = program.window();
        if (wnd.width() != pictureWidth || wnd.height() != pictureHeight) {
            err << "orbline-trace: cannot write the picture: the drawing area is " << wnd.width()
                << " x " << wnd.height() << " pixels, not " << pictureWidth << " x "
                << pictureHeight << "\n";
            return 1;
        }
        picture.emplace(options.picture);
        if (!picture->open()) {
            err << "orbline-trace: cannot write the picture " << options.picture.toStdString()
                << ": " << picture->errorString().toStdString() << "\n";
            return 1;
        }
    }

    const Outcome outcome = run(program, options, out);
    out.flush();

    int exitCode = 0;
    if (picture && !picture->write(champ::qt::imageOf(program.window()))) {
        err << "orbline-trace: cannot write the picture " << options.picture.toStdString() << ": "
            << picture->errorString().toStdString() << "\n";
        exitCode = 1;
    }
    if (outcome.reason == EndReason::stopped)
        err << "orbline-trace: the run had not ended after " << outcome.calls
            << " calls (--max-calls) and was stopped\n";
    err << endLine(outcome) << "\n";
    return exitCode;
}

} // namespace trace
