// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/family.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <sstream>
#include <thread>

#include "trace/messages.h"
#include "trace/output.h"
#include "trace/speeds.h"
#include "trace/stop_signals.h"
#include "trace/summary.h"

extern char** environ;

namespace trace {

namespace {

// Descriptors kept free beside those of the runs: the two pipes of a run while it starts,
// the wake pipe of the stop signals, and the files that the program itself opens.
constexpr int64_t reservedDescriptors = 16;

// One run of the family as a child process.
struct Child {
    pid_t pid = -1;
    int fds[2] = {-1, -1}; // standard output and standard error; -1 once closed
    std::string texts[2];  // what it wrote on them
    bool done = false;
    int status = 0;      // as waitpid reports it
    std::string failure; // why it could not be started
};

enum class Spawned { started, noRoom, failed };

// Errors that go away once another run has ended and given back what it held.
bool lackOfRoom(int error) {
    return error == EMFILE || error == ENFILE || error == EAGAIN || error == ENOMEM;
}

void closeBoth(int fds[2]) {
    close(fds[0]);
    close(fds[1]);
}

Spawned spawn(Child& child, const std::string& program, const std::vector<std::string>& arguments,
              const StopSignals* stops) {
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        child.failure = std::strerror(errno);
        return lackOfRoom(errno) ? Spawned::noRoom : Spawned::failed;
    }
    if (pipe2(err, O_CLOEXEC) != 0) {
        const int error = errno;
        child.failure = std::strerror(error);
        closeBoth(out);
        return lackOfRoom(error) ? Spawned::noRoom : Spawned::failed;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    // The run starts with no signal held back, and with the pipe signal as this program
    // had it before the family ignored it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, pipeSignal;
    sigemptyset(&none);
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &none);
    short flags = POSIX_SPAWN_SETSIGMASK;
    if (stops && stops->pipeSignalWasDefault()) {
        posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
        flags |= POSIX_SPAWN_SETSIGDEF;
    }
    posix_spawnattr_setflags(&attributes, flags);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int rc =
        posix_spawn(&child.pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(out[1]);
    close(err[1]);
    if (rc != 0) {
        close(out[0]);
        close(err[0]);
        //: A message of orbline-trace on standard error, after "orbline-trace: "; one line. A run
        //: of --speeds, which runs in a process of its own, could not be started.
        //: %1 is the program, %2 the system's reason.
        child.failure =
            message(TRACE_MESSAGE("cannot start %1: %2"), {typedPath(program), std::strerror(rc)});
        return lackOfRoom(rc) ? Spawned::noRoom : Spawned::failed;
    }
    child.failure.clear();
    child.fds[0] = out[0];
    child.fds[1] = err[0];
    return Spawned::started;
}

// Reads what the running children have written, waiting until one of them writes or
// ends, or until the wake descriptor (if any) becomes readable; reaps those that have
// closed both pipes. Returns the number of children that ended.
int collect(std::vector<Child>& children, const std::vector<size_t>& running, int wake) {
    std::vector<pollfd> polled;
    std::vector<std::pair<size_t, int>> owner;
    for (size_t i : running)
        for (int k = 0; k < 2; ++k)
            if (children[i].fds[k] >= 0) {
                polled.push_back({children[i].fds[k], POLLIN, 0});
                owner.emplace_back(i, k);
            }
    const size_t pipes = polled.size();
    if (wake >= 0) polled.push_back({wake, POLLIN, 0});
    if (!polled.empty() && poll(polled.data(), polled.size(), -1) < 0) return 0;
    for (size_t p = 0; p < pipes; ++p) {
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

// The descriptors that this process has open now.
int64_t openDescriptors() {
    DIR* folder = opendir("/proc/self/fd");
    if (!folder) return reservedDescriptors;
    int64_t count = 0;
    while (const dirent* entry = readdir(folder))
        if (entry->d_name[0] != '.') ++count;
    closedir(folder);
    return count - 1; // the folder's own
}

// Ends the runs still going: asks them to stop, and after a while makes them.
void stopAll(std::vector<Child>& children, const std::vector<size_t>& running) {
    for (size_t i : running) kill(children[i].pid, SIGTERM);
    for (size_t i : running)
        for (int& fd : children[i].fds) {
            if (fd >= 0) close(fd);
            fd = -1;
        }
    const timespec pause{0, 10'000'000};
    for (int waited = 0;; ++waited) {
        bool left = false;
        for (size_t i : running) {
            Child& child = children[i];
            if (child.done) continue;
            const pid_t ended = waitpid(child.pid, &child.status, waited < 500 ? WNOHANG : 0);
            if (ended == child.pid || (ended < 0 && errno != EINTR))
                child.done = true;
            else
                left = true;
        }
        if (!left) return;
        // Five seconds are more than a run needs to finish writing its picture.
        if (waited == 499)
            for (size_t i : running)
                if (!children[i].done) kill(children[i].pid, SIGKILL);
        nanosleep(&pause, nullptr);
    }
}

} // namespace

int familyJobs(int64_t requested) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    int64_t jobs = std::min<int64_t>(requested > 0 ? requested : cores, maxFamilyJobs);
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const int64_t room =
            (int64_t(limit.rlim_cur) - openDescriptors() - reservedDescriptors) / 2;
        jobs = std::min(jobs, std::max<int64_t>(room, 1));
    }
    return int(jobs);
}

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
    plan.jobs = familyJobs(options.jobs);
    return plan;
}

FamilyEnd runFamily(const FamilyPlan& plan, std::ostream& out, std::ostream& err,
                    const StopSignals* stops) {
    const size_t n = plan.speeds.size();
    FamilyEnd end;
    end.reported.assign(n, false);
    writeSummaryHeader(out);
    out.flush();
    if (!out) {
        end.outputFailed = true;
        return end;
    }
    std::vector<Child> children(n);
    std::vector<size_t> running;
    size_t next = 0, told = 0;
    const int wake = stops ? stops->descriptor() : -1;
    while (told < n) {
        if (stops && stops->received()) {
            end.signal = stops->received();
            break;
        }
        while (running.size() < size_t(std::max(plan.jobs, 1)) && next < n) {
            std::vector<std::string> arguments = {"orbline-trace", "--speed",
                                                  shortestText(plan.speeds[next])};
            arguments.insert(arguments.end(), plan.common.begin(), plan.common.end());
            if (!plan.pictures.empty()) {
                arguments.push_back("--picture");
                arguments.push_back(plan.pictures[next]);
            }
            const Spawned spawned = spawn(children[next], plan.program, arguments, stops);
            // Without room the run waits for one of those going to end; it fails only
            // when none is going.
            if (spawned == Spawned::noRoom && !running.empty()) break;
            if (spawned == Spawned::started)
                running.push_back(next);
            else
                children[next].done = true;
            ++next;
        }
        if (!running.empty() && collect(children, running, wake) > 0)
            std::erase_if(running, [&](size_t i) { return children[i].done; });
        for (; told < n && children[told].done; ++told) {
            end.reported[told] = report(children[told], plan.speeds[told], out, err);
            children[told].texts[0].clear();
            children[told].texts[1].clear();
            if (!out) break;
        }
        if (!out) {
            end.outputFailed = true;
            break;
        }
    }
    if (!running.empty()) stopAll(children, running);
    return end;
}

Ending endingOf(const FamilyEnd& end, const StopSignals& stops, const std::ostream& out,
                std::ostream& err) {
    if (end.signal != 0) return {1, end.signal};
    if (end.outputFailed) {
        if (readerGone(out)) return {1, stops.pipeSignalWasDefault() ? SIGPIPE : 0};
        err << "orbline-trace: " << cannotWriteRows(true, writeError(out)) << "\n";
        return {1, 0};
    }
    const bool all =
        std::all_of(end.reported.begin(), end.reported.end(), [](bool ok) { return ok; });
    return {all ? 0 : 1, 0};
}

std::string thisProgram(const char* argv0) {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n > 0) return std::string(path, size_t(n));
    return argv0;
}

Ending executeFamily(const Options& options, const std::string& program, std::ostream& out,
                     std::ostream& err) {
    const StopSignals stops;
    const FamilyEnd end = runFamily(familyPlan(options, program), out, err, &stops);
    return endingOf(end, stops, out, err);
}

} // namespace trace
