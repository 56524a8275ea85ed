// SPDX-License-Identifier: GPL-3.0-or-later
// The window repaints itself from the rectangles that the canvas reports as changed:
// every pixel an operation changes must lie in them, lines cut at the edge included.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "champ/color.h"
#include "champ/qt/testing.h"
#include "champ/window.h"
#include "pixels.h"

using namespace plot_test;

namespace {

// A canvas with the small scale's world window that collects its change reports.
class ReportingCanvas : public CPCanvas {
public:
    // The window spans 40000 by 30000 world units, 4:3 like the area, with world (0, 0) inside it.
    // Reports made while the base constructor runs don't reach the override below, so they are not
    // collected.
    ReportingCanvas() : CPCanvas(W, H) { window(-31000, 9000, -15000, 15000); }
    std::vector<PixelBox> reports;

    // One rectangle holding the pixel is enough, and its edges count as inside. A rectangle with
    // left and right swapped would hold nothing.
    bool reported(QPoint p) const {
        return std::any_of(reports.begin(), reports.end(), [p](const PixelBox& b) {
            return p.x() >= b.left && p.x() <= b.right && p.y() >= b.top && p.y() <= b.bottom;
        });
    }

protected:
    // Runs once per report and keeps them all, since one operation may send several.
    void changed(const CPRect& r) override {
        reports.push_back({r.left, r.top, r.right, r.bottom});
    }
};

struct ReportCase {
    const char* name;
    std::function<void(CPCanvas&)> operation;
};

const ReportCase reportCases[] = {
    {"Line",
     [](CPCanvas& c) {
         c._move(10, 20);
         c._draw(300, 90);
     }},
    {"LineUpLeft",
     [](CPCanvas& c) {
         // Drawn towards smaller columns and rows, so a report built from start and end unsorted
         // would cover no pixel.
         c._move(500, 400);
         c._draw(3, 7);
     }},
    {"LineOfOnePixel",
     [](CPCanvas& c) {
         c._move(W - 1, H - 1);
         c._draw(W - 1, H - 1);
     }},
    {"WorldLineCutAtTheEdge",
     [](CPCanvas& c) {
         // Starts inside the world window and ends far beyond its right bound of 9000; the next
         // case comes in from outside instead.
         c.move(0, 0);
         c.draw(1e9, -3e8);
     }},
    {"WorldLineFromFarAway",
     [](CPCanvas& c) {
         c.move(-1e12, 1e11);
         c.draw(0, 0);
     }},
    {"Ellipse", [](CPCanvas& c) { c._ellipse(369, 129, 560, 320); }},
    {"EllipseOverTheEdge", [](CPCanvas& c) { c._ellipse(-40, 400, 59, 499); }},
    {"Text",
     [](CPCanvas& c) {
         c._move(100, 200);
         c.text("-120000 km");
     }},
    {"TextsInARow",
     [](CPCanvas& c) {
         c._move(100, 200);
         c.text("Hg");
         c.text("jy");
     }},
    {"TextOverTheEdge",
     [](CPCanvas& c) {
         c._move(-5, 3);
         c.text("Hg");
     }},
    {"Clear", [](CPCanvas& c) { c.clear(CPColor::toRGB(12)); }},
};

class ChangeReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ChangeReport, CoversEveryChangedPixel) {
    const ReportCase& c = GetParam();
    ReportingCanvas canvas;
    // The deep copy keeps the earlier pixels apart from the bitmap that the operation draws on.
    const QImage before = champ::qt::imageOf(canvas).copy();
    c.operation(canvas);
    const std::vector<QPoint> changed =
        plot_test::changedPixels(before, champ::qt::imageOf(canvas));
    // An operation that changed nothing would pass the loop below without checking a pixel.
    ASSERT_FALSE(changed.empty()) << c.name;
    // The check goes one way: a report larger than the change still passes.
    for (const QPoint p : changed)
        ASSERT_TRUE(canvas.reported(p)) << c.name << ": pixel " << p.x() << ", " << p.y();
}

INSTANTIATE_TEST_SUITE_P(Plot, ChangeReport, ::testing::ValuesIn(reportCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
