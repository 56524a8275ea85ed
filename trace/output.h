// SPDX-License-Identifier: GPL-3.0-or-later
// The way out for the CSV text: rows gathered in one large block, and standard output
// written with the system's write, so that every failed write is seen with its reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "sim/sim.h"

namespace trace {

// Gathers the header and the rows in a block of its own and hands the block to the
// stream whenever it is nearly full, and at flush().
class RowWriter {
public:
    explicit RowWriter(std::ostream& out);
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;

    void header();
    // The row of the given call from the orbit as it stands. False once the stream has
    // failed.
    bool row(int64_t call, const Orbit& orbit);
    // Hands over what is gathered and flushes the stream. False once the stream has failed.
    bool flush();

private:
    bool hand();

    std::ostream& out_;
    std::unique_ptr<char[]> block_;
    size_t used_ = 0;
};

// An unbuffered stream buffer on a file descriptor: each call writes at once, and a write
// that fails leaves its errno for error().
class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int fd) : fd_(fd) {}

    // The errno of the first failed write, 0 while none failed.
    int error() const { return error_; }

protected:
    int overflow(int c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

private:
    int fd_;
    int error_ = 0;
};

// Why writing to out failed: the system's text for a DescriptorOutput's error, a general
// text for other streams.
std::string writeError(const std::ostream& out);

// True when the failure was a write into a pipe whose reader has gone, which ends a run
// quietly.
bool readerGone(const std::ostream& out);

} // namespace trace
