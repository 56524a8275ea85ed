// SPDX-License-Identifier: GPL-3.0-or-later
// The two scales in the 600 x 450 drawing area: what they store, the mapping they set, and
// where the frame, the origin, the Earth and the world window fall, in numbers and in the
// pixels of the bitmap.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <string>

#include "champ/color.h"
#include "champ/qt/testing.h"
#include "pixels.h"
#include "plot/plot.h"
#include "sim/sim.h"
#include "support/driver.h"

using namespace plot_test;

namespace {

struct ScaleCase {
    const char* name;
    void (*set)(CPWindow&);
    void (*other)(CPWindow&);
    float xmin, xmax, ymin, ymax;
    float xminframe, xmaxframe, yminframe, ymaxframe;
    const char *txmin, *txmax, *tymin, *txnull, *tymax;
    double pixelsPerKmX, pixelsPerKmY; // of the mapping; y is negative
    double orgX, orgY;                 // world point on the corner of pixel (0, 0)
    PixelBox earth;
};

const ScaleCase scaleCases[] = {
    {"Small",      smallscale,  largescale,
     -31000,       9000,        -15000,
     15000,        -30000,      8000,
     -12000,       12000,       " 30000 km",
     "  8000 km",  "-12000 km", "0",
     " 12000 km",  0.014975,    -0.01496667,
     -31033.38898, 15033.40757, {369, 129, 560, 320}},
    {"Large",      largescale,   smallscale,
     -310000,      90000,        -150000,
     150000,       -300000,      80000,
     -120000,      120000,       " 300000 km",
     "  80000 km", "-120000 km", "0",
     " 120000 km", 0.0014975,    -0.001496667,
     -310333.8898, 150334.0757,  {455, 215, 474, 234}},
};

// The frame, the y axis and the world window lie on the same pixels at both scales.
constexpr int frameLeft = 15, frameRight = 584, frameTop = 45, frameBottom = 404;
constexpr int originColumn = 464;

class Scale : public ::testing::TestWithParam<ScaleCase> {
protected:
    testing_support::Program program;
    CPWindow& wnd = program.window();
};

TEST_P(Scale, StoresItsNumbersAndLabelsAfterTheOtherScale) {
    const ScaleCase& s = GetParam();
    s.other(wnd);
    wnd.move(1234, -567);
    const QImage before = champ::qt::imageOf(wnd).copy();
    s.set(wnd);

    EXPECT_EQ(xmin, s.xmin);
    EXPECT_EQ(xmax, s.xmax);
    EXPECT_EQ(ymin, s.ymin);
    EXPECT_EQ(ymax, s.ymax);
    EXPECT_EQ(xminframe, s.xminframe);
    EXPECT_EQ(xmaxframe, s.xmaxframe);
    EXPECT_EQ(yminframe, s.yminframe);
    EXPECT_EQ(ymaxframe, s.ymaxframe);
    // Leading spaces are part of the labels; the left x label is a distance, unsigned.
    EXPECT_STREQ(txmin, s.txmin);
    EXPECT_STREQ(txmax, s.txmax);
    EXPECT_STREQ(tymin, s.tymin);
    EXPECT_STREQ(txnull, s.txnull);
    EXPECT_STREQ(tymax, s.tymax);
    EXPECT_EQ(std::string(txmin).find('-'), std::string::npos);
    EXPECT_EQ(tymin[0], '-');

    EXPECT_EQ(wnd.mapping().xLeft, double(s.xmin));
    EXPECT_EQ(wnd.mapping().xRight, double(s.xmax));
    EXPECT_EQ(wnd.mapping().yBottom, double(s.ymin));
    EXPECT_EQ(wnd.mapping().yTop, double(s.ymax));
    EXPECT_NEAR(wnd.mapping().scaleX, s.pixelsPerKmX, 1e-7 * std::abs(s.pixelsPerKmX));
    EXPECT_NEAR(wnd.mapping().scaleY, s.pixelsPerKmY, 1e-6 * std::abs(s.pixelsPerKmY));
    EXPECT_NEAR(wnd.mapping().orgX, s.orgX, 1e-9 * std::abs(s.orgX));
    EXPECT_NEAR(wnd.mapping().orgY, s.orgY, 1e-9 * std::abs(s.orgY));

    // A scale draws nothing and leaves the current point alone.
    EXPECT_EQ(champ::qt::imageOf(wnd), before);
    EXPECT_EQ(wnd.mapping().userX, 1234);
    EXPECT_EQ(wnd.mapping().userY, -567);
}

TEST_P(Scale, MapsTheLandmarksOntoTheirPixels) {
    const ScaleCase& s = GetParam();
    s.set(wnd);
    EXPECT_EQ(wnd.deviceX(xminframe), frameLeft);
    EXPECT_EQ(wnd.deviceX(xmaxframe), frameRight);
    EXPECT_EQ(wnd.deviceY(ymaxframe), frameTop);
    EXPECT_EQ(wnd.deviceY(yminframe), frameBottom);
    EXPECT_EQ(wnd.deviceX(0), originColumn);
    const double r = RE;
    EXPECT_EQ((PixelBox{wnd.deviceX(-r), wnd.deviceY(r), wnd.deviceX(r), wnd.deviceY(-r)}),
              s.earth);
    EXPECT_EQ(wnd.deviceX(xmin), 0);
    EXPECT_EQ(wnd.deviceX(xmax), W - 1);
    EXPECT_EQ(wnd.deviceY(ymax), 0);
    EXPECT_EQ(wnd.deviceY(ymin), H - 1);
}

TEST_P(Scale, SceneShowsTheFrameAndTheYAxisOnTheirPixels) {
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

TEST_P(Scale, EarthFillsExactlyItsBox) {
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

TEST_P(Scale, WorldWindowBoundsLandOnTheOuterPixels) {
    GetParam().set(wnd);
    wnd.clear(CPColor::toRGB(15));
    wnd.move(xmin, ymin);
    wnd.draw(xmax, ymin);
    wnd.draw(xmax, ymax);
    wnd.draw(xmin, ymax);
    wnd.draw(xmin, ymin);
    const QImage& image = champ::qt::imageOf(wnd);
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) {
            const bool border = c == 0 || c == W - 1 || r == 0 || r == H - 1;
            ASSERT_EQ(isBlack(image.pixel(c, r)), border) << "column " << c << ", row " << r;
        }
}

INSTANTIATE_TEST_SUITE_P(Plot, Scale, ::testing::ValuesIn(scaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
