// SPDX-License-Identifier: GPL-3.0-or-later
// The static scene: the operations of clearScreen in their order, and the picture they
// leave at either scale.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "app/ids.h"
#include "app/run.h"
#include "champ/menu.h"
#include "champ/qt/testing.h"
#include "pixels.h"
#include "plot/plot.h"
#include "support/driver.h"

using namespace ids;

using namespace plot_test;

namespace {

constexpr int frameLeft = 15, frameRight = 584, frameTop = 45, frameBottom = 404;

// What the canvas was seen doing: a change of the bitmap, or a dispatch of pending
// messages, each with the current world point at that moment.
struct Event {
    enum Kind { paint, yield } kind;
    double x, y;
    CPRect rect; // paint only
};

std::ostream& operator<<(std::ostream& out, const Event& e) {
    out << (e.kind == Event::paint ? "paint" : "yield") << " at (" << e.x << ", " << e.y << ")";
    if (e.kind == Event::paint)
        out << " columns " << e.rect.left << ".." << e.rect.right << " rows " << e.rect.top << ".."
            << e.rect.bottom;
    return out;
}

// The program's main window that logs every change of its bitmap and, through an event
// that posts itself again whenever it is delivered, every dispatch of pending messages.
class RecordingWindow : public CPWindow {
public:
    explicit RecordingWindow(CPMenu& menu)
        : CPWindow("Earth Satellite Simulation", menu, CP::WinBig4by3, CPPosition(0, 0)),
          probe_(*this) {}

    std::vector<Event> log;
    void startLogging() {
        log.clear();
        QCoreApplication::postEvent(&probe_, new QEvent(QEvent::User));
    }

protected:
    void changed(const CPRect& rect) override {
        log.push_back({Event::paint, mapping().userX, mapping().userY, rect});
        CPWindow::changed(rect);
    }

private:
    class Probe : public QObject {
    public:
        explicit Probe(RecordingWindow& owner) : owner_(owner) {}
        bool event(QEvent* e) override {
            if (e->type() != QEvent::User) return QObject::event(e);
            owner_.log.push_back(
                {Event::yield, owner_.mapping().userX, owner_.mapping().userY, {}});
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
            return true;
        }

    private:
        RecordingWindow& owner_;
    };
    Probe probe_;
};

struct Label {
    double x, y; // the baseline's left end, km
    const char* text;
};

struct SceneCase {
    const char* name;
    void (*set)(CPWindow&);
    double k; // every world value of the scale is k times that of the small scale
    PixelBox earth;
    Label labels[5]; // tymin, tymax, txmin, txnull, txmax
};

// 1.1 x -12000 is not exactly representable: the product rounds up to the next double
// below -13200. At the large scale every product is a whole number.
const double below13200 = std::nextafter(-13200.0, -14000.0);

const SceneCase sceneCases[] = {
    {"Small",
     smallscale,
     1,
     {369, 129, 560, 320},
     {{-29400, -11520, "-12000 km"},
      {-29400, 10800, " 12000 km"},
      {-30000, below13200, " 30000 km"},
      {0, below13200, "0"},
      {4400, below13200, "  8000 km"}}},
    {"Large",
     largescale,
     10,
     {455, 215, 474, 234},
     {{-294000, -115200, "-120000 km"},
      {-294000, 108000, " 120000 km"},
      {-300000, -132000, " 300000 km"},
      {0, -132000, "0"},
      {44000, -132000, "  80000 km"}}},
};

class Scene : public ::testing::TestWithParam<SceneCase> {};

TEST_P(Scene, ClearScreenClearsThenDrawsEarthFrameLabelsAndAxesInOrder) {
    const SceneCase& s = GetParam();
    testing_support::resetToLoadValues();
    CPMenu menu("ORBLINE_MENU");
    RecordingWindow wnd(menu);
    s.set(wnd);
    const double k = s.k;
    const auto& l = s.labels;

    wnd.startLogging();
    clearScreen(wnd);
    const std::vector<Event> log = wnd.log;

    // Clearing and the Earth come first; then the frame from its lower left corner, bottom
    // edge first, the five labels, and the two axes. A line changes the bitmap and then
    // dispatches messages, a move only dispatches, and a text only changes the bitmap.
    const Event P = {Event::paint, 0, 0, {}}, Y = {Event::yield, 0, 0, {}};
    const auto at = [](Event e, double x, double y) {
        e.x = x;
        e.y = y;
        return e;
    };
    const double x0 = -30000 * k, x1 = 8000 * k, y0 = -12000 * k, y1 = 12000 * k;
    const std::vector<Event> expected = {
        at(P, 0, 0),           at(Y, 0, 0),                         // clear
        at(P, 0, 0),           at(Y, 0, 0),                         // Earth
        at(Y, x0, y0),                                              // 1 move
        at(P, x1, y0),         at(Y, x1, y0),                       // 2 line-to
        at(P, x1, y1),         at(Y, x1, y1),                       // 3 line-to
        at(P, x0, y1),         at(Y, x0, y1),                       // 4 line-to
        at(P, x0, y0),         at(Y, x0, y0),                       // 5 line-to
        at(Y, l[0].x, l[0].y), at(P, l[0].x, l[0].y),               // 6 move, 7 tymin
        at(Y, l[1].x, l[1].y), at(P, l[1].x, l[1].y),               // 8 move, 9 tymax
        at(Y, l[2].x, l[2].y), at(P, l[2].x, l[2].y),               // 10 move, 11 txmin
        at(Y, l[3].x, l[3].y), at(P, l[3].x, l[3].y),               // 12 move, 13 txnull
        at(Y, l[4].x, l[4].y), at(P, l[4].x, l[4].y),               // 14 move, 15 txmax
        at(Y, x0, 0),          at(P, x1, 0),          at(Y, x1, 0), // 16 move, 17 x axis
        at(Y, 0, y0),          at(P, 0, y1),          at(Y, 0, y1), // 18 move, 19 y axis
    };
    ASSERT_EQ(log.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log[i].kind, expected[i].kind) << "event " << i << ": " << log[i];
        if (i < 4) continue; // clear and ellipse keep the current point: checked below
        // The factors are doubles and every product is a double: exact equality.
        EXPECT_EQ(log[i].x, expected[i].x) << "event " << i << ": " << log[i];
        EXPECT_EQ(log[i].y, expected[i].y) << "event " << i << ": " << log[i];
    }
    EXPECT_EQ(log[0].x, log[3].x);
    EXPECT_EQ(log[0].y, log[3].y);
    const CPRect whole = log[0].rect, disc = log[2].rect;
    EXPECT_EQ((PixelBox{whole.left, whole.top, whole.right, whole.bottom}),
              (PixelBox{0, 0, W - 1, H - 1}));
    EXPECT_EQ((PixelBox{disc.left, disc.top, disc.right, disc.bottom}), s.earth);
    EXPECT_EQ(wnd.mapping().userX, 0);
    EXPECT_EQ(wnd.mapping().userY, y1);
}

class SceneOnProgram : public Scene {
protected:
    testing_support::Program program;
    CPWindow& wnd = program.window();
    void SetUp() override {
        GetParam().set(wnd);
        clearScreen(wnd);
    }
};

TEST_P(SceneOnProgram, LabelsStandOnTheirBaselinesInsideAndBelowTheFrame) {
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    for (int i = 0; i < 5; ++i) {
        const Label& label = GetParam().labels[i];
        const QString text = QString::fromLatin1(label.text);
        const QPoint baseline(wnd.deviceX(label.x), wnd.deviceY(label.y));
        const PixelBox box{baseline.x(), baseline.y() - metrics.ascent(),
                           baseline.x() + metrics.horizontalAdvance(text) - 1,
                           baseline.y() + metrics.descent() - 1};
        if (i < 2) {
            EXPECT_GT(box.left, frameLeft) << label.text;
            EXPECT_GT(box.top, frameTop) << label.text;
            EXPECT_LT(box.bottom, frameBottom) << label.text;
        } else {
            EXPECT_GT(box.top, frameBottom) << label.text;
        }
        // The label as the default font draws it at that baseline in plain black, on an
        // opaque white box.
        QImage reference(W, H, QImage::Format_RGB32);
        reference.fill(Qt::white);
        QPainter painter(&reference);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(Qt::white);
        painter.drawText(baseline, text);
        painter.end();
        int ink = 0, wrong = 0;
        for (int r = box.top; r <= box.bottom; ++r)
            for (int c = box.left; c <= box.right; ++c) {
                ink += isBlack(wnd.pixel(c, r));
                wrong += wnd.pixel(c, r) != reference.pixel(c, r);
            }
        EXPECT_GT(ink, 0) << label.text;
        EXPECT_EQ(wrong, 0) << label.text << " in " << box;
    }
}

TEST_P(SceneOnProgram, EarthIsAGreyDiscOutlinedInBlackUnderTheAxes) {
    const PixelBox& e = GetParam().earth;
    const double cx = (e.left + e.right) / 2.0, cy = (e.top + e.bottom) / 2.0;
    const double radius = (e.right - e.left) / 2.0;
    // Walking outwards between the axes: grey, then the black outline, then white.
    for (int degrees = 30; degrees < 360; degrees += 45) {
        const double a = degrees * std::numbers::pi / 180.0;
        std::string seen;
        for (double d = 6; d < radius + 4; d += 0.01) {
            const QRgb p = wnd.pixel(int(cx + d * std::cos(a)), int(cy - d * std::sin(a)));
            const char kind = isGrey(p) ? 'g' : isBlack(p) ? 'b' : isWhite(p) ? 'w' : '?';
            if (seen.empty() || seen.back() != kind) seen += kind;
        }
        EXPECT_EQ(seen, "gbw") << "at " << degrees << " degrees";
    }
    const int axisRow = wnd.deviceY(0), axisColumn = wnd.deviceX(0);
    for (int c = frameLeft; c <= frameRight; ++c)
        EXPECT_TRUE(isBlack(wnd.pixel(c, axisRow))) << "x axis, column " << c;
    for (int r = frameTop; r <= frameBottom; ++r)
        EXPECT_TRUE(isBlack(wnd.pixel(axisColumn, r))) << "y axis, row " << r;
    // Away from the frame and the labels the area is white.
    for (const QPoint p : {QPoint(0, 0), QPoint(W - 1, 0), QPoint(0, H - 1), QPoint(W - 1, H - 1),
                           QPoint(300, 30), QPoint(7, 225), QPoint(300, 440)})
        EXPECT_TRUE(isWhite(wnd.pixel(p.x(), p.y()))) << p.x() << ", " << p.y();
}

INSTANTIATE_TEST_SUITE_P(Plot, Scene, ::testing::ValuesIn(sceneCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Plot, SceneOnProgram, ::testing::ValuesIn(sceneCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RunCase {
    const char* name;
    bool large;     // the large scale, chosen from the menu
    bool withTicks; // ticks are refused at the large scale
};

class ClearScreenAfterRun : public ::testing::TestWithParam<RunCase> {
protected:
    testing_support::Program program;
    CPWindow& wnd = program.window();
};

TEST_P(ClearScreenAfterRun, LeavesExactlyTheStaticScene) {
    const RunCase& c = GetParam();
    if (c.large) program.choose(largeItem);
    if (c.withTicks) program.choose(ticksItem);
    const QImage scene = champ::qt::imageOf(wnd).copy();

    testing_support::DialogScript dialogs;
    dialogs.enter("9.5").enter("16000");
    program.choose(startItem);
    ASSERT_EQ(programState().orbit.run, running);
    while (programState().orbit.run == running || programState().orbit.run == closed) runStep(wnd);
    ASSERT_EQ(dialogs.unexpected(), 0);
    ASSERT_GT(plot_test::changedPixels(scene, champ::qt::imageOf(wnd)).size(), 100u);

    program.choose(clearScreenItem);
    EXPECT_EQ(champ::qt::imageOf(wnd), scene);
    EXPECT_TRUE(plot_test::changedPixels(scene, champ::qt::imageOf(wnd)).empty());
}

INSTANTIATE_TEST_SUITE_P(Plot, ClearScreenAfterRun,
                         ::testing::Values(RunCase{"SmallWithTicks", false, true},
                                           RunCase{"Large", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
