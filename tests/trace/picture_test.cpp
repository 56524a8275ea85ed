// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of orbline-trace: the drawing area of the program's window after the same
// run, pixel for pixel, and always 720 x 540 pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/ids.h"
#include "app/run.h"
#include "champ/qt/testing.h"
#include "champ/window.h"
#include "support/driver.h"
#include "trace_process.h"

using namespace ids;

namespace {

// The first pixel in which two pictures differ, or an empty text.
std::string firstDifference(const QImage& a, const QImage& b) {
    // The sizes are compared first because the loops below take their bounds from a alone and read
    // the same positions in b.
    if (a.size() != b.size())
        return "sizes " + std::to_string(a.width()) + "x" + std::to_string(a.height()) + " and " +
               std::to_string(b.width()) + "x" + std::to_string(b.height());
    // The scan goes row by row, so the pixel reported is the leftmost one in the topmost row that
    // differs. The mask 0xffffff drops the alpha byte, so two pixels that differ only in alpha
    // count as equal.
    for (int row = 0; row < a.height(); ++row)
        for (int column = 0; column < a.width(); ++column)
            if ((a.pixel(column, row) & 0xffffff) != (b.pixel(column, row) & 0xffffff))
                return "pixel (" + std::to_string(column) + ", " + std::to_string(row) + ")";
    return {};
}

// One run described twice: arguments for the program started as a process, commands and answers
// for the window. Both descriptions must mean the same run, or the pictures differ for no fault of
// the drawing.
struct Scenario {
    const char* name;
    QStringList arguments;          // of orbline-trace
    std::vector<unsigned> commands; // menu items the user chooses before Start
    // Speed comes first, then the duration; the case with one revolution gives the speed alone.
    QStringList answers;            // typed into Start's dialogs
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

// Options left out on the command line stand for their defaults, while the dialogs get every value
// typed. The first case passes only --ticks but types 9.5 and 16000, the defaults that the help
// names.
const std::vector<Scenario> scenarios = {
    {"TicksAt9500MetresPerSecond", {"--ticks"}, {ticksItem}, {"9.5", "16000"}},
    {"LargeScaleEscape",
     {"--large-scale", "--speed", "11.5", "--duration", "60000"},
     {largeItem},
     {"11.5", "60000"}},
    {"OneRevolutionWithTicksAt8500MetresPerSecond",
     {"--speed", "8.5", "--one-revolution", "--ticks"},
     {revItem, ticksItem},
     {"8.5"}},
    {"ClockwiseWithTicks",
     {"--speed", "-8.5", "--duration", "9000", "--ticks"},
     {ticksItem},
     {"-8.5", "9000"}},
    {"FallIntoTheEarth", {"--speed", "3"}, {}, {"3", "16000"}},
};

class PictureOfARun : public ::testing::TestWithParam<Scenario> {};

TEST_P(PictureOfARun, EqualsTheWindowAfterTheSameRun) {
    const Scenario& s = GetParam();
    // Declared outside the block, so that the picture outlives the program that drew it.
    QImage window;
    {
        testing_support::Program program;
        ASSERT_EQ(program.window().width(), 720) << "the suite needs an 800-pixel screen";
        testing_support::DialogScript script;
        // The answers and the menu choices have to be in place before Start, which asks for the
        // values and begins the run.
        for (const QString& answer : s.answers) script.enter(answer);
        for (unsigned command : s.commands) program.choose(command);
        program.choose(startItem);
        // The steps are called directly until the run has ended. A closed orbit must stay in the
        // condition, since it takes one more call to finish.
        while (programState().orbit.run == running || programState().orbit.run == closed)
            runStep(program.window());
        EXPECT_EQ(script.unexpected(), 0);
        // copy() gives the image pixels of its own, independent of the window that goes away with
        // this block.
        window = champ::qt::imageOf(program.window()).copy();
    }

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("run.png"));
    const trace_testing::Finished finished =
        trace_testing::runTrace(s.arguments + QStringList{"--picture", file});
    ASSERT_EQ(finished.exitCode, 0);
    const QImage picture(file);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(firstDifference(picture.convertToFormat(QImage::Format_RGB32), window), "");
}

INSTANTIATE_TEST_SUITE_P(Trace, PictureOfARun, ::testing::ValuesIn(scenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty value means that the variable is removed from the child's environment, not set to an
// empty text.
struct Environment {
    const char* name;
    std::vector<std::pair<QString, QString>> variables;
};

void PrintTo(const Environment& e, std::ostream* os) { *os << e.name; }

const std::vector<Environment> environments = {
    {"OffscreenScreen640PixelsWide",
     {{"QT_QPA_PLATFORM", "offscreen:configfile=" ORBLINE_SCREEN_640}}},
    {"X11DisplayThatDoesNotExist", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":4711"}}},
    {"NoPlatformAndNoDisplay", {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}}},
    {"ScaleFactorTwo", {{"QT_SCALE_FACTOR", "2"}}},
};

class PictureSize : public ::testing::TestWithParam<Environment> {};

TEST_P(PictureSize, Is720By540WhateverTheEnvironment) {
    // Starting from the system's environment keeps all the variables that a case does not name.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : GetParam().variables) {
        if (value.isEmpty())
            environment.remove(name);
        else
            environment.insert(name, value);
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("run.png"));
    const trace_testing::Finished finished =
        trace_testing::runTrace({"--duration", "500", "--picture", file}, environment);
    ASSERT_EQ(finished.exitCode, 0);
    // A file that cannot be read gives a null image of size 0 x 0, so this check also fails when
    // no picture was written.
    EXPECT_EQ(QImage(file).size(), QSize(720, 540));
}

INSTANTIATE_TEST_SUITE_P(Trace, PictureSize, ::testing::ValuesIn(environments),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
