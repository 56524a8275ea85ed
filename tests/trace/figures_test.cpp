// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of orbline-trace read back from their pixels: the Kepler figure's points
// and line against T^2 and a^3 worked out here from the family's summary rows and the
// program's G and M, the plot's three curves against the rows of the same run.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "trace/kepler_picture.h"
#include "trace/plot_picture.h"
#include "trace/plot_rows.h"
#include "trace_process.h"

namespace {

const double GM = double(6.67e-11f) * double(5.97e24f); // the program's G and M, m^3 s^-2

// The lines of a text.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t begin = 0;
    while (begin < text.size()) {
        const size_t end = std::min(text.find('\n', begin), text.size());
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return lines;
}

// The centres of the groups of touching pixels of exactly one colour.
std::vector<QPointF> blobsOf(const QImage& image, QRgb colour) {
    const int w = image.width(), h = image.height();
    std::vector<bool> seen(size_t(w) * h, false);
    std::vector<QPointF> centres;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[size_t(y0) * w + x0] ||
                (image.pixel(x0, y0) & 0xffffff) != (colour & 0xffffff))
                continue;
            std::vector<QPoint> stack{{x0, y0}};
            seen[size_t(y0) * w + x0] = true;
            double sx = 0, sy = 0;
            int n = 0;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                sx += p.x();
                sy += p.y();
                ++n;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx, y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= w || y >= h || seen[size_t(y) * w + x] ||
                            (image.pixel(x, y) & 0xffffff) != (colour & 0xffffff))
                            continue;
                        seen[size_t(y) * w + x] = true;
                        stack.push_back({x, y});
                    }
            }
            centres.emplace_back(sx / n, sy / n);
        }
    return centres;
}

// The rows of pixels of exactly one colour in a column between top and bottom: their
// least and greatest, or -1 when there are none.
std::pair<int, int> spanIn(const QImage& image, int x, int top, int bottom, QRgb colour) {
    int least = -1, most = -1;
    for (int y = top; y <= bottom; ++y)
        if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) {
            if (least < 0) least = y;
            most = y;
        }
    return {least, most};
}

struct KeplerRun {
    std::string csv;
    QImage image;
};

KeplerRun keplerRun(const QStringList& speeds, std::vector<std::string>* errors = nullptr) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kepler.png");
    const trace_testing::Finished finished =
        trace_testing::runTrace({"--speeds", speeds.join(','), "--kepler-picture", path});
    EXPECT_EQ(finished.exitCode, 0);
    if (errors) *errors = finished.errors;
    return {finished.out, QImage(path)};
}

// The family's closed orbits sit on the figure where T^2 and a^3 from their summary rows
// put them, each once; the line through the origin has the slope 4 pi^2 / (G M).
TEST(TraceKeplerPicture, PointsAndLineReadBackAsTheSummaryAndKeplersLawGiveThem) {
    // 9.7 km/s and faster do not come back within the default duration.
    const KeplerRun run = keplerRun({"7.7", "8", "8.5", "9", "9.3", "9.7", "10.5"});
    ASSERT_EQ(run.image.size(), QSize(trace::figureWidth, trace::figureHeight));

    struct Expected {
        double aCubed, periodSquared;
    };
    std::vector<Expected> expected;
    const std::vector<std::string> lines = linesOf(run.csv);
    ASSERT_EQ(lines.size(), 8u);
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> f = trace_testing::csvFields(lines[i]);
        ASSERT_EQ(f.size(), 13u) << lines[i];
        if (f[8].empty()) continue;
        const double a =
            (std::strtod(f[4].c_str(), nullptr) + std::strtod(f[5].c_str(), nullptr)) / 2 * 1000;
        const double period = std::strtod(f[8].c_str(), nullptr);
        expected.push_back({a * a * a, period * period});
    }
    ASSERT_EQ(expected.size(), 5u);

    // The figure's axes, to read its pixels back as values.
    const trace::KeplerFigure figure = trace::keplerFigure(trace::readSummaryRows(run.csv));
    ASSERT_EQ(figure.points.size(), expected.size());
    const double xUnit = std::pow(10.0, figure.xDecade), yUnit = std::pow(10.0, figure.yDecade);
    const double xPixel =
        (figure.x.high - figure.x.low) / std::abs(figure.x.to - figure.x.from) * xUnit;
    const double yPixel =
        (figure.y.high - figure.y.low) / std::abs(figure.y.to - figure.y.from) * yUnit;

    // The points; the legend's own marker sits in the area's top left corner.
    std::vector<QPointF> points;
    for (const QPointF& blob : blobsOf(run.image, trace::okabeIto::vermillion.rgb()))
        if (!(blob.x() < figure.area.left() + 120 && blob.y() < figure.area.top() + 120))
            points.push_back(blob);
    ASSERT_EQ(points.size(), expected.size());
    for (const Expected& e : expected) {
        int matches = 0;
        for (const QPointF& p : points) {
            const double aCubed = figure.x.value(p.x()) * xUnit;
            const double periodSquared = figure.y.value(p.y()) * yUnit;
            if (std::abs(aCubed - e.aCubed) < 1.5 * xPixel &&
                std::abs(periodSquared - e.periodSquared) < 1.5 * yPixel)
                ++matches;
        }
        EXPECT_EQ(matches, 1) << "a^3 " << e.aCubed << " m^3, T^2 " << e.periodSquared << " s^2";
    }

    // The line, read at two columns of the area.
    double at[2][2];
    const int columns[2] = {figure.area.left() + figure.area.width() * 2 / 5,
                            figure.area.right() - 20};
    for (int k = 0; k < 2; ++k) {
        const auto [top, bottom] = spanIn(run.image, columns[k], figure.area.top() + 1,
                                          figure.area.bottom() - 1, trace::okabeIto::blue.rgb());
        ASSERT_GE(top, 0) << "no line in column " << columns[k];
        at[k][0] = figure.x.value(columns[k]) * xUnit;
        at[k][1] = figure.y.value((top + bottom) / 2.0) * yUnit;
    }
    const double slope = (at[1][1] - at[0][1]) / (at[1][0] - at[0][0]);
    const double kepler = 4 * std::numbers::pi * std::numbers::pi / GM;
    EXPECT_NEAR(slope / kepler, 1, 0.01);
    EXPECT_NEAR(figure.slope / kepler, 1, 1e-12);
    // Through the origin.
    EXPECT_NEAR(at[0][1] - slope * at[0][0], 0, 2 * yPixel);
}

// A family of which no run comes back: a figure that says so in words, with no points,
// and a message; the runs' rows are given all the same.
TEST(TraceKeplerPicture, WithoutAClosedOrbitSaysSo) {
    std::vector<std::string> errors;
    const KeplerRun run = keplerRun({"10", "11"}, &errors);
    EXPECT_EQ(linesOf(run.csv).size(), 3u);
    ASSERT_EQ(run.image.size(), QSize(trace::figureWidth, trace::figureHeight));
    EXPECT_TRUE(blobsOf(run.image, trace::okabeIto::vermillion.rgb()).empty());
    int dark = 0;
    for (int y = 300; y < 600; ++y)
        for (int x = 0; x < run.image.width(); ++x) dark += qGray(run.image.pixel(x, y)) < 100;
    EXPECT_GT(dark, 2000) << "no words in the middle of the figure";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "orbline-trace: --kepler-picture: no run measured a period; the figure "
                         "says so");
}

// The plot's curves follow the run's rows: at every tenth of the time axis, each panel's
// curve passes through the pixel of its value. The speed is highest at each perigee, and
// the energy stays within the drift that the summary gives, on a panel that shows it flat.
TEST(TracePlotPicture, PanelsFollowTheRowsOfTheRun) {
    QTemporaryDir dir;
    const QString path = dir.filePath("plot.png");
    const QStringList run = {"--speed", "9.5", "--duration", "40000"};
    const trace_testing::Finished finished =
        trace_testing::runTrace(run + QStringList{"--plot", path});
    ASSERT_EQ(finished.exitCode, 0);
    const trace_testing::Table table = trace_testing::readCsv(finished.out);
    ASSERT_EQ(table.rows.size(), 4002u);
    const QImage image(path);
    ASSERT_EQ(image.size(), QSize(trace::figureWidth, trace::figureHeight));

    std::vector<trace::PlotRow> rows;
    for (const trace_testing::Row& row : table.rows)
        rows.push_back({double(row.t), row.r, row.v, row.energy});
    const trace::PlotFigure figure = trace::plotFigure(rows, 9.5f);

    struct Panel {
        const trace::PlotPanel& panel;
        QColor colour;
        double (*value)(const trace::PlotRow&);
    };
    const Panel panels[] = {
        {figure.altitude, trace::okabeIto::blue,
         [](const trace::PlotRow& r) { return r.r - 6370; }},
        {figure.speeds, trace::okabeIto::vermillion,
         [](const trace::PlotRow& r) { return r.v / 1000; }},
        {figure.energy, trace::okabeIto::bluishGreen,
         [](const trace::PlotRow& r) { return r.energy / 1e6; }},
    };
    for (const Panel& p : panels)
        for (int tenth = 1; tenth < 10; ++tenth) {
            const int x = int(figure.time.from + (figure.time.to - figure.time.from) * tenth / 10);
            const double t = figure.time.value(x);
            size_t i = 0;
            while (i + 1 < rows.size() && rows[i + 1].t < t) ++i;
            const double share = (t - rows[i].t) / (rows[i + 1].t - rows[i].t);
            const double value =
                p.value(rows[i]) + share * (p.value(rows[i + 1]) - p.value(rows[i]));
            const double y = p.panel.y.pixel(value);
            const auto [top, bottom] =
                spanIn(image, x, p.panel.area.top() + 1, p.panel.area.bottom() - 1, p.colour.rgb());
            ASSERT_GE(top, 0) << "no curve at t " << t;
            EXPECT_GE(y, top - 3) << "t " << t;
            EXPECT_LE(y, bottom + 3) << "t " << t;
        }

    // Two perigees after the launch's, a Kepler period of 16194 s apart (to the 10 s of a
    // step); at each the speed is the highest of the hour around it.
    ASSERT_EQ(figure.perigees.size(), 2u);
    EXPECT_NEAR(figure.perigees[1] - figure.perigees[0], 16194, 20);
    for (double perigee : figure.perigees) {
        double fastest = 0, when = 0;
        for (const trace::PlotRow& row : rows)
            if (std::abs(row.t - perigee) < 1800 && row.v > fastest) {
                fastest = row.v;
                when = row.t;
            }
        EXPECT_NEAR(when, perigee, 10);
    }

    const trace_testing::Finished summary = trace_testing::runTrace(run + QStringList{"--summary"});
    const std::vector<std::string> fields = trace_testing::csvFields(linesOf(summary.out).back());
    ASSERT_EQ(fields.size(), 13u);
    const double drift = std::strtod(fields[11].c_str(), nullptr);
    ASSERT_TRUE(figure.energyDrift.has_value());
    EXPECT_NEAR(*figure.energyDrift, drift, 1e-3 * drift);
    // The energy panel spans a tenth of the launch's kinetic energy at least, so that its
    // curve covers no more than drift / 0.1 of the panel's height.
    int least = image.height(), most = -1;
    for (int x = figure.energy.area.left() + 2; x < figure.energy.area.right() - 1; ++x) {
        const auto [top, bottom] =
            spanIn(image, x, figure.energy.area.top() + 1, figure.energy.area.bottom() - 1,
                   trace::okabeIto::bluishGreen.rgb());
        if (top < 0) continue;
        least = std::min(least, top);
        most = std::max(most, bottom);
    }
    EXPECT_LE(most - least, drift / 0.1 * figure.energy.area.height() + 4);
}

// Whatever the values, an axis has a few ticks at round numbers that cover them: a
// constant, a narrow range far from 0 (a launch at 3e13 km/s has one row) or a wide one.
TEST(TracePlotPicture, AxesHaveAFewRoundTicksWhateverTheValues) {
    const std::pair<double, double> ranges[] = {
        {0, 0}, {0, 1.98}, {-30.2, -29.9}, {3e13, 3e13 + 0.01}, {5e65, 5e65}, {-1e-7, 2e-7}};
    for (const auto& [low, high] : ranges) {
        const trace::Axis axis = trace::roundAxis(low, high, 0, 1000);
        const std::vector<double> ticks = axis.ticks();
        EXPECT_GE(ticks.size(), 2u) << low << " to " << high;
        EXPECT_LE(ticks.size(), 12u) << low << " to " << high;
        // To the rounding of the ends' multiples of the step.
        EXPECT_LE(axis.low, low + axis.step * 1e-6);
        EXPECT_GE(axis.high, high - axis.step * 1e-6);
        for (double tick : ticks)
            EXPECT_NEAR(tick / axis.step, std::round(tick / axis.step), 1e-6) << tick;
    }
    const trace::PlotFigure figure = trace::plotFigure({{10, 6690, 3e16, 4.5e32}}, 3e13f);
    for (const trace::PlotPanel* panel : {&figure.altitude, &figure.speeds, &figure.energy})
        EXPECT_LE(panel->y.ticks().size(), 12u);
    EXPECT_FALSE(trace::drawPlot(figure).isNull());
}

// A run of many calls keeps a bounded number of evenly spaced rows, its first and its
// last among them.
TEST(TracePlotPicture, RecorderKeepsEvenlySpacedRowsWithinItsBound) {
    for (int count : {1, 63, 64, 1000, 1025}) {
        trace::PlotRecorder recorder(64);
        for (int i = 0; i < count; ++i) recorder.add({double(i), 0, 0, 0});
        const std::vector<trace::PlotRow> rows = recorder.rows();
        ASSERT_FALSE(rows.empty());
        EXPECT_LE(rows.size(), 65u) << count << " rows";
        EXPECT_EQ(rows.front().t, 0);
        EXPECT_EQ(rows.back().t, count - 1) << count << " rows";
        for (size_t i = 2; i + 1 < rows.size(); ++i)
            EXPECT_EQ(rows[i].t - rows[i - 1].t, rows[1].t - rows[0].t) << count << " rows";
        if (count >= 64) {
            EXPECT_GE(rows.size(), 32u) << count << " rows";
        }
    }
}

} // namespace
