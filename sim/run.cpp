// SPDX-License-Identifier: GPL-3.0-or-later
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "champ/dialog.h"
#include "champ/input.h"
#include "champ/language.h"
#include "champ/menu.h"
#include "champ/message.h"
#include "champ/timer.h"
#include "champ/window.h"
#include "sim/picture.h"
#include "sim/sim.h"

namespace {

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
    // One revolution needs no duration: t1 keeps its value, which step does not read.
    //: Title of the second dialog of Simulate > Start, in its title bar: it asks how long the run
    //: lasts in simulated time (16000 s by default), not in time on the clock. At most about 30
    //: characters.
    //:
    //: The prompt of that dialog, above the field: the run's duration in seconds of simulated time.
    //: Keep the line break at the start. One line of about 35 characters.
    const float duration = oneRev ? t1
                                  : askNumber(wnd, CP_TEXT("Duration in real time"),
                                              CP_TEXT("\nTotal time in s"), defaultDuration);
    launch(wnd, v0, duration);
}

void launch(CPWindow& wnd, float v0, float duration) {
    t1 = duration;
    t = 0.0f;
    x = launchAbscissa();
    y = 0.0f;
    vx = 0.0f;
    vy = float(1000.0L * extended(v0));
    clockwise = v0 < 0.0f;
    xold = x;
    // The previous position lies 10 km behind the launch point along +y, so that a tick at
    // time 0 has a direction.
    yold = float(extended(y) - 10000.0L);

    wnd.move(double(extended(x) / 1000.0L), double(extended(y) / 1000.0L));
    applyRunningSet(wnd);
    state = running;
}

void stop(CPWindow& wnd) {
    applyStoppedSet(wnd);
    state = stopped;
}

void resume(CPWindow& wnd) {
    applyRunningSet(wnd);
    state = running;
}

void reset(CPWindow& wnd) {
    applyIdleSet(wnd);
    writeEdit(0.0f);
    state = finished;
}

void doExit() { state = aborting; }

void doCloseWindow() { state = aborting; }

void formatTime(float time, char (&field)[20]) {
    // The times of a run are whole seconds, whose "%.0f" is their integer's digits, written
    // at a fraction of printf's cost; any other time goes through printf itself.
    if (std::signbit(time) || !(time < 1e9f) || time != std::trunc(time)) {
        std::snprintf(field, sizeof field, "%10.0f", double(time));
        return;
    }
    char digits[sizeof field];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits - 1, int32_t(time));
    const size_t n = size_t(r.ptr - digits);
    const size_t blanks = n < 10 ? 10 - n : 0;
    std::memset(field, ' ', blanks);
    std::memcpy(field + blanks, digits, n);
    field[blanks + n] = '\0';
}

void writeEdit(float time) {
    char field[20];
    formatTime(time, field);
    noteTimeWritten(time);
    pEdit->setText(field);
    noteTimeShown();
}

uint32_t stepPeriod(int16_t animationSpeed) { return uint32_t(int16_t(100 / animationSpeed)); }

void pacingLoop(CPWindow& wnd) {
    std::fesetenv(FE_DFL_ENV);
    do {
        switch (state) {
        case finished:
        case stopped:
            // Nothing changes until a message arrives: wait for one instead of spinning.
            CP::waitAndYield();
            break;
        case closed:
        case running: {
            CPAlarmTimer timer(stepPeriod(speed), false);
            timer.start();
            // What the step draws is repainted in one go when it is over, once per display
            // frame at most.
            wnd.holdRepaints();
            step(wnd);
            wnd.releaseRepaints();
            // The wait processes no messages; it sleeps instead of spinning on the clock.
            while (timer.isRunning()) timer.sleepUntilDue();
            break;
        }
        case aborting:
        default: break;
        }
    } while (state != aborting);
}
