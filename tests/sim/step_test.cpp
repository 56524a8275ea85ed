// SPDX-License-Identifier: GPL-3.0-or-later
// The integration step against the worked numbers of the orbit: every value is exact.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "champ/color.h"
#include "champ/qt/testing.h"
#include "sim/sim.h"
#include "support/driver.h"

using testing_support::Program;

namespace {

// The pixels of the square within reach of a device point, row by row; white outside the
// bitmap.
std::vector<uint32_t> around(const CPWindow& wnd, int column, int row, int reach) {
    std::vector<uint32_t> pixels;
    for (int r = row - reach; r <= row + reach; ++r)
        for (int c = column - reach; c <= column + reach; ++c)
            pixels.push_back(c >= 0 && r >= 0 && c < wnd.width() && r < wnd.height()
                                 ? wnd.pixel(c, r)
                                 : 0xffffffffu);
    return pixels;
}

// Whether a call drew more than its segment from device point (c0, r0) to (c1, r1): a
// pixel around (c0, r0) that changed from before and lies more than a pixel away from the
// segment's box.
bool drewBeyondTheSegment(const CPWindow& wnd, const std::vector<uint32_t>& before, int c0, int r0,
                          int c1, int r1, int reach) {
    const std::vector<uint32_t> after = around(wnd, c0, r0, reach);
    const int side = 2 * reach + 1;
    for (int i = 0; i < side * side; ++i) {
        if (after[size_t(i)] == before[size_t(i)]) continue;
        const int c = c0 - reach + i % side, r = r0 - reach + i / side;
        if (c < std::min(c0, c1) - 1 || c > std::max(c0, c1) + 1 || r < std::min(r0, r1) - 1 ||
            r > std::max(r0, r1) + 1)
            return true;
    }
    return false;
}

// Calls step until the run is over, as the pacing loop does; returns the number of calls.
int runToEnd(CPWindow& wnd, int limit = 100000) {
    int calls = 0;
    while ((state == running || state == closed) && calls < limit) {
        step(wnd);
        ++calls;
    }
    return calls;
}

class StepTest : public ::testing::Test {
protected:
    Program program;
    CPWindow& wnd = program.window();
};

struct Row {
    double segX, segY; // where the call's segment ends, km
    float r, ax, ay, vx, vy, x, y, t;
};

TEST_F(StepTest, FirstThreeCallsAt9500MetresPerSecondAreExact) {
    const Row rows[] = {
        {6690, 0, 6690000, -8.8970890045166015625f, -0.0f, -44.485443115234375f, 9500, 6689555,
         95000, 10},
        {6689.555, 95, 6690229.5f, -8.89558124542236328125f, -0.1263283193111419677734375f,
         -133.441253662109375f, 9498.736328125f, 6688220.5f, 189987.359375f, 20},
        {6688.2205, 189.987359375, 6690918.5f, -8.89105987548828125f, -0.2525617778301239013671875f,
         -222.3518524169921875f, 9496.2109375f, 6685997, 284949.46875f, 30},
    };
    launch(wnd, 9.5f, 16000);
    float prevX = x, prevY = y;
    for (int call = 1; call <= 3; ++call) {
        const Row& row = rows[call - 1];
        step(wnd);
        EXPECT_EQ(wnd.mapping().userX, double(extended(prevX) / 1000.0L)) << "call " << call;
        EXPECT_EQ(wnd.mapping().userY, double(extended(prevY) / 1000.0L)) << "call " << call;
        EXPECT_NEAR(wnd.mapping().userX, row.segX, 1e-9) << "call " << call;
        EXPECT_NEAR(wnd.mapping().userY, row.segY, 1e-9) << "call " << call;
        EXPECT_EQ(vx, row.vx) << "call " << call;
        EXPECT_EQ(vy, row.vy) << "call " << call;
        EXPECT_EQ(x, row.x) << "call " << call;
        EXPECT_EQ(y, row.y) << "call " << call;
        EXPECT_EQ(t, row.t) << "call " << call;
        EXPECT_EQ(xold, prevX) << "call " << call;
        EXPECT_EQ(yold, prevY) << "call " << call;
        EXPECT_EQ(state, running);
        // r, ax and ay of the call, from the position at its start.
        const Gravity pull = gravity(prevX, prevY);
        EXPECT_EQ(pull.r, row.r) << "call " << call;
        EXPECT_EQ(pull.ax, row.ax) << "call " << call;
        EXPECT_EQ(pull.ay, row.ay) << "call " << call;
        EXPECT_EQ(std::signbit(pull.ay), std::signbit(row.ay)) << "call " << call;
        prevX = x;
        prevY = y;
    }
    EXPECT_EQ(program.timeText(), "        30");
}

TEST_F(StepTest, DurationRunEndsAfter1602CallsWith33Ticks) {
    showTicks = true;
    launch(wnd, 9.5f, 16000);
    // On an empty picture, where the first tick does not vanish into the x axis.
    wnd.clear(CPColor::toRGB(15));
    // A tick is 500 km long, several pixels at the small scale; a segment spans two at most.
    const int reach = 16;
    int calls = 0;
    std::vector<float> tickTimes;
    while (state == running) {
        const float before = t;
        const int c0 = wnd.deviceX(wnd.mapping().userX), r0 = wnd.deviceY(wnd.mapping().userY);
        const std::vector<uint32_t> pixels = around(wnd, c0, r0, reach);
        step(wnd);
        ++calls;
        const int c1 = wnd.deviceX(wnd.mapping().userX), r1 = wnd.deviceY(wnd.mapping().userY);
        if (drewBeyondTheSegment(wnd, pixels, c0, r0, c1, r1, reach)) tickTimes.push_back(before);
        if (before == 16000) {
            EXPECT_EQ(state, running) << "the duration test is strict";
        }
    }
    EXPECT_EQ(calls, 1602);
    // 33 ticks, at t = 0, 500, ..., 16000.
    std::vector<float> every500s;
    for (float time = 0; time <= 16000; time += 500) every500s.push_back(time);
    EXPECT_EQ(tickTimes, every500s);
    EXPECT_EQ(state, finished);
    EXPECT_NEAR(wnd.mapping().userX, 6539.182, 1e-9);
    EXPECT_NEAR(wnd.mapping().userY, -1744.482375, 1e-9);
    EXPECT_EQ(x, 6554913.0f);
    EXPECT_EQ(y, -1651487.625f);
    EXPECT_EQ(t, 16020.0f);
    EXPECT_EQ(program.timeText(), "     16020");
    EXPECT_TRUE(program.menu().isItemEnabled(startItem));
    EXPECT_FALSE(program.menu().isItemEnabled(stopItem));
}

TEST_F(StepTest, OneRevolutionClosesAt16150AndEndsAfter1617Calls) {
    oneRev = true;
    launch(wnd, 9.5f, 16000);
    int calls = 0;
    while (state == running) {
        const float before = t;
        const float bx = x, by = y;
        step(wnd);
        ++calls;
        if (before == 16140) {
            EXPECT_EQ(bx, 6676580.0f);
            EXPECT_EQ(by, -522276.9375f);
            EXPECT_EQ(state, running);
        }
    }
    // The closing call began at t = 16150 and put the satellite on the launch point.
    EXPECT_EQ(state, closed);
    EXPECT_EQ(t, 16160.0f);
    EXPECT_EQ(wnd.mapping().userX, 6690.0);
    EXPECT_EQ(wnd.mapping().userY, 0.0);
    EXPECT_EQ(xold, 6690000.0f);
    EXPECT_EQ(yold, 0.0f);
    EXPECT_EQ(x, 6693555.5f);
    EXPECT_EQ(y, 94843.4765625f);
    step(wnd);
    ++calls;
    EXPECT_EQ(state, finished);
    EXPECT_NEAR(wnd.mapping().userX, 6693.5555, 1e-9);
    EXPECT_NEAR(wnd.mapping().userY, 94.8434765625, 1e-9);
    EXPECT_EQ(x, 6696222.5f);
    EXPECT_EQ(y, 189674.359375f);
    EXPECT_EQ(calls, 1617);
    EXPECT_EQ(program.timeText(), "     16170");
}

struct EndCase {
    const char* name;
    float v0;
    float duration;
    int calls;
    const char* display;
};

class RunEndTest : public StepTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RunEndTest, EndsAfterTheExpectedCalls) {
    const EndCase& c = GetParam();
    launch(wnd, c.v0, c.duration);
    EXPECT_EQ(runToEnd(wnd), c.calls) << c.name;
    EXPECT_EQ(state, finished);
    EXPECT_EQ(program.timeText(), c.display) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedRuns, RunEndTest,
    ::testing::Values(EndCase{"FallsBackAtSpeedZero", 0, 16000, 28, "       280"},
                      EndCase{"LeavesTheFrameAt10500", 10.5f, 100000, 153, "      1530"},
                      EndCase{"ZeroDuration", 9.5f, 0, 2, "        20"},
                      EndCase{"NegativeDuration", 9.5f, -1, 1, "        10"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StepTest, SpeedZeroFallsAlongTheXAxisIntoTheEarth) {
    launch(wnd, 0, 16000);
    while (state == running) {
        const float before = t;
        const float bx = x;
        step(wnd);
        EXPECT_EQ(vy, 0.0f);
        EXPECT_EQ(y, 0.0f);
        if (state == finished) {
            EXPECT_EQ(before, 270.0f);
            EXPECT_EQ(bx, 6360273.0f);
        }
    }
}

TEST_F(StepTest, HighSpeedEndsAboveTheFrame) {
    launch(wnd, 10.5f, 100000);
    float lastY = 0, lastT = 0;
    while (state == running) {
        lastY = y;
        lastT = t;
        step(wnd);
    }
    EXPECT_EQ(lastT, 1520.0f);
    EXPECT_EQ(lastY, 12005153.0f);
}

struct RevolutionCase {
    const char* name;
    float v0;
    EndTest ending; // the end test that ends the run
    int calls;
    const char* display;
    float closedAt = -1; // t at the start of the call that closes the orbit; -1: none closes
};

class OneRevolutionTest : public StepTest, public ::testing::WithParamInterface<RevolutionCase> {};

// With One revolution the orbit closes on the side of the x axis that the satellite passes
// last, whichever way it goes round, and the closure fires once.
TEST_P(OneRevolutionTest, EndsAsTheLaunchDirectionGoes) {
    const RevolutionCase& c = GetParam();
    oneRev = true;
    launch(wnd, c.v0, 16000);
    int calls = 0, closures = 0;
    float closedAt = -1;
    EndTest ending = EndTest::none;
    while (state == running || state == closed) {
        const float before = t;
        ending = endTest();
        step(wnd);
        ++calls;
        if (state == closed) {
            ++closures;
            closedAt = before;
            EXPECT_EQ(xold, launchAbscissa()) << c.name << ": closes on the launch point";
            EXPECT_EQ(yold, 0.0f) << c.name;
        }
    }
    EXPECT_EQ(ending, c.ending) << c.name;
    EXPECT_EQ(calls, c.calls) << c.name;
    EXPECT_EQ(program.timeText(), c.display) << c.name;
    EXPECT_EQ(closedAt, c.closedAt) << c.name;
    EXPECT_EQ(closures, c.closedAt < 0 ? 0 : 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    LaunchSpeeds, OneRevolutionTest,
    ::testing::Values(
        RevolutionCase{"Ellipse9500", 9.5f, EndTest::revolution, 1617, "     16170", 16150},
        RevolutionCase{"ClockwiseEllipse9500", -9.5f, EndTest::revolution, 1617, "     16170",
                       16150},
        RevolutionCase{"Circle7715", 7.715f, EndTest::revolution, 543, "      5430", 5410},
        RevolutionCase{"ClockwiseCircle7715", -7.715f, EndTest::revolution, 543, "      5430",
                       5410},
        RevolutionCase{"Ellipse8500", 8.5f, EndTest::revolution, 779, "      7790", 7770},
        RevolutionCase{"ClockwiseEllipse8500", -8.5f, EndTest::revolution, 779, "      7790", 7770},
        RevolutionCase{"FallsBackAtSpeedZero", 0, EndTest::insideEarth, 28, "       280"},
        RevolutionCase{"FallsBackAtMinusZero", -0.0f, EndTest::insideEarth, 28, "       280"},
        RevolutionCase{"ClockwiseFallJustBelowTheAxis", -1e-30f, EndTest::insideEarth, 28,
                       "       280"},
        RevolutionCase{"ClockwiseFall3000", -3, EndTest::insideEarth, 30, "       300"},
        RevolutionCase{"LeavesTheFrameAt10500", 10.5f, EndTest::outsideBand, 153, "      1530"},
        RevolutionCase{"ClockwiseLeavesTheFrameAt10500", -10.5f, EndTest::outsideBand, 153,
                       "      1530"}),
    [](const auto& info) { return std::string(info.param.name); });

// The step's arithmetic is the same on both sides of the x axis: a clockwise launch is the
// mirror image of the counter-clockwise one at every call, the closure included.
TEST_F(StepTest, ClockwiseRevolutionMirrorsTheCounterClockwiseOne) {
    oneRev = true;
    struct Position {
        float x, y, vx, vy;
        RunState state;
    };
    std::vector<Position> path;
    launch(wnd, 7.715f, 16000);
    while (state == running || state == closed) {
        step(wnd);
        path.push_back({x, y, vx, vy, state});
    }
    launch(wnd, -7.715f, 16000);
    size_t call = 0;
    while (state == running || state == closed) {
        step(wnd);
        ASSERT_LT(call, path.size()) << "the clockwise run lasts longer";
        const Position& p = path[call++];
        EXPECT_EQ(x, p.x) << "call " << call;
        EXPECT_EQ(y, -p.y) << "call " << call;
        EXPECT_EQ(vx, p.vx) << "call " << call;
        EXPECT_EQ(vy, -p.vy) << "call " << call;
        EXPECT_EQ(state, p.state) << "call " << call;
    }
    EXPECT_EQ(call, path.size());
    EXPECT_EQ(path[path.size() - 2].state, closed);
    EXPECT_EQ(program.timeText(), "      5430");
}

TEST_F(StepTest, FirstTickIsHorizontalFromOutsideToTheLaunchPoint) {
    showTicks = true;
    launch(wnd, 9.5f, 16000);
    const int c7190 = wnd.deviceX(7190), c6690 = wnd.deviceX(6690), row = wnd.deviceY(0);
    // The tick lies on the x axis: look at it on an empty picture.
    wnd.clear(CPColor::toRGB(15));
    const QImage before = champ::qt::imageOf(wnd).copy();
    step(wnd);
    int changed = 0;
    for (int c = 0; c < wnd.width(); ++c)
        for (int r = 0; r < wnd.height(); ++r)
            if (champ::qt::imageOf(wnd).pixel(c, r) != before.pixel(c, r)) {
                ++changed;
                EXPECT_EQ(r, row);
                EXPECT_GE(c, c6690);
                EXPECT_LE(c, c7190);
            }
    EXPECT_GE(changed, c7190 - c6690);
    // Ends at the satellite: the next segment starts at the launch point.
    EXPECT_EQ(wnd.mapping().userX, 6690.0);
    EXPECT_EQ(wnd.mapping().userY, 0.0);
}

struct BoundCase {
    const char* name;
    float x, y;
    bool ends;
    float yminframe = -12000; // the lower frame side, km; the small scale's unless given
};

class StrictBoundTest : public StepTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(StrictBoundTest, EqualityEndsNothing) {
    const BoundCase& c = GetParam();
    launch(wnd, 9.5f, 16000);
    t = 100;
    x = c.x;
    y = c.y;
    yminframe = c.yminframe;
    wnd.move(double(x) / 1000, double(y) / 1000);
    step(wnd);
    EXPECT_EQ(state == finished, c.ends) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, StrictBoundTest,
    ::testing::Values(
        BoundCase{"OnTheLeftFrameSide", -30000000.0f, 0, false},
        BoundCase{"LeftOfTheLeftFrameSide", -30000002.0f, 0, true},
        BoundCase{"OnTheUpperBound", 0, 12000000.0f, false},
        BoundCase{"AboveTheUpperBound", 0, 12000001.0f, true},
        BoundCase{"OnTheLowerBound", 0, -12000000.0f, false},
        BoundCase{"BelowTheLowerBound", 0, -12000001.0f, true},
        // The lower bound is -1000 ymaxframe, whatever yminframe holds.
        BoundCase{"BelowARaisedLowerFrameSide", -9000000.0f, -6000000.0f, false, -5000},
        BoundCase{"BelowTheBandAboveALoweredFrameSide", 0, -12000001.0f, true, -20000},
        BoundCase{"RightOfTheRightFrameSide", 9000000.0f, 0, false},
        // rSquare is 6370000.0519 m squared, after its rounding to float.
        BoundCase{"JustOutsideTheEarth", 6370000.5f, 0, false},
        BoundCase{"JustInsideTheEarth", 6370000.0f, 0, true},
        // No float position has x^2 + y^2 equal to rSquare: 7 divides rSquare
        // once, so it is no sum of two squares of binary fractions, and none of
        // the sums that round in extended precision rounds onto it. These are
        // the nearest positions on either side, 0.097 m^2 inside and 0.002 m^2
        // outside, which a sum in float precision would not tell apart.
        BoundCase{"NearestInsideTheSurface", 6370000.0f, 813.1715087890625f, true},
        BoundCase{"NearestOutsideTheSurface", 6370000.0f, 813.17156982421875f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StepTest, StrictDurationAndClosureBounds) {
    launch(wnd, 9.5f, 500);
    t = 500; // t equal to t1 goes on
    step(wnd);
    EXPECT_EQ(state, running);

    oneRev = true;
    launch(wnd, 9.5f, 16000);
    t = 100;
    x = 6680000.0f; // 10000 m left of the launch point: no closure
    y = -1000.0f;
    step(wnd);
    EXPECT_EQ(state, running);
    t = 100;
    x = 6680000.5f;
    y = 0.0f; // on the axis: no closure
    step(wnd);
    EXPECT_EQ(state, running);
    t = 100;
    x = 6680000.5f;
    y = -1.0f;
    step(wnd);
    EXPECT_EQ(state, closed);
}

struct HalfPlaneCase {
    const char* name;
    float v0;
    float y; // m, 9999.5 m left of the launch point
    bool closes;
};

class ClosureHalfPlaneTest : public StepTest,
                             public ::testing::WithParamInterface<HalfPlaneCase> {};

TEST_P(ClosureHalfPlaneTest, FollowsTheLaunchDirection) {
    const HalfPlaneCase& c = GetParam();
    oneRev = true;
    launch(wnd, c.v0, 16000);
    t = 100;
    x = 6680000.5f;
    y = c.y;
    step(wnd);
    EXPECT_EQ(state == closed, c.closes) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Directions, ClosureHalfPlaneTest,
    ::testing::Values(HalfPlaneCase{"CounterClockwiseAboveTheAxis", 9.5f, 1.0f, false},
                      HalfPlaneCase{"ClockwiseAboveTheAxis", -9.5f, 1.0f, true},
                      HalfPlaneCase{"ClockwiseOnTheAxis", -9.5f, 0.0f, false},
                      HalfPlaneCase{"ClockwiseOnTheAxisFromBelow", -9.5f, -0.0f, false},
                      HalfPlaneCase{"ClockwiseBelowTheAxis", -9.5f, -1.0f, false},
                      // A speed of zero is no clockwise launch, however it is signed.
                      HalfPlaneCase{"MinusZeroBelowTheAxis", -0.0f, -1.0f, true},
                      HalfPlaneCase{"MinusZeroAboveTheAxis", -0.0f, 1.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StepTest, StoppedAndResumedRunGetsNoSecondHalfKick) {
    launch(wnd, 9.5f, 16000);
    std::vector<float> straight;
    for (int i = 0; i < 20; ++i) {
        step(wnd);
        straight.push_back(vx);
    }
    launch(wnd, 9.5f, 16000);
    for (int i = 0; i < 20; ++i) {
        if (i == 7) {
            stop(wnd);
            EXPECT_EQ(state, stopped);
            resume(wnd);
        }
        step(wnd);
        EXPECT_EQ(vx, straight[size_t(i)]) << "call " << i + 1;
    }
}

TEST_F(StepTest, TimeStopsGrowingAtTwoToThe28) {
    // A duration of 2^28 s does not end the run by time either.
    launch(wnd, 9.5f, 268435456.0f);
    t = std::nextafter(268435456.0f, 0.0f);
    step(wnd);
    EXPECT_EQ(t, 268435456.0f) << "the last step that changes t";
    step(wnd);
    EXPECT_EQ(t, 268435456.0f);
    EXPECT_EQ(state, running);
    EXPECT_EQ(program.timeText(), " 268435456");
}

} // namespace
