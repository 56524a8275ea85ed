// The CSV rows of orbline-trace: the motion state after each call of the step.
#pragma once

#include <cstdint>
#include <ostream>

namespace trace {

// Writes the header line.
void writeHeader(std::ostream& out);

// Writes the row of the given call from the state as it stands: t, x, y, vx and vy with
// 9 significant digits (each reads back to the same float), the run state by name, and
// the derived r (km), v (m/s) and specific orbital energy (J/kg).
void writeRow(std::ostream& out, int64_t call);

} // namespace trace
