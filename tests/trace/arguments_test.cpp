// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of orbline-trace: numbers as the input dialog takes them at OK,
// strict counts, and one clear line with exit code 2 for anything else.
#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "trace/arguments.h"
#include "trace_process.h"

namespace {

// The unnamed namespace keeps this type apart from the different Refused in
// tests/startup/command_line_test.cpp.
struct Refused {
    const char* name;
    QStringList arguments;
    QStringList named; // what the error line must mention
};

void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

// The program name and the arguments, as main passes them to the parser.
std::vector<std::string> commandLine(const QStringList& arguments) {
    std::vector<std::string> line = {"orbline-trace"};
    for (const QString& argument : arguments) line.push_back(argument.toStdString());
    return line;
}

// Several of these are texts that strtod would take, such as "inf" and "0x10". Counts are stricter
// than numbers: "+3" is refused here, while "+42" is accepted as a duration below.
// 99999999999999999999 lies above the largest 64-bit value, about 1.8e19. After "--" the text
// "--ticks" is no longer an option but a stray argument. Where the value is empty, the line can
// name only the option.
const std::vector<Refused> refused = {
    {"ALetter", {"--speed", "a"}, {"--speed", "a"}},
    {"AnExponentWithoutDigits", {"--duration", "1e"}, {"--duration", "1e"}},
    {"ATrailingLetter", {"--speed", "9.5x"}, {"--speed", "9.5x"}},
    {"Infinity", {"--speed", "inf"}, {"--speed", "inf"}},
    {"AHexadecimalNumber", {"--duration", "0x10"}, {"--duration", "0x10"}},
    {"AnEmptyNumber", {"--speed="}, {"--speed"}},
    {"AnUnknownOption", {"--bogus"}, {"bogus"}},
    {"AMissingValue", {"--speed"}, {"--speed"}},
    {"ZeroCalls", {"--max-calls", "0"}, {"--max-calls", "0"}},
    {"AFractionalCount", {"--every", "1.5"}, {"--every", "1.5"}},
    {"ASignedCount", {"--every", "+3"}, {"--every", "+3"}},
    {"ACountBeyond64Bits", {"--max-calls", "99999999999999999999"}, {"--max-calls"}},
    {"AStrayArgument", {"fast"}, {"fast"}},
    {"AValueForASwitch", {"--ticks=yes"}, {"--ticks"}},
    {"AnOptionAfterTheEndOfOptions", {"--", "--ticks"}, {"--ticks"}},
    {"SpeedAndSpeedsTogether", {"--speed", "8", "--speeds", "7,8"}, {"--speed", "--speeds"}},
    {"ZeroJobs", {"--speeds", "7,8", "--jobs", "0"}, {"--jobs", "0"}},
    {"AKeplerPictureWithoutSpeeds",
     {"--kepler-picture", "k.png"},
     {"--kepler-picture", "--speeds"}},
    {"AKeplerPictureWithOneSpeed",
     {"--speed", "8", "--kepler-picture", "k.png"},
     {"--kepler-picture", "--speeds"}},
    {"APlotOfAFamily", {"--speeds", "7,8", "--plot", "p.png"}, {"--plot", "--speeds"}},
    {"AnEmptyPlotName", {"--plot="}, {"--plot"}},
    {"AnEmptyKeplerPictureName", {"--speeds", "7,8", "--kepler-picture="}, {"--kepler-picture"}},
};

class RefusedArguments : public ::testing::TestWithParam<Refused> {};

// Starts the real program, because the exit code and the split between standard output and error
// are part of what is tested. Code 2 sets a bad command line apart from the code 1 that orbline
// gives when it finds no display.
TEST_P(RefusedArguments, ExitWithCode2AndOneLineNamingTheArgument) {
    const Refused& c = GetParam();
    const trace_testing::Finished finished = trace_testing::runTrace(c.arguments);
    EXPECT_EQ(finished.exitCode, 2);
    EXPECT_EQ(finished.out, "");
    // Guards the indexing of the first line in the loop below.
    ASSERT_EQ(finished.errors.size(), 1u);
    // The words are looked for one by one, so neither their order nor the wording around them is
    // fixed.
    for (const QString& word : c.named)
        EXPECT_NE(finished.errors[0].find(word.toStdString()), std::string::npos)
            << finished.errors[0] << " does not name " << word.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Trace, RefusedArguments, ::testing::ValuesIn(refused),
                         [](const auto& info) { return std::string(info.param.name); });

struct Accepted {
    const char* name;
    QStringList arguments;
    // Floats, so that the exact comparison in the test holds: "0.1" must come out as the float
    // nearest to 0.1, the same value as 0.1f.
    float speed, duration;
};

void PrintTo(const Accepted& c, std::ostream* os) { *os << c.name; }

// A case that sets only one of the two numbers expects the default for the other, 9.5 or 16000. Of
// two values for the same option the last counts, so 8 followed by 7 gives 7. 1e50 is beyond the
// largest float, about 3.4e38, and must become that largest value with its sign kept, not
// infinity.
const std::vector<Accepted> accepted = {
    {"Defaults", {}, 9.5f, 16000.0f},
    {"ValueAfterAnEqualsSign", {"--speed=10.5"}, 10.5f, 16000.0f},
    {"NegativeValue", {"--speed", "-9.5", "--duration", "-1"}, -9.5f, -1.0f},
    {"BlanksAroundAndAPlus", {"--speed", " 42 ", "--duration", "+42"}, 42.0f, 42.0f},
    {"PointWithDigitsOnOneSide", {"--speed", "5.", "--duration", ".5"}, 5.0f, 0.5f},
    {"Exponent", {"--duration", "1E3"}, 9.5f, 1000.0f},
    {"OneDashAndTheLastOfTwoValues", {"-speed", "8", "--speed=7", "-duration=5"}, 7.0f, 5.0f},
    {"RoundedToFloat", {"--speed", "0.1"}, 0.1f, 16000.0f},
    {"BeyondTheFloatRange",
     {"--speed", "-1e50", "--duration", "1e50"},
     -std::numeric_limits<float>::max(),
     std::numeric_limits<float>::max()},
};

class AcceptedArguments : public ::testing::TestWithParam<Accepted> {};

// Calls the parser directly instead of starting the program, since the stored floats can then be
// compared without passing through printed text.
TEST_P(AcceptedArguments, GiveTheNumbersTheDialogStores) {
    const Accepted& c = GetParam();
    const trace::Arguments parsed = trace::parseArguments(commandLine(c.arguments));
    // The options are looked at only when the parser has decided on a run; otherwise its message
    // is shown and the test stops.
    ASSERT_EQ(parsed.kind, trace::Arguments::run) << parsed.message;
    EXPECT_EQ(parsed.options.speed, c.speed);
    EXPECT_EQ(parsed.options.duration, c.duration);
}

INSTANTIATE_TEST_SUITE_P(Trace, AcceptedArguments, ::testing::ValuesIn(accepted),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TraceArguments, SwitchesAndCountsAreRead) {
    const trace::Arguments parsed =
        trace::parseArguments({"orbline-trace", "--one-revolution", "--large-scale", "--ticks",
                               "--picture", "run.png", "--max-calls", "250", "--every", "7"});
    ASSERT_EQ(parsed.kind, trace::Arguments::run) << parsed.message;
    EXPECT_TRUE(parsed.options.oneRevolution);
    EXPECT_TRUE(parsed.options.largeScale);
    EXPECT_TRUE(parsed.options.ticks);
    EXPECT_EQ(parsed.options.picture, "run.png");
    EXPECT_EQ(parsed.options.maxCalls, 250);
    EXPECT_EQ(parsed.options.every, 7);

    // The same fields without arguments. The defaults differ from the values given above, 1
    // against 7 for every, so the first half cannot pass by merely reading defaults.
    const trace::Arguments plain = trace::parseArguments({"orbline-trace"});
    EXPECT_FALSE(plain.options.oneRevolution || plain.options.largeScale || plain.options.ticks);
    EXPECT_TRUE(plain.options.picture.empty());
    EXPECT_EQ(plain.options.maxCalls, 10'000'000);
    EXPECT_EQ(plain.options.every, 1);
}

// --help names every option and gives the header line that a run actually writes.
TEST(TraceArguments, HelpDescribesOptionsAndColumns) {
    const trace_testing::Finished help = trace_testing::runTrace({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.errors.empty());
    // The two entries with FILE.png also require the help to show that the option takes a file
    // name.
    for (const char* option :
         {"--speed", "--duration", "--one-revolution", "--large-scale", "--ticks", "--picture",
          "--plot FILE.png", "--kepler-picture FILE.png", "--max-calls", "--every"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    // Each column's line, as the help text begins it, and the unit it must give.
    const std::pair<const char*, const char*> columns[] = {
        {"\n  call ", "number"}, {"\n  t ", ", s"},         {"\n  x, y ", ", m;"},
        {"\n  vx, vy ", "m/s"},  {"\n  state ", "running"}, {"\n  r ", ", km"},
        {"\n  v ", "m/s"},       {"\n  energy ", "J/kg"},
    };
    for (const auto& [start, unit] : columns) {
        // Each start begins with a newline, so it matches only at the beginning of a line. The
        // blank at its end keeps "v" from matching the line of "vx, vy".
        const size_t at = help.out.find(start);
        ASSERT_NE(at, std::string::npos) << "no line for" << start;
        // The position found is that of the newline before the line, so the text starts one
        // further on. With newlines at 10 and 30 it takes 30 - 10 - 1 = 19 characters, from 11 to
        // 29. For a last line without a newline the count becomes huge and substr stops at the
        // end.
        const std::string line = help.out.substr(at + 1, help.out.find('\n', at + 1) - at - 1);
        EXPECT_NE(line.find(unit), std::string::npos) << line << " lacks " << unit;
    }

    // One call is enough, because only the first line of the output is needed. Taking the header
    // from a real run instead of spelling it out here makes the test fail when the help and the
    // output drift apart.
    const trace_testing::Finished run = trace_testing::runTrace({"--max-calls", "1"});
    const std::string header = run.out.substr(0, run.out.find('\n'));
    EXPECT_NE(help.out.find(header), std::string::npos) << header;
}

} // namespace
