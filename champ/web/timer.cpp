// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm in the browser reads the page's monotonic clock; its wait returns to the
// event loop without taking any event. A row of alarms keeps its pace as on the desktop:
// the next pass's alarm starts at the due instant of the one before, so that a late
// return from the event loop is taken back. A page has no processor-time clock, so a
// pass's own work is the wall time from its start to its wait.
#include "champ/timer.h"

#include <emscripten.h>

#include "alarm_row.h"
#include "bridge.h"

namespace {

int64_t nowNs() { return int64_t(emscripten_get_now() * 1e6); }

champ::AlarmRow row; // the pace of the pacing loop's passes

} // namespace

CPAlarmTimer::CPAlarmTimer(uint32_t periodMs, bool startNow) : period_(periodMs) {
    if (startNow) start();
}

void CPAlarmTimer::start() {
    const int64_t now = nowNs();
    startNs_ = row.start(now, int64_t(period_) * 1'000'000);
    workNs_ = now;
    waitWorkNs_ = -1;
}

bool CPAlarmTimer::isRunning() const {
    const int64_t now = nowNs();
    const auto elapsedMs = uint32_t((now - startNs_) / 1'000'000);
    if (elapsedMs < period_) return true;
    const int64_t periodNs = int64_t(period_) * 1'000'000;
    const int64_t workEnd = waitWorkNs_ >= 0 ? waitWorkNs_ : now;
    row.due(startNs_, periodNs, workEnd - workNs_, now);
    return false;
}

void CPAlarmTimer::sleepUntilDue() const {
    if (waitWorkNs_ < 0) waitWorkNs_ = nowNs();
    champ::web::sleepUntil(double(startNs_) / 1e6 + double(period_));
}
