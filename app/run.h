// SPDX-License-Identifier: GPL-3.0-or-later
// The run controller: the program's state around the orbit, the run commands, the
// availability sets, the time display and the pacing loop. It owns the drawing of the
// path: the orbit's step returns the segments, the controller draws them in its window.
#pragma once

#include <cstdint>

#include "app/time_text.h"
#include "plot/plot.h"
#include "sim/sim.h"

class CPCanvas;
class CPWindow;
class CPEdit;

// The options of the Options menu.
struct Settings {
    int16_t animationSpeed = 100; // relative animation speed, 1..100; 100 is the fastest
    bool ticks = false;           // tick mark across the path every 500 s
    bool largeScale = false;      // the large scale is in use
    bool oneRevolution = false;   // end a run after one revolution instead of after its duration
};

// Everything the program keeps between two commands.
struct ProgramState {
    Settings settings;
    const Scale* scale = &smallScale(); // the plot geometry in use
    Orbit orbit;                        // the latest run's orbit
    unsigned launches = 0;              // runs started since the program started
    bool quitting = false;              // File > Exit or the window's close: the loop ends
    CPEdit* timeDisplay = nullptr;      // the text control of the time display
};

// The program's state, one for the process.
ProgramState& programState();
// Puts it back to its values at load (the time display stays).
void resetProgramState();

// What a run of the program uses for its orbit from the settings and the scale in use.
RunOptions runOptions();

// The integration step of the running orbit: steps it, applies the idle set when the run
// ends, draws its segment and tick and writes the time display.
void runStep(CPWindow& wnd);
// Draws what a step returns: its piece of the path from the current point, and its tick,
// if any, which ends where the piece ends.
void drawStep(CPCanvas& wnd, const StepResult& result);

// Run commands and the two ways of quitting. start asks for the launch speed and, unless
// One revolution is on, for the duration, then calls launch.
void start(CPWindow& wnd);
// The rest of Start: the orbit launched at v0 km/s for duration s, the launch point as the
// current point of wnd, the running set and state running.
void launch(CPWindow& wnd, float v0, float duration);
void stop(CPWindow& wnd);
void resume(CPWindow& wnd);
void reset(CPWindow& wnd);
void doExit();
void doCloseWindow();

// The availability sets of the nine run and option items.
void applyIdleSet(CPWindow& wnd);
void applyRunningSet(CPWindow& wnd);
void applyStoppedSet(CPWindow& wnd);

// Shows a time in seconds in the time display.
void writeEdit(float time);

// Timer period of a stepping pass at the given animation speed, ms.
uint32_t stepPeriod(int16_t animationSpeed);

// The main loop: steps while a run is in progress, processes messages otherwise, and
// returns once the program is quitting.
void pacingLoop(CPWindow& wnd);

// The scales and the scene in the program's window: the scale in use and its mapping,
// and the drawing area erased and drawn anew (Clear Screen).
void smallscale(CPWindow& wnd);
void largescale(CPWindow& wnd);
void clearScreen(CPWindow& wnd);
