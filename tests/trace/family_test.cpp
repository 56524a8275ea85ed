// SPDX-License-Identifier: GPL-3.0-or-later
// Families of runs and their summary rows: the orbit that the step integrates against
// Kepler's laws, a family against its single runs, and the lists that are refused.
#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "trace/family.h"
#include "trace/number.h"
#include "trace/speeds.h"
#include "trace/summary.h"
#include "trace_process.h"

namespace {

const std::string summaryHeader =
    "speed,outcome,calls,t_end,r_min_km,r_max_km,perigee_alt_km,apogee_alt_km,period_s,"
    "kepler_period_s,eccentricity,energy_drift,momentum_drift";

// One summary row by column name.
std::map<std::string, std::string> fieldsOf(const std::string& row) {
    std::vector<std::string> names, values;
    std::istringstream header(summaryHeader), fields(row);
    for (std::string name; std::getline(header, name, ',');) names.push_back(name);
    for (std::string value; std::getline(fields, value, ',');) values.push_back(value);
    if (!row.empty() && row.back() == ',') values.emplace_back();
    std::map<std::string, std::string> result;
    for (size_t i = 0; i < names.size() && i < values.size(); ++i) result[names[i]] = values[i];
    result["(fields)"] = std::to_string(values.size());
    return result;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The summary row of one run of orbline-trace with the arguments.
std::map<std::string, std::string> summaryOf(const QStringList& arguments) {
    const trace_testing::Finished finished =
        trace_testing::runTrace(arguments + QStringList{"--summary"});
    const std::vector<std::string> lines = linesOf(finished.out);
    EXPECT_EQ(finished.exitCode, 0);
    if (lines.size() != 2 || lines[0] != summaryHeader) {
        ADD_FAILURE() << "no summary in " << finished.out;
        return {};
    }
    return fieldsOf(lines[1]);
}

double number(const std::map<std::string, std::string>& row, const std::string& column) {
    const auto it = row.find(column);
    if (it == row.end() || it->second.empty()) {
        ADD_FAILURE() << column << " is empty";
        return std::nan("");
    }
    return std::strtod(it->second.c_str(), nullptr);
}

// The circular speed at 320 km closes after one Kepler period on a circle.
TEST(TraceSummary, CircularSpeedGivesItsKeplerPeriodOnACircle) {
    const auto row = summaryOf({"--speed", "7.715"});
    EXPECT_EQ(row.at("(fields)"), "13");
    EXPECT_EQ(row.at("outcome"), "\"duration\"");
    const double period = number(row, "period_s"), kepler = number(row, "kepler_period_s");
    EXPECT_NEAR(period / kepler, 1.0, 0.001) << period << " s against " << kepler << " s";
    EXPECT_LT(number(row, "eccentricity"), 0.001);
    // On a circle the distance keeps to the launch radius, 6690 km.
    EXPECT_NEAR(number(row, "r_min_km"), 6690, 1);
    EXPECT_NEAR(number(row, "r_max_km"), 6690, 1);
    EXPECT_NEAR(number(row, "perigee_alt_km"), number(row, "r_min_km") - 6370, 1e-4);
}

// 9.5 km/s: the Kepler period is some 1.2 % longer than the default duration of 16000 s,
// so that a default run ends before the satellite is back on the launch ray; a run a
// little longer sees it return after the Kepler period.
TEST(TraceSummary, DefaultSpeedHasAKeplerPeriodJustBeyondTheDefaultDuration) {
    const auto plain = summaryOf({});
    const double kepler = number(plain, "kepler_period_s");
    EXPECT_GT(kepler, 16000);
    EXPECT_LT(kepler, 16000 * 1.02);
    EXPECT_EQ(plain.at("period_s"), "");
    EXPECT_EQ(plain.at("t_end"), "16020");

    const auto longer = summaryOf({"--duration", "17000"});
    EXPECT_NEAR(number(longer, "period_s") / kepler, 1.0, 0.001);
    // The eccentricity of the launch, and the apogee that it gives, r0 (1 + e) / (1 - e).
    const double e = number(longer, "eccentricity");
    EXPECT_NEAR(number(longer, "r_max_km"), 6690 * (1 + e) / (1 - e),
                0.001 * 6690 * (1 + e) / (1 - e));
}

// The drifts of a run against the same quantities worked out here from its CSV rows: the
// range of the energy column over the launch's kinetic energy, and the range of x vy - y vx
// over the launch's r0 v0. A clockwise launch gives the same ratios as its mirror image.
TEST(TraceSummary, DriftsAreTheRangesOfTheRowsOverTheLaunchValues) {
    for (const char* speed : {"7.715", "9.5", "-9.5", "10.9"}) {
        const trace_testing::Finished run = trace_testing::runTrace({"--speed", speed});
        const trace_testing::Table table = trace_testing::readCsv(run.out);
        ASSERT_FALSE(table.rows.empty()) << "speed " << speed;
        double eMin = INFINITY, eMax = -INFINITY, hMin = INFINITY, hMax = -INFINITY;
        for (const trace_testing::Row& row : table.rows) {
            const double momentum = double(row.x) * row.vy - double(row.y) * row.vx;
            eMin = std::min(eMin, row.energy);
            eMax = std::max(eMax, row.energy);
            hMin = std::min(hMin, momentum);
            hMax = std::max(hMax, momentum);
        }
        const double v0 = double(float(1000.0 * std::strtod(speed, nullptr)));
        const double energyDrift = (eMax - eMin) / (v0 * v0 / 2);
        const double momentumDrift = (hMax - hMin) / std::abs(6690e3 * v0);

        const auto row = summaryOf({"--speed", speed});
        // The rows' energies have 9 digits; their ranges differ from the summary's by
        // their rounding, some 0.1 J/kg.
        EXPECT_NEAR(number(row, "energy_drift"), energyDrift, 1e-8 + 1e-3 * energyDrift)
            << "speed " << speed;
        EXPECT_NEAR(number(row, "momentum_drift"), momentumDrift, 1e-6 * momentumDrift)
            << "speed " << speed;
    }
}

// About the escape speed of 10.916 km/s, where the orbital energy is close to 0, the
// drift against the launch's kinetic energy stays as small as on a closed orbit while the
// eccentricity crosses 1.
TEST(TraceSummary, DriftStaysSmallAtTheEscapeSpeed) {
    const trace_testing::Finished family =
        trace_testing::runTrace({"--speeds", "10.9,10.916,10.925"});
    ASSERT_EQ(family.exitCode, 0);
    const std::vector<std::string> rows = linesOf(family.out);
    ASSERT_EQ(rows.size(), 4u);
    for (size_t i = 1; i < rows.size(); ++i) {
        const auto row = fieldsOf(rows[i]);
        EXPECT_LT(number(row, "energy_drift"), 0.005) << rows[i];
        EXPECT_LT(number(row, "momentum_drift"), 1e-5) << rows[i];
    }
    EXPECT_LT(number(fieldsOf(rows[1]), "eccentricity"), 1);
    EXPECT_GT(number(fieldsOf(rows[3]), "eccentricity"), 1);
}

// A launch at speed 0 has no kinetic energy and no angular momentum to compare with: both
// drifts are empty fields, not a division by 0.
TEST(TraceSummary, DriftsOfALaunchAtSpeed0AreEmpty) {
    const auto row = summaryOf({"--speed", "0"});
    EXPECT_EQ(row.at("(fields)"), "13");
    EXPECT_EQ(row.at("outcome"), "\"hit the Earth\"");
    EXPECT_EQ(row.at("energy_drift"), "");
    EXPECT_EQ(row.at("momentum_drift"), "");
}

// A family gives, row for row, what each speed gives alone, whatever the number of runs
// at once; the outcomes are those of the physics: below the circular speed the
// satellite falls back, above the escape speed it leaves the plot.
TEST(TraceFamily, RowsEqualTheSingleRunsWhateverTheJobs) {
    const trace_testing::Finished one =
        trace_testing::runTrace({"--speeds", "6:12:1", "--jobs", "1"});
    const trace_testing::Finished eight =
        trace_testing::runTrace({"--speeds", "6:12:1", "--jobs", "8"});
    ASSERT_EQ(one.exitCode, 0);
    ASSERT_EQ(eight.exitCode, 0);
    EXPECT_TRUE(one.errors.empty());
    EXPECT_EQ(one.out, eight.out);

    const std::vector<std::string> rows = linesOf(one.out);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0], summaryHeader);
    const std::pair<const char*, const char*> expected[] = {
        {"6", "\"hit the Earth\""},  {"7", "\"hit the Earth\""},  {"8", "\"duration\""},
        {"9", "\"duration\""},       {"10", "\"left the plot\""}, {"11", "\"left the plot\""},
        {"12", "\"left the plot\""},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto& [speed, outcome] = expected[i];
        const auto row = fieldsOf(rows[i + 1]);
        EXPECT_EQ(row.at("speed"), speed);
        EXPECT_EQ(row.at("outcome"), outcome) << "speed " << speed;
        const trace_testing::Finished alone =
            trace_testing::runTrace({"--summary", "--speed", speed});
        EXPECT_EQ(linesOf(alone.out).back(), rows[i + 1]) << "speed " << speed;
    }
}

struct Malformed {
    const char* name;
    const char* list;
};

void PrintTo(const Malformed& c, std::ostream* os) { *os << c.name; }

const Malformed malformed[] = {
    {"TwoPartsOfARange", "6:12"},
    {"StepZero", "6:12:0"},
    {"Letters", "a,b"},
    {"MoreThan10000Runs", "0:1:0.00001"},
    {"TenThousandAndOneRuns", "1:10001:1"},
    {"AnEmptyItem", "7,,8"},
    {"AStepAwayFromTo", "12:6:1"},
    {"FourPartsOfARange", "6:12:1:1"},
};

class MalformedList : public ::testing::TestWithParam<Malformed> {};

// Refused with exit code 2 before anything runs: not even the header is written.
TEST_P(MalformedList, IsRefusedWithExitCode2) {
    const trace_testing::Finished finished = trace_testing::runTrace({"--speeds", GetParam().list});
    EXPECT_EQ(finished.exitCode, 2);
    EXPECT_EQ(finished.out, "");
    ASSERT_EQ(finished.errors.size(), 1u);
    EXPECT_NE(finished.errors[0].find("--speeds"), std::string::npos) << finished.errors[0];
    EXPECT_NE(finished.errors[0].find(GetParam().list), std::string::npos) << finished.errors[0];
}

INSTANTIATE_TEST_SUITE_P(Trace, MalformedList, ::testing::ValuesIn(malformed),
                         [](const auto& info) { return std::string(info.param.name); });

struct Expansion {
    const char* name;
    const char* list;
    std::vector<std::string> texts; // the speeds, with the fewest digits that read back
};

void PrintTo(const Expansion& c, std::ostream* os) { *os << c.name; }

const Expansion expansions[] = {
    {"BothEndsIncluded", "6:12:2", {"6", "8", "10", "12"}},
    {"AnEndThatIsNotOnAStep", "6:12:5", {"6", "11"}},
    {"TenthsReachTheEndDespiteRounding",
     "7:8.5:0.1",
     {"7", "7.1", "7.2", "7.3", "7.4", "7.5", "7.6", "7.7", "7.8", "7.9", "8", "8.1", "8.2", "8.3",
      "8.4", "8.5"}},
    {"ADownwardRange", "-1:-2:-0.5", {"-1", "-1.5", "-2"}},
    {"OneValue", "9.5:9.5:1", {"9.5"}},
    {"ACommaListInItsOrder", "9.5, 7.715 ,8.3", {"9.5", "7.715", "8.3"}},
};

class SpeedExpansion : public ::testing::TestWithParam<Expansion> {};

TEST_P(SpeedExpansion, GivesEverySpeedOfTheList) {
    const trace::SpeedList read = trace::readSpeeds(GetParam().list);
    ASSERT_EQ(read.fault, "");
    std::vector<std::string> texts;
    for (float speed : read.speeds) texts.push_back(trace::shortestText(speed));
    EXPECT_EQ(texts, GetParam().texts);
}

INSTANTIATE_TEST_SUITE_P(Trace, SpeedExpansion, ::testing::ValuesIn(expansions),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs that end in the reverse order of the list, three at once, one of them failing:
// the rows keep the order of the list, the failure is told with its speed, the others
// still report, each is handed on in the order of the list, and never more than three run
// at once.
TEST(TraceFamily, RunsAtMostJobsAtOnceAndReportInListOrder) {
    std::mutex mutex;
    int atOnce = 0, most = 0, started = 0;
    trace::FamilyPlan plan;
    plan.speeds = {6, 7, 8, 9, 10, 11, 12};
    plan.jobs = 3;
    plan.makeRun = [&](size_t index, const std::function<bool()>&) {
        {
            const std::lock_guard lock(mutex);
            ++started;
            most = std::max(most, ++atOnce);
        }
        // The first runs take longest.
        std::this_thread::sleep_for(std::chrono::milliseconds(10 * (7 - int(index))));
        {
            const std::lock_guard lock(mutex);
            --atOnce;
        }
        if (index == 2) throw std::runtime_error("no room for the path");
        trace::FamilyRun run;
        run.row = std::to_string(int(plan.speeds[index])) + ",\"duration\",1\n";
        return run;
    };
    std::ostringstream out, err;
    std::vector<size_t> taken;
    const std::vector<bool> reported =
        trace::runFamily(plan, out, err, nullptr, [&](size_t index, trace::FamilyRun&) {
            taken.push_back(index);
        }).reported;

    EXPECT_EQ(reported, (std::vector<bool>{true, true, false, true, true, true, true}));
    std::ostringstream header;
    trace::writeSummaryHeader(header);
    EXPECT_EQ(out.str(), header.str() +
                             "6,\"duration\",1\n7,\"duration\",1\n9,\"duration\",1\n"
                             "10,\"duration\",1\n11,\"duration\",1\n12,\"duration\",1\n");
    EXPECT_EQ(err.str(), "orbline-trace: the run at 8 km/s failed: no room for the path\n");
    EXPECT_EQ(taken, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(started, 7);
    EXPECT_EQ(most, 3);
}

// With paths to hold, no run starts more than `ahead` runs beyond the one that is
// reported next, however early the later runs would finish.
TEST(TraceFamily, RunsStartNoFurtherAheadThanThePlanAllows) {
    std::mutex mutex;
    size_t reportedSoFar = 0, furthest = 0;
    trace::FamilyPlan plan;
    plan.speeds.assign(12, 7.715f);
    plan.jobs = 4;
    plan.ahead = 3;
    plan.makeRun = [&](size_t index, const std::function<bool()>&) {
        {
            const std::lock_guard lock(mutex);
            furthest = std::max(furthest, index - std::min(index, reportedSoFar));
        }
        // The run reported next is the slowest one.
        std::this_thread::sleep_for(std::chrono::milliseconds(index % 3 == 0 ? 30 : 1));
        trace::FamilyRun run;
        run.row = "row\n";
        return run;
    };
    std::ostringstream out, err;
    trace::runFamily(plan, out, err, nullptr, [&](size_t, trace::FamilyRun&) {
        const std::lock_guard lock(mutex);
        ++reportedSoFar;
    });
    // The run being reported may already have made room for one more.
    EXPECT_LE(furthest, 3u);
    const std::string rows = out.str();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 13);
}

// A family of equal runs gives equal rows on one thread and on many, each the row of the
// single run: every option of the family reaches every run.
TEST(TraceFamily, EveryOptionReachesEveryRunOnEveryThread) {
    const QStringList options = {"--duration",    "30000",   "--one-revolution",
                                 "--large-scale", "--ticks", "--max-calls",
                                 "2000"};
    const trace_testing::Finished alone =
        trace_testing::runTrace(options + QStringList{"--summary", "--speed", "9.5"});
    const std::string row = linesOf(alone.out).back();
    for (const char* jobs : {"1", "5"}) {
        const trace_testing::Finished family = trace_testing::runTrace(
            options + QStringList{"--speeds", "9.5,9.5,9.5,9.5,9.5", "--jobs", jobs});
        ASSERT_EQ(family.exitCode, 0) << jobs;
        const std::vector<std::string> rows = linesOf(family.out);
        ASSERT_EQ(rows.size(), 6u) << jobs;
        for (size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i], row) << "jobs " << jobs;
    }
}

// The summary's numbers have the 9 significant digits of the rows' %.9g.
TEST(TraceSummary, NumbersAreWrittenAsTheRowsWriteThem) {
    for (double value : {0.0, -0.0, 16020.0, 6689.986690123, 1.0 / 3.0, -23433251.54321,
                         5.01526048e-06, 1e-300, 123456789.5, 1e21, 0.000123456789012}) {
        char expected[40];
        std::snprintf(expected, sizeof expected, "%.9g", value);
        EXPECT_EQ(trace::significant9(value), expected);
    }
}

TEST(TraceFamily, HelpAndVersion) {
    const trace_testing::Finished help = trace_testing::runTrace({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--speeds LIST", "--summary", "--jobs N", "--version"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    EXPECT_NE(help.out.find("\n" + summaryHeader + "\n"), std::string::npos);
    // Which velocity the drifts are taken with.
    const size_t drifts = help.out.find("energy_drift, momentum_drift");
    ASSERT_NE(drifts, std::string::npos);
    EXPECT_NE(help.out.find("half a step", drifts), std::string::npos);

    const trace_testing::Finished version = trace_testing::runTrace({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "orbline-trace " ORBLINE_VERSION "\n");
}

} // namespace
