// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/usage.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <time.h>

namespace bench {

namespace {

// Takes readings of the process's clocks and memory, and turns figures into a median or a printed
// line. The time functions differ only in the clock they pass to this helper, the memory functions
// only in the key they look up in the kernel's status text.
double secondsOf(clockid_t clock) {
    timespec ts;
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// A figure of /proc/self/status in kB ("VmHWM:", "VmRSS:"), as MB.
double statusMB(const std::string& wanted) {
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        if (key == wanted) {
            double kB = 0;
            status >> kB;
            return kB / 1024.0;
        }
        // Drops the rest of the line, so that the next word read is a key again and not a value.
        status.ignore(1 << 12, '\n');
    }
    // Also the result when the file cannot be opened, as the loop then ends at once.
    return 0.0;
}

} // namespace

double wallSeconds() { return secondsOf(CLOCK_MONOTONIC); }

double cpuSeconds() { return secondsOf(CLOCK_PROCESS_CPUTIME_ID); }

double peakResidentMB() { return statusMB("VmHWM:"); }

double residentMB() { return statusMB("VmRSS:"); }

void report(const std::string& name, double value, const std::string& unit,
            const std::string& target) {
    // The # keeps trailing zeros, so 2 prints as 2.000.
    std::printf("%s %#.4g %s %s\n", name.c_str(), value, unit.c_str(), target.c_str());
    std::fflush(stdout);
}

double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // For 4, 1, 3, 2 the sorted middle index is 2, giving (2 + 3) / 2 = 2.5.
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

} // namespace bench
