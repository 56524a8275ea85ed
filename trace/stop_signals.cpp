// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace trace {

namespace {

constexpr int stops[] = {SIGINT, SIGTERM, SIGHUP};

volatile sig_atomic_t receivedSignal = 0;
int wake[2] = {-1, -1}; // the pipe that the handler writes a byte into

void note(int signal) {
    const int saved = errno;
    if (receivedSignal == 0) receivedSignal = signal;
    // The pipe does not block: once it is full, the family has been woken already.
    [[maybe_unused]] const ssize_t written = ::write(wake[1], "", 1);
    errno = saved;
}

} // namespace

StopSignals::StopSignals() {
    receivedSignal = 0;
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) wake[0] = wake[1] = -1;
    struct sigaction noting {};
    noting.sa_handler = note;
    sigemptyset(&noting.sa_mask);
    for (int s : stops) sigaddset(&noting.sa_mask, s);
    for (int i = 0; i < 3; ++i) {
        sigaction(stops[i], nullptr, &before_[i]);
        if (before_[i].sa_handler != SIG_IGN) sigaction(stops[i], &noting, nullptr);
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &before_[3]);
    pipeDefault_ = before_[3].sa_handler == SIG_DFL;
}

StopSignals::~StopSignals() {
    for (int i = 0; i < 3; ++i) sigaction(stops[i], &before_[i], nullptr);
    sigaction(SIGPIPE, &before_[3], nullptr);
    for (int& fd : wake) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

int StopSignals::descriptor() const { return wake[0]; }

int StopSignals::received() const { return receivedSignal; }

void StopSignals::endBy(int signal) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal, &fallback, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    // Only a signal whose default is to go on (none of the stop signals) gets here.
    ::_exit(128 + signal);
}

} // namespace trace
