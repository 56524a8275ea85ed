// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace trace {

namespace {

// Only EBADF means closed; after another error the descriptor counts as open and is left alone.
bool isOpen(int fd) { return fcntl(fd, F_GETFD) >= 0 || errno != EBADF; }

} // namespace

bool prepareStandardStreams() {
    if (!isOpen(STDOUT_FILENO)) return false;
    for (const auto& [fd, mode] : {std::pair{STDIN_FILENO, O_RDONLY}, {STDERR_FILENO, O_WRONLY}}) {
        if (isOpen(fd)) continue;
        const int opened = open("/dev/null", mode);
        // open takes the lowest free number, often fd itself, which must then stay open.
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
    return true;
}

int writeStandardOutput(const std::string& text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        // write may take only part of the text, so the loop goes on from there; an interrupted
        // call is repeated.
        const ssize_t written = write(STDOUT_FILENO, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += written;
        left -= size_t(written);
    }
    return 0;
}

} // namespace trace
