// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/sim.h"

// Holds globals with static storage, so the floats and text buffers without an initialiser start
// as zeros; a run starts out finished.
int16_t speed = 100;
bool showTicks = false;
bool showLarge = false;
bool oneRev = false;

float xmin, xmax, ymin, ymax;
float xminframe, xmaxframe, yminframe, ymaxframe;
char txmin[20], txmax[20], tymin[20], txnull[20], tymax[20];

float t, t1;
float x, y;
float xold, yold;
float vx, vy;
bool clockwise = false;

RunState state = finished;

CPEdit* pEdit = nullptr;
