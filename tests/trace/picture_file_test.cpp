// SPDX-License-Identifier: GPL-3.0-or-later
// Where the picture goes: only a regular file is replaced, and only by a whole picture. A
// device, a pipe or a folder of that name is refused before the run and left as it was;
// a file that cannot be made is told before the run; a full disk leaves the picture that
// was there. Nothing of orbline-trace's own stays behind, for a single run and a family.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "trace_process.h"

namespace {

// What the picture's name is before the run.
enum class Target { nullDevice, fullDevice, pipe, folder, linkToDevice, missingFolder, longName };

struct Place {
    const char* name;
    Target target;
    int exitCode;
    const char* reason; // in the message
};

void PrintTo(const Place& p, std::ostream* os) { *os << p.name; }

// The ways of drawing a picture: one run and a family of runs, with the picture of the
// drawing area and with the figure of each.
struct Form {
    std::vector<std::string> arguments;
    const char* option;
};
const std::vector<Form> forms = {{{"--max-calls", "5"}, "--picture"},
                                 {{"--speeds", "7,8", "--max-calls", "5"}, "--picture"},
                                 {{"--max-calls", "5"}, "--plot"},
                                 {{"--speeds", "7,8", "--max-calls", "5"}, "--kepler-picture"}};

struct Ended {
    int status = -1;
    std::string out, errors;
};

Ended runTrace(const QTemporaryDir& dir, std::vector<std::string> arguments,
               std::vector<std::pair<int, rlim_t>> limits = {}) {
    trace_testing::Setup setup;
    setup.arguments = std::move(arguments);
    // The run's own files go elsewhere, so that the picture's folder shows what it leaves.
    setup.output = dir.filePath("../" + QDir(dir.path()).dirName() + ".out").toStdString();
    setup.errors = dir.filePath("../" + QDir(dir.path()).dirName() + ".err").toStdString();
    setup.limits = std::move(limits);
    Ended ended;
    const pid_t pid = trace_testing::startTrace(setup);
    if (pid > 0) ended.status = trace_testing::waitFor(pid);
    ended.out = trace_testing::textOf(setup.output);
    ended.errors = trace_testing::textOf(setup.errors);
    unlink(setup.output.c_str());
    unlink(setup.errors.c_str());
    return ended;
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

class PictureTarget : public ::testing::TestWithParam<Place> {};

TEST_P(PictureTarget, IsRefusedBeforeTheRunAndLeftAsItWas) {
    const Place& c = GetParam();
    for (const Form& form : forms) {
        SCOPED_TRACE(form.arguments.front() + " " + form.option);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        std::string path = dir.filePath("orbit.png").toStdString();
        dev_t device = 0;
        switch (c.target) {
        case Target::nullDevice:
        case Target::fullDevice:
        case Target::linkToDevice:
            device = makedev(1, c.target == Target::fullDevice ? 7 : 3);
            if (mknod(dir.filePath("device").toStdString().c_str(), S_IFCHR | 0600, device) != 0)
                GTEST_SKIP() << "this user may not make devices";
            if (c.target == Target::linkToDevice)
                ASSERT_EQ(symlink("device", path.c_str()), 0);
            else
                path = dir.filePath("device").toStdString();
            break;
        case Target::pipe: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
        case Target::folder: ASSERT_TRUE(QDir(dir.path()).mkdir("orbit.png")); break;
        case Target::missingFolder: path = dir.filePath("none/orbit.png").toStdString(); break;
        case Target::longName: path = dir.filePath(QString(300, 'x') + ".png").toStdString(); break;
        }
        const QStringList before = entries(dir.path());
        std::vector<std::string> arguments = form.arguments;
        arguments.insert(arguments.end(), {form.option, path});
        const Ended ended = runTrace(dir, arguments);

        ASSERT_TRUE(WIFEXITED(ended.status)) << "status " << ended.status;
        EXPECT_EQ(WEXITSTATUS(ended.status), c.exitCode);
        EXPECT_EQ(ended.out, "") << "the run went ahead";
        EXPECT_NE(ended.errors.find(c.reason), std::string::npos) << ended.errors;
        if (c.exitCode == 2) {
            EXPECT_EQ(ended.errors.rfind(std::string("orbline-trace: ") + form.option + ": ", 0), 0)
                << ended.errors;
        }
        if (path.size() < 48) {
            EXPECT_NE(ended.errors.find(path), std::string::npos) << ended.errors;
        }
        EXPECT_EQ(std::count(ended.errors.begin(), ended.errors.end(), '\n'), 1) << ended.errors;
        EXPECT_EQ(entries(dir.path()), before);
        struct stat after {};
        if (device != 0) {
            ASSERT_EQ(stat(path.c_str(), &after), 0);
            EXPECT_TRUE(S_ISCHR(after.st_mode));
            EXPECT_EQ(after.st_rdev, device);
        }
        if (c.target == Target::pipe) {
            ASSERT_EQ(lstat(path.c_str(), &after), 0);
            EXPECT_TRUE(S_ISFIFO(after.st_mode));
        }
        if (c.target == Target::folder) {
            EXPECT_TRUE(entries(QString::fromStdString(path)).isEmpty());
        }
    }
}

const char* const notRegular = "exists and is not a regular file (a device, a pipe or a folder)";

INSTANTIATE_TEST_SUITE_P(
    Trace, PictureTarget,
    ::testing::Values(Place{"NullDevice", Target::nullDevice, 2, notRegular},
                      Place{"FullDevice", Target::fullDevice, 2, notRegular},
                      Place{"NamedPipe", Target::pipe, 2, notRegular},
                      Place{"Folder", Target::folder, 2, notRegular},
                      Place{"LinkToADevice", Target::linkToDevice, 2, notRegular},
                      Place{"MissingFolder", Target::missingFolder, 1, "cannot write the picture"},
                      Place{"NameTooLong", Target::longName, 1, "File name too long"}),
    [](const auto& info) { return std::string(info.param.name); });

// A disk that fills up while the picture is written (here the file-size limit, below a
// picture's size): the picture that was there stays as it was, and nothing else is left.
TEST(TracePicture, AFullDiskLeavesTheEarlierPicture) {
    for (const Form& form : forms) {
        SCOPED_TRACE(form.arguments.front() + " " + form.option);
        QTemporaryDir dir;
        const std::string path = dir.filePath("orbit.png").toStdString();
        {
            std::vector<std::string> arguments = form.arguments;
            arguments.insert(arguments.end(), {form.option, path});
            ASSERT_EQ(runTrace(dir, arguments).status, 0);
        }
        const std::string earlier = trace_testing::textOf(path);
        ASSERT_GT(earlier.size(), 1000u);

        std::vector<std::string> arguments = form.arguments;
        arguments.insert(arguments.end(), {form.option, path, "--ticks"});
        const Ended ended = runTrace(dir, arguments, {{RLIMIT_FSIZE, 1000}});
        ASSERT_TRUE(WIFEXITED(ended.status)) << "status " << ended.status;
        EXPECT_EQ(WEXITSTATUS(ended.status), 1);
        EXPECT_NE(ended.errors.find("cannot write the picture"), std::string::npos) << ended.errors;
        EXPECT_EQ(trace_testing::textOf(path), earlier);
        EXPECT_EQ(entries(dir.path()), QStringList{"orbit.png"});
    }
}

// The picture replaces an earlier file whole, keeping its permissions.
TEST(TracePicture, ReplacesARegularFileKeepingItsPermissions) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("orbit.png").toStdString();
    {
        std::ofstream old(path);
        old << "an earlier text, much longer than nothing";
    }
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    const Ended ended = runTrace(dir, {"--max-calls", "5", "--picture", path});
    ASSERT_EQ(ended.status, 0) << ended.errors;
    EXPECT_EQ(trace_testing::textOf(path).substr(0, 4), "\x89PNG");
    struct stat after {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(dir.path()), QStringList{"orbit.png"});
}

} // namespace
