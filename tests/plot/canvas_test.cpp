// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas operations of the drawing area: the mapping, clearing, fill colour, ellipse,
// text and lines in pixels, the colours of the scene, and which operations dispatch pending
// messages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/ids.h"
#include "app/run.h"
#include "champ/color.h"
#include "champ/qt/testing.h"
#include "pixels.h"
#include "plot/plot.h"
#include "support/driver.h"

using namespace plot_test;

namespace {

// Each test gets a fixture of its own, and so a new Program. The program must be declared before
// wnd, whose initializer already calls it; members are initialized in the order of their
// declaration.
class Canvas : public ::testing::Test {
protected:
    testing_support::Program program;
    CPWindow& wnd = program.window();

    // World units that are pixels: (c, r) is the centre of column c, row r.
    void usePixelWindow() { wnd.window(0, W - 1, H - 1, 0); }
};

// Moves to a known point and keeps a deep copy of the picture, then changes the bounds: mapping
// values must follow the new bounds, while the picture and the world coordinates of the current
// point stay as they were. The bounds are passed as left, right, bottom, top.
TEST_F(Canvas, WindowSetsTheMappingAndKeepsPictureAndCurrentPoint) {
    wnd.move(3, 250);
    const QImage before = champ::qt::imageOf(wnd).copy();
    wnd.window(-10, 10, 100, 400);
    EXPECT_EQ(wnd.mapping().xLeft, -10);
    EXPECT_EQ(wnd.mapping().xRight, 10);
    EXPECT_EQ(wnd.mapping().yBottom, 100);
    EXPECT_EQ(wnd.mapping().yTop, 400);
    // 599 pixels across 20 units and 449 down 300, each scale on its own; the origin is
    // half a pixel outside the window's top left corner.
    EXPECT_DOUBLE_EQ(wnd.mapping().scaleX, 29.95);
    // Negative because world y grows upwards and rows grow downwards: -449 / 300. Half a pixel is
    // 0.5 / 29.95 = 0.0167 units across and 0.5 / 1.4967 = 0.334 units down, which gives the two
    // origins below.
    EXPECT_DOUBLE_EQ(wnd.mapping().scaleY, -1.4966666666666666);
    EXPECT_DOUBLE_EQ(wnd.mapping().orgX, -10.016694490818030);
    EXPECT_DOUBLE_EQ(wnd.mapping().orgY, 400.33407572383073);
    EXPECT_EQ(champ::qt::imageOf(wnd), before);
    EXPECT_EQ(wnd.mapping().userX, 3);
    EXPECT_EQ(wnd.mapping().userY, 250);
}

// One coordinate to convert to a pixel. The distance is positive towards the inside of the area,
// negative to the left of it or above it.
struct MappingCase {
    const char* name;
    bool column;   // a column from the left bound, or a row from the top bound
    double pixels; // distance from that bound, in pixels of the small scale
    int expected;
};

class Mapping : public Canvas, public ::testing::WithParamInterface<MappingCase> {};

// Inside the window a point goes to the nearest pixel; outside it, truncation toward zero
// stretches column 0 and row 0 over almost one more pixel.
TEST_P(Mapping, RoundsToTheNearestPixelAndTruncatesTowardZero) {
    const MappingCase& c = GetParam();
    smallscale(wnd);
    // Turns the distance into world units: the small scale spans 40000 units from -31000 across W
    // - 1 pixel steps, and 30000 down from 15000 across H - 1. Rows subtract because y falls as
    // the row number rises.
    const int got = c.column ? wnd.deviceX(-31000.0 + c.pixels * 40000.0 / (W - 1))
                             : wnd.deviceY(15000.0 - c.pixels * 30000.0 / (H - 1));
    EXPECT_EQ(got, c.expected);
}

// The half pixel in the origin makes the result trunc(pixels + 0.5). So -1.4 gives trunc(-0.9) = 0
// but -1.6 gives trunc(-1.1) = -1; 0.49 gives 0 and 0.51 gives 1; W - 0.4 gives trunc(W + 0.1) =
// W, the first column outside.
INSTANTIATE_TEST_SUITE_P(Plot, Mapping,
                         ::testing::Values(MappingCase{"ColumnOneAndAHalfLeft", true, -1.6, -1},
                                           MappingCase{"ColumnAlmostOneAndAHalfLeft", true, -1.4,
                                                       0},
                                           MappingCase{"ColumnHalfLeft", true, -0.6, 0},
                                           MappingCase{"ColumnAtTheLeftBound", true, 0, 0},
                                           MappingCase{"ColumnJustBelowHalf", true, 0.49, 0},
                                           MappingCase{"ColumnJustAboveHalf", true, 0.51, 1},
                                           MappingCase{"ColumnMiddle", true, 300.2, 300},
                                           MappingCase{"ColumnAtTheRightBound", true, W - 1, W - 1},
                                           MappingCase{"ColumnRightOfTheArea", true, W - 0.4, W},
                                           MappingCase{"RowHalfAbove", false, -0.9, 0},
                                           MappingCase{"RowOneAndAHalfAbove", false, -1.7, -1},
                                           MappingCase{"RowJustAboveHalf", false, 0.51, 1},
                                           MappingCase{"RowAtTheBottomBound", false, H - 1, H - 1},
                                           MappingCase{"RowBelowTheArea", false, H - 0.4, H}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Canvas, WindowOfZeroWidthOrHeightIsAFatalError) {
    // This style starts the test program anew for each death test, up to the statement under test,
    // instead of carrying on in a fork of a process in which Qt may have started threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"zero width", [this] { wnd.window(5, 5, 0, 1); }},
        {"zero height", [this] { wnd.window(0, 1, -2, -2); }},
    };
    // A case passes only if the process ends with exit code 1 and its error output contains the
    // message; a call that simply returns fails it.
    for (const auto& [name, fault] : faults)
        EXPECT_EXIT(
            {
                // Closes the error's message box as a user pressing OK would.
                auto* timer = new QTimer;
                QObject::connect(timer, &QTimer::timeout, [] {
                    // The timer repeats every 10 ms, so a tick before the box is open does nothing
                    // and a later one closes it. It has to be started before the fault, since the
                    // box's own event loop is what runs it.
                    if (QWidget* box = QApplication::activeModalWidget()) box->close();
                });
                timer->start(10);
                fault();
            },
            ::testing::ExitedWithCode(1), "zero width or height")
            << name;
}

// The colour numbers of the scene paint their pixels: the white background (15), the
// Earth's grey (7) outlined in black and black (0); -1 fills nothing.
TEST_F(Canvas, TheScenesColourNumbersPaintTheirPixels) {
    // The ellipse takes its box in pixels: 10 to 50 has its middle at 30 and its left outline in
    // column 10. The second ellipse starts at column 60, clear of the first, so that its middle
    // shows the white ground and not an earlier fill.
    usePixelWindow();
    wnd.clear(CPColor::toRGB(15));
    EXPECT_EQ(wnd.pixel(5, 5), 0xffffffffu) << "white";
    wnd.fillColor(CPColor::toRGB(7));
    wnd._ellipse(10, 10, 50, 50);
    EXPECT_EQ(wnd.pixel(30, 30), 0xffc0c0c0u) << "the Earth's grey";
    EXPECT_EQ(wnd.pixel(10, 30), 0xff000000u) << "its black outline";
    wnd.fillColor(CPColor::toRGB(-1));
    wnd._ellipse(60, 10, 100, 50);
    EXPECT_EQ(wnd.pixel(80, 30), 0xffffffffu) << "no fill";
    EXPECT_EQ(wnd.pixel(60, 30), 0xff000000u) << "the outline alone";
    wnd.clear(CPColor::toRGB(0));
    EXPECT_EQ(wnd.pixel(5, 5), 0xff000000u) << "black";
}

TEST_F(Canvas, ClearFillsTheWholeAreaAndKeepsPenFillPointAndMapping) {
    usePixelWindow();
    wnd.move(100, 100);
    // Taken before clearing, to be compared afterwards; one value from each axis.
    const double scaleX = wnd.mapping().scaleX, orgY = wnd.mapping().orgY;
    wnd.clear(CPColor::toRGB(9));
    // A fatal check, so that a wrong colour stops at its first pixel instead of reporting up to W
    // * H failures.
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c)
            ASSERT_EQ(wnd.pixel(c, r), 0xff0000ffu) << "column " << c << ", row " << r;
    EXPECT_EQ(wnd.mapping().userX, 100);
    EXPECT_EQ(wnd.mapping().userY, 100);
    EXPECT_EQ(wnd.mapping().scaleX, scaleX);
    EXPECT_EQ(wnd.mapping().orgY, orgY);
    // The line from the current point is drawn in black, the ellipse filled in grey.
    wnd.draw(200, 100);
    // The line starts at 100, 100 although clear came after the move, which shows that the point
    // is still in use and not just still stored.
    EXPECT_TRUE(isBlack(wnd.pixel(100, 100)));
    EXPECT_TRUE(isBlack(wnd.pixel(200, 100)));
    wnd._ellipse(300, 300, 340, 340);
    EXPECT_TRUE(isGrey(wnd.pixel(320, 320)));
}

TEST_F(Canvas, FillColourFillsLaterEllipsesAndReturnsThePreviousOne) {
    usePixelWindow();
    wnd.clear(CPColor::toRGB(0));
    // The canvas starts with the Earth's grey; the program's scene has set it again.
    EXPECT_EQ(wnd.fillColor(CPColor::toRGB(12)), CPColor::toRGB(7));
    wnd._ellipse(10, 10, 50, 50);
    EXPECT_EQ(wnd.pixel(30, 30), 0xffff0000u);

    // Returns the colour set just above, not the one the canvas started with.
    EXPECT_EQ(wnd.fillColor(CPColor::toRGB(-1)), CPColor::toRGB(12));
    // Clearing also removes the red ellipse drawn in the same box; without it the unfilled middle
    // would still be red.
    wnd.clear(CPColor::toRGB(14));
    wnd._ellipse(10, 10, 50, 50);
    EXPECT_EQ(wnd.pixel(30, 30), CPColor::toRGB(14).argb()); // no fill: the ground shows
    EXPECT_TRUE(isBlack(wnd.pixel(10, 30)));                 // but the outline is drawn

    // Having no fill is itself a previous value that is handed back.
    EXPECT_TRUE(wnd.fillColor(CPColor::toRGB(7)).isNone());
}

// The box is in pixels with all four sides included: 300 to 302 is three pixels wide, and equal
// sides make one pixel.
struct EllipseCase {
    const char* name;
    PixelBox box;
};

class Ellipse : public Canvas, public ::testing::WithParamInterface<EllipseCase> {};

// Draws one ellipse in grey and black on white, then checks its extent, its colours and some
// chosen points. The move to 17, 19 gives the current point a value that the last two checks can
// recognize.
TEST_P(Ellipse, CoversExactlyItsBoxOutlinedAndFilled) {
    const PixelBox& b = GetParam().box;
    usePixelWindow();
    wnd.clear(CPColor::toRGB(15));
    wnd.fillColor(CPColor::toRGB(7));
    wnd.move(17, 19);
    wnd._ellipse(int16_t(b.left), int16_t(b.top), int16_t(b.right), int16_t(b.bottom));
    const QImage& image = champ::qt::imageOf(wnd);
    // The part of the box inside the area, as nothing can be read beyond it: {-30, -20, 40, 50}
    // becomes {0, 0, 40, 50}, and {560, 410, 640, 490} ends at W - 1 and H - 1.
    const PixelBox visible{std::max(b.left, 0), std::max(b.top, 0), std::min(b.right, W - 1),
                           std::min(b.bottom, H - 1)};
    EXPECT_EQ(plot_test::boundingBox(image, [](QRgb p) { return !isWhite(p); }), visible);
    // Just the three colours may occur: a blend of them at the edge would mean that the outline
    // was smoothed.
    for (int r = visible.top; r <= visible.bottom; ++r)
        for (int c = visible.left; c <= visible.right; ++c)
            ASSERT_TRUE(isWhite(image.pixel(c, r)) || isBlack(image.pixel(c, r)) ||
                        isGrey(image.pixel(c, r)))
                << "column " << c << ", row " << r;

    // Each side of the box touches the outline in its middle, the middle is filled where
    // there is room for an inside, and the box's corners stay outside.
    const auto inArea = [](int c, int r) { return c >= 0 && r >= 0 && c < W && r < H; };
    // Skips points outside the area, so the boxes that cross a corner are checked where they can
    // be seen.
    const auto expectColour = [&](int c, int r, bool (*colour)(QRgb), const char* what) {
        if (inArea(c, r)) {
            EXPECT_TRUE(colour(image.pixel(c, r))) << what << " " << c << ", " << r;
        }
    };
    const int midColumn = (b.left + b.right) / 2, midRow = (b.top + b.bottom) / 2;
    expectColour(b.left, midRow, isBlack, "outline");
    expectColour(b.right, midRow, isBlack, "outline");
    expectColour(midColumn, b.top, isBlack, "outline");
    expectColour(midColumn, b.bottom, isBlack, "outline");
    // At least five pixels each way. The boxes of one, two and three pixels stop at the outline
    // checks, since they have no inside or free corners to rely on.
    if (b.right - b.left >= 4 && b.bottom - b.top >= 4) {
        expectColour(midColumn, midRow, isGrey, "fill");
        expectColour(b.left, b.top, isWhite, "corner");
        expectColour(b.right, b.top, isWhite, "corner");
        expectColour(b.left, b.bottom, isWhite, "corner");
        expectColour(b.right, b.bottom, isWhite, "corner");
    }
    EXPECT_EQ(wnd.mapping().userX, 17);
    EXPECT_EQ(wnd.mapping().userY, 19);
}

INSTANTIATE_TEST_SUITE_P(Plot, Ellipse,
                         ::testing::Values(EllipseCase{"EarthSmallScale", {369, 129, 560, 320}},
                                           EllipseCase{"EarthLargeScale", {455, 215, 474, 234}},
                                           EllipseCase{"OddSquare", {100, 100, 120, 120}},
                                           EllipseCase{"Wide", {100, 100, 160, 110}},
                                           EllipseCase{"Tall", {200, 50, 211, 150}},
                                           EllipseCase{"ThreePixels", {300, 300, 302, 302}},
                                           EllipseCase{"TwoPixels", {310, 300, 311, 301}},
                                           EllipseCase{"OnePixel", {320, 300, 320, 300}},
                                           EllipseCase{"OverTheTopLeftCorner", {-30, -20, 40, 50}},
                                           EllipseCase{"OverTheBottomRightCorner",
                                                       {560, 410, 640, 490}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The ground is black, so the white boxes behind the letters can be told from it. There is no move
// between the two texts: the second finds its place after the first, yet the current point is
// still 100, 200 at the end.
TEST_F(Canvas, TextIsBlackOnAnOpaqueWhiteBoxFromTheCurrentPointsBaseline) {
    usePixelWindow();
    wnd.clear(CPColor::toRGB(0));
    wnd.move(100, 200);
    wnd.text("0 km");
    wnd.text("-12");

    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    // The size of the text depends on the machine's font, so the expected box is computed. With an
    // ascent of 12 and a descent of 3 it would cover rows 188 to 202: the ascent ends in row 199
    // and the descent begins in row 200.
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QStringLiteral("0 km")) +
                      metrics.horizontalAdvance(QStringLiteral("-12"));
    // The second text follows the first: together one box from the baseline's left end.
    const PixelBox box{100, 200 - metrics.ascent(), 100 + width - 1, 200 + metrics.descent() - 1};
    const QImage& image = champ::qt::imageOf(wnd);
    EXPECT_EQ(plot_test::boundingBox(image, [](QRgb p) { return !isBlack(p); }), box);
    // Counts the colours in the box: no pixel may be other than white or black, and white must be
    // present without filling the box, the rest being the letters.
    int white = 0, other = 0;
    for (int r = box.top; r <= box.bottom; ++r)
        for (int c = box.left; c <= box.right; ++c) {
            white += isWhite(image.pixel(c, r));
            other += !isWhite(image.pixel(c, r)) && !isBlack(image.pixel(c, r));
        }
    EXPECT_EQ(other, 0);
    EXPECT_GT(white, 0);
    EXPECT_LT(white, (box.right - box.left + 1) * (box.bottom - box.top + 1)); // there is ink
    // A digit stands on the baseline: its lowest ink is the row just above row 200.
    const QImage digit =
        image.copy(100, box.top, metrics.horizontalAdvance('0'), box.bottom - box.top + 1);
    // Rows of the cut-out count from box.top, which is added back to get a row of the canvas.
    EXPECT_EQ(box.top + plot_test::boundingBox(digit, isBlack).bottom, 199);
    EXPECT_EQ(wnd.mapping().userX, 100);
    EXPECT_EQ(wnd.mapping().userY, 200);
}

// The pixels may be listed in any order, as the test sorts them before comparing.
struct LineCase {
    const char* name;
    QPoint from, to;
    std::vector<QPoint> pixels;
};

// The n points from, from + step and so on: {10, 10} with step {1, 0} and n = 11 ends at {20, 10}.
// A line across d columns therefore needs n = d + 1.
std::vector<QPoint> run(QPoint from, QPoint step, int n) {
    std::vector<QPoint> points;
    for (int i = 0; i < n; ++i) points.push_back(from + i * step);
    return points;
}

class Line : public Canvas, public ::testing::WithParamInterface<LineCase> {};

// A one-pixel line sets every pixel from its first to its last, both included.
TEST_P(Line, SetsItsPixelsFromTheFirstToTheLastIncluded) {
    const LineCase& c = GetParam();
    usePixelWindow();
    wnd.clear(CPColor::toRGB(15));
    const QImage before = champ::qt::imageOf(wnd).copy();
    wnd.move(c.from.x(), c.from.y());
    wnd.draw(c.to.x(), c.to.y());
    // QPoint has no ordering of its own; this one goes by column, then by row.
    const auto less = [](QPoint a, QPoint b) {
        return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y());
    };
    // Compares the picture with its state before the line, so a stray pixel anywhere fails the
    // test as much as a missing one. Sorting both lists leaves the direction of drawing out of it.
    std::vector<QPoint> got = plot_test::changedPixels(before, champ::qt::imageOf(wnd));
    std::vector<QPoint> want = c.pixels;
    std::sort(got.begin(), got.end(), less);
    std::sort(want.begin(), want.end(), less);
    EXPECT_EQ(got, want);
    for (const QPoint p : got) EXPECT_TRUE(isBlack(wnd.pixel(p.x(), p.y())));
}

// Leftwards and Up list their pixels from the opposite end to the one where drawing starts.
// OnePoint has equal ends and still sets its pixel.
INSTANTIATE_TEST_SUITE_P(
    Plot, Line,
    ::testing::Values(LineCase{"Rightwards", {10, 10}, {20, 10}, run({10, 10}, {1, 0}, 11)},
                      LineCase{"Leftwards", {20, 12}, {10, 12}, run({10, 12}, {1, 0}, 11)},
                      LineCase{"Down", {30, 5}, {30, 9}, run({30, 5}, {0, 1}, 5)},
                      LineCase{"Up", {31, 9}, {31, 5}, run({31, 5}, {0, 1}, 5)},
                      LineCase{"Diagonal", {40, 40}, {47, 47}, run({40, 40}, {1, 1}, 8)},
                      LineCase{"AntiDiagonal", {60, 47}, {67, 40}, run({60, 47}, {1, -1}, 8)},
                      LineCase{"OnePoint", {80, 80}, {80, 80}, {{80, 80}}},
                      LineCase{"AlongTheTopRow", {0, 0}, {W - 1, 0}, run({0, 0}, {1, 0}, W)}),
    [](const auto& info) { return std::string(info.param.name); });

// An operation, and whether a message that is waiting when it starts is handled before it returns.
struct DispatchCase {
    const char* name;
    std::function<void(CPWindow&)> operation;
    bool dispatches;
};

class Dispatch : public Canvas, public ::testing::WithParamInterface<DispatchCase> {};

// Move, line-to, clearing and the ellipse let pending messages through; nothing else does.
TEST_P(Dispatch, PendingMessagesRunOnlyInsideTheOperationsThatDispatch) {
    const DispatchCase& c = GetParam();
    smallscale(wnd);
    bool ran = false;
    // A timer of 0 ms fires as soon as events are processed, not before. It is set after
    // smallscale, so that nothing but the operation under test can let it run.
    QTimer::singleShot(0, [&ran] { ran = true; });
    c.operation(wnd);
    EXPECT_EQ(ran, c.dispatches);
    // Shows that the timer was really waiting where the operation did not dispatch; otherwise a
    // timer that never fires would pass as well. It also makes the timer run while the variable it
    // refers to still exists.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

// LineToOutside ends far beyond the area, and dispatches like a line that stays inside.
INSTANTIATE_TEST_SUITE_P(
    Plot, Dispatch,
    ::testing::Values(
        DispatchCase{"Move", [](CPWindow& w) { w.move(0, 0); }, true},
        DispatchCase{"LineTo", [](CPWindow& w) { w.draw(5000, 5000); }, true},
        DispatchCase{"LineToOutside", [](CPWindow& w) { w.draw(1e7, 1e7); }, true},
        DispatchCase{"Clear", [](CPWindow& w) { w.clear(CPColor::toRGB(15)); }, true},
        DispatchCase{"Ellipse", [](CPWindow& w) { w._ellipse(10, 10, 40, 40); }, true},
        DispatchCase{"Text", [](CPWindow& w) { w.text("0"); }, false},
        DispatchCase{"FillColour", [](CPWindow& w) { w.fillColor(CPColor::toRGB(7)); }, false},
        DispatchCase{"Window", [](CPWindow& w) { w.window(-1, 1, -1, 1); }, false},
        DispatchCase{"Scale", [](CPWindow& w) { largescale(w); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
