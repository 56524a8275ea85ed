// SPDX-License-Identifier: GPL-3.0-or-later
// champ's own line pixels equal those of Qt's raster engine for the pen that the canvas
// describes (solid, one pixel, aliased, square caps), so that the desktop picture is the
// one it always was and every backend draws it alike.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

#include "champ/qt/testing.h"
#include "champ/window.h"

namespace {

constexpr int W = 60, H = 45;

struct Line {
    int x0, y0, x1, y1;
};

std::string describe(const Line& l) {
    return "(" + std::to_string(l.x0) + ", " + std::to_string(l.y0) + ") to (" +
           std::to_string(l.x1) + ", " + std::to_string(l.y1) + ")";
}

// Every direction from a centre, at lengths 1 to 17, in both orders; lines along and
// across the whole area; lines that end in the margin just outside it.
std::vector<Line> lines() {
    std::vector<Line> all;
    const int cx = 30, cy = 22;
    for (int r = 1; r <= 17; r += 4)
        for (int d = -r; d <= r; ++d)
            for (const Line& l : {Line{cx, cy, cx + d, cy - r}, Line{cx, cy, cx + d, cy + r},
                                  Line{cx, cy, cx - r, cy + d}, Line{cx, cy, cx + r, cy + d}}) {
                all.push_back(l);
                all.push_back({l.x1, l.y1, l.x0, l.y0});
            }
    for (int k = 0; k < W; k += 7) {
        all.push_back({0, 0, k, H - 1});
        all.push_back({W - 1, k * (H - 1) / W, 0, H - 1 - k * (H - 1) / W});
    }
    for (const Line& l : {Line{-1, -1, W, H}, Line{-1, 10, W, 11}, Line{5, -1, 6, H},
                          Line{W, H, -1, 0}, Line{-1, -1, -1, H}, Line{0, H, W, H}})
        all.push_back(l);
    return all;
}

QImage qtLine(const Line& l) {
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QPen pen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawLine(QPoint(l.x0, l.y0), QPoint(l.x1, l.y1));
    return image;
}

TEST(LinePixels, EqualQtsAliasedCosmeticPen) {
    const std::vector<Line> all = lines();
    ASSERT_GT(all.size(), 300u);
    for (const Line& l : all) {
        CPCanvas canvas(W, H);
        canvas._move(int16_t(l.x0), int16_t(l.y0));
        canvas._draw(int16_t(l.x1), int16_t(l.y1));
        const QImage expected = qtLine(l);
        ASSERT_EQ(champ::qt::imageOf(canvas), expected) << describe(l);
    }
}

TEST(LinePixels, APointSetsOnePixel) {
    CPCanvas canvas(W, H);
    canvas._move(7, 9);
    canvas._draw(7, 9);
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c)
            ASSERT_EQ(canvas.pixel(c, r), c == 7 && r == 9 ? 0xff000000u : 0xffffffffu)
                << c << ", " << r;
}

// The pen colours every pixel of a line and of an ellipse's border, and only those: the
// same pixels as in black, the fill left as it is. "No colour" leaves the pen unchanged.
TEST(LinePixels, ThePenColoursTheSamePixels) {
    const CPColor orange(0xE6, 0x9F, 0x00);
    const auto drawAll = [](CPCanvas& canvas) {
        canvas.fillColor(CPColor(0x20, 0x40, 0x60));
        canvas._ellipse(3, 4, 30, 21);
        canvas._move(1, 30);
        canvas._draw(38, 2);
    };
    CPCanvas black(W, H), coloured(W, H);
    drawAll(black);
    EXPECT_EQ(coloured.penColor(orange).argb(), CPColor(0, 0, 0).argb());
    EXPECT_EQ(coloured.penColor(CPColor::none()).argb(), orange.argb());
    drawAll(coloured);
    int penPixels = 0;
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) {
            const bool inBlack = black.pixel(c, r) == 0xff000000u;
            penPixels += inBlack;
            ASSERT_EQ(coloured.pixel(c, r), inBlack ? orange.argb() : black.pixel(c, r))
                << c << ", " << r;
        }
    EXPECT_GT(penPixels, 60);
}

} // namespace
