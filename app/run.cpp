// SPDX-License-Identifier: GPL-3.0-or-later
#include <cfenv>
#include <cmath>

#include "app/ids.h"
#include "app/picture.h"
#include "app/run.h"
#include "champ/dialog.h"
#include "champ/input.h"
#include "champ/language.h"
#include "champ/menu.h"
#include "champ/message.h"
#include "champ/timer.h"
#include "champ/window.h"

namespace {

ProgramState current;

} // namespace

ProgramState& programState() { return current; }

void resetProgramState() {
    CPEdit* const timeDisplay = current.timeDisplay;
    current = ProgramState{};
    current.timeDisplay = timeDisplay;
}

RunOptions runOptions() {
    return {current.settings.oneRevolution, current.settings.ticks, current.scale->frame};
}

namespace {

using namespace ids;

constexpr MenuItemState E = MenuItemState::enabled;
constexpr MenuItemState Gr = MenuItemState::greyed;

struct ItemState {
    unsigned id;
    MenuItemState state;
};
using AvailabilitySet = ItemState[9];

// The nine run and option items, in the order in which every set is applied:
// Start, Stop, Resume, Reset, Large scale, Ticks, One revolution, Motion, Clear Screen.
constexpr AvailabilitySet idleSet = {{startItem, E},  {stopItem, Gr},  {resumeItem, Gr},
                                     {resetItem, Gr}, {largeItem, E},  {ticksItem, E},
                                     {revItem, E},    {motionItem, E}, {clearScreenItem, E}};
constexpr AvailabilitySet runningSet = {{startItem, Gr}, {stopItem, E},    {resumeItem, Gr},
                                        {resetItem, Gr}, {largeItem, Gr},  {ticksItem, Gr},
                                        {revItem, Gr},   {motionItem, Gr}, {clearScreenItem, Gr}};
constexpr AvailabilitySet stoppedSet = {{startItem, Gr}, {stopItem, Gr},   {resumeItem, E},
                                        {resetItem, E},  {largeItem, Gr},  {ticksItem, Gr},
                                        {revItem, Gr},   {motionItem, Gr}, {clearScreenItem, Gr}};

void apply(CPWindow& wnd, const AvailabilitySet& set) {
    for (const ItemState& item : set) wnd.menu().setMenuItemState(item.id, item.state);
}

} // namespace

void applyIdleSet(CPWindow& wnd) { apply(wnd, idleSet); }
void applyRunningSet(CPWindow& wnd) { apply(wnd, runningSet); }
void applyStoppedSet(CPWindow& wnd) { apply(wnd, stoppedSet); }

namespace {

// A number from the numeric input dialog, which shows byDefault at first: the number
// accepted with OK, or byDefault after Cancel.
float askNumber(CPWindow& wnd, const char* title, const char* prompt, float byDefault) {
    float value = 0.0f;
    CPInput<float> dialog(title, prompt, value, byDefault);
    const auto rc = int16_t(dialog.showModal(wnd));
    return rc == 2 ? byDefault : value;
}

} // namespace

void start(CPWindow& wnd) {
    //: Title of the first dialog of Simulate > Start, in its title bar: it asks for the speed at
    //: which the satellite is launched horizontally, 320 km above the Earth's surface. At most
    //: about 30 characters, and the 320 km must stay visible.
    //:
    //: The prompt of that dialog, above the field: the launch speed in km/s (9.5 by default). Keep
    //: the line break at the start. One line of about 35 characters.
    const float v0 = askNumber(wnd, CP_TEXT("Speed horizontal, 320 km above earth"),
                               CP_TEXT("\nInitial speed in km/s"), defaultLaunchSpeed);
    // One revolution needs no duration: the last one stays, which the step does not read.
    //: Title of the second dialog of Simulate > Start, in its title bar: it asks how long the run
    //: lasts in simulated time (16000 s by default), not in time on the clock. At most about 30
    //: characters.
    //:
    //: The prompt of that dialog, above the field: the run's duration in seconds of simulated time.
    //: Keep the line break at the start. One line of about 35 characters.
    const float duration = current.settings.oneRevolution
                               ? current.orbit.endTime
                               : askNumber(wnd, CP_TEXT("Duration in real time"),
                                           CP_TEXT("\nTotal time in s"), defaultDuration);
    launch(wnd, v0, duration);
}

void launch(CPWindow& wnd, float v0, float duration) {
    current.orbit = launch(v0, duration, runOptions());
    ++current.launches;
    const Point start = pictureOf(current.orbit.x, current.orbit.y);
    wnd.move(start.x, start.y);
    applyRunningSet(wnd);
}

void runStep(CPWindow& wnd) {
    const StepResult result = step(current.orbit);
    // The facts take the orbit as the step left it, before a command served while the
    // segments are drawn (Start, Stop) can change it; the time shown is this step's. No
    // copy of the orbit: reading it back whole right after the step's stores stalls.
    const float time = current.orbit.time;
    if (result.ended != EndTest::none) applyIdleSet(wnd);
    noteStep(current.orbit, result);
    const unsigned launches = current.launches;
    drawStep(wnd, result);
    // Start chosen while the step drew: the new run goes on from its launch point.
    for (unsigned seen = launches; seen != current.launches;) {
        seen = current.launches;
        const Point start = pictureOf(current.orbit.x, current.orbit.y);
        wnd.move(start.x, start.y);
    }
    writeEdit(time);
}

void stop(CPWindow& wnd) {
    applyStoppedSet(wnd);
    current.orbit.run = stopped;
    noteStopped();
}

void resume(CPWindow& wnd) {
    applyRunningSet(wnd);
    current.orbit.run = running;
}

void reset(CPWindow& wnd) {
    applyIdleSet(wnd);
    writeEdit(0.0f);
    current.orbit.run = finished;
    noteReset();
}

void doExit() { current.quitting = true; }

void doCloseWindow() { current.quitting = true; }

void smallscale(CPWindow& wnd) {
    current.scale = &smallScale();
    useScale(wnd, *current.scale);
}

void largescale(CPWindow& wnd) {
    current.scale = &largeScale();
    useScale(wnd, *current.scale);
}

void clearScreen(CPWindow& wnd) {
    drawScene(wnd, *current.scale);
    notePictureCleared(current.scale == &largeScale(), current.scale->frame);
}

void writeEdit(float time) {
    char field[20];
    formatTime(time, field);
    current.timeDisplay->setText(field);
    noteTimeShown();
}

uint32_t stepPeriod(int16_t animationSpeed) { return uint32_t(int16_t(100 / animationSpeed)); }

void pacingLoop(CPWindow& wnd) {
    std::fesetenv(FE_DFL_ENV);
    do {
        switch (current.orbit.run) {
        case finished:
        case stopped:
            // Nothing changes until a message arrives: wait for one instead of spinning.
            CP::waitAndYield();
            break;
        case closed:
        case running: {
            CPAlarmTimer timer(stepPeriod(current.settings.animationSpeed), false);
            timer.start();
            // What the step draws is repainted in one go when it is over, once per display
            // frame at most.
            wnd.holdRepaints();
            runStep(wnd);
            wnd.releaseRepaints();
            // The wait processes no messages; it sleeps instead of spinning on the clock.
            while (timer.isRunning()) timer.sleepUntilDue();
            break;
        }
        }
    } while (!current.quitting);
}
