// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace_process.h"

#include <QProcess>

#include <cstdlib>
#include <sstream>

namespace trace_testing {

Finished runTrace(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORBLINE_TRACE_BINARY), arguments);
    Finished finished;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return finished;
    finished.exitCode = process.exitCode();
    finished.out = process.readAllStandardOutput().toStdString();
    std::istringstream err(process.readAllStandardError().toStdString());
    for (std::string line; std::getline(err, line);) finished.errors.push_back(line);
    return finished;
}

std::vector<std::string> csvFields(const std::string& line) {
    std::vector<std::string> result;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');) result.push_back(field);
    return result;
}

Table readCsv(const std::string& text) {
    Table table;
    std::istringstream in(text);
    std::getline(in, table.header);
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> f = csvFields(line);
        Row row;
        row.state = "(a row of " + std::to_string(f.size()) + " fields)";
        if (f.size() == 10) {
            row.call = std::strtoll(f[0].c_str(), nullptr, 10);
            row.t = std::strtof(f[1].c_str(), nullptr);
            row.x = std::strtof(f[2].c_str(), nullptr);
            row.y = std::strtof(f[3].c_str(), nullptr);
            row.vx = std::strtof(f[4].c_str(), nullptr);
            row.vy = std::strtof(f[5].c_str(), nullptr);
            row.state = f[6];
            row.r = std::strtod(f[7].c_str(), nullptr);
            row.v = std::strtod(f[8].c_str(), nullptr);
            row.energy = std::strtod(f[9].c_str(), nullptr);
        }
        table.rows.push_back(row);
    }
    return table;
}

} // namespace trace_testing
