// SPDX-License-Identifier: GPL-3.0-or-later
// The length of a vector for the numbers that orbline-trace writes.
#pragma once

#include <cmath>
#include <limits>

namespace trace {

// std::hypot, with a NaN of the components passed on with its sign, as the desktop's C
// library does (an infinite component still gives +inf). Emscripten's C library gives
// the NaN without its sign, and the rows of a run that breaks down would read "nan" where
// the desktop's read "-nan".
inline double magnitude(double a, double b) {
    if (std::isinf(a) || std::isinf(b)) return std::numeric_limits<double>::infinity();
    if (std::isnan(a) || std::isnan(b)) return a + b;
    return std::hypot(a, b);
}

} // namespace trace
