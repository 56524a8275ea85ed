// The one-shot millisecond alarm.
#pragma once

#include <cstdint>

class CPAlarmTimer {
public:
    // With startNow false nothing happens until start().
    CPAlarmTimer(uint32_t periodMs, bool startNow);

    // Takes the start instant from the system's steady millisecond clock.
    void start();

    // True while fewer whole milliseconds than the period have passed since start().
    bool isRunning() const;

    // Sleeps until the alarm is due, without processing any window message.
    void sleepUntilDue() const;

    uint32_t period() const { return period_; }

private:
    uint32_t period_;
    int64_t startNs_ = 0;
};
