// SPDX-License-Identifier: GPL-3.0-or-later
// Run commands, availability sets, the time display and the pacing loop.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include <set>
#include <vector>

#include "champ/qt/testing.h"
#include "sim/sim.h"
#include "support/driver.h"

using testing_support::DialogScript;
using testing_support::Program;

namespace {

// The nine items in the order in which every availability set is applied.
const std::vector<unsigned> setOrder = {startItem, stopItem, resumeItem, resetItem,      largeItem,
                                        ticksItem, revItem,  motionItem, clearScreenItem};

// Fixture that drives the program through its menu and then reads the simulation's shared
// variables (state, t, x, y, t1, oneRev) directly. Tests that need motion call step or pacingLoop
// themselves.
class RunTest : public ::testing::Test {
protected:
    Program program;
    // Must stay declared below program: members are initialized in declaration order, and this
    // reference is taken from it.
    CPWindow& wnd = program.window();

    std::set<unsigned> enabledItems() {
        std::set<unsigned> on;
        for (unsigned id : menuItems)
            if (program.menu().isItemEnabled(id)) on.insert(id);
        return on;
    }

    // Starts a run through the menu, answering the dialogs with the given texts.
    void startWith(const QString& speedText, const QString& durationText) {
        DialogScript script;
        script.enter(speedText);
        // With oneRev set, Start opens only the speed dialog, so durationText is ignored and may
        // be empty.
        if (!oneRev) script.enter(durationText);
        program.choose(startItem);
        // ASSERT_EQ needs a function returning void, and a failure leaves only this helper: the
        // calling test goes on.
        ASSERT_EQ(script.unexpected(), 0);
    }

    // Records the items whose state changes, in order.
    std::vector<unsigned>& recordChanges() {
        // The actions are matched to their ids by text, so two items sharing a text would both be
        // recorded for one change. Exit and About are missing from setOrder and therefore go
        // unrecorded.
        for (QAction* menuAction : champ::qt::nativeWindow(wnd)->findChild<QMenuBar*>()->actions())
            for (QAction* action : menuAction->menu()->actions()) {
                if (action->isSeparator()) continue;
                for (unsigned id : setOrder)
                    if (program.menu().itemText(id) == action->text().toStdString())
                        QObject::connect(action, &QAction::changed,
                                         [this, id] { changes_.push_back(id); });
            }
        // The connections stay in place for the rest of the test, so callers clear the vector
        // between commands instead of calling this again, which would record each change twice.
        return changes_;
    }

private:
    std::vector<unsigned> changes_;
};

const std::set<unsigned> idleItems = {exitItem,  clearScreenItem, ticksItem, motionItem,
                                      startItem, aboutItem,       largeItem, revItem};
const std::set<unsigned> runningItems = {exitItem, stopItem, aboutItem};
const std::set<unsigned> stoppedItems = {exitItem, resumeItem, resetItem, aboutItem};

TEST_F(RunTest, CommandsApplyTheirAvailabilitySetsInOrder) {
    EXPECT_EQ(enabledItems(), idleItems) << "after start-up's reset";
    // Connected only now, so the changes made by start-up's reset are not in the list.
    std::vector<unsigned>& changes = recordChanges();

    startWith("9.5", "16000");
    EXPECT_EQ(enabledItems(), runningItems);
    EXPECT_EQ(state, running);
    // Resume and Reset are greyed in both sets; every other item changes, in order.
    EXPECT_EQ(changes, (std::vector<unsigned>{startItem, stopItem, largeItem, ticksItem, revItem,
                                              motionItem, clearScreenItem}));

    changes.clear();
    program.choose(stopItem);
    EXPECT_EQ(enabledItems(), stoppedItems);
    EXPECT_EQ(state, stopped);
    // Only the items that differ between the running and stopped sets signal a change; Start and
    // the options are greyed in both.
    EXPECT_EQ(changes, (std::vector<unsigned>{stopItem, resumeItem, resetItem}));

    changes.clear();
    program.choose(resumeItem);
    EXPECT_EQ(enabledItems(), runningItems);
    EXPECT_EQ(state, running);
    EXPECT_EQ(changes, (std::vector<unsigned>{stopItem, resumeItem, resetItem}));

    program.choose(stopItem);
    // Cleared after Stop, so that only Reset's own changes are compared.
    changes.clear();
    program.choose(resetItem);
    EXPECT_EQ(enabledItems(), idleItems);
    EXPECT_EQ(state, finished);
    // Stop is the one item of the nine missing here, since it is greyed both when stopped and when
    // idle.
    EXPECT_EQ(changes, (std::vector<unsigned>{startItem, resumeItem, resetItem, largeItem,
                                              ticksItem, revItem, motionItem, clearScreenItem}));
}

TEST_F(RunTest, StartSetsTheLaunchStateAndLeavesTheDisplay) {
    // A marker text: if Start rewrote the time display, the last check would no longer find it.
    pEdit->setText("       123");
    startWith("7.25", "5000");
    EXPECT_EQ(t, 0.0f);
    EXPECT_EQ(x, 6690000.0f);
    EXPECT_EQ(xold, 6690000.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(yold, -10000.0f);
    EXPECT_EQ(vx, 0.0f);
    // The dialog takes km/s and the state holds m/s: 7.25 becomes 7250, which a float holds
    // exactly.
    EXPECT_EQ(vy, 7250.0f);
    EXPECT_EQ(t1, 5000.0f);
    // The mapping is in km while x is in m, so 6690000 appears as 6690.
    EXPECT_EQ(wnd.mapping().userX, 6690.0);
    EXPECT_EQ(wnd.mapping().userY, 0.0);
    EXPECT_EQ(program.timeText(), "       123");
}

TEST_F(RunTest, CancelUsesTheDefaultsAndOneRevolutionAsksOnlyForTheSpeed) {
    // A value that differs from the default, so the 16000 found later must come from the cancelled
    // dialog.
    t1 = 1;
    {
        DialogScript script;
        script.cancel().cancel();
        program.choose(startItem);
        EXPECT_EQ(script.opened(), 2);
        EXPECT_EQ(script.titles()[0], "Speed horizontal, 320 km above earth");
        EXPECT_EQ(script.titles()[1], "Duration in real time");
        EXPECT_EQ(script.initialTexts()[0], "9.5");
        EXPECT_EQ(script.initialTexts()[1], "16000");
    }
    EXPECT_EQ(vy, 9500.0f);
    EXPECT_EQ(t1, 16000.0f);

    // Start is greyed during a run, so the second launch has to go through Stop and Reset first.
    program.choose(stopItem);
    program.choose(resetItem);
    oneRev = true;
    // Another marker: with one revolution no duration is asked for, and t1 must keep this 42.
    t1 = 42;
    {
        DialogScript script;
        script.enter("3");
        program.choose(startItem);
        EXPECT_EQ(script.opened(), 1);
        EXPECT_EQ(script.unexpected(), 0);
    }
    EXPECT_EQ(vy, 3000.0f);
    EXPECT_EQ(t1, 42.0f);
}

TEST_F(RunTest, ResetAfterStopKeepsMotionAndPicture) {
    startWith("9.5", "16000");
    for (int i = 0; i < 50; ++i) step(wnd);
    program.choose(stopItem);
    // A deep copy, so that later drawing in the window cannot alter the picture compared against.
    const QImage picture = champ::qt::imageOf(wnd).copy();
    const float sx = x, sy = y, svx = vx, st = t;
    program.choose(resetItem);
    EXPECT_EQ(state, finished);
    // Reset clears only the display; t itself keeps the value it had at Stop, as checked below.
    EXPECT_EQ(program.timeText(), "         0");
    EXPECT_EQ(champ::qt::imageOf(wnd), picture);
    EXPECT_EQ(x, sx);
    EXPECT_EQ(y, sy);
    EXPECT_EQ(vx, svx);
    EXPECT_EQ(t, st);
}

TEST_F(RunTest, WriteEditFormatsWholeSecondsInTenColumns) {
    // Fractions are rounded away (0.4 shows as 0), and 268435456 is 2^28, which a float holds
    // exactly; its nine digits still get one leading space.
    const std::pair<float, const char*> cases[] = {{0.0f, "         0"},
                                                   {0.4f, "         0"},
                                                   {16000.0f, "     16000"},
                                                   {268435456.0f, " 268435456"}};
    for (const auto& [time, text] : cases) {
        writeEdit(time);
        EXPECT_EQ(program.timeText(), text) << "time " << time;
    }
}

TEST(StepPeriod, IsOneHundredDividedBySpeed) {
    // The division drops the remainder: 100 / 51 gives 1, 100 / 34 gives 2 and 100 / 33 gives 3.
    const std::pair<int16_t, uint32_t> cases[] = {{100, 1}, {51, 1}, {50, 2},
                                                  {34, 2},  {33, 3}, {1, 100}};
    for (const auto& [s, period] : cases) EXPECT_EQ(stepPeriod(s), period) << "speed " << s;
    // Small speeds leave gaps between the periods: 7 gives 14 and 8 gives 12, so 13 never occurs.
    std::set<uint32_t> periods;
    for (int16_t s = 1; s <= 100; ++s) periods.insert(stepPeriod(s));
    EXPECT_EQ(periods, (std::set<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 20, 25,
                                           33, 50, 100}));
}

// Quitting during a run: the step in progress completes and no further step runs.
class QuitDuringRunTest : public RunTest, public ::testing::WithParamInterface<bool> {};

TEST_P(QuitDuringRunTest, LoopEndsAfterTheStepInProgress) {
    const bool byCloseRequest = GetParam();
    startWith("9.5", "16000");
    // Stays negative unless the timer fires, which the ASSERT_GT below relies on.
    float timeAtCommand = -1;
    QTimer::singleShot(30, [&] {
        timeAtCommand = t;
        if (byCloseRequest)
            champ::qt::nativeWindow(wnd)->close();
        else
            program.choose(exitItem);
    });
    // Returns only once the timer's command has ended the loop, so the locals captured by
    // reference are still alive when it fires.
    pacingLoop(wnd);
    EXPECT_EQ(state, aborting);
    ASSERT_GT(timeAtCommand, 0.0f);
    // Inside the step: at the segment (t still to advance) or at the time display.
    EXPECT_TRUE(t == timeAtCommand || t == timeAtCommand + 10) << t << " " << timeAtCommand;
    // The display must show the final t, which proves that the interrupted step still wrote its
    // time.
    EXPECT_EQ(program.timeText(), QString::asprintf("%10.0f", double(t)).toStdString());
    EXPECT_TRUE(champ::qt::nativeWindow(wnd)->isVisible()) << "the window stays until teardown";
}

INSTANTIATE_TEST_SUITE_P(ExitOrClose, QuitDuringRunTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Close" : "Exit"; });

TEST_F(RunTest, LoopIdlesUntilStartThenStepsTheRunToItsEnd) {
    QTimer::singleShot(20, [&] {
        DialogScript* script = new DialogScript;
        script->enter("9.5").enter("100");
        program.choose(startItem);
        EXPECT_EQ(script->unexpected(), 0);
        delete script;
    });
    // Once the 12-call run is over, quit from the idle loop.
    QTimer idle;
    // The state is finished before Start as well, so t > 0 is what tells the completed run from
    // the initial idling.
    QObject::connect(&idle, &QTimer::timeout, [&] {
        if (state == finished && t > 0) program.choose(exitItem);
    });
    idle.start(20);
    pacingLoop(wnd);
    // The duration test is strict: the call starting at t = 100 goes on, the one starting at 110
    // ends the run and still adds its 10 s, giving 120.
    EXPECT_EQ(t, 120.0f);
    EXPECT_EQ(program.timeText(), "       120");
}

TEST_F(RunTest, StopInTheClosingStepTurnsClosedIntoStopped) {
    oneRev = true;
    startWith("9.5", "");
    while (!(y < 0 && 6690000.0f - x < 10000.0f)) step(wnd);
    // Stop arrives at the first dispatch of the closing call.
    QTimer::singleShot(0, [&] { program.choose(stopItem); });
    step(wnd);
    EXPECT_EQ(state, stopped);
    // Shows that the closure had already put the satellite on the launch point when Stop took
    // effect.
    EXPECT_EQ(xold, 6690000.0f);
    program.choose(resumeItem);
    // Resume sets running, not closed, so the end of the revolution is forgotten and these steps
    // carry on above the axis.
    for (int i = 0; i < 100; ++i) step(wnd);
    EXPECT_EQ(state, running) << "the orbit goes on past the launch point";
    EXPECT_GT(y, 0.0f);
}

} // namespace
