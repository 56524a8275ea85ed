// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/output.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "trace/csv.h"

namespace trace {

namespace {

// Large enough that writing costs nothing beside the formatting (about 10 000 rows).
constexpr size_t blockSize = size_t(1) << 20;

// Null when the stream's buffer is of another kind, so callers test it before asking for an errno.
const DescriptorOutput* descriptorOf(const std::ostream& out) {
    return dynamic_cast<const DescriptorOutput*>(out.rdbuf());
}

} // namespace

RowWriter::RowWriter(std::ostream& out) : out_(out), block_(new char[blockSize]) {}

void RowWriter::header() {
    // Leaves out the string's terminating NUL. Room is not tested here, so call this while the
    // block is still nearly empty.
    std::memcpy(block_.get() + used_, csvHeader, sizeof csvHeader - 1);
    used_ += sizeof csvHeader - 1;
}

bool RowWriter::row(int64_t call, const Orbit& orbit) {
    // Room for the longest row is made before formatting, so formatRow cannot run past the block's
    // end.
    if (blockSize - used_ < maxRowLength && !hand()) return false;
    used_ += formatRow(block_.get() + used_, call, orbit);
    return true;
}

bool RowWriter::flush() {
    if (!hand()) return false;
    out_.flush();
    return bool(out_);
}

bool RowWriter::hand() {
    if (used_ > 0 && out_) out_.write(block_.get(), std::streamsize(used_));
    // Emptied even when the stream has failed: those rows are dropped, and the block can be filled
    // again.
    used_ = 0;
    return bool(out_);
}

int DescriptorOutput::overflow(int c) {
    // An eof argument carries no character to write; not_eof turns it into a value that means
    // success.
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
}

std::streamsize DescriptorOutput::xsputn(const char* s, std::streamsize n) {
    // The first error stays: later calls write nothing, so its errno is not overwritten.
    if (error_ != 0) return 0;
    std::streamsize done = 0;
    while (done < n) {
        const ssize_t written = ::write(fd_, s + done, size_t(n - done));
        if (written < 0) {
            if (errno == EINTR) continue;
            error_ = errno;
            break;
        }
        // The system may take fewer bytes than asked: after 1000 of 4096, the next turn writes
        // 3096 from s + 1000.
        done += written;
    }
    return done;
}

std::string writeError(const std::ostream& out) {
    const DescriptorOutput* d = descriptorOf(out);
    if (d && d->error() != 0) return std::strerror(d->error());
    return "the output stream failed";
}

bool readerGone(const std::ostream& out) {
    const DescriptorOutput* d = descriptorOf(out);
    return d && d->error() == EPIPE;
}

} // namespace trace
