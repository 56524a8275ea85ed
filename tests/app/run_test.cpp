// SPDX-License-Identifier: GPL-3.0-or-later
// Run commands, availability sets, the time display and the pacing loop.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <set>
#include <vector>

#include "app/ids.h"
#include "app/run.h"
#include "champ/qt/testing.h"
#include "support/driver.h"

using namespace ids;

using testing_support::DialogScript;
using testing_support::Program;

namespace {

// Drives the program by menu commands, by single runStep calls and by the whole pacingLoop, then
// checks the available items, the orbit's numbers, the run state and the time text. The state
// under test is the global programState(), which the tests read and also write directly; orbit()
// is a short way to its orbit. Dialog answers are queued in a DialogScript before the command that
// opens the dialogs. Where a command has to arrive inside a step or the loop, a single-shot QTimer
// delivers it when events are dispatched there.
Orbit& orbit() { return programState().orbit; }

class RunTest : public ::testing::Test {
protected:
    // Must stay declared before wnd, whose initializer calls program.window(): members are
    // initialized in the order of their declaration.
    Program program;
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
        // With one revolution set, Start asks for the speed alone, so a second answer would be
        // left over; durationText is then ignored.
        if (!programState().settings.oneRevolution) script.enter(durationText);
        program.choose(startItem);
        ASSERT_EQ(script.unexpected(), 0);
    }

    // Records the items whose state changes, one entry per change.
    std::vector<unsigned>& recordChanges() {
        // An action is matched to its id by its text, so the items' texts must differ from one
        // another. Call this once per test: a second call would connect the actions again and
        // record each change twice.
        for (QAction* menuAction : champ::qt::nativeWindow(wnd)->findChild<QMenuBar*>()->actions())
            for (QAction* action : menuAction->menu()->actions()) {
                if (action->isSeparator()) continue;
                for (unsigned id : menuItems)
                    if (program.menu().itemText(id) == action->text().toStdString())
                        QObject::connect(action, &QAction::changed,
                                         [this, id] { changes_.push_back(id); });
            }
        // A reference, so that a test can clear the list between commands while the connected
        // lambdas go on appending to it.
        return changes_;
    }

private:
    std::vector<unsigned> changes_;
};

const std::set<unsigned> idleItems = {exitItem,  clearScreenItem, ticksItem, motionItem,
                                      startItem, aboutItem,       largeItem, revItem};
const std::set<unsigned> runningItems = {exitItem, stopItem, aboutItem};
// Shares only Exit and About with the running set. Start and the options come back with Reset, not
// with Stop.
const std::set<unsigned> stoppedItems = {exitItem, resumeItem, resetItem, aboutItem};

// Each run command leaves its set of available items, and touches only the items whose
// availability it changes, each once: no item flickers through a state it does not keep.
TEST_F(RunTest, CommandsLeaveTheirSetsAndChangeOnlyWhatDiffers) {
    EXPECT_EQ(enabledItems(), idleItems) << "after start-up's reset";
    // Connected after start-up, so the changes made while the program was built are not in the
    // list.
    std::vector<unsigned>& changes = recordChanges();
    // The items enabled in one set and not in the other, in ascending order.
    const auto differing = [](const std::set<unsigned>& a, const std::set<unsigned>& b) {
        std::vector<unsigned> ids;
        for (unsigned id : menuItems)
            if (a.count(id) != b.count(id)) ids.push_back(id);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    // Sorting drops the order of the changes but keeps duplicates: an item that changed twice
    // appears twice and fails against differing(), which lists an id once. From idle to running
    // that is seven ids, six switched off and Stop switched on.
    const auto sorted = [](std::vector<unsigned> ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    };

    startWith("9.5", "16000");
    EXPECT_EQ(enabledItems(), runningItems);
    EXPECT_EQ(programState().orbit.run, running);
    EXPECT_EQ(sorted(changes), differing(idleItems, runningItems));

    // The rows form a chain: the sets before a command are those the previous row left, and the
    // first row continues the run started above. The second Stop is there because Reset is
    // available only in the stopped set.
    const struct {
        unsigned command;
        const std::set<unsigned>& before;
        const std::set<unsigned>& after;
        RunState run;
    } commands[] = {{stopItem, runningItems, stoppedItems, stopped},
                    {resumeItem, stoppedItems, runningItems, running},
                    {stopItem, runningItems, stoppedItems, stopped},
                    {resetItem, stoppedItems, idleItems, finished}};
    for (const auto& c : commands) {
        changes.clear();
        program.choose(c.command);
        EXPECT_EQ(enabledItems(), c.after) << "item " << c.command;
        EXPECT_EQ(programState().orbit.run, c.run) << "item " << c.command;
        EXPECT_EQ(sorted(changes), differing(c.before, c.after)) << "item " << c.command;
    }
}

TEST_F(RunTest, StartSetsTheLaunchStateAndLeavesTheDisplay) {
    // A marker text that no reset or step would write; it must still be there after Start.
    programState().timeDisplay->setText("       123");
    startWith("7.25", "5000");
    EXPECT_EQ(orbit().time, 0.0f);
    EXPECT_EQ(orbit().x, 6690000.0f);
    EXPECT_EQ(orbit().xPrevious, 6690000.0f);
    EXPECT_EQ(orbit().y, 0.0f);
    // The previous point shares the launch point's x and lies 10 km below it in y.
    EXPECT_EQ(orbit().yPrevious, -10000.0f);
    EXPECT_EQ(orbit().vx, 0.0f);
    // The dialog takes km/s and the orbit holds m/s: 7.25 becomes 7250. The mapping below goes the
    // other way, 6690000 m to 6690 km.
    EXPECT_EQ(orbit().vy, 7250.0f);
    EXPECT_EQ(orbit().endTime, 5000.0f);
    EXPECT_EQ(wnd.mapping().userX, 6690.0);
    EXPECT_EQ(wnd.mapping().userY, 0.0);
    EXPECT_EQ(program.timeText(), "       123");
}

TEST_F(RunTest, CancelUsesTheDefaultsAndOneRevolutionAsksOnlyForTheSpeed) {
    // Differs from the default, so the 16000 checked below must have been written by Start and not
    // left from before.
    orbit().endTime = 1;
    {
        DialogScript script;
        // Cancelling the speed dialog does not call off Start: the duration dialog still opens,
        // and the run begins with both defaults.
        script.cancel().cancel();
        program.choose(startItem);
        EXPECT_EQ(script.opened(), 2);
        EXPECT_EQ(script.titles()[0], "Speed horizontal, 320 km above earth");
        EXPECT_EQ(script.titles()[1], "Duration in real time");
        EXPECT_EQ(script.initialTexts()[0], "9.5");
        EXPECT_EQ(script.initialTexts()[1], "16000");
    }
    EXPECT_EQ(orbit().vy, 9500.0f);
    EXPECT_EQ(orbit().endTime, 16000.0f);

    // Start is available only in the idle set, which a running program reaches by Stop and then
    // Reset.
    program.choose(stopItem);
    program.choose(resetItem);
    programState().settings.oneRevolution = true;
    // A marker: with one revolution set, Start must leave the end time as it is.
    orbit().endTime = 42;
    {
        DialogScript script;
        script.enter("3");
        program.choose(startItem);
        EXPECT_EQ(script.opened(), 1);
        EXPECT_EQ(script.unexpected(), 0);
    }
    EXPECT_EQ(orbit().vy, 3000.0f);
    EXPECT_EQ(orbit().endTime, 42.0f);
}

TEST_F(RunTest, ResetAfterStopKeepsMotionAndPicture) {
    startWith("9.5", "16000");
    // Fifty steps of 10 s take the orbit well away from its launch state, so a Reset that restored
    // the launch values would show.
    for (int i = 0; i < 50; ++i) runStep(wnd);
    program.choose(stopItem);
    // A deep copy, so that later drawing in the window's image cannot change the picture it is
    // compared with.
    const QImage picture = champ::qt::imageOf(wnd).copy();
    const float sx = orbit().x, sy = orbit().y, svx = orbit().vx, st = orbit().time;
    program.choose(resetItem);
    EXPECT_EQ(programState().orbit.run, finished);
    // Only the display goes back to 0; the orbit's own time keeps its value, as checked below.
    EXPECT_EQ(program.timeText(), "         0");
    EXPECT_EQ(champ::qt::imageOf(wnd), picture);
    EXPECT_EQ(orbit().x, sx);
    EXPECT_EQ(orbit().y, sy);
    EXPECT_EQ(orbit().vx, svx);
    EXPECT_EQ(orbit().time, st);
}

TEST_F(RunTest, WriteEditFormatsWholeSecondsInTenColumns) {
    // Right-aligned in ten columns and rounded to whole seconds: 0.4 shows as 0. 268435456 is 2 to
    // the 28th, which a float holds exactly, so its nine digits follow one space.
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
    std::set<uint32_t> periods;
    for (int16_t s = 1; s <= 100; ++s) periods.insert(stepPeriod(s));
    // Whole-number division leaves gaps: speed 7 gives 14 and speed 8 gives 12, so no speed has a
    // period of 13.
    EXPECT_EQ(periods, (std::set<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 20, 25,
                                           33, 50, 100}));
}

// Quitting during a run: the step in progress completes and no further step runs.
class QuitDuringRunTest : public RunTest, public ::testing::WithParamInterface<bool> {};

TEST_P(QuitDuringRunTest, LoopEndsAfterTheStepInProgress) {
    const bool byCloseRequest = GetParam();
    startWith("9.5", "16000");
    // Stays negative if the timer never fires, which the assertion after the loop tells apart from
    // a command given during a step.
    float timeAtCommand = -1;
    QTimer::singleShot(30, [&] {
        timeAtCommand = orbit().time;
        if (byCloseRequest)
            champ::qt::nativeWindow(wnd)->close();
        else
            program.choose(exitItem);
    });
    // Blocks until the program quits, so the timer's lambda can use this test's locals by
    // reference.
    pacingLoop(wnd);
    EXPECT_TRUE(programState().quitting);
    ASSERT_GT(timeAtCommand, 0.0f);
    // Inside the step, while its segment is drawn or its time shown: the orbit has moved on
    // already, and no step followed.
    EXPECT_EQ(orbit().time, timeAtCommand);
    EXPECT_EQ(program.timeText(), QString::asprintf("%10.0f", double(orbit().time)).toStdString());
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
    QObject::connect(&idle, &QTimer::timeout, [&] {
        // The state is finished before Start as well, so the time must have moved on too;
        // otherwise this would quit the loop before the run began.
        if (programState().orbit.run == finished && orbit().time > 0) program.choose(exitItem);
    });
    idle.start(20);
    pacingLoop(wnd);
    // A call advances 10 s, and the run ends two steps past its 100 s: 12 calls make 120 s.
    EXPECT_EQ(orbit().time, 120.0f);
    EXPECT_EQ(program.timeText(), "       120");
}

// Start chosen while the call that ends a run draws: the new run starts at its launch point
// at time 0 with the running set, and its first call draws its first segment from there.
TEST_F(RunTest, StartDuringTheCallThatEndsARunLaunchesAFreshRun) {
    startWith("9.5", "0");
    runStep(wnd); // t = 0 is no end: the run ends at its second call
    ASSERT_EQ(orbit().run, running);
    DialogScript* script = nullptr;
    // With a delay of 0 the timer fires at the next dispatch of events, which comes inside the
    // runStep below, the call that ends the run.
    QTimer::singleShot(0, [&] {
        script = new DialogScript;
        script->enter("7.715").enter("16000");
        program.choose(startItem);
    });
    runStep(wnd);
    ASSERT_NE(script, nullptr) << "Start came during the ending call";
    EXPECT_TRUE(script->done());
    delete script;
    // The ending call resumes after Start has returned, and must neither mark the new run finished
    // nor advance its time from 0.
    EXPECT_EQ(orbit().run, running);
    EXPECT_EQ(orbit().time, 0.0f);
    EXPECT_EQ(orbit().x, 6690000.0f);
    EXPECT_EQ(orbit().y, 0.0f);
    EXPECT_EQ(orbit().vy, 7715.0f);
    EXPECT_EQ(orbit().endTime, 16000.0f);
    EXPECT_FALSE(program.menu().isItemEnabled(startItem));
    EXPECT_TRUE(program.menu().isItemEnabled(stopItem));
    runStep(wnd);
    EXPECT_EQ(orbit().time, 10.0f);
    EXPECT_EQ(orbit().xPrevious, 6690000.0f) << "the first segment ends on the launch point";
    EXPECT_EQ(wnd.mapping().userX, 6690.0);
    EXPECT_EQ(program.timeText(), "        10");
}

TEST_F(RunTest, StopInTheClosingStepTurnsClosedIntoStopped) {
    programState().settings.oneRevolution = true;
    // The empty duration is never entered, since one revolution is set.
    startWith("9.5", "");
    while (!(orbit().y < 0 && 6690000.0f - orbit().x < 10000.0f)) runStep(wnd);
    // Stop arrives at the first dispatch of the closing call.
    QTimer::singleShot(0, [&] { program.choose(stopItem); });
    runStep(wnd);
    EXPECT_EQ(programState().orbit.run, stopped);
    // The loop above only comes within 10 km of the launch point; the exact value shows that this
    // call did close the orbit.
    EXPECT_EQ(orbit().xPrevious, 6690000.0f);
    program.choose(resumeItem);
    // One revolution is still set, so these 1000 s also show that the closed orbit does not end
    // the run again just after Resume.
    for (int i = 0; i < 100; ++i) runStep(wnd);
    EXPECT_EQ(programState().orbit.run, running) << "the orbit goes on past the launch point";
    EXPECT_GT(orbit().y, 0.0f);
}

} // namespace
