// SPDX-License-Identifier: GPL-3.0-or-later
// The one-shot millisecond alarm.
#pragma once

#include <cstdint>
#include <memory>

namespace champ {
// What the platform keeps of an alarm to tell whether its row holds, defined by the
// backend.
struct AlarmPeer;
} // namespace champ

class CPAlarmTimer {
public:
    // With startNow false nothing happens until start().
    CPAlarmTimer(uint32_t periodMs, bool startNow);
    CPAlarmTimer(const CPAlarmTimer&) = delete;
    CPAlarmTimer& operator=(const CPAlarmTimer&) = delete;
    ~CPAlarmTimer();

    // Takes the start instant from the platform's steady clock. One exception keeps the
    // pace of a loop of alarms: when the alarm before this one was found due less than
    // 1 ms ago (this is the loop's next pass), this alarm starts at that alarm's due
    // instant. A late wake-up is then taken back by the passes that follow, at once if
    // need be, and the k-th alarm of the row comes due k periods after the first one
    // started. A pass that the platform finds was held up (a dialog, the process stopped,
    // a pass whose own work took the whole period) breaks the row: the next alarm starts
    // afresh and the lost time is not made up.
    void start();

    // True while fewer whole milliseconds than the period have passed since start().
    bool isRunning() const;

    // Waits until the alarm is due, without processing any window message.
    void sleepUntilDue() const;

    uint32_t period() const { return period_; }

private:
    uint32_t period_;
    int64_t startNs_ = 0; // the start instant, ns
    std::unique_ptr<champ::AlarmPeer> a_;
};
