// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm in the browser reads the page's monotonic clock; its wait returns to the
// event loop without taking any event.
#include "champ/timer.h"

#include <emscripten.h>

#include "bridge.h"

namespace {
int64_t nowNs() { return int64_t(emscripten_get_now() * 1e6); }
} // namespace

CPAlarmTimer::CPAlarmTimer(uint32_t periodMs, bool startNow) : period_(periodMs) {
    if (startNow) start();
}

void CPAlarmTimer::start() { startNs_ = nowNs(); }

bool CPAlarmTimer::isRunning() const {
    const auto elapsedMs = uint32_t((nowNs() - startNs_) / 1'000'000);
    return elapsedMs < period_;
}

void CPAlarmTimer::sleepUntilDue() const {
    champ::web::sleepUntil(double(startNs_) / 1e6 + double(period_));
}
