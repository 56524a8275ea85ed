// SPDX-License-Identifier: GPL-3.0-or-later
// The ellipse's outline: closed around its fill, one pixel thick, symmetric, and one
// run of pixels in every row and column of its box; the Earth's outline is round.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <string>

#include "champ/qt/testing.h"
#include "champ/window.h"
#include "pixels.h"

using namespace plot_test;

namespace {

struct OutlineCase {
    const char* name;
    PixelBox box;
};

const OutlineCase outlineCases[] = {
    {"EarthAtTheSmallScale", {369, 129, 560, 320}},
    {"EarthAtTheLargeScale", {455, 215, 474, 234}},
    {"Wide", {100, 100, 160, 120}},
    {"Tall", {100, 100, 110, 200}},
    {"Flat", {300, 50, 400, 53}},
    {"TwoRows", {300, 60, 340, 61}},
    {"OneColumn", {20, 30, 20, 60}},
    {"ThreeByThree", {10, 10, 12, 12}},
    {"OnePixel", {10, 10, 10, 10}},
};

class EllipseOutline : public ::testing::TestWithParam<OutlineCase> {
protected:
    CPCanvas canvas{W, H};
};

TEST_P(EllipseOutline, EnclosesTheFillAndIsOnePixelThick) {
    const OutlineCase& e = GetParam();
    const PixelBox& b = e.box;
    canvas._ellipse(int16_t(b.left), int16_t(b.top), int16_t(b.right), int16_t(b.bottom));
    const QImage& image = champ::qt::imageOf(canvas);
    ASSERT_EQ(plot_test::boundingBox(image, [](QRgb p) { return !isWhite(p); }), b) << e.name;

    const auto at = [&](int c, int r) { return image.pixel(c, r); };
    const auto in = [&](int c, int r) { return !isWhite(at(c, r)); };
    for (int r = b.top; r <= b.bottom; ++r)
        for (int c = b.left; c <= b.right; ++c) {
            const QRgb p = at(c, r);
            // Symmetric about both centre lines.
            ASSERT_EQ(p, at(b.left + b.right - c, r)) << e.name << ": " << c << ", " << r;
            ASSERT_EQ(p, at(c, b.top + b.bottom - r)) << e.name << ": " << c << ", " << r;
            // Grey only where all four neighbours belong to the ellipse, so that the
            // outline is closed; black only next to the outside, so that it is thin.
            const bool enclosed = in(c - 1, r) && in(c + 1, r) && in(c, r - 1) && in(c, r + 1);
            if (isGrey(p)) {
                ASSERT_TRUE(enclosed) << e.name << ": fill at " << c << ", " << r;
            } else if (isBlack(p)) {
                ASSERT_FALSE(enclosed) << e.name << ": outline at " << c << ", " << r;
            }
        }

    // One run of pixels along every row and every column of the box.
    const auto runs = [&](int n, auto pixelIn) {
        std::string seen;
        for (int i = -1; i <= n; ++i) {
            const char kind = pixelIn(i) ? '#' : '.';
            if (seen.empty() || seen.back() != kind) seen += kind;
        }
        return seen;
    };
    for (int r = b.top; r <= b.bottom; ++r)
        EXPECT_EQ(runs(b.right - b.left + 1, [&](int i) { return in(b.left + i, r); }), ".#.")
            << e.name << ": row " << r;
    for (int c = b.left; c <= b.right; ++c)
        EXPECT_EQ(runs(b.bottom - b.top + 1, [&](int i) { return in(c, b.top + i); }), ".#.")
            << e.name << ": column " << c;
}

INSTANTIATE_TEST_SUITE_P(Plot, EllipseOutline, ::testing::ValuesIn(outlineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EarthOutline, LiesWithinAPixelOfTheCircle) {
    CPCanvas canvas{W, H};
    const PixelBox b{369, 129, 560, 320};
    canvas._ellipse(int16_t(b.left), int16_t(b.top), int16_t(b.right), int16_t(b.bottom));
    const double cx = (b.left + b.right) / 2.0, cy = (b.top + b.bottom) / 2.0;
    const double radius = (b.right - b.left) / 2.0;
    int outline = 0;
    for (int r = b.top; r <= b.bottom; ++r)
        for (int c = b.left; c <= b.right; ++c)
            if (isBlack(canvas.pixel(c, r))) {
                ++outline;
                EXPECT_NEAR(std::hypot(c - cx, r - cy), radius, 1.0) << c << ", " << r;
            }
    // Thin all round: about one pixel per pixel of circumference.
    EXPECT_NEAR(outline, 4 * std::sqrt(2.0) * radius, 0.1 * radius);
}

TEST(EllipseBeyondTheArea, DrawsItsVisiblePart) {
    CPCanvas canvas{W, H};
    // Over the left and lower edges: the visible part of the same ellipse.
    canvas._ellipse(-40, 400, 59, 499);
    EXPECT_EQ(
        plot_test::boundingBox(champ::qt::imageOf(canvas), [](QRgb p) { return !isWhite(p); }),
        (PixelBox{0, 400, 59, H - 1}));
    EXPECT_TRUE(isGrey(canvas.pixel(0, H - 1)));
    EXPECT_TRUE(isBlack(canvas.pixel(9, 400)) && isBlack(canvas.pixel(10, 400)))
        << "the top of the outline";
    EXPECT_TRUE(isBlack(canvas.pixel(59, H - 1))) << "the right end of the outline";

    // Far larger than the area: the area lies wholly inside the disc.
    canvas.clear(CPColor::toRGB(15));
    canvas._ellipse(-30000, -30000, 30000, 30000);
    EXPECT_TRUE(plot_test::boundingBox(champ::qt::imageOf(canvas), [](QRgb p) {
                    return !isGrey(p);
                }).empty());
}

} // namespace
