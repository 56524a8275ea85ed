// SPDX-License-Identifier: GPL-3.0-or-later
// Repaints held back during a stepping pass: nothing drawn while the pass holds them is
// repainted before the release, the release repaints it, and a repaint that is not yet
// due when the pass ends, or that a pass held up beyond a frame is waiting for, comes
// with the first dispatch of messages after the frame. A label's text set during a pass
// comes with the same repaint.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QRect>
#include <QRegion>
#include <QThread>
#include <QWidget>

#include <ostream>
#include <string>

#include "app/ids.h"
#include "app/run.h"
#include "champ/message.h"
#include "champ/qt/testing.h"
#include "champ/timer.h"
#include "champ/window.h"
#include "support/driver.h"

using testing_support::Program;

namespace {

// Comfortably longer than a display frame; no message is dispatched meanwhile.
void waitBeyondAFrame() { QThread::msleep(40); }

// Counts the paint events of the drawing area that reach a watched rectangle.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* area) : area_(area) { area_->installEventFilter(this); }
    ~PaintCounter() override { area_->removeEventFilter(this); }

    void watch(const QRect& pixels) {
        watched_ = pixels;
        count_ = 0;
    }
    int count() const { return count_; }
    // The region of the last counted paint event.
    const QRegion& lastRegion() const { return last_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == area_ && event->type() == QEvent::Paint &&
            static_cast<QPaintEvent*>(event)->region().intersects(watched_)) {
            ++count_;
            last_ = static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

private:
    QWidget* area_;
    QRect watched_;
    int count_ = 0;
    QRegion last_;
};

class RepaintHoldTest : public ::testing::Test {
protected:
    Program program;
    CPWindow& wnd = program.window();
    PaintCounter paints{champ::qt::drawingArea(wnd)};

    void SetUp() override {
        waitBeyondAFrame();
        CP::yield();
    }

    // Draws a line between two device points, as a step does, and watches its pixels.
    void drawLine(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
        paints.watch(QRect(QPoint(x0, y0), QPoint(x1, y1)));
        wnd._move(x0, y0);
        wnd._draw(x1, y1);
    }
};

TEST_F(RepaintHoldTest, WithoutAHoldALineIsRepaintedAtTheDispatchThatEndsIt) {
    drawLine(100, 100, 140, 120);
    EXPECT_GE(paints.count(), 1);
}

TEST_F(RepaintHoldTest, AHeldLineIsRepaintedOnceAtTheRelease) {
    wnd.holdRepaints();
    drawLine(100, 100, 140, 120);
    CP::yield();
    EXPECT_EQ(paints.count(), 0) << "repainted while held";
    wnd.releaseRepaints();
    EXPECT_EQ(paints.count(), 1);
    CP::yield();
    EXPECT_EQ(paints.count(), 1) << "repainted twice";
}

TEST_F(RepaintHoldTest, ARepaintNotYetDueAtTheReleaseFollowsAfterTheFrame) {
    wnd.holdRepaints();
    drawLine(100, 100, 140, 120);
    wnd.releaseRepaints();
    QElapsedTimer sinceRepaint;
    sinceRepaint.start();

    wnd.holdRepaints();
    drawLine(200, 150, 230, 190);
    wnd.releaseRepaints();
    CP::yield();
    // Only meaningful when the machine has not stalled for most of a frame meanwhile.
    if (sinceRepaint.elapsed() < 8) {
        EXPECT_EQ(paints.count(), 0) << "repainted within the frame";
    }

    waitBeyondAFrame();
    CP::yield();
    EXPECT_EQ(paints.count(), 1);
}

TEST_F(RepaintHoldTest, APassAFrameAfterARepaintNotYetDueIsRepaintedAtItsOwnRelease) {
    wnd.holdRepaints();
    drawLine(100, 100, 140, 120);
    wnd.releaseRepaints();
    wnd.holdRepaints();
    drawLine(200, 150, 230, 190);
    wnd.releaseRepaints();

    // The slow speeds: the next pass a frame later, no message dispatched in between.
    // Its last line stands for the time display, written at the end of a step.
    waitBeyondAFrame();
    wnd.holdRepaints();
    drawLine(300, 200, 320, 260);
    drawLine(400, 120, 450, 130);
    EXPECT_EQ(paints.count(), 0) << "repainted before the release";
    wnd.releaseRepaints();
    EXPECT_EQ(paints.count(), 1);
}

TEST_F(RepaintHoldTest, APassHeldUpBeyondAFrameIsRepaintedWhileStillHolding) {
    // A modal dialog opened inside a step dispatches messages for as long as it is open.
    wnd.holdRepaints();
    drawLine(100, 100, 140, 120);
    waitBeyondAFrame();
    CP::yield();
    EXPECT_EQ(paints.count(), 1);
    wnd.releaseRepaints();
    CP::yield();
    EXPECT_EQ(paints.count(), 1) << "repainted twice";
}

// The time display's value, the label that every step writes.
QLabel* timeLabel(CPWindow& wnd) {
    return champ::qt::drawingArea(wnd)->findChild<QLabel*>(QStringLiteral("1001"));
}

TEST_F(RepaintHoldTest, ATextSetWhileHeldIsShownWithTheReleaseAndReadBackAtOnce) {
    QLabel* label = timeLabel(wnd);
    ASSERT_NE(label, nullptr);
    const std::string before = label->text().toStdString();
    wnd.holdRepaints();
    programState().timeDisplay->setText("42");
    EXPECT_EQ(program.timeText(), "42");
    EXPECT_EQ(label->text().toStdString(), before) << "shown before the pass's repaint";
    wnd.releaseRepaints();
    EXPECT_EQ(label->text().toStdString(), "42");
}

TEST_F(RepaintHoldTest, ATextShownAtOnceIsNotUndoneByTheOneAPassLeft) {
    QLabel* label = timeLabel(wnd);
    ASSERT_NE(label, nullptr);
    // A repaint now, so that the next pass's text waits for the frame after it.
    wnd.holdRepaints();
    drawLine(100, 100, 140, 120);
    wnd.releaseRepaints();
    wnd.holdRepaints();
    programState().timeDisplay->setText("16020");
    wnd.releaseRepaints();
    // Reset, chosen between two runs, writes at once.
    programState().timeDisplay->setText("0");
    EXPECT_EQ(label->text().toStdString(), "0");
    waitBeyondAFrame();
    CP::yield();
    EXPECT_EQ(label->text().toStdString(), "0");
    EXPECT_EQ(program.timeText(), "0");
}

TEST_F(RepaintHoldTest, PassesWithinAFrameAreRepaintedTogether) {
    wnd.holdRepaints();
    drawLine(100, 100, 140, 120);
    wnd.releaseRepaints();
    QElapsedTimer sinceRepaint;
    sinceRepaint.start();
    // Two passes a millisecond apart, as at the fastest speed: neither is due at its
    // release, and the frame's one repaint shows both.
    QRect first, second;
    wnd.holdRepaints();
    drawLine(200, 150, 230, 190);
    first = QRect(QPoint(200, 150), QPoint(230, 190));
    wnd.releaseRepaints();
    QThread::msleep(1);
    wnd.holdRepaints();
    drawLine(300, 200, 320, 260);
    second = QRect(QPoint(300, 200), QPoint(320, 260));
    wnd.releaseRepaints();
    if (sinceRepaint.elapsed() >= 8) GTEST_SKIP() << "the machine stalled for most of a frame";
    paints.watch(first.united(second));
    waitBeyondAFrame();
    CP::yield();
    ASSERT_EQ(paints.count(), 1);
    EXPECT_TRUE(paints.lastRegion().contains(first) && paints.lastRegion().contains(second))
        << "one repaint did not show both passes";
}

// Stepping passes paced as the pacing loop paces them: a pass starts one period after the
// last, draws, and the wait in between dispatches no messages. The steps take unequal
// times, as real ones do; a long step that repaints is followed by a short one.
struct Pace {
    const char* name;
    int periodMs;   // 100 / speed
    bool everyPass; // every pass is repainted at its release
};

void PrintTo(const Pace& row, std::ostream* out) { *out << row.name; }

class PacedPassesTest : public RepaintHoldTest, public ::testing::WithParamInterface<Pace> {};

TEST_P(PacedPassesTest, ShowEveryStepAsSoonAsItEndsAtPeriodsOfAFrameOrMore) {
    const Pace& pace = GetParam();
    constexpr int passes = 12;
    // One row of paced passes; returns how many were repainted at their release.
    const auto row = [&](int& notShown) {
        int repaintedAtRelease = 0;
        notShown = -1;
        QElapsedTimer run;
        run.start();
        for (int pass = 0; pass < passes; ++pass) {
            CPAlarmTimer timer(uint32_t(pace.periodMs), false);
            timer.start();
            wnd.holdRepaints();
            const auto x = int16_t(20 + 40 * pass);
            drawLine(x, 100, int16_t(x + 30), 130);
            QElapsedTimer step;
            step.start();
            while (pass % 2 == 0 && step.nsecsElapsed() < 3'000'000) {
            }
            wnd.releaseRepaints();
            if (paints.count() > 0)
                ++repaintedAtRelease;
            else if (notShown < 0)
                notShown = pass;
            while (timer.isRunning()) timer.sleepUntilDue();
        }
        // At most one repaint a frame, the first one included.
        EXPECT_LE(repaintedAtRelease, run.elapsed() / 16 + 1);
        return repaintedAtRelease;
    };
    int notShown = -1;
    int repainted = row(notShown);
    // A pass that the machine wakes more than a millisecond late (another process on the
    // core) leaves the next one less than a frame: a few tries give the row a quiet run.
    for (int again = 0; pace.everyPass && repainted < passes && again < 4; ++again)
        repainted = row(notShown);
    if (pace.everyPass) {
        EXPECT_EQ(repainted, passes) << "pass " << notShown << " was not shown at its end";
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, PacedPassesTest,
                         ::testing::Values(Pace{"Speed6", 16, true}, Pace{"Speed5", 20, true},
                                           Pace{"Speed4", 25, true}, Pace{"Speed10", 10, false},
                                           Pace{"Speed100", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
