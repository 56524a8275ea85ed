// SPDX-License-Identifier: GPL-3.0-or-later
// The built program in German on a real X server, driven from the keyboard through the
// German menu: Simulation, Start; 7,9 typed into the speed dialog (the comma key types
// the point); the run's picture must be that of 7.9 km/s; Datei, Beenden ends it with 0.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QThread>

#include <cstdio>

#include "app/ids.h"
#include "app/run.h"
#include "champ/qt/testing.h"
#include "champ/window.h"
#include "support/driver.h"
#include "support/x_session.h"

namespace {

using testing_support::pressKeys;
using testing_support::waitForWindow;

QString programPath;

TEST(GermanKeyboard, RunThroughTheGermanMenuWithADecimalComma) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under xvfb-run";
    QProcess orbline;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    orbline.setProcessEnvironment(env); // LC_ALL says English: --lang decides
    orbline.setProcessChannelMode(QProcess::ForwardedChannels);
    orbline.start(programPath, {QStringLiteral("--lang"), QStringLiteral("de")});
    ASSERT_TRUE(orbline.waitForStarted());

    const QString main = waitForWindow(QStringLiteral("Simulation eines Erdsatelliten"));
    ASSERT_FALSE(main.isEmpty()) << "the main window appears with its German title";
    QThread::msleep(300);
    pressKeys(main, QStringLiteral("alt+s s"));
    const QString speed = waitForWindow(QStringLiteral("Horizontaler Start in 320 km Höhe"));
    ASSERT_FALSE(speed.isEmpty()) << "Simulation, Start opens the speed dialog";
    pressKeys(speed, QStringLiteral("7 comma 9 Return"));
    // The name is a pattern for xdotool: its parentheses escaped, to stand for themselves.
    const QString duration = waitForWindow(QStringLiteral("Dauer \\(simulierte Zeit\\)"));
    ASSERT_FALSE(duration.isEmpty()) << "7.9 was accepted";
    pressKeys(duration, QStringLiteral("Return"));

    const QImage shot = testing_support::stillScreenshot(1700);
    ASSERT_FALSE(shot.isNull());

    // The same run at 7.9 km/s in this process, on a drawing area of the same size.
    testing_support::Program program;
    CPWindow& wnd = program.window();
    const QImage scene = champ::qt::imageOf(wnd).copy();
    {
        testing_support::DialogScript script;
        script.enter(QStringLiteral("7.9")).ok();
        program.choose(106);
    }
    while (programState().orbit.run == running || programState().orbit.run == closed) runStep(wnd);
    const QImage expected = champ::qt::imageOf(wnd);

    const testing_support::TrajectoryOnScreen found =
        testing_support::trajectoryOnScreen(shot, scene, expected, wnd);
    ASSERT_GE(found.top, 0) << "the frame is on the screen";
    EXPECT_GT(found.trajectory, 500) << "the orbit is drawn in the reference";
    EXPECT_EQ(found.missing, 0) << "of " << found.trajectory
                                << " trajectory pixels of the 7.9 km/s run";

    pressKeys(main, QStringLiteral("alt+d b"));
    ASSERT_TRUE(orbline.waitForFinished(20000)) << "Datei, Beenden ends the program";
    EXPECT_EQ(orbline.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(orbline.exitCode(), 0);
    if (orbline.state() != QProcess::NotRunning) orbline.kill();
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PATH-TO-ORBLINE\n", argv[0]);
        return 2;
    }
    programPath = QString::fromLocal8Bit(argv[1]);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
