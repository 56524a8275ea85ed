// SPDX-License-Identifier: GPL-3.0-or-later
// The process's own accounting of time and memory, and the line format of the figures.
#pragma once

#include <string>
#include <vector>

namespace bench {

// Seconds on the steady clock, from an arbitrary origin.
double wallSeconds();
// CPU seconds that this process has used, user and system together.
double cpuSeconds();
// Peak resident set size of this process, MB (VmHWM).
double peakResidentMB();
// Resident set size of this process now, MB (VmRSS).
double residentMB();

// Prints one figure as "name value unit target" and flushes it.
void report(const std::string& name, double value, const std::string& unit,
            const std::string& target);

// The median of the values (the mean of the middle two for an even count).
double median(std::vector<double> values);

} // namespace bench
