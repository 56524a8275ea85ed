// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the time display, without the display: for the program and orbline-trace.
#pragma once

// The text of the time display for a time in seconds, as "%10.0f" gives it for the time
// widened to double, into field with its terminating NUL.
void formatTime(float time, char (&field)[20]);
