#include <cfenv>
#include <cstdio>

#include "champ/dialog.h"
#include "champ/input.h"
#include "champ/language.h"
#include "champ/menu.h"
#include "champ/message.h"
#include "champ/timer.h"
#include "champ/window.h"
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
constexpr AvailabilitySet idleSet = {{106, E},  {103, Gr}, {107, Gr}, {108, Gr}, {110, E},
                                     {104, E},  {111, E},  {105, E},  {102, E}};
constexpr AvailabilitySet runningSet = {{106, Gr}, {103, E},  {107, Gr}, {108, Gr}, {110, Gr},
                                        {104, Gr}, {111, Gr}, {105, Gr}, {102, Gr}};
constexpr AvailabilitySet stoppedSet = {{106, Gr}, {103, Gr}, {107, E},  {108, E},  {110, Gr},
                                        {104, Gr}, {111, Gr}, {105, Gr}, {102, Gr}};

void apply(CPWindow& wnd, const AvailabilitySet& set) {
    for (const ItemState& item : set) wnd.menu().setMenuItemState(item.id, item.state);
}

} // namespace

void applyIdleSet(CPWindow& wnd) { apply(wnd, idleSet); }
void applyRunningSet(CPWindow& wnd) { apply(wnd, runningSet); }
void applyStoppedSet(CPWindow& wnd) { apply(wnd, stoppedSet); }

void start(CPWindow& wnd) {
    float v0 = 0.0f; // launch speed, km/s
    int16_t rc;
    {
        CPInput<float> dialog(CP_TEXT("Speed horizontal, 320 km above earth"),
                              CP_TEXT("\nInitial speed in km/s"), v0, 9.5f);
        rc = int16_t(dialog.showModal(wnd));
    }
    if (rc == 2) v0 = 9.5f;
    if (!oneRev) {
        CPInput<float> dialog(CP_TEXT("Duration in real time"), CP_TEXT("\nTotal time in s"), t1,
                              16000.0f);
        rc = int16_t(dialog.showModal(wnd));
        if (rc == 2) t1 = 16000.0f;
    }

    t = 0.0f;
    x = float((extended(RE) + extended(h)) * 1000.0L);
    y = 0.0f;
    vx = 0.0f;
    vy = float(1000.0L * extended(v0));
    xold = x;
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

void writeEdit(float time) {
    char field[20];
    std::snprintf(field, sizeof field, "%10.0f", double(time));
    pEdit->setText(field);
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
