// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a screen with two device pixels per logical pixel (QT_SCALE_FACTOR=2
// on a screen 1280 device pixels wide, 640 logical): the drawing area keeps the logical
// size of a 640-pixel screen, the bitmap and the mapping have the device pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <ostream>

#include "app/ids.h"
#include "app/run.h"
#include "champ/qt/testing.h"
#include "plot/plot.h"
#include "support/driver.h"

using testing_support::Program;

namespace {

bool isBlack(QRgb c) { return (c & 0xffffff) == 0; }
bool isGrey(QRgb c) { return (c & 0xffffff) == 0xc0c0c0; }

// The smallest rectangle of the image's pixels for which the test holds.
QRect boundingBox(const QImage& image, const QRect& within, bool (*test)(QRgb)) {
    QRect box;
    for (int r = within.top(); r <= within.bottom(); ++r)
        for (int c = within.left(); c <= within.right(); ++c)
            if (test(image.pixel(c, r))) box |= QRect(c, r, 1, 1);
    return box;
}

class HighDpi : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0)
            << "runs with QT_SCALE_FACTOR=2";
    }

    Program program;
    CPWindow& wnd = program.window();
};

TEST_F(HighDpi, TheBitmapHasTheDevicePixelsOfTheLogicalArea) {
    EXPECT_EQ(champ::qt::drawingArea(wnd)->size(), QSize(600, 450))
        << "the rule of a 640-pixel screen";
    EXPECT_EQ(champ::qt::imageOf(wnd).size(), QSize(1200, 900));
    EXPECT_EQ(wnd.width(), 1200);
    EXPECT_EQ(wnd.height(), 900);
    // The world window spans the device pixels.
    EXPECT_EQ(wnd.deviceX(programState().scale->xmin), 0);
    EXPECT_EQ(wnd.deviceX(programState().scale->xmax), 1199);
    EXPECT_EQ(wnd.deviceY(programState().scale->ymax), 0);
    EXPECT_EQ(wnd.deviceY(programState().scale->ymin), 899);
}

// A line of the scene, crossed a little away from its ends: along and across it.
struct Crossing {
    const char* name;
    bool horizontal;
    double along; // world coordinate where it is crossed
    double at;    // world coordinate of the line
};

std::ostream& operator<<(std::ostream& out, const Crossing& c) { return out << c.name; }

class LineWidth : public HighDpi, public ::testing::WithParamInterface<Crossing> {};

TEST_P(LineWidth, IsOneDevicePixel) {
    const Crossing& c = GetParam();
    const QImage& bitmap = champ::qt::imageOf(wnd);
    const int line = c.horizontal ? wnd.deviceY(c.at) : wnd.deviceX(c.at);
    const int across = c.horizontal ? wnd.deviceX(c.along) : wnd.deviceY(c.along);
    std::string run;
    for (int d = -3; d <= 3; ++d) {
        const QRgb p =
            c.horizontal ? bitmap.pixel(across, line + d) : bitmap.pixel(line + d, across);
        run += isBlack(p) ? '#' : '.';
    }
    EXPECT_EQ(run, "...#...") << c;
}

INSTANTIATE_TEST_SUITE_P(Scene, LineWidth,
                         ::testing::Values(Crossing{"XAxis", true, -20000, 0},
                                           Crossing{"FrameTop", true, -20000, 12000},
                                           Crossing{"YAxis", false, 9000, 0},
                                           Crossing{"FrameLeft", false, 6000, -30000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HighDpi, TheEarthIsRoundAtTwiceTheSize) {
    const QImage& bitmap = champ::qt::imageOf(wnd);
    const QRect disc = boundingBox(bitmap, bitmap.rect(), isGrey);
    // At one device pixel per logical pixel the disc spans 192 pixels, outline included.
    EXPECT_NEAR(disc.width() + 2, 2 * 192, 2);
    EXPECT_LE(std::abs(disc.width() - disc.height()), 1) << disc.width() << " x " << disc.height();
    EXPECT_NEAR(disc.center().x(), wnd.deviceX(0), 1);
    EXPECT_NEAR(disc.center().y(), wnd.deviceY(0), 1);
}

TEST_F(HighDpi, LabelsKeepTheirSizeOnTheScreen) {
    // The origin's label "0" below the frame, against the digit in the display's font at
    // the logical size, twice as tall in device pixels.
    const QImage& bitmap = champ::qt::imageOf(wnd);
    const int column = wnd.deviceX(0);
    const int top = wnd.deviceY(programState().scale->frame.bottom) + 2;
    const QRect label = boundingBox(bitmap, QRect(column, top, 60, bitmap.height() - top), isBlack);
    const int logical = QFontMetrics(QGuiApplication::font()).tightBoundingRect("0").height();
    EXPECT_NEAR(label.height(), 2 * logical, 2) << "logical height " << logical;
}

TEST_F(HighDpi, TheAreaPaintsTheBitmapPixelForPixel) {
    QImage shown(champ::qt::imageOf(wnd).size(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(2);
    shown.fill(Qt::red);
    champ::qt::drawingArea(wnd)->render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
    shown.setDevicePixelRatio(1);
    EXPECT_EQ(shown, champ::qt::imageOf(wnd));
}

// Notes the rectangles that a widget repaints.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

TEST_F(HighDpi, ARepaintCoversEveryDevicePixelThatChanged) {
    QApplication::processEvents();
    // Lines of odd and even device columns and rows, steep and flat.
    const struct {
        double x0, y0, x1, y1;
    } lines[] = {
        {-25000, -10000, 5000, 9000}, {-12345, 4321, -12000, -11000}, {1001, 7777, 7000, 7801}};
    for (const auto& l : lines) {
        const QImage before = champ::qt::imageOf(wnd).copy();
        PaintRecorder recorder(champ::qt::drawingArea(wnd));
        wnd.move(l.x0, l.y0);
        wnd.draw(l.x1, l.y1);
        QApplication::processEvents();
        int uncovered = 0, changed = 0;
        for (int r = 0; r < before.height(); ++r)
            for (int c = 0; c < before.width(); ++c)
                if (before.pixel(c, r) != champ::qt::imageOf(wnd).pixel(c, r)) {
                    ++changed;
                    uncovered += !recorder.painted.contains(QPoint(c / 2, r / 2));
                }
        EXPECT_GT(changed, 0) << l.x0 << " " << l.y0;
        EXPECT_EQ(uncovered, 0) << "line from " << l.x0 << ", " << l.y0;
    }
}

} // namespace
