// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs of orbline-trace against the worked numbers of the orbit: the rows at the
// calls the worked runs give, the number of rows, and the end line.
#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "trace_process.h"

using trace_testing::Row;

namespace {

// Values of one row that a case checks; the others are left open.
struct Expected {
    // The number by which the row is looked up, so a case may list just a few calls of a long run.
    int64_t call;
    const char* state;
    // An empty value is not compared, whereas 0 is: {10, {}, 0, {}, 0} checks t, y and vy and
    // leaves x and vx open.
    std::optional<float> t = {}, x = {}, y = {}, vx = {}, vy = {};
};

struct RunCase {
    const char* name;
    QStringList arguments;
    std::vector<Expected> rows;
    int64_t calls;
    std::string endLine;
    std::vector<int64_t> written = {}; // calls that have a row; empty: every call
};

void PrintTo(const RunCase& run, std::ostream* os) { *os << run.name; }

// A step is 10 s. The first velocity is half a step's pull: G M / r0^2 is about 8.897 m/s^2, times
// 5 s gives vx = -44.485, and x = 6690000 - 444.85 becomes 6689555 in a float, whose spacing there
// is 0.5. A duration ends the run in the first call that begins later than it: call 1602 begins at
// 16010, which is past 16000 but not past 16010, so that duration needs call 1603. In the same way
// 0 takes two calls and -1 only one.
const std::vector<RunCase> runs = {
    {"Default9500MetresPerSecondFor16000Seconds",
     {},
     {{1, "running", 10, 6689555, 95000, -44.485443115234375f, 9500},
      {2, "running", 20, 6688220.5f, 189987.359375f, -133.441253662109375f, 9498.736328125f},
      {3, "running", 30, 6685997, 284949.46875f, -222.3518524169921875f, 9496.2109375f},
      {1601, "running", 16010, 6539182, -1744482.375f},
      {1602, "finished", 16020, 6554913, -1651487.625f}},
     1602,
     "end: duration after 1602 calls, time display 16020"},
    {"OneRevolutionClosesAtCall1616",
     {"--one-revolution"},
     {{1614, "running", 16140, 6676580, -522276.9375f},
      {1615, "running", 16150, 6681025.5f, -427433.46875f},
      {1616, "closed", 16160, 6693555.5f, 94843.4765625f},
      {1617, "finished", 16170, 6696222.5f, 189674.359375f}},
     1617,
     "end: one revolution after 1617 calls, time display 16170"},
    {"SpeedZeroFallsAlongTheXAxis",
     {"--speed", "0"},
     {{1, "running", 10, {}, 0, {}, 0},
      {14, "running", 140, {}, 0, {}, 0},
      {27, "running", 270, 6360273, 0, {}, 0},
      {28, "finished", 280, {}, 0, {}, 0}},
     28,
     "end: hit the Earth after 28 calls, time display 280"},
    {"Speed10500LeavesThePlotAbove",
     {"--speed", "10.5", "--duration", "100000"},
     {{152, "running", 1520, {}, 12005153}, {153, "finished", 1530}},
     153,
     "end: left the plot after 153 calls, time display 1530"},
    {"DurationZeroGivesTwoCalls",
     {"--duration", "0"},
     {{1, "running", 10}, {2, "finished", 20}},
     2,
     "end: duration after 2 calls, time display 20"},
    {"NegativeDurationEndsInTheFirstCall",
     {"--duration", "-1"},
     {{1, "finished", 10, 6689555, 95000, -44.485443115234375f, 9500}},
     1,
     "end: duration after 1 calls, time display 10"},
    {"ClockwiseOneRevolutionMirrorsTheCounterClockwiseOne",
     {"--speed", "-9.5", "--one-revolution"},
     {{1, "running", 10, 6689555, -95000, -44.485443115234375f, -9500},
      {1614, "running", 16140, 6676580, 522276.9375f},
      {1615, "running", 16150, 6681025.5f, 427433.46875f},
      {1616, "closed", 16160, 6693555.5f, -94843.4765625f},
      {1617, "finished", 16170, 6696222.5f, -189674.359375f}},
     1617,
     "end: one revolution after 1617 calls, time display 16170"},
    {"DurationEqualToAStepTimeEndsNothing",
     {"--duration", "16010"},
     {{1602, "running", 16020}, {1603, "finished", 16030}},
     1603,
     "end: duration after 1603 calls, time display 16030"},
    {"DurationOneFloatBelowAStepTimeEndsAtIt",
     {"--duration", "16009.9990234375"},
     {{1602, "finished", 16020}},
     1602,
     "end: duration after 1602 calls, time display 16020"},
    {"EveryKthRowAndTheLast",
     {"--every", "500"},
     {{1602, "finished", 16020, 6554913, -1651487.625f}},
     1602,
     "end: duration after 1602 calls, time display 16020",
     {500, 1000, 1500, 1602}},
    {"MaxCallsStopsARunThatGoesOn",
     {"--max-calls", "1601"},
     {{1601, "stopped", 16010, 6539182, -1744482.375f}},
     1601,
     "end: stopped after 1601 calls, time display 16010"},
    {"MaxCallsEqualToTheRunLetsItEnd",
     {"--max-calls", "1602"},
     {{1602, "finished", 16020, 6554913, -1651487.625f}},
     1602,
     "end: duration after 1602 calls, time display 16020"},
    {"MaxCallsStopsAClosedOrbit",
     {"--one-revolution", "--max-calls", "1616"},
     {{1615, "running", 16150}, {1616, "stopped", 16160, 6693555.5f, 94843.4765625f}},
     1616,
     "end: stopped after 1616 calls, time display 16160"},
};

// Gives the exact sequence of call numbers the CSV must hold. Without an explicit list it is 1 to
// calls; with --every 500 the case lists 500, 1000, 1500 and the last call, 1602, which is no
// multiple of 500.
std::vector<int64_t> writtenCalls(const RunCase& run) {
    if (!run.written.empty()) return run.written;
    std::vector<int64_t> calls;
    for (int64_t call = 1; call <= run.calls; ++call) calls.push_back(call);
    return calls;
}

class WorkedRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(WorkedRun, RowsAndEndLineMatch) {
    const RunCase& run = GetParam();
    const trace_testing::Finished finished = trace_testing::runTrace(run.arguments);
    // A run stopped by --max-calls also has exit code 0, so the cases differ in their end lines,
    // not here.
    ASSERT_EQ(finished.exitCode, 0);
    // back() below needs at least one line.
    ASSERT_FALSE(finished.errors.empty());
    EXPECT_EQ(finished.errors.back(), run.endLine);
    // rfind with position 0 can match only at the beginning, so this tests for a prefix.
    const bool limited = run.endLine.rfind("end: stopped", 0) == 0;
    // The notice about the limit is expected directly before the end line. The size is checked
    // first because it is unsigned, and subtracting 2 from a smaller one would wrap round.
    const bool saysLimit =
        finished.errors.size() >= 2 &&
        finished.errors[finished.errors.size() - 2].find("--max-calls") != std::string::npos;
    // Checked both ways: a stopped run must name the option, and a run that ends by itself must
    // not, even when its limit equals its length, as with 1602 calls.
    EXPECT_EQ(saysLimit, limited);

    const trace_testing::Table table = trace_testing::readCsv(finished.out);
    EXPECT_EQ(table.header, "call,t,x,y,vx,vy,state,r,v,energy");
    std::vector<int64_t> calls;
    for (const Row& row : table.rows) calls.push_back(row.call);
    // Comparing the whole sequence finds missing, repeated and misplaced rows at once. A row with
    // a wrong number of fields keeps call 0 from readCsv and fails here too.
    ASSERT_EQ(calls, writtenCalls(run));

    for (const Expected& e : run.rows) {
        const auto it = std::find_if(table.rows.begin(), table.rows.end(),
                                     [&](const Row& row) { return row.call == e.call; });
        // Stops the test before the iterator is dereferenced when a case names a call that has no
        // row.
        ASSERT_NE(it, table.rows.end()) << "call " << e.call;
        EXPECT_EQ(it->state, e.state) << "call " << e.call;
        // The order must match names below, which labels the values by the same index. The floats
        // are compared exactly, with no tolerance, so a change in the last bit of the arithmetic
        // shows up.
        const std::pair<float, std::optional<float>> values[] = {
            {it->t, e.t}, {it->x, e.x}, {it->y, e.y}, {it->vx, e.vx}, {it->vy, e.vy}};
        const char* names[] = {"t", "x", "y", "vx", "vy"};
        for (size_t i = 0; i < std::size(values); ++i) {
            // Asks whether a value was given, not whether it is nonzero, so an expected 0 is
            // compared.
            if (values[i].second) {
                EXPECT_EQ(values[i].first, *values[i].second) << names[i] << " of call " << e.call;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Trace, WorkedRun, ::testing::ValuesIn(runs),
                         [](const auto& info) { return std::string(info.param.name); });

// The derived columns describe the orbit in the units the header names: the energy of
// the launch, v0^2/2 - G M / r0, stays to within the leapfrog's small wobble, and the
// distance runs from the launch radius to the apogee of that energy.
TEST(TraceColumns, EnergyAndDistanceFollowTheOrbit) {
    const trace_testing::Finished finished = trace_testing::runTrace({});
    ASSERT_EQ(finished.exitCode, 0);
    const trace_testing::Table table = trace_testing::readCsv(finished.out);
    ASSERT_EQ(table.rows.size(), 1602u);

    const double GM = 6.67e-11 * 5.97e24; // m^3 s^-2
    const double r0 = 6690e3, v0 = 9500;  // m, m/s
    // About 45.125e6 - 59.522e6 = -14.40e6 J/kg; negative, so the orbit is bound and has an
    // apogee.
    const double energy = v0 * v0 / 2 - GM / r0;
    // The semi-major axis is -G M / (2 energy), about 13830 km. Twice that less the launch radius,
    // which is the perigee here, gives about 20969 km.
    const double apogee = 2 * (-GM / (2 * energy)) - r0;
    double rMin = 1e300, rMax = 0;
    for (const Row& row : table.rows) {
        // The energy is negative, so its sign is turned to get a positive tolerance of one
        // percent. The column combines a position with a velocity half a step older, so it cannot
        // match exactly.
        EXPECT_NEAR(row.energy, energy, 0.01 * -energy) << "call " << row.call;
        rMin = std::min(rMin, row.r);
        rMax = std::max(rMax, row.r);
    }
    // Distances in the rows are in km, the constants above in m. The launch point itself has no
    // row: the first call is already at about 6690.23 km, well within the 5 km allowed.
    EXPECT_NEAR(rMin, r0 / 1000, 5.0);
    EXPECT_NEAR(rMax, apogee / 1000, 0.01 * apogee / 1000);
}

} // namespace
