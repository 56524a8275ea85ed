// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/kepler_picture.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "sim/sim.h"
#include "trace/messages.h"
#include "trace/speeds.h"

namespace trace {

namespace {

// The fields of one CSV line; a field in quotes keeps its commas, a doubled quote in it
// is one quote.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// The columns of the summary header.
enum Column { speedColumn = 0, rMinColumn = 4, rMaxColumn = 5, periodColumn = 8, columns = 13 };

} // namespace

std::vector<SummaryRow> readSummaryRows(const std::string& csv) {
    std::vector<SummaryRow> rows;
    size_t begin = csv.find('\n');
    while (begin != std::string::npos && begin + 1 < csv.size()) {
        const size_t end = csv.find('\n', begin + 1);
        const std::string line =
            csv.substr(begin + 1, (end == std::string::npos ? csv.size() : end) - begin - 1);
        begin = end;
        const std::vector<std::string> fields = fieldsOf(line);
        if (fields.size() != columns) continue;
        SummaryRow row;
        row.speed = std::strtof(fields[speedColumn].c_str(), nullptr);
        row.rMin = std::strtod(fields[rMinColumn].c_str(), nullptr);
        row.rMax = std::strtod(fields[rMaxColumn].c_str(), nullptr);
        if (!fields[periodColumn].empty())
            row.period = std::strtod(fields[periodColumn].c_str(), nullptr);
        rows.push_back(row);
    }
    return rows;
}

KeplerFigure keplerFigure(const std::vector<SummaryRow>& rows) {
    KeplerFigure figure;
    figure.slope = 4 * std::numbers::pi * std::numbers::pi / (double(G) * double(M));
    for (const SummaryRow& row : rows) {
        if (!row.period || !std::isfinite(*row.period)) continue;
        const double a = (row.rMin + row.rMax) / 2 * 1000;
        figure.points.push_back({row.speed, a * a * a, *row.period * *row.period});
    }
    figure.area = QRect(150, 110, figureWidth - 150 - 60, figureHeight - 110 - 130);
    double xMax = 0, yMax = 0;
    for (const KeplerPoint& p : figure.points) {
        xMax = std::max(xMax, p.aCubed);
        yMax = std::max({yMax, p.periodSquared, figure.slope * p.aCubed});
    }
    if (figure.points.empty()) return figure;
    figure.xDecade = decadeOf(xMax);
    figure.yDecade = decadeOf(yMax);
    const double xUnit = std::pow(10.0, figure.xDecade), yUnit = std::pow(10.0, figure.yDecade);
    // Through the origin, with room beyond the farthest point.
    figure.x = roundAxis(0, xMax * 1.08 / xUnit, figure.area.left(), figure.area.right());
    figure.y = roundAxis(0, yMax * 1.08 / yUnit, figure.area.bottom(), figure.area.top());
    return figure;
}

QImage drawKepler(const KeplerFigure& figure) {
    QImage image = blankFigure();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(okabeIto::black);
    painter.setFont(figureFont(30, true));
    //: The title of the figure of --kepler-picture. T² and a³ stay as they are.
    const QString title = figureText(TRACE_MESSAGE("Kepler's third law: T² against a³"));
    painter.drawText(QRect(0, 20, figureWidth, 60), Qt::AlignCenter, title);

    if (figure.points.empty()) {
        painter.setFont(figureFont(28));
        painter.drawText(
            QRect(100, 200, figureWidth - 200, figureHeight - 400),
            Qt::AlignCenter | Qt::TextWordWrap,
            //: The words of the figure of --kepler-picture when no run of the family came back
            //: to the launch ray before it ended.
            figureText(TRACE_MESSAGE("No run of this family came back to its launch point before "
                                     "it ended, so there is no measured period to plot. Try a "
                                     "longer --duration or the speeds of closed orbits.")));
        return image;
    }

    const QRect& area = figure.area;
    drawFrame(painter, area, figure.x, figure.y, true);
    painter.setPen(okabeIto::black);
    painter.setFont(figureFont(22));
    //: The label of the x axis of the figure of --kepler-picture. a³ stays as it is; %1 is a
    //: power of ten such as 10²¹, the unit is m³.
    painter.drawText(QRect(area.left(), area.bottom() + 50, area.width(), 40), Qt::AlignCenter,
                     figureText(TRACE_MESSAGE("a³, the semi-major axis cubed (%1 m³)"),
                                {powerOfTen(figure.xDecade).toStdString()}));
    //: The label of the y axis of the figure of --kepler-picture. T² stays as it is; %1 is a
    //: power of ten such as 10⁸, the unit is s².
    drawUpwards(painter, QPointF(40, area.center().y()),
                figureText(TRACE_MESSAGE("T², the period squared (%1 s²)"),
                           {powerOfTen(figure.yDecade).toStdString()}),
                area.height());

    const double xUnit = std::pow(10.0, figure.xDecade), yUnit = std::pow(10.0, figure.yDecade);
    const double slope = figure.slope * xUnit / yUnit;
    painter.save();
    painter.setClipRect(area);
    // Kepler's line from the origin to the axis's end.
    painter.setPen(QPen(okabeIto::blue, 3));
    painter.drawLine(QPointF(figure.x.pixel(0), figure.y.pixel(0)),
                     QPointF(figure.x.pixel(figure.x.high), figure.y.pixel(slope * figure.x.high)));
    painter.restore();

    painter.setFont(figureFont(17));
    const QFontMetrics metrics(painter.font());
    for (size_t i = 0; i < figure.points.size(); ++i) {
        const KeplerPoint& p = figure.points[i];
        const QPointF at(figure.x.pixel(p.aCubed / xUnit), figure.y.pixel(p.periodSquared / yUnit));
        painter.setPen(QPen(okabeIto::black, 1.5));
        painter.setBrush(okabeIto::vermillion);
        painter.drawEllipse(at, 7, 7);
        // The speeds beside their points, one below the line and the next above it, so
        // that neighbours do not cover each other.
        const QString label = QString::fromStdString(shortestText(p.speed)) + " km/s";
        const bool below = i % 2 == 0;
        painter.drawText(below
                             ? QPointF(at.x() + 10, at.y() + 6 + metrics.ascent())
                             : QPointF(at.x() - 10 - metrics.horizontalAdvance(label), at.y() - 10),
                         label);
    }

    // The legend, top left inside the area, where the line is lowest.
    painter.setFont(figureFont(19));
    const QFontMetrics legend(painter.font());
    const QString formula = QStringLiteral("T² = 4π² a³ / (G M)");
    const QString lineText =
        //: The legend of the line of the figure of --kepler-picture. %1 is its formula,
        //: T² = 4π² a³ / (G M), which stays as it is.
        figureText(TRACE_MESSAGE("%1, from the program's G and M"), {formula.toStdString()});
    //: The legend of the points of the figure of --kepler-picture.
    const QString pointText = figureText(TRACE_MESSAGE("a run's measured period, with its launch "
                                                       "speed"));
    const int width =
        std::max(legend.horizontalAdvance(lineText), legend.horizontalAdvance(pointText)) + 80;
    const QRect box(area.left() + 16, area.top() + 16, width, 2 * legend.height() + 30);
    painter.setPen(QPen(okabeIto::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    const int row1 = box.top() + 10 + legend.height() / 2, row2 = row1 + legend.height() + 10;
    painter.setPen(QPen(okabeIto::blue, 3));
    painter.drawLine(box.left() + 12, row1, box.left() + 52, row1);
    painter.setPen(QPen(okabeIto::black, 1.5));
    painter.setBrush(okabeIto::vermillion);
    painter.drawEllipse(QPointF(box.left() + 32, row2), 7, 7);
    painter.setPen(okabeIto::black);
    painter.drawText(QPointF(box.left() + 66, row1 + legend.ascent() / 2.0 - 2), lineText);
    painter.drawText(QPointF(box.left() + 66, row2 + legend.ascent() / 2.0 - 2), pointText);
    return image;
}

} // namespace trace
