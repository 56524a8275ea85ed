// SPDX-License-Identifier: GPL-3.0-or-later
// The picture and the time display in words, for a listener: built from plain facts, with
// no window system, so that every edition of the program says the same.
#pragma once

#include <string>

#include "sim/sim.h"

// What the drawing area shows.
struct PictureFacts {
    enum class Run {
        none,    // only the scene: nothing drawn since the screen was last cleared
        running, // a run is in progress
        stopped, // a run is paused
        ended,   // the last run has ended; `ending` says why
        reset,   // the last run was stopped and then reset; its path stays
    };
    bool largeScale = false; // the scale in use
    float xminframe = 0.0f;  // plot frame, km from the Earth's centre
    float xmaxframe = 0.0f;
    float ymaxframe = 0.0f;
    Run run = Run::none;            // the latest run on the screen
    EndTest ending = EndTest::none; // why it ended, when run is ended
    bool endedAbove = false;        // the last point drawn lies above the x axis
    float launchSpeed = 0.0f;       // km/s
    float elapsed = 0.0f;           // simulated time of the run's last step, s
    double nearest = 0.0;           // least distance from the surface of the points drawn, km
    double farthest = 0.0;          // greatest such distance, km
    int earlierPaths = 0;           // paths of earlier runs still on the screen
};

// The description of the drawing area: the scale, the launch speed, the elapsed time, how
// the run ended and the nearest and farthest distance from the surface.
std::string describePicture(const PictureFacts& facts);

// The time display's value: the whole seconds without padding and the unit, "16020 s".
std::string elapsedTimeText(float time);
