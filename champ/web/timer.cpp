// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm in the browser reads the page's monotonic clock; its wait returns to the
// event loop without taking any event, until the next animation frame or the due
// instant, whichever comes later, so that the steps due within a frame run together at
// that frame. A row of alarms keeps its pace as on the desktop: the next pass's alarm
// starts at the due instant of the one before, so that a late return from the event loop
// is taken back. A page has no processor-time clock and cannot tell its own work from
// the time that the machine, or the browser's throttling of a slow processor, kept it
// from running, so a long pass alone does not break the row here. A pass that waited for
// an event does (a dialog held it), and so does a row further behind than a hidden page's
// timers, which may wake once a second, leave it (a frozen page, a machine that cannot
// keep up).
#include "champ/timer.h"

#include <emscripten.h>

#include "alarm_row.h"
#include "bridge.h"

namespace {

int64_t nowNs() { return int64_t(emscripten_get_now() * 1e6); }

champ::AlarmRow row{2'000'000'000}; // the pace of the pacing loop's passes

} // namespace

namespace champ {

struct AlarmPeer {
    int waitsAtStart = 0; // the program's event waits when the alarm started
};

} // namespace champ

CPAlarmTimer::CPAlarmTimer(uint32_t periodMs, bool startNow)
    : period_(periodMs), a_(std::make_unique<champ::AlarmPeer>()) {
    if (startNow) start();
}

CPAlarmTimer::~CPAlarmTimer() = default;

void CPAlarmTimer::start() {
    startNs_ = row.start(nowNs(), int64_t(period_) * 1'000'000);
    a_->waitsAtStart = champ::web::eventWaits();
}

bool CPAlarmTimer::isRunning() const {
    const int64_t now = nowNs();
    const auto elapsedMs = uint32_t((now - startNs_) / 1'000'000);
    if (elapsedMs < period_) return true;
    const int64_t periodNs = int64_t(period_) * 1'000'000;
    const bool held = champ::web::eventWaits() != a_->waitsAtStart;
    row.due(startNs_, periodNs, held ? periodNs : 0, now);
    return false;
}

void CPAlarmTimer::sleepUntilDue() const {
    champ::web::sleepUntil(double(startNs_) / 1e6 + double(period_));
}
