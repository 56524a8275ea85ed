// SPDX-License-Identifier: GPL-3.0-or-later
// The orbit and its step against the worked numbers of the orbit: every value is exact.
// The physics alone, with no window: what a step draws is the segment it returns.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/sim.h"

namespace {

// The plot frame of the program's small scale, km.
constexpr Frame smallFrame = {-30000.0f, 8000.0f, -12000.0f, 12000.0f};

RunOptions options(bool oneRevolution = false, bool ticks = false, Frame frame = smallFrame) {
    return {oneRevolution, ticks, frame};
}

bool inProgress(const Orbit& o) { return o.run == running || o.run == closed; }

// Steps the orbit until the run is over, as the pacing loop does; returns the number of
// calls and, in ending, the end test that ended it.
int runToEnd(Orbit& o, EndTest* ending = nullptr, int limit = 100000) {
    int calls = 0;
    while (inProgress(o) && calls < limit) {
        const StepResult r = step(o);
        if (ending) *ending = r.ended;
        ++calls;
    }
    return calls;
}

// A position in m as the world coordinate of the picture, km.
double km(float m) { return double(extended(m) / 1000.0L); }

struct Row {
    double segX, segY; // where the call's segment ends, km
    float r, ax, ay, vx, vy, x, y, t;
};

TEST(Step, FirstThreeCallsAt9500MetresPerSecondAreExact) {
    const Row rows[] = {
        {6690, 0, 6690000, -8.8970890045166015625f, -0.0f, -44.485443115234375f, 9500, 6689555,
         95000, 10},
        {6689.555, 95, 6690229.5f, -8.89558124542236328125f, -0.1263283193111419677734375f,
         -133.441253662109375f, 9498.736328125f, 6688220.5f, 189987.359375f, 20},
        {6688.2205, 189.987359375, 6690918.5f, -8.89105987548828125f, -0.2525617778301239013671875f,
         -222.3518524169921875f, 9496.2109375f, 6685997, 284949.46875f, 30},
    };
    Orbit o = launch(9.5f, 16000, options());
    float prevX = o.x, prevY = o.y;
    Point segmentEnd = {6690, 0};
    for (int call = 1; call <= 3; ++call) {
        const Row& row = rows[call - 1];
        const StepResult r = step(o);
        // The segment starts where the last one ended, the launch point first.
        EXPECT_EQ(r.pathStart().x, segmentEnd.x) << "call " << call;
        EXPECT_EQ(r.pathStart().y, segmentEnd.y) << "call " << call;
        EXPECT_EQ(r.pathEnd.x, km(prevX)) << "call " << call;
        EXPECT_EQ(r.pathEnd.y, km(prevY)) << "call " << call;
        EXPECT_NEAR(r.pathEnd.x, row.segX, 1e-9) << "call " << call;
        EXPECT_NEAR(r.pathEnd.y, row.segY, 1e-9) << "call " << call;
        EXPECT_FALSE(r.tick) << "ticks are off";
        EXPECT_EQ(r.ended, EndTest::none);
        EXPECT_EQ(o.vx, row.vx) << "call " << call;
        EXPECT_EQ(o.vy, row.vy) << "call " << call;
        EXPECT_EQ(o.x, row.x) << "call " << call;
        EXPECT_EQ(o.y, row.y) << "call " << call;
        EXPECT_EQ(o.time, row.t) << "call " << call;
        EXPECT_EQ(o.xPrevious, prevX) << "call " << call;
        EXPECT_EQ(o.yPrevious, prevY) << "call " << call;
        EXPECT_EQ(o.run, running);
        // r, ax and ay of the call, from the position at its start.
        const Gravity pull = gravity(prevX, prevY);
        EXPECT_EQ(pull.r, row.r) << "call " << call;
        EXPECT_EQ(pull.ax, row.ax) << "call " << call;
        EXPECT_EQ(pull.ay, row.ay) << "call " << call;
        EXPECT_EQ(std::signbit(pull.ay), std::signbit(row.ay)) << "call " << call;
        prevX = o.x;
        prevY = o.y;
        segmentEnd = r.pathEnd;
    }
}

TEST(Step, LaunchStateAtTheLaunchPoint) {
    const Orbit o = launch(7.25f, 5000, options(true, true));
    EXPECT_EQ(o.time, 0.0f);
    EXPECT_EQ(o.x, 6690000.0f);
    EXPECT_EQ(o.xPrevious, 6690000.0f);
    EXPECT_EQ(o.y, 0.0f);
    EXPECT_EQ(o.yPrevious, -10000.0f);
    EXPECT_EQ(o.vx, 0.0f);
    EXPECT_EQ(o.vy, 7250.0f);
    EXPECT_EQ(o.endTime, 5000.0f);
    EXPECT_EQ(o.run, running);
    EXPECT_FALSE(o.clockwise);
    EXPECT_TRUE(launch(-7.25f, 5000, options()).clockwise);
    EXPECT_FALSE(launch(-0.0f, 5000, options()).clockwise);
}

TEST(Step, DurationRunEndsAfter1602CallsWith33Ticks) {
    Orbit o = launch(9.5f, 16000, options(false, true));
    int calls = 0;
    std::vector<float> tickTimes;
    StepResult last;
    while (o.run == running) {
        const float before = o.time;
        last = step(o);
        ++calls;
        if (last.tick) {
            tickTimes.push_back(before);
            // The tick ends at the satellite, where the segment ends.
            EXPECT_EQ(last.tickMark.to.x, last.pathEnd.x);
            EXPECT_EQ(last.tickMark.to.y, last.pathEnd.y);
            EXPECT_NEAR(std::hypot(last.tickMark.from.x - last.tickMark.to.x,
                                   last.tickMark.from.y - last.tickMark.to.y),
                        500, 1e-3);
        }
        if (before == 16000) {
            EXPECT_EQ(o.run, running) << "the duration test is strict";
        }
    }
    EXPECT_EQ(calls, 1602);
    // 33 ticks, at t = 0, 500, ..., 16000.
    std::vector<float> every500s;
    for (float time = 0; time <= 16000; time += 500) every500s.push_back(time);
    EXPECT_EQ(tickTimes, every500s);
    EXPECT_EQ(o.run, finished);
    EXPECT_EQ(last.ended, EndTest::duration);
    EXPECT_NEAR(last.pathEnd.x, 6539.182, 1e-9);
    EXPECT_NEAR(last.pathEnd.y, -1744.482375, 1e-9);
    EXPECT_EQ(o.x, 6554913.0f);
    EXPECT_EQ(o.y, -1651487.625f);
    EXPECT_EQ(o.time, 16020.0f);
}

TEST(Step, OneRevolutionClosesAt16150AndEndsAfter1617Calls) {
    Orbit o = launch(9.5f, 16000, options(true));
    int calls = 0;
    StepResult r;
    while (o.run == running) {
        const float before = o.time;
        const float bx = o.x, by = o.y;
        r = step(o);
        ++calls;
        if (before == 16140) {
            EXPECT_EQ(bx, 6676580.0f);
            EXPECT_EQ(by, -522276.9375f);
            EXPECT_EQ(o.run, running);
        }
    }
    // The closing call began at t = 16150 and put the satellite on the launch point.
    EXPECT_EQ(o.run, closed);
    EXPECT_EQ(o.time, 16160.0f);
    EXPECT_EQ(r.pathEnd.x, 6690.0);
    EXPECT_EQ(r.pathEnd.y, 0.0);
    EXPECT_EQ(o.xPrevious, 6690000.0f);
    EXPECT_EQ(o.yPrevious, 0.0f);
    EXPECT_EQ(o.x, 6693555.5f);
    EXPECT_EQ(o.y, 94843.4765625f);
    r = step(o);
    ++calls;
    EXPECT_EQ(o.run, finished);
    EXPECT_EQ(r.ended, EndTest::revolution);
    EXPECT_EQ(r.pathStart().x, 6690.0) << "from the closing point";
    EXPECT_EQ(r.pathStart().y, 0.0);
    EXPECT_NEAR(r.pathEnd.x, 6693.5555, 1e-9);
    EXPECT_NEAR(r.pathEnd.y, 94.8434765625, 1e-9);
    EXPECT_EQ(o.x, 6696222.5f);
    EXPECT_EQ(o.y, 189674.359375f);
    EXPECT_EQ(calls, 1617);
    EXPECT_EQ(o.time, 16170.0f);
}

struct EndCase {
    const char* name;
    float v0;
    float duration;
    int calls;
    float time;
    EndTest ending;
};

class RunEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(RunEndTest, EndsAfterTheExpectedCalls) {
    const EndCase& c = GetParam();
    Orbit o = launch(c.v0, c.duration, options());
    EndTest ending = EndTest::none;
    EXPECT_EQ(runToEnd(o, &ending), c.calls) << c.name;
    EXPECT_EQ(o.run, finished);
    EXPECT_EQ(o.time, c.time) << c.name;
    EXPECT_EQ(ending, c.ending) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedRuns, RunEndTest,
    ::testing::Values(EndCase{"FallsBackAtSpeedZero", 0, 16000, 28, 280, EndTest::insideEarth},
                      EndCase{"LeavesTheFrameAt10500", 10.5f, 100000, 153, 1530,
                              EndTest::outsideBand},
                      EndCase{"ZeroDuration", 9.5f, 0, 2, 20, EndTest::duration},
                      EndCase{"NegativeDuration", 9.5f, -1, 1, 10, EndTest::duration}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Step, SpeedZeroFallsAlongTheXAxisIntoTheEarth) {
    Orbit o = launch(0, 16000, options());
    while (o.run == running) {
        const float before = o.time;
        const float bx = o.x;
        step(o);
        EXPECT_EQ(o.vy, 0.0f);
        EXPECT_EQ(o.y, 0.0f);
        if (o.run == finished) {
            EXPECT_EQ(before, 270.0f);
            EXPECT_EQ(bx, 6360273.0f);
        }
    }
}

TEST(Step, HighSpeedEndsAboveTheFrame) {
    Orbit o = launch(10.5f, 100000, options());
    float lastY = 0, lastT = 0;
    while (o.run == running) {
        lastY = o.y;
        lastT = o.time;
        step(o);
    }
    EXPECT_EQ(lastT, 1520.0f);
    EXPECT_EQ(lastY, 12005153.0f);
}

struct RevolutionCase {
    const char* name;
    float v0;
    EndTest ending; // the end test that ends the run
    int calls;
    float time;
    float closedAt = -1; // t at the start of the call that closes the orbit; -1: none closes
};

class OneRevolutionTest : public ::testing::TestWithParam<RevolutionCase> {};

// With One revolution the orbit closes on the side of the x axis that the satellite passes
// last, whichever way it goes round, and the closure fires once.
TEST_P(OneRevolutionTest, EndsAsTheLaunchDirectionGoes) {
    const RevolutionCase& c = GetParam();
    Orbit o = launch(c.v0, 16000, options(true));
    int calls = 0, closures = 0;
    float closedAt = -1;
    EndTest ending = EndTest::none;
    while (inProgress(o)) {
        const float before = o.time;
        ending = endTest(o);
        EXPECT_EQ(step(o).ended, ending) << c.name << ": the step acts on the end test";
        ++calls;
        if (o.run == closed) {
            ++closures;
            closedAt = before;
            EXPECT_EQ(o.xPrevious, launchAbscissa()) << c.name << ": closes on the launch point";
            EXPECT_EQ(o.yPrevious, 0.0f) << c.name;
        }
    }
    EXPECT_EQ(ending, c.ending) << c.name;
    EXPECT_EQ(calls, c.calls) << c.name;
    EXPECT_EQ(o.time, c.time) << c.name;
    EXPECT_EQ(closedAt, c.closedAt) << c.name;
    EXPECT_EQ(closures, c.closedAt < 0 ? 0 : 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    LaunchSpeeds, OneRevolutionTest,
    ::testing::Values(
        RevolutionCase{"Ellipse9500", 9.5f, EndTest::revolution, 1617, 16170, 16150},
        RevolutionCase{"ClockwiseEllipse9500", -9.5f, EndTest::revolution, 1617, 16170, 16150},
        RevolutionCase{"Circle7715", 7.715f, EndTest::revolution, 543, 5430, 5410},
        RevolutionCase{"ClockwiseCircle7715", -7.715f, EndTest::revolution, 543, 5430, 5410},
        RevolutionCase{"Ellipse8500", 8.5f, EndTest::revolution, 779, 7790, 7770},
        RevolutionCase{"ClockwiseEllipse8500", -8.5f, EndTest::revolution, 779, 7790, 7770},
        RevolutionCase{"FallsBackAtSpeedZero", 0, EndTest::insideEarth, 28, 280},
        RevolutionCase{"FallsBackAtMinusZero", -0.0f, EndTest::insideEarth, 28, 280},
        RevolutionCase{"ClockwiseFallJustBelowTheAxis", -1e-30f, EndTest::insideEarth, 28, 280},
        RevolutionCase{"ClockwiseFall3000", -3, EndTest::insideEarth, 30, 300},
        RevolutionCase{"LeavesTheFrameAt10500", 10.5f, EndTest::outsideBand, 153, 1530},
        RevolutionCase{"ClockwiseLeavesTheFrameAt10500", -10.5f, EndTest::outsideBand, 153, 1530}),
    [](const auto& info) { return std::string(info.param.name); });

// The step's arithmetic is the same on both sides of the x axis: a clockwise launch is the
// mirror image of the counter-clockwise one at every call, the closure included.
TEST(Step, ClockwiseRevolutionMirrorsTheCounterClockwiseOne) {
    std::vector<Orbit> path;
    Orbit o = launch(7.715f, 16000, options(true));
    while (inProgress(o)) {
        step(o);
        path.push_back(o);
    }
    o = launch(-7.715f, 16000, options(true));
    size_t call = 0;
    while (inProgress(o)) {
        step(o);
        ASSERT_LT(call, path.size()) << "the clockwise run lasts longer";
        const Orbit& p = path[call++];
        EXPECT_EQ(o.x, p.x) << "call " << call;
        EXPECT_EQ(o.y, -p.y) << "call " << call;
        EXPECT_EQ(o.vx, p.vx) << "call " << call;
        EXPECT_EQ(o.vy, -p.vy) << "call " << call;
        EXPECT_EQ(o.run, p.run) << "call " << call;
    }
    EXPECT_EQ(call, path.size());
    EXPECT_EQ(path[path.size() - 2].run, closed);
    EXPECT_EQ(o.time, 5430.0f);
}

TEST(Step, FirstTickIsHorizontalFromOutsideToTheLaunchPoint) {
    Orbit o = launch(9.5f, 16000, options(false, true));
    const StepResult r = step(o);
    ASSERT_TRUE(r.tick);
    EXPECT_EQ(r.tickMark.from.x, 7190.0);
    EXPECT_EQ(r.tickMark.from.y, 0.0);
    EXPECT_EQ(r.tickMark.to.x, 6690.0);
    EXPECT_EQ(r.tickMark.to.y, 0.0);
    // Ends at the satellite: the segment of the call ends on the launch point too.
    EXPECT_EQ(r.pathEnd.x, 6690.0);
    EXPECT_EQ(r.pathEnd.y, 0.0);
    // The next tick is 50 calls later.
    for (int call = 2; call <= 50; ++call) EXPECT_FALSE(step(o).tick) << "call " << call;
    EXPECT_TRUE(step(o).tick);
}

struct BoundCase {
    const char* name;
    float x, y;
    bool ends;
    float bottom = -12000; // the lower frame side, km; the small scale's unless given
};

class StrictBoundTest : public ::testing::TestWithParam<BoundCase> {};

TEST_P(StrictBoundTest, EqualityEndsNothing) {
    const BoundCase& c = GetParam();
    Frame frame = smallFrame;
    frame.bottom = c.bottom;
    Orbit o = launch(9.5f, 16000, options(false, false, frame));
    o.time = 100;
    o.x = c.x;
    o.y = c.y;
    step(o);
    EXPECT_EQ(o.run == finished, c.ends) << c.name;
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
        // The lower bound is -1000 frame.top, whatever frame.bottom holds.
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

// The frame of the large scale ends a run ten times farther out.
TEST(Step, TheLargeFrameEndsTheRunFartherOut) {
    const Frame large = {-300000.0f, 80000.0f, -120000.0f, 120000.0f};
    Orbit o = launch(10.5f, 100000, options(false, false, large));
    o.time = 100;
    o.y = 12000001.0f;
    step(o);
    EXPECT_EQ(o.run, running);
    o.y = 120000010.0f;
    step(o);
    EXPECT_EQ(o.run, finished);
}

TEST(Step, StrictDurationAndClosureBounds) {
    Orbit o = launch(9.5f, 500, options());
    o.time = 500; // time equal to the end time goes on
    step(o);
    EXPECT_EQ(o.run, running);

    o = launch(9.5f, 16000, options(true));
    o.time = 100;
    o.x = 6680000.0f; // 10000 m left of the launch point: no closure
    o.y = -1000.0f;
    step(o);
    EXPECT_EQ(o.run, running);
    o.time = 100;
    o.x = 6680000.5f;
    o.y = 0.0f; // on the axis: no closure
    step(o);
    EXPECT_EQ(o.run, running);
    o.time = 100;
    o.x = 6680000.5f;
    o.y = -1.0f;
    step(o);
    EXPECT_EQ(o.run, closed);
}

struct HalfPlaneCase {
    const char* name;
    float v0;
    float y; // m, 9999.5 m left of the launch point
    bool closes;
};

class ClosureHalfPlaneTest : public ::testing::TestWithParam<HalfPlaneCase> {};

TEST_P(ClosureHalfPlaneTest, FollowsTheLaunchDirection) {
    const HalfPlaneCase& c = GetParam();
    Orbit o = launch(c.v0, 16000, options(true));
    o.time = 100;
    o.x = 6680000.5f;
    o.y = c.y;
    step(o);
    EXPECT_EQ(o.run == closed, c.closes) << c.name;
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

TEST(Step, StoppedAndResumedRunGetsNoSecondHalfKick) {
    Orbit o = launch(9.5f, 16000, options());
    std::vector<float> straight;
    for (int i = 0; i < 20; ++i) {
        step(o);
        straight.push_back(o.vx);
    }
    o = launch(9.5f, 16000, options());
    for (int i = 0; i < 20; ++i) {
        if (i == 7) {
            o.run = stopped;
            o.run = running;
        }
        step(o);
        EXPECT_EQ(o.vx, straight[size_t(i)]) << "call " << i + 1;
    }
}

TEST(Step, TimeStopsGrowingAtTwoToThe28) {
    // A duration of 2^28 s does not end the run by time either.
    Orbit o = launch(9.5f, 268435456.0f, options());
    o.time = std::nextafter(268435456.0f, 0.0f);
    step(o);
    EXPECT_EQ(o.time, 268435456.0f) << "the last step that changes t";
    step(o);
    EXPECT_EQ(o.time, 268435456.0f);
    EXPECT_EQ(o.run, running);
}

// Where floats are spaced wider than 2 s, a step of 10 s lands on the nearest float, the
// even one on a tie: from 2^25 s on, where floats are 4 s apart, every time that a run
// reaches is an even multiple of 4 s and its steps are 8 s (12 s from an odd one); from
// 2^26 s they are 8 s, from 2^27 s 16 s, and at 2^28 s nothing.
TEST(Step, TimeStepsFollowTheFloatSpacingFrom33554432On) {
    const struct {
        float before, after;
    } cases[] = {
        {33554420.0f, 33554430.0f},   // spacing 2: still exact
        {33554430.0f, 33554440.0f},   // crosses 2^25 onto a float that is there
        {33554432.0f, 33554440.0f},   // 2^25 + 10 is a tie: to the even 2^25 + 8
        {33554440.0f, 33554448.0f},   // 33554450 is a tie: to the even 33554448
        {33554452.0f, 33554464.0f},   // from an odd multiple of 4 s the tie goes up
        {67108856.0f, 67108864.0f},   // the last step below 2^26
        {67108864.0f, 67108872.0f},   // 2^26, spacing 8: 10 s rounds to 8
        {134217728.0f, 134217744.0f}, // 2^27, spacing 16: 10 s rounds to 16
        {268435456.0f, 268435456.0f}, // 2^28, spacing 32: 10 s rounds to nothing
    };
    for (const auto& c : cases) {
        Orbit o = launch(9.5f, 1e9f, options());
        o.time = c.before;
        step(o);
        EXPECT_EQ(o.time, c.after) << "from " << c.before;
    }
}

// A circular orbit runs until its time stands still: exactly 24326963 calls take it from
// 0 to 2^28 s, each one advancing it, and the run goes on after that.
TEST(Step, TimeReachesTwoToThe28AfterExactly24326963Calls) {
    Orbit o = launch(7.715f, 1e9f, options());
    int64_t calls = 0;
    float before = -1;
    while (o.run == running && o.time != before) {
        before = o.time;
        step(o);
        if (o.time != before) ++calls;
    }
    EXPECT_EQ(o.run, running);
    EXPECT_EQ(o.time, 268435456.0f);
    EXPECT_EQ(calls, 24326963);
}

} // namespace
