// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/number.h"

#include "trace/csv.h"

namespace trace {

// Formats into a stack buffer, then copies only the characters formatNumber reports as written.
std::string significant9(double value) {
    char text[maxNumberLength];
    return std::string(text, formatNumber(text, value));
}

} // namespace trace
