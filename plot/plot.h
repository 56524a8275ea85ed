// SPDX-License-Identifier: GPL-3.0-or-later
// The plot: the two scales and the static scene under the trajectory.
#pragma once

#include "sim/sim.h"

class CPCanvas;

// The geometry of a scale, km: the world window that is the whole drawing area, the plot
// frame inside it and the labels of the axes.
struct Scale {
    float xmin, xmax, ymin, ymax;
    Frame frame;
    const char *txmin, *txmax, *tymin, *txnull, *tymax;
};

// World windows of 40000 km x 30000 km and ten times that.
const Scale& smallScale();
const Scale& largeScale();

// Sets the mapping of the drawing area to the scale's world window.
void useScale(CPCanvas& wnd, const Scale& scale);

// Erase the drawing area and draw the Earth, the frame, its labels and the axes.
void drawScene(CPCanvas& wnd, const Scale& scale);
void drawEarth(CPCanvas& wnd);
void drawFrame(CPCanvas& wnd, const Scale& scale);
