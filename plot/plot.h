// SPDX-License-Identifier: GPL-3.0-or-later
// The plot: the two scales and the static scene under the trajectory.
#pragma once

class CPWindow;

// Store the world window, plot frame and labels of a scale, then set the mapping.
void smallscale(CPWindow& wnd);
void largescale(CPWindow& wnd);
// Whether the plot geometry is that of the large scale.
bool largeScaleInUse();

// Erase the drawing area and draw the Earth, the frame, its labels and the axes.
void clearScreen(CPWindow& wnd);
void drawEarth(CPWindow& wnd);
void drawFrame(CPWindow& wnd);
