// SPDX-License-Identifier: GPL-3.0-or-later
// The two scales in the 600 x 450 drawing area: how their geometry hangs together, the
// mapping they set, and where the frame, the origin, the Earth and the world window fall,
// in numbers and in the pixels of the bitmap.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <string>
#include <utility>

#include "app/run.h"
#include "champ/color.h"
#include "champ/qt/testing.h"
#include "pixels.h"
#include "plot/plot.h"
#include "support/driver.h"

using namespace plot_test;

namespace {

struct ScaleCase {
    const char* name;
    void (*set)(CPWindow&);
    void (*other)(CPWindow&);
    const Scale& (*geometry)();
    double pixelsPerKmX, pixelsPerKmY; // of the mapping; y is negative
    double orgX, orgY;                 // world point on the corner of pixel (0, 0)
    PixelBox earth;
};

const ScaleCase scaleCases[] = {
    {"Small",
     smallscale,
     largescale,
     smallScale,
     0.014975,
     -0.01496667,
     -31033.38898,
     15033.40757,
     {369, 129, 560, 320}},
    {"Large",
     largescale,
     smallscale,
     largeScale,
     0.0014975,
     -0.001496667,
     -310333.8898,
     150334.0757,
     {455, 215, 474, 234}},
};

// The distance that a label names, km: " 30000 km" is 30000.
float labelled(const char* label) {
    const std::string text(label);
    EXPECT_EQ(text.substr(text.size() - 3), " km") << text;
    return std::stof(text.substr(0, text.size() - 3));
}

// The labels name the sides of the frame that they stand at: the left one as a distance,
// without a sign, the lower one with its minus sign, and the origin as 0.
TEST(ScaleGeometry, LabelsNameTheFrameSides) {
    for (const Scale* s : {&smallScale(), &largeScale()}) {
        EXPECT_EQ(labelled(s->txmin), -s->frame.left);
        EXPECT_EQ(std::string(s->txmin).find('-'), std::string::npos);
        EXPECT_EQ(labelled(s->txmax), s->frame.right);
        EXPECT_EQ(labelled(s->tymin), s->frame.bottom);
        EXPECT_EQ(labelled(s->tymax), s->frame.top);
        EXPECT_STREQ(s->txnull, "0");
    }
}

// Both world windows are 4:3 like the drawing area and hold the frame with room for the
// labels; the large scale shows ten times the small one's distances, the run's bounds too.
TEST(ScaleGeometry, LargeIsTenTimesTheSmallAndBothAreFourByThree) {
    const Scale& small = smallScale();
    const Scale& large = largeScale();
    for (const Scale* s : {&small, &large}) {
        EXPECT_EQ((s->xmax - s->xmin) * 3, (s->ymax - s->ymin) * 4);
        EXPECT_LT(s->xmin, s->frame.left);
        EXPECT_GT(s->xmax, s->frame.right);
        EXPECT_LT(s->ymin, s->frame.bottom);
        EXPECT_GT(s->ymax, s->frame.top);
        EXPECT_EQ(s->frame.bottom, -s->frame.top) << "the band of the run is symmetric";
    }
    for (const auto& [a, b] : {std::pair{small.xmin, large.xmin},
                               {small.xmax, large.xmax},
                               {small.ymin, large.ymin},
                               {small.ymax, large.ymax},
                               {small.frame.left, large.frame.left},
                               {small.frame.right, large.frame.right},
                               {small.frame.bottom, large.frame.bottom},
                               {small.frame.top, large.frame.top}})
        EXPECT_EQ(a * 10, b);
}

// The frame, the y axis and the world window lie on the same pixels at both scales.
constexpr int frameLeft = 15, frameRight = 584, frameTop = 45, frameBottom = 404;
constexpr int originColumn = 464;

class ScaleTest : public ::testing::TestWithParam<ScaleCase> {
protected:
    testing_support::Program program;
    CPWindow& wnd = program.window();
};

TEST_P(ScaleTest, SetsItsMappingAfterTheOtherScale) {
    const ScaleCase& c = GetParam();
    const Scale& s = c.geometry();
    c.other(wnd);
    wnd.move(1234, -567);
    const QImage before = champ::qt::imageOf(wnd).copy();
    c.set(wnd);
    EXPECT_EQ(programState().scale, &s);

    EXPECT_EQ(wnd.mapping().xLeft, double(s.xmin));
    EXPECT_EQ(wnd.mapping().xRight, double(s.xmax));
    EXPECT_EQ(wnd.mapping().yBottom, double(s.ymin));
    EXPECT_EQ(wnd.mapping().yTop, double(s.ymax));
    EXPECT_NEAR(wnd.mapping().scaleX, c.pixelsPerKmX, 1e-7 * std::abs(c.pixelsPerKmX));
    EXPECT_NEAR(wnd.mapping().scaleY, c.pixelsPerKmY, 1e-6 * std::abs(c.pixelsPerKmY));
    EXPECT_NEAR(wnd.mapping().orgX, c.orgX, 1e-9 * std::abs(c.orgX));
    EXPECT_NEAR(wnd.mapping().orgY, c.orgY, 1e-9 * std::abs(c.orgY));

    // A scale draws nothing and leaves the current point alone.
    EXPECT_EQ(champ::qt::imageOf(wnd), before);
    EXPECT_EQ(wnd.mapping().userX, 1234);
    EXPECT_EQ(wnd.mapping().userY, -567);
}

TEST_P(ScaleTest, MapsTheLandmarksOntoTheirPixels) {
    const ScaleCase& s = GetParam();
    s.set(wnd);
    EXPECT_EQ(wnd.deviceX(programState().scale->frame.left), frameLeft);
    EXPECT_EQ(wnd.deviceX(programState().scale->frame.right), frameRight);
    EXPECT_EQ(wnd.deviceY(programState().scale->frame.top), frameTop);
    EXPECT_EQ(wnd.deviceY(programState().scale->frame.bottom), frameBottom);
    EXPECT_EQ(wnd.deviceX(0), originColumn);
    const double r = RE;
    EXPECT_EQ((PixelBox{wnd.deviceX(-r), wnd.deviceY(r), wnd.deviceX(r), wnd.deviceY(-r)}),
              s.earth);
    EXPECT_EQ(wnd.deviceX(programState().scale->xmin), 0);
    EXPECT_EQ(wnd.deviceX(programState().scale->xmax), W - 1);
    EXPECT_EQ(wnd.deviceY(programState().scale->ymax), 0);
    EXPECT_EQ(wnd.deviceY(programState().scale->ymin), H - 1);
}

TEST_P(ScaleTest, SceneShowsTheFrameAndTheYAxisOnTheirPixels) {
    GetParam().set(wnd);
    clearScreen(wnd);
    const QImage& image = champ::qt::imageOf(wnd);
    for (int r = frameTop; r <= frameBottom; ++r) {
        EXPECT_TRUE(isBlack(image.pixel(frameLeft, r))) << "left side, row " << r;
        EXPECT_TRUE(isBlack(image.pixel(frameRight, r))) << "right side, row " << r;
        EXPECT_TRUE(isBlack(image.pixel(originColumn, r))) << "y axis, row " << r;
        EXPECT_TRUE(isWhite(image.pixel(frameLeft - 1, r))) << "left of the frame, row " << r;
        EXPECT_TRUE(isWhite(image.pixel(frameRight + 1, r))) << "right of the frame, row " << r;
    }
    for (int c = frameLeft; c <= frameRight; ++c) {
        EXPECT_TRUE(isBlack(image.pixel(c, frameTop))) << "top side, column " << c;
        EXPECT_TRUE(isBlack(image.pixel(c, frameBottom))) << "bottom side, column " << c;
        EXPECT_TRUE(isWhite(image.pixel(c, frameTop - 1))) << "above the frame, column " << c;
        EXPECT_TRUE(isWhite(image.pixel(c, frameBottom + 1))) << "below the frame, column " << c;
    }
    // Nothing of the scene lies above the frame or to the left of it.
    EXPECT_EQ(plot_test::boundingBox(image, [](QRgb p) { return !isWhite(p); }).top, frameTop);
    EXPECT_EQ(plot_test::boundingBox(image, [](QRgb p) { return !isWhite(p); }).left, frameLeft);
}

TEST_P(ScaleTest, EarthFillsExactlyItsBox) {
    const ScaleCase& s = GetParam();
    s.set(wnd);
    wnd.clear(CPColor::toRGB(15));
    drawEarth(wnd);
    const QImage& image = champ::qt::imageOf(wnd);
    EXPECT_EQ(plot_test::boundingBox(image, [](QRgb p) { return !isWhite(p); }), s.earth);
    const int midColumn = (s.earth.left + s.earth.right) / 2;
    const int midRow = (s.earth.top + s.earth.bottom) / 2;
    EXPECT_TRUE(plot_test::isGrey(image.pixel(midColumn, midRow)));
    EXPECT_TRUE(isBlack(image.pixel(s.earth.left, midRow)));
    EXPECT_TRUE(isBlack(image.pixel(s.earth.right, midRow)));
    EXPECT_TRUE(isBlack(image.pixel(midColumn, s.earth.top)));
    EXPECT_TRUE(isBlack(image.pixel(midColumn, s.earth.bottom)));
}

TEST_P(ScaleTest, WorldWindowBoundsLandOnTheOuterPixels) {
    GetParam().set(wnd);
    wnd.clear(CPColor::toRGB(15));
    wnd.move(programState().scale->xmin, programState().scale->ymin);
    wnd.draw(programState().scale->xmax, programState().scale->ymin);
    wnd.draw(programState().scale->xmax, programState().scale->ymax);
    wnd.draw(programState().scale->xmin, programState().scale->ymax);
    wnd.draw(programState().scale->xmin, programState().scale->ymin);
    const QImage& image = champ::qt::imageOf(wnd);
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) {
            const bool border = c == 0 || c == W - 1 || r == 0 || r == H - 1;
            ASSERT_EQ(isBlack(image.pixel(c, r)), border) << "column " << c << ", row " << r;
        }
}

INSTANTIATE_TEST_SUITE_P(Plot, ScaleTest, ::testing::ValuesIn(scaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
