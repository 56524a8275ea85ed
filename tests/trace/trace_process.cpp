// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

// Runs orbline-trace in two ways and turns its output into values that tests can compare. runTrace
// leaves the whole run to the shared runner and returns its result, whose CSV text readCsv splits
// into rows. startTrace spawns the binary itself and returns at once with a process id; the caller
// passes that to waitFor and only then reads the output files with textOf. While it spawns,
// startTrace changes the SIGPIPE handling and the resource limits of the calling process, and puts
// both back before it returns.
extern char** environ;

namespace trace_testing {

Finished runTrace(const QStringList& arguments, const QProcessEnvironment& environment) {
    return testing_support::runProgram(QStringLiteral(ORBLINE_TRACE_BINARY), arguments, environment,
                                       120000);
}

// Splits at each comma and knows no quotes. An empty field in the middle is kept, but one after a
// final comma is not: "a,,b" gives three fields, "a,b," two.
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
        // A malformed row stays in the table with this text as its state and zeros elsewhere, so a
        // test sees it instead of losing it.
        row.state = "(a row of " + std::to_string(f.size()) + " fields)";
        if (f.size() == 10) {
            row.call = std::strtoll(f[0].c_str(), nullptr, 10);
            // strtof rounds the decimal text to a float once; going through a double could round
            // twice.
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

pid_t startTrace(const Setup& setup) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A descriptor takes precedence over a file name; with neither, the child starts with its
    // standard output closed.
    if (setup.outputDescriptor >= 0)
        posix_spawn_file_actions_adddup2(&actions, setup.outputDescriptor, STDOUT_FILENO);
    else if (setup.output.empty())
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, setup.output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, setup.errors.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    // Ignored signals are inherited, so these are reset in case the tests themselves were started
    // with one ignored.
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ}) sigaddset(&defaults, s);
    // An ignored signal stays ignored in the child.
    struct sigaction ignore {
    }, pipeBefore{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &pipeBefore);
    // This process ignores SIGPIPE by now in either case. Listing it among the defaults undoes
    // that in the child; leaving it out lets the child inherit it.
    if (!setup.pipeSignalIgnored) sigaddset(&defaults, SIGPIPE);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    // Without these flags posix_spawn would disregard both signal sets.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::vector<std::string> env;
    std::vector<std::string> set = {"LC_ALL=C"};
    set.insert(set.end(), setup.environment.begin(), setup.environment.end());
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const bool replaced = std::any_of(set.begin(), set.end(), [&](const std::string& s) {
            // Compares names including the '=', so "LC_ALL=C" replaces "LC_ALL=..." but not a
            // longer name that begins alike. Each entry of the setup therefore needs its '='.
            return entry.compare(0, s.find('=') + 1, s, 0, s.find('=') + 1) == 0;
        });
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), set.begin(), set.end());
    std::vector<char*> envp;
    // The pointers lead into the strings of env, which must not change from here until the spawn.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = {ORBLINE_TRACE_BINARY};
    args.insert(args.end(), setup.arguments.begin(), setup.arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The child takes the limits from this process, which has them only meanwhile.
    std::vector<std::pair<int, rlimit>> saved;
    for (const auto& [resource, value] : setup.limits) {
        rlimit limit{};
        getrlimit(resource, &limit);
        // The old limit is kept before the soft one is changed. The hard limit stays as it was, so
        // the soft one can be raised again afterwards.
        saved.emplace_back(resource, limit);
        limit.rlim_cur = value;
        setrlimit(resource, &limit);
    }
    pid_t pid = -1;
    // posix_spawn returns the error number itself, 0 for success, and does not search PATH, so
    // argv[0] has to be a path.
    const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    for (const auto& [resource, limit] : saved) setrlimit(resource, &limit);
    sigaction(SIGPIPE, &pipeBefore, nullptr);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return spawned == 0 ? pid : -1;
}

int waitFor(pid_t pid) {
    int status = -1;
    // A wait interrupted by a signal is taken up again; any other error gives -1.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return status;
}

std::string textOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace trace_testing
