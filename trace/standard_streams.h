// SPDX-License-Identifier: GPL-3.0-or-later
// The three standard descriptors at the start of orbline-trace.
#pragma once

#include <string>

namespace trace {

// Whether standard output is open. A closed standard input or standard error is opened on
// /dev/null, so that no file that the program opens later takes its number and receives
// what was meant for it.
bool prepareStandardStreams();

// Writes text whole on standard output. Returns 0, or the errno of the write that failed.
int writeStandardOutput(const std::string& text);

} // namespace trace
