// SPDX-License-Identifier: GPL-3.0-or-later
// Rows that cannot be written: a full disk ends orbline-trace with one line naming the
// error and exit code 1, without the end line; a reader that has gone away ends it
// quietly, by the pipe signal or, where that signal is ignored, with exit code 1.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Ended {
    int status = -1;    // as waitpid gives it
    std::string errors; // standard error
};

enum class Out { fullDisk, closedPipe };

// Runs orbline-trace with the arguments, its standard output on a full disk (/dev/full)
// or on a pipe whose reader has gone, the pipe signal at its default or ignored.
Ended runTo(Out out, bool pipeSignalIgnored, const std::vector<std::string>& arguments,
            const QString& errorFile) {
    int fd = -1;
    int pipeEnds[2] = {-1, -1};
    if (out == Out::fullDisk) {
        fd = open("/dev/full", O_WRONLY);
    } else if (pipe(pipeEnds) == 0) {
        close(pipeEnds[0]);
        fd = pipeEnds[1];
    }
    if (fd < 0) return {};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fd, STDOUT_FILENO);
    const std::string errorPath = errorFile.toStdString();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    // An ignored signal stays ignored in the child; a default one is set to the default.
    struct sigaction ignore {
    }, saved{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &saved);
    if (!pipeSignalIgnored) {
        posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    }

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LC_ALL=", 7) != 0) env.emplace_back(*e);
    env.emplace_back("LC_ALL=C"); // the system's error texts in English
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = {ORBLINE_TRACE_BINARY};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    Ended ended;
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    close(fd);
    sigaction(SIGPIPE, &saved, nullptr);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0 || waitpid(pid, &ended.status, 0) != pid) return {};
    std::ifstream errors(errorPath);
    ended.errors.assign(std::istreambuf_iterator<char>(errors), {});
    return ended;
}

struct FailedWrite {
    const char* name;
    Out out;
    bool pipeSignalIgnored;
    std::vector<std::string> arguments; // a last "--picture" gets a file in a new folder
    int exitCode;                       // -1: ended by the pipe signal
    const char* errors;                 // all of standard error
};

class WriteErrorTest : public ::testing::TestWithParam<FailedWrite> {};

TEST_P(WriteErrorTest, EndsAsItShould) {
    const FailedWrite& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<std::string> arguments = c.arguments;
    const std::string picture = dir.filePath("run.png").toStdString();
    const bool withPicture = !arguments.empty() && arguments.back() == "--picture";
    if (withPicture) arguments.push_back(picture);
    const Ended ended = runTo(c.out, c.pipeSignalIgnored, arguments, dir.filePath("errors"));
    ASSERT_NE(ended.status, -1) << "orbline-trace did not run";
    if (c.exitCode < 0) {
        ASSERT_TRUE(WIFSIGNALED(ended.status)) << "status " << ended.status;
        EXPECT_EQ(WTERMSIG(ended.status), SIGPIPE);
    } else {
        ASSERT_TRUE(WIFEXITED(ended.status)) << "status " << ended.status;
        EXPECT_EQ(WEXITSTATUS(ended.status), c.exitCode);
    }
    EXPECT_EQ(ended.errors, c.errors);
    // The picture of a run whose rows were lost is not kept.
    if (withPicture) {
        EXPECT_FALSE(std::ifstream(picture).good());
    }
}

const char* const fullDisk = "orbline-trace: cannot write the rows: No space left on device\n";

// A long run overflows the output block and fails while it goes on; a short one, and a
// run that writes two rows, fail only at the final flush.
INSTANTIATE_TEST_SUITE_P(
    Trace, WriteErrorTest,
    ::testing::Values(FailedWrite{"FullDiskDuringTheRun",
                                  Out::fullDisk,
                                  false,
                                  {"--speed", "7.715", "--duration", "1e7"},
                                  1,
                                  fullDisk},
                      FailedWrite{"FullDiskAtTheFlush", Out::fullDisk, false, {}, 1, fullDisk},
                      FailedWrite{"FullDiskFewRows",
                                  Out::fullDisk,
                                  false,
                                  {"--speed", "7.715", "--duration", "1e6", "--every", "1000000"},
                                  1,
                                  fullDisk},
                      FailedWrite{
                          "FullDiskNoPicture", Out::fullDisk, false, {"--picture"}, 1, fullDisk},
                      FailedWrite{"ReaderGone",
                                  Out::closedPipe,
                                  false,
                                  {"--speed", "7.715", "--duration", "1e6"},
                                  -1,
                                  ""},
                      FailedWrite{"ReaderGoneSignalIgnored",
                                  Out::closedPipe,
                                  true,
                                  {"--speed", "7.715", "--duration", "1e6"},
                                  1,
                                  ""}),
    [](const ::testing::TestParamInfo<FailedWrite>& info) { return std::string(info.param.name); });

} // namespace
