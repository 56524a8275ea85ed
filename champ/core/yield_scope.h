// SPDX-License-Identifier: GPL-3.0-or-later
// Whether window messages are being dispatched from inside CP::yield.
#pragma once

namespace CP::detail {

// Marks the extent of one CP::yield call; calls nest.
class YieldScope {
public:
    YieldScope();
    ~YieldScope();
    YieldScope(const YieldScope&) = delete;
    YieldScope& operator=(const YieldScope&) = delete;
};

// True while a CP::yield call is on the stack. During a run the program processes
// messages only there (in the drawing operations and the time display's set-text);
// between runs and while a run is stopped its loop waits in CP::waitAndYield instead.
bool insideYield();

} // namespace CP::detail
