// SPDX-License-Identifier: GPL-3.0-or-later
// orbline-trace within the limits of the machine: no temporary folder needed, every run of
// a family made whatever --jobs asks under a low limit of open files, a family stopped by
// a signal leaving no file behind, and a huge argument quoted short.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "trace_process.h"

namespace {

struct Ended {
    int status = -1;
    std::string out, errors;
};

// Runs orbline-trace to its end, its output and errors in files of folder.
Ended runTrace(const QString& folder, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment = {},
               const std::vector<std::pair<int, rlim_t>>& limits = {}) {
    trace_testing::Setup setup;
    setup.arguments = arguments;
    setup.output = QDir(folder).filePath("out").toStdString();
    setup.errors = QDir(folder).filePath("errors").toStdString();
    setup.environment = environment;
    setup.limits = limits;
    Ended ended;
    const pid_t pid = trace_testing::startTrace(setup);
    if (pid > 0) ended.status = trace_testing::waitFor(pid);
    ended.out = trace_testing::textOf(setup.output);
    ended.errors = trace_testing::textOf(setup.errors);
    return ended;
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

size_t lineCount(const std::string& text) {
    return size_t(std::count(text.begin(), text.end(), '\n'));
}

// A temporary folder that cannot be used, and a private runtime folder for Qt, which
// would otherwise make one in the temporary folder.
struct Unusable {
    const char* name;
    const char* temporary; // TMPDIR below the test's folder
};

void PrintTo(const Unusable& u, std::ostream* os) { *os << u.name; }

class WithoutTemporaryFolder : public ::testing::TestWithParam<Unusable> {};

TEST_P(WithoutTemporaryFolder, RunsAndPicturesAreMade) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("runtime");
    QFile::setPermissions(dir.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    std::ofstream(dir.filePath("a-file").toStdString()) << "not a folder";
    QDir(dir.path()).mkdir("read-only");
    QFile::setPermissions(dir.filePath("read-only"), QFile::ReadOwner | QFile::ExeOwner);
    const std::vector<std::string> environment = {
        "TMPDIR=" + dir.filePath(GetParam().temporary).toStdString(),
        "XDG_RUNTIME_DIR=" + dir.filePath("runtime").toStdString()};
    const std::vector<std::vector<std::string>> forms = {{"--max-calls", "5"},
                                                         {"--speeds", "7,8", "--max-calls", "5"}};
    for (const std::vector<std::string>& form : forms) {
        SCOPED_TRACE(form.front());
        QTemporaryDir pictures;
        const std::string picture = pictures.filePath("orbit.png").toStdString();
        std::vector<std::string> arguments = form;
        arguments.insert(arguments.end(), {"--picture", picture});
        const Ended ended = runTrace(dir.path(), arguments, environment);
        EXPECT_EQ(ended.status, 0) << ended.errors;
        EXPECT_EQ(trace_testing::textOf(picture).substr(0, 4), "\x89PNG");
        // No warning: only the note of the stopped run and the end line, which a family
        // does not pass on.
        std::istringstream lines(ended.errors);
        for (std::string line; std::getline(lines, line);)
            EXPECT_TRUE(line.rfind("end: ", 0) == 0 ||
                        line == "orbline-trace: the run had not ended after 5 calls "
                                "(--max-calls) and was stopped")
                << line;
        EXPECT_EQ(entries(pictures.path()), QStringList{"orbit.png"});
    }
    EXPECT_TRUE(entries(dir.filePath("read-only")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Trace, WithoutTemporaryFolder,
                         ::testing::Values(Unusable{"Missing", "none"}, Unusable{"AFile", "a-file"},
                                           Unusable{"ReadOnly", "read-only"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With room for a few descriptors only, --jobs 1000 still makes every run.
TEST(TraceLimits, EveryRunOfAFamilyIsMadeUnderALowLimitOfOpenFiles) {
    QTemporaryDir dir;
    const Ended ended =
        runTrace(dir.path(), {"--speeds", "1:150:1", "--jobs", "1000", "--duration", "100"}, {},
                 {{RLIMIT_NOFILE, 40}});
    EXPECT_EQ(ended.status, 0) << ended.errors.substr(0, 2000);
    EXPECT_EQ(ended.errors, "");
    EXPECT_EQ(lineCount(ended.out), 151u);
}

// The processes whose parent is pid.
std::set<pid_t> childrenOf(pid_t pid) {
    std::set<pid_t> children;
    DIR* proc = opendir("/proc");
    if (!proc) return children;
    while (const dirent* entry = readdir(proc)) {
        const pid_t candidate = pid_t(std::atoi(entry->d_name));
        if (candidate <= 0) continue;
        std::ifstream stat("/proc/" + std::string(entry->d_name) + "/stat");
        std::string line;
        std::getline(stat, line);
        // pid (name) state ppid ...: the name may hold blanks, its parenthesis ends it.
        const size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 1));
        std::string state;
        pid_t parent = 0;
        rest >> state >> parent;
        if (parent == pid) children.insert(candidate);
    }
    closedir(proc);
    return children;
}

// The threads of process pid.
size_t threadsOf(pid_t pid) {
    return size_t(QDir(QStringLiteral("/proc/%1/task").arg(pid))
                      .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                      .size());
}

struct Stop {
    const char* name;
    int signal;
    bool picture;
};

void PrintTo(const Stop& s, std::ostream* os) { *os << s.name; }

class StoppedFamily : public ::testing::TestWithParam<Stop> {};

// A family of long runs, two at once, stopped while they compute: it ends as the signal
// ends a program, and neither the temporary folder nor the picture's folder holds anything
// new.
TEST_P(StoppedFamily, LeavesNoRunAndNoFileBehind) {
    const Stop& c = GetParam();
    QTemporaryDir dir, temporary, pictures;
    QDir(dir.path()).mkdir("runtime");
    QFile::setPermissions(dir.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    trace_testing::Setup setup;
    setup.arguments = {"--speeds",   "7.7:8:0.1", "--jobs",      "2",
                       "--duration", "1e9",       "--max-calls", "1000000000"};
    if (c.picture)
        setup.arguments.insert(setup.arguments.end(),
                               {"--picture", pictures.filePath("family.png").toStdString()});
    setup.output = dir.filePath("out").toStdString();
    setup.errors = dir.filePath("errors").toStdString();
    setup.environment = {"TMPDIR=" + temporary.path().toStdString(),
                         "XDG_RUNTIME_DIR=" + dir.filePath("runtime").toStdString()};
    const pid_t pid = trace_testing::startTrace(setup);
    ASSERT_GT(pid, 0);
    // The runs are threads of the family's process, which starts no other.
    size_t threads = 0;
    for (int i = 0; i < 1000 && threads < 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        threads = threadsOf(pid);
    }
    ASSERT_GE(threads, 3u) << "the runs did not start";
    // Give the runs a moment to be under way.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(childrenOf(pid).empty());
    ASSERT_EQ(kill(pid, c.signal), 0);
    const int status = trace_testing::waitFor(pid);
    ASSERT_TRUE(WIFSIGNALED(status))
        << "status " << status << ": " << trace_testing::textOf(setup.errors);
    EXPECT_EQ(WTERMSIG(status), c.signal);
    EXPECT_TRUE(entries(temporary.path()).isEmpty())
        << entries(temporary.path()).join(' ').toStdString();
    EXPECT_TRUE(entries(pictures.path()).isEmpty())
        << entries(pictures.path()).join(' ').toStdString();
    EXPECT_EQ(trace_testing::textOf(setup.errors), "");
}

INSTANTIATE_TEST_SUITE_P(Trace, StoppedFamily,
                         ::testing::Values(Stop{"TermWithoutPicture", SIGTERM, false},
                                           Stop{"TermWithPicture", SIGTERM, true},
                                           Stop{"InterruptWithPicture", SIGINT, true},
                                           Stop{"HangUpWithoutPicture", SIGHUP, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Quoted {
    const char* name;
    std::vector<std::string> arguments;
    std::string quoted; // how the message quotes what was typed
};

void PrintTo(const Quoted& q, std::ostream* os) { *os << q.name; }

const std::string huge(130000, 'x');
const std::string hugeList = [] {
    std::string list = "1";
    while (list.size() < 130000) list += ",1";
    return list;
}();

class QuotedArgument : public ::testing::TestWithParam<Quoted> {};

// A huge argument is quoted by its first characters and an ellipsis (a path by its last
// ones, where the file's name is), a short one whole; one short line either way.
TEST_P(QuotedArgument, IsCutWhenLong) {
    QTemporaryDir dir;
    const Ended ended = runTrace(dir.path(), GetParam().arguments);
    ASSERT_TRUE(WIFEXITED(ended.status)) << "status " << ended.status;
    EXPECT_NE(WEXITSTATUS(ended.status), 0);
    EXPECT_EQ(lineCount(ended.errors), 1u) << ended.errors.substr(0, 300);
    EXPECT_LT(ended.errors.size(), 200u) << ended.errors.substr(0, 300);
    EXPECT_NE(ended.errors.find(GetParam().quoted), std::string::npos)
        << ended.errors.substr(0, 300);
}

const std::string ellipsis = "\u2026";

INSTANTIATE_TEST_SUITE_P(
    Trace, QuotedArgument,
    ::testing::Values(
        Quoted{"HugeNumber", {"--speed", huge}, "\"" + huge.substr(0, 47) + ellipsis + "\""},
        Quoted{"HugeArgument", {huge}, "\"" + huge.substr(0, 47) + ellipsis + "\""},
        Quoted{"HugeOption", {"--" + huge}, "'" + huge.substr(0, 47) + ellipsis + "'"},
        Quoted{"HugeList", {"--speeds", hugeList}, "\"" + hugeList.substr(0, 47) + ellipsis + "\""},
        Quoted{"HugePath",
               {"--picture", "/nonexistent/" + huge + "/orbit.png"},
               ellipsis + huge.substr(0, 37) + "/orbit.png"},
        Quoted{"UnicodeCutBetweenCharacters",
               {"--speed", std::string(60, 'a') + "\u00e9\u00e9"},
               "\"" + std::string(47, 'a') + ellipsis + "\""},
        Quoted{
            "ShortWhole", {"--speed", std::string(48, 'y')}, "\"" + std::string(48, 'y') + "\""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
