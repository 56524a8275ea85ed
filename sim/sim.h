// SPDX-License-Identifier: GPL-3.0-or-later
// The orbit simulation: its process-wide state, the integration step, the run commands
// and the pacing loop.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

class CPWindow;
class CPEdit;

// Every operation of the integration is carried out with a 64-bit significand, rounding
// to nearest even; results are rounded to float where they are stored. On x86 that is
// long double. Where long double is another type (arm64 has a 128-bit or a 64-bit one),
// a software float with the same significand and exponent range takes its place, so that
// the trajectory is the same on every processor; ORBLINE_BOOST_EXTENDED selects it on
// x86 too.
#if defined(ORBLINE_BOOST_EXTENDED) || LDBL_MANT_DIG != 64
#include "sim/soft_extended.h"
using extended = SoftExtended;
#else
using extended = long double;
#endif
static_assert(std::numeric_limits<extended>::digits == 64,
              "the trajectory needs an extended type with a 64-bit significand");

// The square root of a double, taken in extended precision and returned unreduced.
inline extended extendedSqrt(double v) {
    using std::sqrt;
    return sqrt(extended(v));
}

// Physical constants.
inline constexpr float delta = 10.0f; // integration time step, s
inline constexpr float RE = 6370.0f;  // Earth radius, km
inline constexpr float G = 6.67e-11f; // gravitational constant, m^3 kg^-1 s^-2
inline constexpr float M = 5.97e24f;  // Earth mass, kg
inline constexpr float h = 320.0f;    // launch height above the surface, km

// What Start uses when its dialogs are cancelled.
inline constexpr float defaultLaunchSpeed = 9.5f;  // km/s
inline constexpr float defaultDuration = 16000.0f; // s

// Abscissa of the launch point, (RE + h) x 1000 = 6690000 m; the launch point is (xStart, 0).
inline float launchAbscissa() { return float((extended(RE) + h) * 1000.0L); }

// Command ids of the program's menu (resource "ORBLINE_MENU").
inline constexpr unsigned exitItem = 101;
inline constexpr unsigned clearScreenItem = 102;
inline constexpr unsigned stopItem = 103;
inline constexpr unsigned ticksItem = 104;
inline constexpr unsigned motionItem = 105;
inline constexpr unsigned startItem = 106;
inline constexpr unsigned resumeItem = 107;
inline constexpr unsigned resetItem = 108;
inline constexpr unsigned aboutItem = 109;
inline constexpr unsigned largeItem = 110;
inline constexpr unsigned revItem = 111;
// All eleven, in the order in which their commands are bound.
inline constexpr unsigned menuItems[] = {clearScreenItem, stopItem,   startItem, resumeItem,
                                         resetItem,       exitItem,   largeItem, ticksItem,
                                         revItem,         motionItem, aboutItem};

// Options.
extern int16_t speed;  // relative animation speed, 1..100; 100 is the fastest. Default: 100.
extern bool showTicks; // tick mark across the path every 500 s. Default: false.
extern bool showLarge; // the large scale is in use. Default: false.
extern bool oneRev;    // end a run after one revolution instead of after t1. Default: false.

// Plot geometry, km; written only by the scale routines.
extern float xmin, xmax, ymin, ymax;                     // world window: the whole drawing area
extern float xminframe, xmaxframe, yminframe, ymaxframe; // plot frame inside it
extern char txmin[20], txmax[20], tymin[20], txnull[20], tymax[20]; // label texts

// Motion state, SI units; Earth's centre at the origin, launch on the positive x axis.
extern float t;          // simulated time since the launch, s
extern float t1;         // requested duration of a run, s (ignored while oneRev is set)
extern float x, y;       // current position, m
extern float xold, yold; // position before the last step, m
extern float vx, vy;     // velocity, half a step ahead of the position, m/s
extern bool clockwise;   // the launch speed was negative: the orbit runs clockwise

// Run state.
enum RunState : int16_t {
    finished = 0, // no run in progress
    closed = 1,   // the orbit closed after one revolution; the next step ends the run
    stopped = 2,  // a run is paused and can be resumed
    running = 3,  // a run is in progress
    aborting = 4, // the main loop is to end
};
extern RunState state;

// The text control of the time display.
extern CPEdit* pEdit;

// The end tests of a step, in the order in which they are evaluated; the first that
// holds ends the run. Every comparison is strict. Reads the state, changes nothing.
enum class EndTest {
    none,
    duration,    // oneRev is off and t > t1
    revolution,  // the previous step closed the orbit
    leftOfFrame, // x < 1000 xminframe
    outsideBand, // |y| > 1000 ymaxframe
    insideEarth, // x^2 + y^2 < RE^2
};
EndTest endTest();

// The Earth's pull at a position (m), as a step computes it: the distance r from the
// centre (m) and the acceleration (m/s^2), each rounded to float.
struct Gravity {
    float r, ax, ay;
};
Gravity gravity(float px, float py);

// Integration step and tick mark.
void step(CPWindow& wnd);
void drawTicks(CPWindow& wnd);

// Run commands and the two ways of quitting. start asks for the launch speed and, unless
// oneRev is set, for the duration, then calls launch.
void start(CPWindow& wnd);
// The rest of Start: the launch state for v0 km/s and a duration of t1 = duration s, the
// launch point as the current point of wnd, the running set and state running.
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

// The text of the time display for a time in seconds, as "%10.0f" gives it for the time
// widened to double, into field with its terminating NUL.
void formatTime(float time, char (&field)[20]);

// Timer period of a stepping pass at the given animation speed, ms.
uint32_t stepPeriod(int16_t animationSpeed);

// The main loop: steps while a run is in progress, processes messages otherwise, and
// returns once state is aborting.
void pacingLoop(CPWindow& wnd);
