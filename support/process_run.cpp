// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/process_run.h"

#include <QProcess>

#include <sstream>

namespace testing_support {

// Starts the program and collects its results only after a normal exit. A failed start, a timeout
// or a crash returns the default result, with exit code -1 and no output; leaving the function
// then destroys the QProcess, which kills a child still running.
Finished runProgram(const QString& program, const QStringList& arguments,
                    const QProcessEnvironment& environment, int timeoutMs) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Finished finished;
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return finished;
    finished.exitCode = process.exitCode();
    finished.out = process.readAllStandardOutput().toStdString();
    std::istringstream err(process.readAllStandardError().toStdString());
    for (std::string line; std::getline(err, line);) finished.errors.push_back(line);
    return finished;
}

} // namespace testing_support
