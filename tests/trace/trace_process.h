// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the orbline-trace binary and reads what it writes.
#pragma once

#include <QProcessEnvironment>
#include <QStringList>

#include <sys/resource.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/process_run.h"

namespace trace_testing {

using testing_support::Finished;

// Runs the binary with the arguments in the given environment and waits for it.
Finished
runTrace(const QStringList& arguments,
         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The comma-separated fields of one line.
std::vector<std::string> csvFields(const std::string& line);

// One CSV row read back: the seven fixed columns as floats, plus the derived ones.
struct Row {
    int64_t call = 0;
    float t = 0, x = 0, y = 0, vx = 0, vy = 0;
    std::string state;
    double r = 0, v = 0, energy = 0;
};

// The header line and the rows of a CSV text.
struct Table {
    std::string header;
    std::vector<Row> rows;
};
Table readCsv(const std::string& text);

// A run of the binary set up as QProcess cannot: its standard output on a given file or
// descriptor, or closed; limits of its own; the stop signals, the pipe signal and the
// file-size signal at their defaults (or the pipe signal ignored); the system's texts in
// English.
struct Setup {
    std::vector<std::string> arguments;
    std::string output;                         // standard output's file; empty: closed
    int outputDescriptor = -1;                  // or this descriptor, when not -1
    std::string errors;                         // standard error's file
    std::vector<std::pair<int, rlim_t>> limits; // soft limits (RLIMIT_FSIZE, RLIMIT_NOFILE)
    std::vector<std::string> environment;       // NAME=VALUE, set or replaced
    bool pipeSignalIgnored = false;             // the child starts with SIGPIPE ignored
};

// Starts the run; -1 when it cannot be started.
pid_t startTrace(const Setup& setup);

// Waits for the process; its status as waitpid gives it, -1 on failure.
int waitFor(pid_t pid);

// The whole text of a file, empty when it cannot be read.
std::string textOf(const std::string& path);

} // namespace trace_testing
