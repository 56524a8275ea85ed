// SPDX-License-Identifier: GPL-3.0-or-later
// How late the desktop's alarm wait wakes from its sleeps, and the margin it therefore
// keeps before a due instant. The browser's wait sleeps until a display frame and has
// no such margin.
#pragma once

#include <cstdint>

namespace CP {

// How late this machine wakes from a sleep to a deadline, from its latest samples, and
// how long before a deadline a wait therefore stops sleeping and watches the clock.
class WakeLateness {
public:
    static constexpr int capacity = 64; // samples kept; older ones are forgotten

    // One wake-up that came lateNs after the instant asked for.
    void add(int64_t lateNs);
    int count() const { return count_; }

    // The given percentile of the samples kept (nearest rank), 0 while there are none.
    int64_t percentileNs(int percent) const;

    // The margin for a wait of the given period: three wake-ups in four come within it
    // (the 75th percentile and 10 us), at least 20 us, and at most a tenth of the period
    // and 250 us, which bounds the time spent watching the clock.
    int64_t marginNs(int64_t periodNs) const;

private:
    int64_t samples_[capacity] = {};
    int next_ = 0;
    int count_ = 0;
    int64_t typical_ = 0; // the 75th percentile
};

// The wake-ups of the alarm wait measured so far in this process: a few short sleeps
// when the first alarm is made, then every sleep of the wait.
const WakeLateness& alarmWakeLateness();

} // namespace CP
