// SPDX-License-Identifier: GPL-3.0-or-later
// The built program on a real X server, driven from the keyboard as a user would: start
// a run with the dialogs' defaults, wait for its end, compare the screen with the mapping,
// and quit through File, Exit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <string>
#include <utility>

#include "app/ids.h"
#include "app/run.h"
#include "champ/qt/testing.h"
#include "champ/window.h"
#include "support/driver.h"
#include "support/x_session.h"

using namespace ids;

namespace {

using testing_support::pressKeys;
using testing_support::waitForWindow;

QString programPath;

bool isBlack(QRgb c) { return (c & 0xffffff) == 0; }

// Chooses File, About (the item without an underlined letter, the last one).
void chooseAbout(const QString& main) { pressKeys(main, QStringLiteral("alt+f Up Return")); }

class EndToEnd : public ::testing::Test {
protected:
    void TearDown() override {
        if (orbline.state() != QProcess::NotRunning) {
            orbline.kill();
            orbline.waitForFinished();
        }
    }

    // Starts the program on the X server; the id of its main window, or an empty text.
    QString startProgram() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        orbline.setProcessEnvironment(env);
        orbline.setProcessChannelMode(QProcess::ForwardedChannels);
        orbline.start(programPath, {});
        if (!orbline.waitForStarted()) return {};
        const QString main = waitForWindow(QStringLiteral("Earth Satellite Simulation"));
        QThread::msleep(300);
        return main;
    }

    // Starts the default run from the keyboard, answering both dialogs with Enter.
    bool startDefaultRun(const QString& main) {
        pressKeys(main, QStringLiteral("alt+s s"));
        const QString speed = waitForWindow(QStringLiteral("Speed horizontal, 320 km above earth"));
        if (speed.isEmpty()) return false;
        pressKeys(speed, QStringLiteral("Return"));
        const QString duration = waitForWindow(QStringLiteral("Duration in real time"));
        if (duration.isEmpty()) return false;
        pressKeys(duration, QStringLiteral("Return"));
        return true;
    }

    QProcess orbline;
};

// The default run drawn in this process: the scene before it and the picture after it.
std::pair<QImage, QImage> defaultRun(testing_support::Program& program) {
    CPWindow& wnd = program.window();
    const QImage scene = champ::qt::imageOf(wnd).copy();
    {
        testing_support::DialogScript script;
        script.ok().ok();
        program.choose(startItem);
    }
    while (programState().orbit.run == running) runStep(wnd);
    return {scene, champ::qt::imageOf(wnd).copy()};
}

TEST_F(EndToEnd, RunFromTheKeyboardDrawsWhereTheMappingSaysAndExitsWithZero) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under xvfb-run";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    orbline.setProcessEnvironment(env);
    orbline.setProcessChannelMode(QProcess::ForwardedChannels);
    orbline.start(programPath, {});
    ASSERT_TRUE(orbline.waitForStarted());

    const QString main = waitForWindow(QStringLiteral("Earth Satellite Simulation"));
    ASSERT_FALSE(main.isEmpty()) << "the main window appears";
    QThread::msleep(300);
    ASSERT_TRUE(startDefaultRun(main));

    // The run of 1602 steps lasts at least 1.6 s; wait until the picture stops changing.
    const QImage shot = testing_support::stillScreenshot(1700);
    ASSERT_FALSE(shot.isNull());

    // The same run in this process, on a drawing area of the same size.
    testing_support::Program program;
    CPWindow& wnd = program.window();
    const auto [scene, expected] = defaultRun(program);

    // The drawing area lies below the menu bar.
    const testing_support::TrajectoryOnScreen found =
        testing_support::trajectoryOnScreen(shot, scene, expected, wnd);
    ASSERT_GE(found.top, 0) << "the frame is on the screen";
    const int top = found.top;
    EXPECT_GT(found.trajectory, 500) << "the orbit is drawn in the reference";
    EXPECT_EQ(found.missing, 0) << "of " << found.trajectory << " trajectory pixels";

    // The frame's corners and the Earth's disc.
    const int left = wnd.deviceX(-30000), right = wnd.deviceX(8000);
    const int upper = wnd.deviceY(12000), lower = wnd.deviceY(-12000);
    for (const auto& [c, r] :
         {std::pair{left, upper}, {right, upper}, {left, lower}, {right, lower}})
        EXPECT_TRUE(isBlack(shot.pixel(c, r + top))) << "frame corner " << c << "," << r;
    EXPECT_EQ(shot.pixel(wnd.deviceX(3000), wnd.deviceY(3000) + top) & 0xffffff, 0xc0c0c0u);
    EXPECT_EQ(shot.pixel(wnd.deviceX(0), wnd.deviceY(0) + top) & 0xffffff, 0u);

    pressKeys(main, QStringLiteral("alt+f e"));
    ASSERT_TRUE(orbline.waitForFinished(20000)) << "File, Exit ends the program";
    EXPECT_EQ(orbline.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(orbline.exitCode(), 0);
}

// About chosen during a run opens its box inside the step in progress: the run waits for
// it, nothing on the screen changes while it is open, and after OK the run goes on to its
// end, its whole orbit drawn.
TEST_F(EndToEnd, AboutDuringARunHoldsTheRunUntilItsBoxIsClosed) {
    const QString main = startProgram();
    ASSERT_FALSE(main.isEmpty()) << "the main window appears";
    ASSERT_TRUE(startDefaultRun(main));
    QThread::msleep(400);
    chooseAbout(main);
    QThread::msleep(500);
    const QImage held = testing_support::screenshot();
    QThread::msleep(800);
    EXPECT_EQ(testing_support::screenshot(), held) << "the run waits while the box is open";
    // OK has the focus in the box.
    testing_support::xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    const QImage shot = testing_support::stillScreenshot(1700);
    EXPECT_NE(shot, held) << "the run goes on after the box";

    testing_support::Program program;
    const auto [scene, expected] = defaultRun(program);
    const testing_support::TrajectoryOnScreen found =
        testing_support::trajectoryOnScreen(shot, scene, expected, program.window());
    ASSERT_GE(found.top, 0) << "the frame is on the screen";
    EXPECT_GT(found.trajectory, 500);
    EXPECT_EQ(found.missing, 0) << "of " << found.trajectory << " trajectory pixels";

    pressKeys(main, QStringLiteral("alt+f e"));
    ASSERT_TRUE(orbline.waitForFinished(20000));
    EXPECT_EQ(orbline.exitCode(), 0);
}

// The close button of the main window (the window manager's WM_DELETE_WINDOW) while a
// modal dialog is open ends the program as it does otherwise: the dialog closes as its
// own close button would, and the program ends with exit code 0.
struct CloseCase {
    const char* name;
    bool duringRun;
    void (*open)(const QString& main);
    const char* dialog; // the dialog's title, or empty for the untitled about box
};

class CloseDuringDialog : public EndToEnd, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseDuringDialog, EndsTheProgram) {
    const CloseCase& c = GetParam();
    const QString main = startProgram();
    ASSERT_FALSE(main.isEmpty()) << "the main window appears";
    if (c.duringRun) {
        ASSERT_TRUE(startDefaultRun(main));
        QThread::msleep(400);
    }
    c.open(main);
    if (*c.dialog)
        ASSERT_FALSE(waitForWindow(QString::fromUtf8(c.dialog)).isEmpty()) << c.name;
    else
        QThread::msleep(500);
    ASSERT_TRUE(testing_support::requestClose(main));
    ASSERT_TRUE(orbline.waitForFinished(20000)) << c.name << ": the close request ends it";
    EXPECT_EQ(orbline.exitStatus(), QProcess::NormalExit) << c.name;
    EXPECT_EQ(orbline.exitCode(), 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, CloseDuringDialog,
                         ::testing::Values(CloseCase{"SpeedDialogOfStart", false,
                                                     [](const QString& main) {
                                                         pressKeys(main, QStringLiteral("alt+s s"));
                                                     },
                                                     "Speed horizontal, 320 km above earth"},
                                           CloseCase{"AboutDuringARun", true, chooseAbout, ""},
                                           CloseCase{"OptionErrorBox", false,
                                                     [](const QString& main) {
                                                         // Ticks on, then Large scale: the "Option
                                                         // error" box.
                                                         pressKeys(main, QStringLiteral("alt+o t"));
                                                         pressKeys(main, QStringLiteral("alt+o l"));
                                                     },
                                                     "Option error"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PATH-TO-ORBLINE\n", argv[0]);
        return 2;
    }
    programPath = QString::fromLocal8Bit(argv[1]);
    // This process computes the reference picture offscreen; the program uses the X server.
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
