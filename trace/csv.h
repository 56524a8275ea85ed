// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV rows of orbline-trace: the motion state after each call of the step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>

#include "sim/sim.h"

namespace trace {

// The longest text of one number (a sign, 9 digits, a point and an exponent such as
// "e-308") and of one row with its line break.
inline constexpr size_t maxNumberLength = 24;
inline constexpr size_t maxRowLength = 256;

// The header line.
inline constexpr char csvHeader[] = "call,t,x,y,vx,vy,state,r,v,energy\n";

// Writes the header line.
void writeHeader(std::ostream& out);

// Writes the row of the given call from the orbit as it stands: t, x, y, vx and vy with
// 9 significant digits (each reads back to the same float), the run state by name, and
// the derived r (km), v (m/s) and specific orbital energy (J/kg).
void writeRow(std::ostream& out, int64_t call, const Orbit& orbit);

// The same row into row, which has room for maxRowLength characters; returns its length.
size_t formatRow(char* row, int64_t call, const Orbit& orbit);

// A number as printf's "%.9g" gives it (in the C locale), without a terminating NUL, at
// `at`, which has room for maxNumberLength characters; returns the end of the text.
char* formatNumber(char* at, double value);

} // namespace trace
