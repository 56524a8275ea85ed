// SPDX-License-Identifier: GPL-3.0-or-later
// Lines to points far outside the drawing area, at the limits of double and at non-finite
// points: the visible part of the true segment is drawn, and nothing else happens.
#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/run.h"
#include "champ/color.h"
#include "champ/qt/testing.h"
#include "pixels.h"
#include "plot/plot.h"
#include "support/driver.h"

using namespace plot_test;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double most = std::numeric_limits<double>::max();

struct Segment {
    double x0, y0, x1, y1; // world coordinates
};

std::ostream& operator<<(std::ostream& out, const Segment& s) {
    return out << "(" << s.x0 << ", " << s.y0 << ") to (" << s.x1 << ", " << s.y1 << ")";
}

class ClipFixture : public ::testing::Test {
protected:
    testing_support::Program program;
    CPWindow& wnd = program.window();

    // Draws the segment on a white area; returns the pixels it changed, all of them black.
    std::vector<QPoint> drawOnWhite(const Segment& s) {
        wnd.clear(CPColor::toRGB(15));
        const QImage before = champ::qt::imageOf(wnd).copy();
        wnd.move(s.x0, s.y0);
        wnd.draw(s.x1, s.y1);
        std::vector<QPoint> changed = plot_test::changedPixels(before, champ::qt::imageOf(wnd));
        for (const QPoint p : changed) EXPECT_TRUE(isBlack(wnd.pixel(p.x(), p.y())));
        return changed;
    }

    // The pixel of a world point, in coordinates that are never narrowed to 16 bits.
    QPointF pixelOf(double x, double y) const {
        return {std::trunc((x - wnd.mapping().orgX) * wnd.mapping().scaleX),
                std::trunc((y - wnd.mapping().orgY) * wnd.mapping().scaleY)};
    }
};

// Distance of the point p from the segment a-b.
double distance(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double t =
        std::clamp(QPointF::dotProduct(p - a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
    const QPointF q = a + t * d - p;
    return std::hypot(q.x(), q.y());
}

struct FarCase {
    const char* name;
    Segment world; // at the small scale
    bool visible;
};

class FarEnds : public ClipFixture, public ::testing::WithParamInterface<FarCase> {};

// A line joins the pixels of its two ends, wherever they are. Every pixel drawn lies on
// that segment, to within the rounding of a line to whole pixels, and its visible part has
// a pixel in every column (or row, when it is steep).
TEST_P(FarEnds, DrawTheVisiblePartOfTheTrueSegment) {
    const FarCase& c = GetParam();
    smallscale(wnd);
    const std::vector<QPoint> drawn = drawOnWhite(c.world);
    EXPECT_EQ(wnd.mapping().userX, c.world.x1);
    EXPECT_EQ(wnd.mapping().userY, c.world.y1);
    if (!c.visible) {
        EXPECT_TRUE(drawn.empty()) << c.world;
        return;
    }
    const QPointF a = pixelOf(c.world.x0, c.world.y0), b = pixelOf(c.world.x1, c.world.y1);
    for (const QPoint p : drawn)
        EXPECT_LE(distance(QPointF(p), a, b), 1.5)
            << c.world << ": pixel " << p.x() << ", " << p.y();

    const bool steep = std::abs(b.y() - a.y()) > std::abs(b.x() - a.x());
    const int n = steep ? H : W;
    int covered = 0;
    for (int i = 1; i < n - 1; ++i) {
        // Where the segment crosses column (row) i.
        const double t = steep ? (i - a.y()) / (b.y() - a.y()) : (i - a.x()) / (b.x() - a.x());
        if (t < 0 || t > 1) continue;
        const QPointF q = a + t * (b - a);
        const double across = steep ? q.x() : q.y();
        if (across < 1 || across > (steep ? W : H) - 2) continue;
        const bool hit = std::any_of(drawn.begin(), drawn.end(), [&](QPoint p) {
            return (steep ? p.y() : p.x()) == i && std::abs((steep ? p.x() : p.y()) - across) <= 1;
        });
        EXPECT_TRUE(hit) << c.world << ": nothing drawn near " << q.x() << ", " << q.y();
        ++covered;
    }
    EXPECT_GT(covered, 50) << c.world;
}

INSTANTIATE_TEST_SUITE_P(
    Plot, FarEnds,
    ::testing::Values(FarCase{"East", {0, 0, 1e7, 0}, true}, FarCase{"West", {0, 0, -1e7, 0}, true},
                      FarCase{"North", {0, 0, 0, 1e7}, true},
                      FarCase{"South", {2000, 3000, 2000, -1e7}, true},
                      FarCase{"NorthEast", {1000, 1000, 1e7, 1e7}, true},
                      FarCase{"ShallowWest", {5000, -3000, -1e7, 2e6}, true},
                      FarCase{"SteepSouth", {-5000, 2000, 1e6, -1e7}, true},
                      FarCase{"BeyondFloat", {-20000, -5000, 1e30, 3e29}, true},
                      FarCase{"FarToFarThroughTheArea", {-1e7, -1e7, 1e7, 1e7}, true},
                      FarCase{"FarToFarAcross", {-1e7, 5000, 1e7, 5000}, true},
                      FarCase{"FarToFarAbove", {-1e7, 2e7, 1e7, 2e7}, false},
                      FarCase{"FarToFarPastTheCorner", {-1e7, 0, 0, 1e7}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExactCase {
    const char* name;
    Segment world; // in pixel units: (c, r) is the centre of column c, row r
    bool horizontal;
    int line;        // the row or column of the expected pixels
    int first, last; // their span along it; none when last < first
};

class ExactPixels : public ClipFixture, public ::testing::WithParamInterface<ExactCase> {};

TEST_P(ExactPixels, AxisParallelLinesKeepTheirRowOrColumn) {
    const ExactCase& c = GetParam();
    wnd.window(0, W - 1, H - 1, 0);
    std::vector<QPoint> drawn = drawOnWhite(c.world);
    std::vector<QPoint> expected;
    for (int i = c.first; i <= c.last; ++i)
        expected.push_back(c.horizontal ? QPoint(i, c.line) : QPoint(c.line, i));
    const auto less = [](QPoint a, QPoint b) {
        return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y());
    };
    std::sort(drawn.begin(), drawn.end(), less);
    std::sort(expected.begin(), expected.end(), less);
    EXPECT_EQ(drawn, expected) << c.world;
}

INSTANTIATE_TEST_SUITE_P(
    Plot, ExactPixels,
    ::testing::Values(
        // Ends at the largest doubles: their difference overflows.
        ExactCase{"AcrossBetweenTheLimits", {-most, 100, most, 100}, true, 100, 0, W - 1},
        ExactCase{"DownBetweenTheLimits", {100, most, 100, -most}, false, 100, 0, H - 1},
        ExactCase{"FromInsideToTheLimit", {50, 60, most, 60}, true, 60, 50, W - 1},
        // Uneven huge ends: the crossing points must not be lost in their rounding.
        ExactCase{"UnevenHugeEnds", {-1e300, 200, 3e300, 200}, true, 200, 0, W - 1},
        ExactCase{"UnevenHugeEndsUp", {300, 3e300, 300, -1e300}, false, 300, 0, H - 1},
        // Truncation toward zero: a point less than a pixel beyond the first column or
        // row still lands in it; one more than a pixel beyond is outside.
        ExactCase{"JustInsideTheLeftEdge", {-1.4, 10, -1.4, 20}, false, 0, 10, 20},
        ExactCase{"JustOutsideTheLeftEdge", {-1.6, 10, -1.6, 20}, false, -1, 0, -1},
        ExactCase{"JustInsideTheTopEdge", {10, -1.4, 30, -1.4}, true, 0, 10, 30},
        ExactCase{"JustInsideTheRightEdge", {W - 0.6, 30, W - 0.6, 40}, false, W - 1, 30, 40},
        ExactCase{"JustOutsideTheRightEdge", {W - 0.4, 30, W - 0.4, 40}, false, W, 0, -1},
        ExactCase{"JustOutsideTheBottomEdge", {10, H - 0.4, 30, H - 0.4}, true, H, 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

struct NonFiniteCase {
    const char* name;
    double x, y;
};

class NonFiniteEnds : public ClipFixture, public ::testing::WithParamInterface<NonFiniteCase> {};

bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Such a segment has no visible part: nothing is drawn, but the point still becomes the
// current point, and lines from it draw nothing either until the next move.
TEST_P(NonFiniteEnds, DrawNothingButMoveTheCurrentPoint) {
    const NonFiniteCase& c = GetParam();
    smallscale(wnd);
    clearScreen(wnd);
    const QImage scene = champ::qt::imageOf(wnd).copy();
    const auto unchanged = [&] {
        return plot_test::changedPixels(scene, champ::qt::imageOf(wnd)).empty();
    };
    wnd.move(1000, 2000);
    wnd.draw(c.x, c.y);
    EXPECT_TRUE(same(wnd.mapping().userX, c.x) && same(wnd.mapping().userY, c.y)) << c.name;
    wnd.text("x"); // at a point that has no pixel
    wnd.draw(3000, -4000);
    EXPECT_TRUE(unchanged()) << c.name;

    wnd.move(c.x, c.y);
    wnd.text("x");
    wnd.draw(1000, 2000);
    EXPECT_TRUE(unchanged()) << c.name;

    wnd.move(1000, 2000);
    wnd.draw(3000, -4000);
    EXPECT_TRUE(isBlack(wnd.pixel(wnd.deviceX(3000), wnd.deviceY(-4000)))) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Plot, NonFiniteEnds,
                         ::testing::Values(NonFiniteCase{"PlusInfinityX", inf, 0},
                                           NonFiniteCase{"MinusInfinityX", -inf, 5000},
                                           NonFiniteCase{"PlusInfinityY", 0, inf},
                                           NonFiniteCase{"MinusInfinityY", 1000, -inf},
                                           NonFiniteCase{"BothInfinite", inf, -inf},
                                           NonFiniteCase{"NaNX", nan, 0},
                                           NonFiniteCase{"NaNY", 0, nan},
                                           NonFiniteCase{"BothNaN", nan, nan}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    double left; // where the text starts: pixels left of column 0 at the small scale
    double y;    // its baseline, km
    bool visible;
};

class TextFarAway : public ClipFixture, public ::testing::WithParamInterface<TextCase> {};

// A text that starts left of the area shows only what reaches into it; from farther away,
// however far, nothing.
TEST_P(TextFarAway, ShowsOnlyWhatReachesIntoTheArea) {
    const TextCase& c = GetParam();
    smallscale(wnd);
    wnd.clear(CPColor::toRGB(15));
    wnd.move(-31000 - c.left * 40000.0 / (W - 1), c.y);
    wnd.text(" 30000 km");
    const plot_test::PixelBox ink = plot_test::boundingBox(
        champ::qt::imageOf(wnd), [](QRgb p) { return !plot_test::isWhite(p); });
    if (!c.visible) {
        EXPECT_TRUE(ink.empty()) << c.name << ": " << ink;
        return;
    }
    // What shows is the part of the text drawn at its true place, 19 pixels left of the area.
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    QImage reference(W, H, QImage::Format_RGB32);
    reference.fill(Qt::white);
    QPainter painter(&reference);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(int(std::trunc(0.5 - c.left)), wnd.deviceY(c.y)),
                     QStringLiteral(" 30000 km"));
    painter.end();
    ASSERT_FALSE(ink.empty()) << c.name;
    EXPECT_EQ(champ::qt::imageOf(wnd), reference) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Plot, TextFarAway,
                         ::testing::Values(TextCase{"PartlyLeft", 20, 0, true},
                                           TextCase{"LeftByAThousandPixels", 1000, 0, false},
                                           TextCase{"LeftBeyond16Bits", 1e6, 0, false},
                                           TextCase{"LeftByAFarDistance", 1e12, 0, false},
                                           TextCase{"RightBeyond16Bits", -1e6, 0, false},
                                           TextCase{"AboveBeyond16Bits", -20, 1e9, false},
                                           TextCase{"BelowBeyond16Bits", -20, -1e9, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
