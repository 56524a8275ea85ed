// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/family.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <sstream>
#include <thread>

#include "trace/messages.h"
#include "trace/speeds.h"
#include "trace/summary.h"

extern char** environ;

namespace trace {

namespace {

// One run of the family as a child process.
struct Child {
    pid_t pid = -1;
    int fds[2] = {-1, -1}; // standard output and standard error; -1 once closed
    std::string texts[2];  // what it wrote on them
    bool done = false;
    int status = 0;      // as waitpid reports it
    std::string failure; // why it could not be started
};

bool spawn(Child& child, const std::string& program, const std::vector<std::string>& arguments) {
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        child.failure = std::strerror(errno);
        return false;
    }
    if (pipe2(err, O_CLOEXEC) != 0) {
        child.failure = std::strerror(errno);
        close(out[0]);
        close(out[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int rc =
        posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    if (rc != 0) {
        //: A message of orbline-trace on standard error, after "orbline-trace: "; one line. A run
        //: of --speeds, which runs in a process of its own, could not be started.
        //: %1 is the program, %2 the system's reason.
        child.failure = message(TRACE_MESSAGE("cannot start %1: %2"), {program, std::strerror(rc)});
        close(out[0]);
        close(err[0]);
        return false;
    }
    child.fds[0] = out[0];
    child.fds[1] = err[0];
    return true;
}

// Reads what the running children have written, waiting until one of them writes or
// ends; reaps those that have closed both pipes. Returns the number of children that ended.
int collect(std::vector<Child>& children, const std::vector<size_t>& running) {
    std::vector<pollfd> polled;
    std::vector<std::pair<size_t, int>> owner;
    for (size_t i : running)
        for (int k = 0; k < 2; ++k)
            if (children[i].fds[k] >= 0) {
                polled.push_back({children[i].fds[k], POLLIN, 0});
                owner.emplace_back(i, k);
            }
    if (!polled.empty() && poll(polled.data(), polled.size(), -1) < 0 && errno != EINTR) return 0;
    for (size_t p = 0; p < polled.size(); ++p) {
        if (!(polled[p].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        Child& child = children[owner[p].first];
        int& fd = child.fds[owner[p].second];
        char buffer[65536];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            child.texts[owner[p].second].append(buffer, size_t(n));
        } else if (n == 0 || errno != EINTR) {
            close(fd);
            fd = -1;
        }
    }
    int ended = 0;
    for (size_t i : running) {
        Child& child = children[i];
        if (child.fds[0] >= 0 || child.fds[1] >= 0) continue;
        while (waitpid(child.pid, &child.status, 0) < 0 && errno == EINTR) {
        }
        child.done = true;
        ++ended;
    }
    return ended;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// What a failed run said about it: its first message, or else its last line.
std::string messageOf(const std::string& errors) {
    const std::string prefix = "orbline-trace: ";
    const std::vector<std::string> said = lines(errors);
    for (const std::string& line : said)
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    return said.empty() ? std::string() : said.back();
}

// Reports one finished run; true when it gave its row.
bool report(const Child& child, float speed, std::ostream& out, std::ostream& err) {
    std::string why = child.failure;
    if (why.empty()) {
        const std::vector<std::string> rows = lines(child.texts[0]);
        std::ostringstream header;
        writeSummaryHeader(header);
        if (WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0 && rows.size() == 2 &&
            rows[0] + '\n' == header.str()) {
            out << rows[1] << '\n';
            out.flush();
            return true;
        }
        if (WIFSIGNALED(child.status))
            //: Why a run of --speeds failed, after "the run at 9.5 km/s failed: ": its process
            //: was killed; %1 is the signal's number.
            why = message(TRACE_MESSAGE("killed by signal %1"),
                          {std::to_string(WTERMSIG(child.status))});
        else if (WEXITSTATUS(child.status) != 0)
            //: Why a run of --speeds failed, after "the run at 9.5 km/s failed: ": its process
            //: ended with the exit code %1, a number.
            why =
                message(TRACE_MESSAGE("exit code %1"), {std::to_string(WEXITSTATUS(child.status))});
        else
            //: Why a run of --speeds failed, after "the run at 9.5 km/s failed: ": its process
            //: wrote no summary row.
            why = message(TRACE_MESSAGE("no summary row"));
        const std::string message = messageOf(child.texts[1]);
        if (!message.empty()) why += ": " + message;
    }
    //: A message of orbline-trace on standard error, after "orbline-trace: "; one line.
    //: %1 is the launch speed, %2 why the run failed ("exit code 1: ...").
    err << "orbline-trace: "
        << message(TRACE_MESSAGE("the run at %1 km/s failed: %2"), {shortestText(speed), why})
        << '\n';
    err.flush();
    return false;
}

} // namespace

FamilyPlan familyPlan(const Options& options, const std::string& program,
                      const std::string& pictureFolder) {
    FamilyPlan plan;
    plan.program = program;
    plan.speeds = options.speeds;
    plan.common = {"--summary", "--duration", shortestText(options.duration), "--max-calls",
                   std::to_string(options.maxCalls)};
    if (options.oneRevolution) plan.common.push_back("--one-revolution");
    if (options.largeScale) plan.common.push_back("--large-scale");
    if (options.ticks) plan.common.push_back("--ticks");
    if (!pictureFolder.empty())
        for (size_t i = 0; i < plan.speeds.size(); ++i)
            plan.pictures.push_back(pictureFolder + "/run-" + std::to_string(i) + ".png");
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    plan.jobs = int(std::min<int64_t>(options.jobs > 0 ? options.jobs : cores, INT_MAX));
    return plan;
}

std::vector<bool> runFamily(const FamilyPlan& plan, std::ostream& out, std::ostream& err) {
    writeSummaryHeader(out);
    out.flush();
    const size_t n = plan.speeds.size();
    std::vector<Child> children(n);
    std::vector<bool> reported(n, false);
    std::vector<size_t> running;
    size_t next = 0, told = 0;
    while (told < n) {
        while (running.size() < size_t(std::max(plan.jobs, 1)) && next < n) {
            std::vector<std::string> arguments = {"orbline-trace", "--speed",
                                                  shortestText(plan.speeds[next])};
            arguments.insert(arguments.end(), plan.common.begin(), plan.common.end());
            if (!plan.pictures.empty()) {
                arguments.push_back("--picture");
                arguments.push_back(plan.pictures[next]);
            }
            if (spawn(children[next], plan.program, arguments))
                running.push_back(next);
            else
                children[next].done = true;
            ++next;
        }
        if (!running.empty() && collect(children, running) > 0)
            std::erase_if(running, [&](size_t i) { return children[i].done; });
        for (; told < n && children[told].done; ++told) {
            reported[told] = report(children[told], plan.speeds[told], out, err);
            children[told].texts[0].clear();
            children[told].texts[1].clear();
        }
    }
    return reported;
}

std::string thisProgram(const char* argv0) {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n > 0) return std::string(path, size_t(n));
    return argv0;
}

int executeFamily(const Options& options, const std::string& program, std::ostream& out,
                  std::ostream& err) {
    const std::vector<bool> reported = runFamily(familyPlan(options, program), out, err);
    return std::all_of(reported.begin(), reported.end(), [](bool ok) { return ok; }) ? 0 : 1;
}

} // namespace trace
