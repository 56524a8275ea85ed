// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm in the browser reads the page's monotonic clock; its wait returns to the
// event loop without taking any event. A row of alarms keeps its pace as on the desktop:
// the next pass's alarm starts at the due instant of the one before, so that a late
// return from the event loop is taken back. A page has no processor-time clock, so a
// pass's own work is the wall time from its start to its wait.
#include "champ/timer.h"

#include <emscripten.h>

#include <algorithm>

#include "bridge.h"

namespace {

int64_t nowNs() { return int64_t(emscripten_get_now() * 1e6); }

// The due instant of the last alarm that came due after a pass shorter than its period,
// and when it was seen due, while no alarm has started since.
struct Chain {
    bool open = false;
    int64_t dueNs = 0;
    int64_t seenNs = 0;
};

// An alarm that starts within this time of the last look at the one before is the next
// pass of the same loop; anything else in between breaks the row.
constexpr int64_t nextPassNs = 1'000'000;
// A row further behind than this (a dialog held the pass, the tab was hidden) starts afresh.
constexpr int64_t mostBehindNs = 50'000'000;
Chain chain;

} // namespace

CPAlarmTimer::CPAlarmTimer(uint32_t periodMs, bool startNow) : period_(periodMs) {
    if (startNow) start();
}

void CPAlarmTimer::start() {
    const int64_t now = nowNs();
    const int64_t periodNs = int64_t(period_) * 1'000'000;
    const bool next = chain.open && now - chain.seenNs < nextPassNs && now >= chain.dueNs &&
                      now - chain.dueNs < std::max(periodNs, mostBehindNs);
    startNs_ = next ? chain.dueNs : now;
    workNs_ = now;
    waitWorkNs_ = -1;
    chain.open = false;
}

bool CPAlarmTimer::isRunning() const {
    const int64_t now = nowNs();
    const auto elapsedMs = uint32_t((now - startNs_) / 1'000'000);
    if (elapsedMs < period_) return true;
    const int64_t periodNs = int64_t(period_) * 1'000'000;
    const int64_t workEnd = waitWorkNs_ >= 0 ? waitWorkNs_ : now;
    chain = {workEnd - workNs_ < periodNs, startNs_ + periodNs, now};
    return false;
}

void CPAlarmTimer::sleepUntilDue() const {
    if (waitWorkNs_ < 0) waitWorkNs_ = nowNs();
    champ::web::sleepUntil(double(startNs_) / 1e6 + double(period_));
}
