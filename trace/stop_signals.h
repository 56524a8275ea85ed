// SPDX-License-Identifier: GPL-3.0-or-later
// The signals that stop a family of runs: instead of ending the process at once, which
// would leave its runs computing and its files behind, they are noted and wake the
// family's wait, so that it can stop its runs, remove what it made and then end as the
// signal ends a program.
#pragma once

#include <csignal>

namespace trace {

class StopSignals {
public:
    // From now on SIGINT, SIGTERM and SIGHUP are noted (a signal ignored at the start stays
    // ignored), and SIGPIPE is ignored, so that a reader that has gone is seen as a failed
    // write. There is one at a time.
    StopSignals();
    // Gives the signals back their dispositions from before.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Readable once a stop signal has come; for poll.
    int descriptor() const;
    // The first stop signal that came, 0 while none came.
    int received() const;
    // Whether SIGPIPE ended the program before: then a reader that has gone ends it so.
    bool pipeSignalWasDefault() const { return pipeDefault_; }

    // Ends the process as the signal does when nothing catches it.
    [[noreturn]] static void endBy(int signal);

private:
    struct sigaction before_[4];
    bool pipeDefault_ = true;
};

} // namespace trace
