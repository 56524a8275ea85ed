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

class EndToEnd : public ::testing::Test {
protected:
    void TearDown() override {
        if (orbline.state() != QProcess::NotRunning) {
            orbline.kill();
            orbline.waitForFinished();
        }
    }
    QProcess orbline;
};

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
    pressKeys(main, QStringLiteral("alt+s s"));
    const QString speedDialog =
        waitForWindow(QStringLiteral("Speed horizontal, 320 km above earth"));
    ASSERT_FALSE(speedDialog.isEmpty());
    pressKeys(speedDialog, QStringLiteral("Return"));
    const QString durationDialog = waitForWindow(QStringLiteral("Duration in real time"));
    ASSERT_FALSE(durationDialog.isEmpty());
    pressKeys(durationDialog, QStringLiteral("Return"));

    // The run of 1602 steps lasts at least 1.6 s; wait until the picture stops changing.
    const QImage shot = testing_support::stillScreenshot(1700);
    ASSERT_FALSE(shot.isNull());

    // The same run in this process, on a drawing area of the same size.
    testing_support::Program program;
    CPWindow& wnd = program.window();
    const QImage scene = champ::qt::imageOf(wnd).copy();
    {
        testing_support::DialogScript script;
        script.ok().ok();
        program.choose(startItem);
    }
    while (programState().orbit.run == running) runStep(wnd);
    const QImage expected = champ::qt::imageOf(wnd);

    // The drawing area lies below the menu bar; find it by the frame's top left corner.
    const int frameColumn = wnd.deviceX(-30000), frameTop = wnd.deviceY(12000);
    int top = -1;
    for (int row = 0; row + frameTop < shot.height() && top < 0; ++row)
        if (isBlack(shot.pixel(frameColumn, row + frameTop)) &&
            isBlack(shot.pixel(frameColumn + 20, row + frameTop)) &&
            isBlack(shot.pixel(frameColumn, row + frameTop + 20)))
            top = row;
    ASSERT_GE(top, 0) << "the frame is on the screen";

    int trajectory = 0, missing = 0;
    for (int r = 0; r < expected.height(); ++r)
        for (int c = 0; c < expected.width(); ++c) {
            const bool line = isBlack(expected.pixel(c, r)) && !isBlack(scene.pixel(c, r));
            if (!line) continue;
            ++trajectory;
            if (!isBlack(shot.pixel(c, r + top))) ++missing;
        }
    EXPECT_GT(trajectory, 500) << "the orbit is drawn in the reference";
    EXPECT_EQ(missing, 0) << "of " << trajectory << " trajectory pixels";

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
