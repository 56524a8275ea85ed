// The integration step against the worked numbers of the orbit: every value is exact.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <vector>

#include "champ/color.h"
#include "champ/qt/testing.h"
#include "sim/sim.h"
#include "support/driver.h"

using testing_support::Program;

namespace {

// The state that Start leaves for a launch speed in km/s, without its dialogs.
void launch(CPWindow& wnd, float v0, float duration) {
    t1 = duration;
    t = 0;
    x = 6690000.0f;
    y = 0;
    vx = 0;
    vy = 1000.0f * v0;
    xold = x;
    yold = -10000.0f;
    wnd.move(6690, 0);
    applyRunningSet(wnd);
    state = running;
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
        {6690, 0, 6690000, -8.8970890045166015625f, -0.0f, -44.485443115234375f, 9500,
         6689555, 95000, 10},
        {6689.555, 95, 6690229.5f, -8.89558124542236328125f, -0.1263283193111419677734375f,
         -133.441253662109375f, 9498.736328125f, 6688220.5f, 189987.359375f, 20},
        {6688.2205, 189.987359375, 6690918.5f, -8.89105987548828125f,
         -0.2525617778301239013671875f, -222.3518524169921875f, 9496.2109375f, 6685997,
         284949.46875f, 30},
    };
    launch(wnd, 9.5f, 16000);
    float prevX = x, prevY = y;
    for (int call = 1; call <= 3; ++call) {
        const Row& row = rows[call - 1];
        step(wnd);
        EXPECT_EQ(wnd._userX, double(extended(prevX) / 1000.0L)) << "call " << call;
        EXPECT_EQ(wnd._userY, double(extended(prevY) / 1000.0L)) << "call " << call;
        EXPECT_NEAR(wnd._userX, row.segX, 1e-9) << "call " << call;
        EXPECT_NEAR(wnd._userY, row.segY, 1e-9) << "call " << call;
        EXPECT_EQ(vx, row.vx) << "call " << call;
        EXPECT_EQ(vy, row.vy) << "call " << call;
        EXPECT_EQ(x, row.x) << "call " << call;
        EXPECT_EQ(y, row.y) << "call " << call;
        EXPECT_EQ(t, row.t) << "call " << call;
        EXPECT_EQ(xold, prevX) << "call " << call;
        EXPECT_EQ(yold, prevY) << "call " << call;
        EXPECT_EQ(state, running);
        // r, ax and ay follow from the position at the call's start.
        const float r =
            float(extendedSqrt(double(extended(prevX) * prevX + extended(prevY) * prevY)));
        EXPECT_EQ(r, row.r) << "call " << call;
        prevX = x;
        prevY = y;
    }
    EXPECT_EQ(program.timeText(), "        30");
}

TEST_F(StepTest, DurationRunEndsAfter1602CallsWith33Ticks) {
    showTicks = true;
    launch(wnd, 9.5f, 16000);
    int calls = 0, ticksDrawn = 0;
    while (state == running) {
        const float before = t;
        step(wnd);
        ++calls;
        if (int(before) % 500 == 0) ++ticksDrawn;
        if (before == 16000) {
            EXPECT_EQ(state, running) << "the duration test is strict";
        }
    }
    EXPECT_EQ(calls, 1602);
    EXPECT_EQ(ticksDrawn, 33);
    EXPECT_EQ(state, finished);
    EXPECT_NEAR(wnd._userX, 6539.182, 1e-9);
    EXPECT_NEAR(wnd._userY, -1744.482375, 1e-9);
    EXPECT_EQ(x, 6554913.0f);
    EXPECT_EQ(y, -1651487.625f);
    EXPECT_EQ(t, 16020.0f);
    EXPECT_EQ(program.timeText(), "     16020");
    EXPECT_TRUE(program.menu().isItemEnabled(106));
    EXPECT_FALSE(program.menu().isItemEnabled(103));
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
    EXPECT_EQ(wnd._userX, 6690.0);
    EXPECT_EQ(wnd._userY, 0.0);
    EXPECT_EQ(xold, 6690000.0f);
    EXPECT_EQ(yold, 0.0f);
    EXPECT_EQ(x, 6693555.5f);
    EXPECT_EQ(y, 94843.4765625f);
    step(wnd);
    ++calls;
    EXPECT_EQ(state, finished);
    EXPECT_NEAR(wnd._userX, 6693.5555, 1e-9);
    EXPECT_NEAR(wnd._userY, 94.8434765625, 1e-9);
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

TEST_F(StepTest, ClockwiseClosureRepeatsUntilTheSatelliteDriftsAway) {
    oneRev = true;
    launch(wnd, -9.5f, 16000);
    step(wnd);
    EXPECT_EQ(state, running);
    for (int call = 2; call <= 12; ++call) {
        const float bx = x;
        step(wnd);
        EXPECT_EQ(state, closed) << "call " << call;
        EXPECT_EQ(xold, 6690000.0f) << "call " << call;
        EXPECT_EQ(yold, 0.0f) << "call " << call;
        EXPECT_EQ(vy, -9500.0f) << "call " << call;
        if (call == 2) {
            EXPECT_EQ(6690000.0f - bx, 445.0f);
        } else {
            // Each later call first applies the idle set, then closes again.
            EXPECT_TRUE(program.menu().isItemEnabled(106)) << "call " << call;
        }
    }
    EXPECT_EQ(vx, -1023.16522216796875f);
    EXPECT_EQ(6690000.0f - x, 10231.5f);
    step(wnd);
    EXPECT_EQ(state, finished);
    EXPECT_EQ(program.timeText(), "       130");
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
    EXPECT_EQ(wnd._userX, 6690.0);
    EXPECT_EQ(wnd._userY, 0.0);
}

struct BoundCase {
    const char* name;
    float x, y;
    bool ends;
};

class StrictBoundTest : public StepTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(StrictBoundTest, EqualityEndsNothing) {
    const BoundCase& c = GetParam();
    launch(wnd, 9.5f, 16000);
    t = 100;
    x = c.x;
    y = c.y;
    wnd.move(double(x) / 1000, double(y) / 1000);
    step(wnd);
    EXPECT_EQ(state == finished, c.ends) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, StrictBoundTest,
    ::testing::Values(BoundCase{"OnTheLeftFrameSide", -30000000.0f, 0, false},
                      BoundCase{"LeftOfTheLeftFrameSide", -30000002.0f, 0, true},
                      BoundCase{"OnTheUpperBound", 0, 12000000.0f, false},
                      BoundCase{"AboveTheUpperBound", 0, 12000001.0f, true},
                      BoundCase{"OnTheLowerBound", 0, -12000000.0f, false},
                      BoundCase{"BelowTheLowerBound", 0, -12000001.0f, true},
                      BoundCase{"RightOfTheRightFrameSide", 9000000.0f, 0, false},
                      // rSquare is 6370000.0519 m squared, after its rounding to float.
                      BoundCase{"JustOutsideTheEarth", 6370000.5f, 0, false},
                      BoundCase{"JustInsideTheEarth", 6370000.0f, 0, true}),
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
    t = 268435456.0f;
    EXPECT_EQ(float(extended(delta) + extended(t)), t);
    t = std::nextafter(268435456.0f, 0.0f);
    EXPECT_GT(float(extended(delta) + extended(t)), t);
}

} // namespace
