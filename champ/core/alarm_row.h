// SPDX-License-Identifier: GPL-3.0-or-later
// The pace of a row of alarms, shared by every backend's alarm timer: an alarm that starts
// as the loop's next pass starts at the due instant of the one before, so that a late
// wake-up is taken back by the passes that follow.
#pragma once

#include <algorithm>
#include <cstdint>

namespace champ {

class AlarmRow {
public:
    AlarmRow() = default;
    // A row further behind than mostBehindNs starts afresh instead of catching up.
    explicit AlarmRow(int64_t mostBehindNs) : mostBehindNs_(mostBehindNs) {}

    // The start instant of an alarm of the period started at now: the due instant of the
    // alarm before, when this is the row's next pass, else now.
    int64_t start(int64_t now, int64_t periodNs) {
        const bool next = open_ && now - seenNs_ < nextPassNs && now >= dueNs_ &&
                          now - dueNs_ < std::max(periodNs, mostBehindNs_);
        open_ = false;
        return next ? dueNs_ : now;
    }

    // The alarm that started at startNs was found due at now; its pass's own work took
    // workNs. After a pass that worked its whole period the row starts afresh.
    void due(int64_t startNs, int64_t periodNs, int64_t workNs, int64_t now) {
        open_ = workNs < periodNs;
        dueNs_ = startNs + periodNs;
        seenNs_ = now;
    }

private:
    // An alarm that starts within this time of the last look at the one before is the
    // next pass of the same loop; anything else in between (the loop idling, a new run)
    // breaks the row.
    static constexpr int64_t nextPassNs = 1'000'000;
    // A row further behind than this (a dialog held the pass, the process was stopped)
    // starts afresh instead of catching up step by step.
    int64_t mostBehindNs_ = 50'000'000;

    bool open_ = false;  // the last alarm came due and no alarm has started since
    int64_t dueNs_ = 0;  // its due instant
    int64_t seenNs_ = 0; // when it was found due
};

} // namespace champ
