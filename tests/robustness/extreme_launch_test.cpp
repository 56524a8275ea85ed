// SPDX-License-Identifier: GPL-3.0-or-later
// Extreme launches: speeds from zero to the largest float either way, durations that end
// a run at once or never, with and without One revolution, ticks on, at both scales. Each
// launch runs through orbline-trace as a process and on the program's own window; each
// must end as the step's rules say (or be stopped after a bound of calls), without a crash
// or a sanitizer report, and leave a picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/ids.h"
#include "app/run.h"
#include "champ/qt/testing.h"
#include "support/driver.h"

using namespace ids;

using testing_support::DialogScript;
using testing_support::Program;

namespace {

constexpr int maxCalls = 3000;

// How a run ends: the end test that acted, as orbline-trace names it, after so many calls.
struct Outcome {
    std::string reason;
    int calls;
};

struct Launch {
    const char* name;
    const char* speed; // km/s, as typed into the dialog
    Outcome longRun;   // with a duration of 1e38 s
    Outcome oneRevolution;
};

// A tiny speed falls like speed 0; a huge one leaves the band above or below the frame in
// the second call (with an infinite vy from 3.4e38 km/s on), whichever way it is launched:
// One revolution closes nothing before that, clockwise too.
const Launch launches[] = {
    {"Zero", "0", {"hit the Earth", 28}, {"hit the Earth", 28}},
    {"Tiny", "1e-30", {"hit the Earth", 28}, {"hit the Earth", 28}},
    {"MinusTiny", "-1e-30", {"hit the Earth", 28}, {"hit the Earth", 28}},
    {"Huge", "1e30", {"left the plot", 2}, {"left the plot", 2}},
    {"MinusHuge", "-1e30", {"left the plot", 2}, {"left the plot", 2}},
    {"Float3_4e38", "3.4e38", {"left the plot", 2}, {"left the plot", 2}},
    {"MinusFloat3_4e38", "-3.4e38", {"left the plot", 2}, {"left the plot", 2}},
    {"LargestFloat", "3.40282347e38", {"left the plot", 2}, {"left the plot", 2}},
    {"MinusLargestFloat", "-3.40282347e38", {"left the plot", 2}, {"left the plot", 2}},
    // An orbit that stays in the frame: only the bound on the calls stops it.
    {"ClosedOrbit", "9.5", {"stopped", maxCalls}, {"one revolution", 1617}},
    {"ClockwiseClosedOrbit", "-9.5", {"stopped", maxCalls}, {"one revolution", 1617}},
};

struct Mode {
    const char* name;
    const char* duration; // s, as typed into the dialog; none with One revolution
};

const Mode modes[] = {
    {"NoTime", "0"},     {"MinusOne", "-1"},         {"MinusForever", "-1e38"},
    {"Forever", "1e38"}, {"OneRevolution", nullptr},
};

void PrintTo(const Launch& launch, std::ostream* out) { *out << launch.speed << " km/s"; }
void PrintTo(const Mode& mode, std::ostream* out) {
    *out << (mode.duration ? mode.duration : "one revolution");
}

Outcome expected(const Launch& launch, const Mode& mode) {
    if (!mode.duration) return launch.oneRevolution;
    const std::string d = mode.duration;
    if (d == "0") return {"duration", 2};
    if (d == "1e38") return launch.longRun;
    return {"duration", 1};
}

using Case = std::tuple<Launch, Mode, bool>;

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const auto& [launch, mode, large] = info.param;
    return std::string(launch.name) + "_" + mode.name + (large ? "_Large" : "_Small");
}

int blackPixels(const QImage& image) {
    int n = 0;
    for (int r = 0; r < image.height(); ++r)
        for (int c = 0; c < image.width(); ++c)
            if ((image.pixel(c, r) & 0xffffff) == 0) ++n;
    return n;
}

std::vector<std::string> lines(const QByteArray& text) {
    std::vector<std::string> result;
    std::istringstream in(text.toStdString());
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

class ExtremeLaunch : public ::testing::TestWithParam<Case> {};

TEST_P(ExtremeLaunch, ThroughOrblineTrace) {
    const auto& [launch, mode, large] = GetParam();
    const Outcome outcome = expected(launch, mode);
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("run.png"));
    QStringList arguments = {"--speed",
                             launch.speed,
                             "--ticks",
                             "--picture",
                             picture,
                             "--max-calls",
                             QString::number(maxCalls)};
    if (mode.duration)
        arguments << "--duration" << mode.duration;
    else
        arguments << "--one-revolution";
    if (large) arguments << "--large-scale";

    QProcess trace;
    trace.start(QStringLiteral(ORBLINE_TRACE_BINARY), arguments);
    ASSERT_TRUE(trace.waitForFinished(120000)) << arguments.join(' ').toStdString();
    const std::vector<std::string> errors = lines(trace.readAllStandardError());
    const std::vector<std::string> rows = lines(trace.readAllStandardOutput());
    ASSERT_EQ(trace.exitStatus(), QProcess::NormalExit) << "crashed";
    EXPECT_EQ(trace.exitCode(), 0) << (errors.empty() ? "" : errors.front());
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back().substr(0, errors.back().find(", time display")),
              "end: " + outcome.reason + " after " + std::to_string(outcome.calls) + " calls");
    // Nothing else on stderr but the note on a stopped run.
    EXPECT_EQ(errors.size(), outcome.reason == "stopped" ? 2u : 1u) << errors.front();
    EXPECT_EQ(rows.size(), size_t(outcome.calls) + 1) << "the header and one row per call";

    const QImage image(picture);
    ASSERT_FALSE(image.isNull()) << "no picture";
    EXPECT_EQ(image.width(), 720);
    EXPECT_EQ(image.height(), 540);
    EXPECT_GT(blackPixels(image), 0) << "the frame and the axes are black";
}

const char* reasonOf(EndTest test) {
    switch (test) {
    case EndTest::duration: return "duration";
    case EndTest::revolution: return "one revolution";
    case EndTest::leftOfFrame:
    case EndTest::outsideBand: return "left the plot";
    case EndTest::insideEarth: return "hit the Earth";
    case EndTest::none: break;
    }
    return "stopped";
}

// The same launch on the program's window, which repaints itself from its bitmap at every
// dispatch of messages, with the options and Start chosen from its menu.
TEST_P(ExtremeLaunch, OnTheProgramWindow) {
    const auto& [launch, mode, large] = GetParam();
    const Outcome outcome = expected(launch, mode);
    Program program;
    CPWindow& wnd = program.window();
    if (large) program.choose(largeItem); // Large scale before Ticks: it refuses while ticks are on
    program.choose(ticksItem);
    if (!mode.duration) program.choose(revItem);
    {
        DialogScript dialogs;
        dialogs.enter(QString::fromLatin1(launch.speed));
        if (mode.duration) dialogs.enter(QString::fromLatin1(mode.duration));
        program.choose(startItem);
        ASSERT_EQ(dialogs.unexpected(), 0);
    }
    ASSERT_EQ(programState().orbit.run, running);

    int calls = 0;
    std::string reason = "stopped";
    while (programState().orbit.run == running || programState().orbit.run == closed) {
        const EndTest test = endTest(programState().orbit);
        runStep(wnd);
        ++calls;
        if (programState().orbit.run == finished) {
            reason = reasonOf(test);
        } else if (calls == maxCalls) {
            program.choose(stopItem);
            EXPECT_EQ(programState().orbit.run, stopped);
        }
    }
    EXPECT_EQ(reason, outcome.reason);
    EXPECT_EQ(calls, outcome.calls);

    // What the window shows is its bitmap, the static scene with the run on it.
    const QImage& bitmap = champ::qt::imageOf(wnd);
    EXPECT_GT(blackPixels(bitmap), 0);
    QImage shown(bitmap.size(), bitmap.format());
    QPainter painter(&shown);
    champ::qt::drawingArea(wnd)->render(&painter, QPoint(), QRegion(),
                                        QWidget::DrawWindowBackground);
    painter.end();
    EXPECT_TRUE(shown == bitmap) << "the window shows its bitmap";
}

INSTANTIATE_TEST_SUITE_P(Launches, ExtremeLaunch,
                         ::testing::Combine(::testing::ValuesIn(launches),
                                            ::testing::ValuesIn(modes), ::testing::Bool()),
                         caseName);

} // namespace
