// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program of the project to its end and reads what it wrote.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace testing_support {

struct Finished {
    int exitCode = -1;               // -1 when it did not end by itself in time
    std::string out;                 // standard output
    std::vector<std::string> errors; // lines of standard error
};

// Runs the program with the arguments in the environment and waits at most timeoutMs for
// it to end.
Finished runProgram(const QString& program, const QStringList& arguments,
                    const QProcessEnvironment& environment, int timeoutMs);

} // namespace testing_support
