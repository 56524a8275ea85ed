// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the orbline-trace binary and reads what it writes.
#pragma once

#include <QProcessEnvironment>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

namespace trace_testing {

struct Finished {
    int exitCode = -1;
    std::string out;                 // standard output
    std::vector<std::string> errors; // lines of standard error
};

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

} // namespace trace_testing
