// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of a family: each run's path, as its own picture shows it, in the run's
// colour over the bare scene, a legend with every colour, and nothing else changed.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QTemporaryDir>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "champ/qt/testing.h"
#include "champ/window.h"
#include "support/driver.h"
#include "trace_process.h"

namespace {

// The first colours of the family, in the order of the speeds (Okabe-Ito).
const QRgb palette[] = {qRgb(0xE6, 0x9F, 0x00), qRgb(0x56, 0xB4, 0xE9), qRgb(0x00, 0x9E, 0x73)};

QImage pictureOf(const QStringList& arguments, const QString& file) {
    const trace_testing::Finished finished =
        trace_testing::runTrace(arguments + QStringList{"--picture", file});
    EXPECT_EQ(finished.exitCode, 0) << file.toStdString();
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

bool same(QRgb a, QRgb b) { return ((a ^ b) & 0xffffff) == 0; }

TEST(TraceFamilyPicture, PathsInTheirColoursOverTheSceneAndALegend) {
    QImage scene;
    {
        testing_support::Program program;
        ASSERT_EQ(program.window().width(), 720) << "the suite needs an 800-pixel screen";
        scene = champ::qt::imageOf(program.window()).copy().convertToFormat(QImage::Format_RGB32);
    }
    QTemporaryDir dir;
    const QStringList speeds = {"7.715", "9.5", "11"};
    const QStringList common = {"--duration", "9000", "--ticks"};
    std::vector<QImage> singles;
    for (const QString& speed : speeds)
        singles.push_back(pictureOf(common + QStringList{"--speed", speed},
                                    dir.filePath(QStringLiteral("single-") + speed + ".png")));
    const QImage family = pictureOf(common + QStringList{"--speeds", speeds.join(',')},
                                    dir.filePath(QStringLiteral("family.png")));
    ASSERT_EQ(family.size(), scene.size());

    // Expected: the scene, and over it each run's path in turn, a later run over an
    // earlier one. Where the scene is black (frame, labels) a single run's black path
    // cannot be seen: there the family shows black or a run's colour. What differs from
    // that is the legend, in one box.
    QRect legend;
    int pathPixels[3] = {0, 0, 0};
    int colouredOverBlack = 0;
    for (int y = 0; y < scene.height(); ++y)
        for (int x = 0; x < scene.width(); ++x) {
            const QRgb drawn = family.pixel(x, y);
            if (same(scene.pixel(x, y), qRgb(0, 0, 0))) {
                if (std::any_of(std::begin(palette), std::end(palette),
                                [&](QRgb c) { return same(drawn, c); }))
                    ++colouredOverBlack;
                else if (!same(drawn, qRgb(0, 0, 0)))
                    legend |= QRect(x, y, 1, 1);
                continue;
            }
            QRgb expected = scene.pixel(x, y);
            int run = -1;
            for (int i = 0; i < 3; ++i)
                if (!same(singles[size_t(i)].pixel(x, y), scene.pixel(x, y))) {
                    expected = palette[i];
                    run = i;
                }
            if (!same(drawn, expected))
                legend |= QRect(x, y, 1, 1);
            else if (run >= 0)
                ++pathPixels[run];
        }
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(pathPixels[i], 100) << "speed " << speeds[i].toStdString();
    // The pen draws the whole path in the run's colour, also where it crosses the frame
    // (11 km/s leaves the plot).
    EXPECT_GT(colouredOverBlack, 0);
    ASSERT_FALSE(legend.isEmpty());
    EXPECT_LT(legend.width() * legend.height(), scene.width() * scene.height() / 10)
        << "legend " << legend.width() << " x " << legend.height();

    // Each colour has a swatch in the legend: a row of at least ten pixels.
    for (int i = 0; i < 3; ++i) {
        int longest = 0;
        for (int y = legend.top(); y <= legend.bottom(); ++y)
            for (int x = legend.left(), run = 0; x <= legend.right(); ++x) {
                run = same(family.pixel(x, y), palette[i]) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        EXPECT_GE(longest, 10) << "no swatch for speed " << speeds[i].toStdString();
    }
}

// A family of one speed draws the picture that the single run draws.
TEST(TraceFamilyPicture, OneSpeedIsTheSingleRunsPicture) {
    QTemporaryDir dir;
    const QImage single = pictureOf({"--speed", "8.5", "--ticks"}, dir.filePath("single.png"));
    const QImage family = pictureOf({"--speeds", "8.5", "--ticks"}, dir.filePath("family.png"));
    ASSERT_FALSE(single.isNull());
    EXPECT_TRUE(family == single);
}

} // namespace
