// SPDX-License-Identifier: GPL-3.0-or-later
// The orbit simulation as a value: the physical constants, the orbit of a run and the step
// that advances it. No window, no time: the program around it draws what a step returns.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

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

// Plot frame, km from the Earth's centre: the run ends when the satellite leaves it on the
// left or beyond its upper side's height above or below the x axis.
struct Frame {
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
};

// What a run is launched with and keeps to its end.
struct RunOptions {
    bool oneRevolution = false; // end after one revolution instead of after the end time
    bool ticks = false;         // a tick mark across the path every 500 s
    Frame frame;                // the frame whose sides end the run
};

// The run's state.
enum RunState : int16_t {
    finished = 0, // no run in progress
    closed = 1,   // the orbit closed after one revolution; the next step ends the run
    stopped = 2,  // a run is paused and can be resumed
    running = 3,  // a run is in progress
};

// The orbit of one run, SI units; Earth's centre at the origin, launch on the positive x axis.
struct Orbit {
    float x = 0.0f, y = 0.0f;                 // current position, m
    float xPrevious = 0.0f, yPrevious = 0.0f; // position before the last step, m
    float vx = 0.0f, vy = 0.0f;               // velocity, half a step ahead of the position, m/s
    float time = 0.0f;                        // simulated time since the launch, s
    float endTime = 0.0f; // requested duration of the run, s (not read with oneRevolution)
    RunState run = finished;
    bool clockwise = false; // the launch speed was negative: the orbit runs clockwise
    RunOptions options;
};

// The orbit of a launch at v0 km/s for a run of duration s, in state running.
Orbit launch(float v0, float duration, const RunOptions& options);

// The end tests of a step, in the order in which they are evaluated; the first that
// holds ends the run. Every comparison is strict.
enum class EndTest {
    none,
    duration,    // oneRevolution is off and time > endTime
    revolution,  // the previous step closed the orbit
    leftOfFrame, // x < 1000 frame.left
    outsideBand, // |y| > 1000 frame.top
    insideEarth, // x^2 + y^2 < RE^2
};
EndTest endTest(const Orbit& orbit);

// The Earth's pull at a position (m), as a step computes it: the distance r from the
// centre (m) and the acceleration (m/s^2), each rounded to float.
struct Gravity {
    float r, ax, ay;
};
Gravity gravity(float px, float py);

// A point of the picture's world coordinates, km.
struct Point {
    double x = 0.0, y = 0.0;
};

// A position in m as the point of the picture, km.
Point pictureOf(float x, float y);
struct Segment {
    Point from, to;
};

// What one step did.
struct StepResult {
    Point pathEnd;       // where the step's piece of the path ends
    float startX = 0.0f; // where it starts, m: where the last one ended, the
    float startY = 0.0f; // launch point first
    // The start of the piece, km; the piece is drawn from the current point, which is there.
    Point pathStart() const;
    bool tick = false;             // a tick mark is due at this step
    Segment tickMark;              // the tick, from its outer end to the satellite, when due
    EndTest ended = EndTest::none; // the end test that ended the run at this step, if any
};

// One step of 10 s: the end tests (a run that one ends is finished, and the step still
// draws and moves on), the closure of one revolution, the tick, the kick and the drift.
StepResult step(Orbit& orbit);
