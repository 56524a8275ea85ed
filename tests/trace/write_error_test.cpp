// SPDX-License-Identifier: GPL-3.0-or-later
// Output that cannot be written: a full disk or device ends orbline-trace with one line
// naming what could not be written and the error, exit code 1, without the end line,
// whatever it writes (rows, summary rows, a family's rows, the help, the version); a
// reader that has gone away ends it quietly, by the pipe signal or, where that signal is
// ignored, with exit code 1; a closed standard output is refused before anything runs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>

#include <fstream>
#include <string>
#include <vector>

#include "trace_process.h"

namespace {

enum class Out {
    fullDevice, // a device that is always full, as /dev/full
    sizeLimit,  // a file that reaches the file-size limit (ulimit -f)
    closedPipe, // a pipe whose reader has gone
    closed,     // no standard output at all
};

struct FailedWrite {
    const char* name;
    Out out;
    bool pipeSignalIgnored;
    std::vector<std::string> arguments; // a last "--picture" gets a file in a new folder
    int exitCode;                       // -1: ended by the pipe signal
    const char* errors;                 // all of standard error
};

void PrintTo(const FailedWrite& c, std::ostream* os) { *os << c.name; }

class WriteErrorTest : public ::testing::TestWithParam<FailedWrite> {};

// A full device of this test's own, beside its files: the system's own is never a target
// of anything but writes. Where this user may not make devices, the system's is written to.
std::string fullDevice(const QTemporaryDir& dir) {
    const std::string path = dir.filePath("full").toStdString();
    if (mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0) return path;
    return "/dev/full";
}

TEST_P(WriteErrorTest, EndsAsItShould) {
    const FailedWrite& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    trace_testing::Setup setup;
    setup.arguments = c.arguments;
    const std::string picture = dir.filePath("run.png").toStdString();
    const bool withPicture = !setup.arguments.empty() && setup.arguments.back() == "--picture";
    if (withPicture) setup.arguments.push_back(picture);
    setup.errors = dir.filePath("errors").toStdString();
    setup.pipeSignalIgnored = c.pipeSignalIgnored;
    int pipeEnds[2] = {-1, -1};
    switch (c.out) {
    case Out::fullDevice: setup.output = fullDevice(dir); break;
    case Out::sizeLimit:
        setup.output = dir.filePath("rows.csv").toStdString();
        setup.limits = {{RLIMIT_FSIZE, 20000}};
        break;
    case Out::closedPipe:
        ASSERT_EQ(pipe(pipeEnds), 0);
        close(pipeEnds[0]);
        setup.outputDescriptor = pipeEnds[1];
        break;
    case Out::closed: break;
    }
    const pid_t pid = trace_testing::startTrace(setup);
    if (pipeEnds[1] >= 0) close(pipeEnds[1]);
    ASSERT_GT(pid, 0) << "orbline-trace did not start";
    const int status = trace_testing::waitFor(pid);
    if (c.exitCode < 0) {
        ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
        EXPECT_EQ(WTERMSIG(status), SIGPIPE);
    } else {
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
    }
    EXPECT_EQ(trace_testing::textOf(setup.errors), c.errors);
    // The picture of a run whose rows were lost is not kept.
    if (withPicture) {
        EXPECT_FALSE(std::ifstream(picture).good());
    }
    // Nothing that the program made is left beside its output.
    QStringList expected = {"errors", "full", "rows.csv"};
    for (const QString& name :
         QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        EXPECT_TRUE(expected.contains(name)) << name.toStdString() << " left";
}

const char* const rowsFull = "orbline-trace: cannot write the rows: No space left on device\n";
const char* const summaryFull =
    "orbline-trace: cannot write the summary rows: No space left on device\n";
const char* const rowsTooLarge = "orbline-trace: cannot write the rows: File too large\n";
const char* const closed = "orbline-trace: standard output is closed\n";
const std::vector<std::string> longRun = {"--speed", "7.715", "--duration", "1e6"};

// A long run overflows the output block and fails while it goes on; a short one, and a
// run that writes two rows, fail only at the final flush.
INSTANTIATE_TEST_SUITE_P(
    Trace, WriteErrorTest,
    ::testing::Values(
        FailedWrite{"FullDiskDuringTheRun",
                    Out::fullDevice,
                    false,
                    {"--speed", "7.715", "--duration", "1e7"},
                    1,
                    rowsFull},
        FailedWrite{"FullDiskAtTheFlush", Out::fullDevice, false, {}, 1, rowsFull},
        FailedWrite{"FullDiskFewRows",
                    Out::fullDevice,
                    false,
                    {"--speed", "7.715", "--duration", "1e6", "--every", "1000000"},
                    1,
                    rowsFull},
        FailedWrite{"FullDiskNoPicture", Out::fullDevice, false, {"--picture"}, 1, rowsFull},
        FailedWrite{"FullDiskSummary", Out::fullDevice, false, {"--summary"}, 1, summaryFull},
        FailedWrite{
            "FullDiskFamily", Out::fullDevice, false, {"--speeds", "7:9:1"}, 1, summaryFull},
        FailedWrite{"FullDiskFamilyNoPicture",
                    Out::fullDevice,
                    false,
                    {"--speeds", "7,8", "--picture"},
                    1,
                    summaryFull},
        FailedWrite{"FullDiskHelp",
                    Out::fullDevice,
                    false,
                    {"--help"},
                    1,
                    "orbline-trace: cannot write the help: No space left on device\n"},
        FailedWrite{"FullDiskVersion",
                    Out::fullDevice,
                    false,
                    {"--version"},
                    1,
                    "orbline-trace: cannot write the version: No space left on device\n"},
        FailedWrite{"FileSizeLimitDuringTheRun", Out::sizeLimit, false, longRun, 1, rowsTooLarge},
        FailedWrite{"FileSizeLimitFamily",
                    Out::sizeLimit,
                    false,
                    {"--speeds", "7:12:0.01", "--duration", "100"},
                    1,
                    "orbline-trace: cannot write the summary rows: File too large\n"},
        FailedWrite{"ReaderGone", Out::closedPipe, false, longRun, -1, ""},
        FailedWrite{"ReaderGoneSignalIgnored", Out::closedPipe, true, longRun, 1, ""},
        FailedWrite{"ReaderGoneFamily", Out::closedPipe, false, {"--speeds", "7,8"}, -1, ""},
        FailedWrite{
            "ReaderGoneFamilySignalIgnored", Out::closedPipe, true, {"--speeds", "7,8"}, 1, ""},
        FailedWrite{"ReaderGoneHelp", Out::closedPipe, false, {"--help"}, -1, ""},
        FailedWrite{"ClosedRun", Out::closed, false, {"--max-calls", "3"}, 2, closed},
        FailedWrite{"ClosedPicture", Out::closed, false, {"--picture"}, 2, closed},
        FailedWrite{"ClosedFamily", Out::closed, false, {"--speeds", "7,8"}, 2, closed},
        FailedWrite{"ClosedHelp", Out::closed, false, {"--help"}, 2, closed}),
    [](const ::testing::TestParamInfo<FailedWrite>& info) { return std::string(info.param.name); });

} // namespace
