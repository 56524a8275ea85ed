// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/plot_picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sim/sim.h"
#include "trace/messages.h"
#include "trace/speeds.h"

namespace trace {

namespace {

constexpr int left = 150, right = figureWidth - 50, top = 90, panelHeight = 215, gap = 22;

QRect panelArea(int index) {
    return QRect(left, top + index * (panelHeight + gap), right - left, panelHeight);
}

PlotPanel panelOf(std::vector<double> values, int index, double leastSpan) {
    PlotPanel panel;
    panel.area = panelArea(index);
    double low = INFINITY, high = -INFINITY;
    for (double v : values)
        if (std::isfinite(v)) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    if (!std::isfinite(low)) low = high = 0;
    // A quantity that hardly changes is shown on a span of at least leastSpan about its
    // middle, so that it reads as the constant it is.
    if (high - low < leastSpan) {
        const double middle = (low + high) / 2;
        low = middle - leastSpan / 2;
        high = middle + leastSpan / 2;
    }
    panel.y = roundAxis(low, high, panel.area.bottom(), panel.area.top());
    panel.values = std::move(values);
    return panel;
}

void drawCurve(QPainter& painter, const PlotFigure& figure, const PlotPanel& panel,
               const QColor& colour) {
    QPainterPath path;
    for (size_t i = 0; i < panel.values.size(); ++i) {
        const QPointF at(figure.time.pixel(figure.times[i]), panel.y.pixel(panel.values[i]));
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    painter.save();
    painter.setClipRect(panel.area);
    painter.setPen(QPen(colour, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

} // namespace

PlotFigure plotFigure(const std::vector<PlotRow>& rows, float speed) {
    PlotFigure figure;
    figure.speed = speed;
    std::vector<double> altitude, speeds, energy;
    double eMin = INFINITY, eMax = -INFINITY;
    for (const PlotRow& row : rows) {
        figure.times.push_back(row.t);
        altitude.push_back(row.r - double(RE));
        speeds.push_back(row.v / 1000);
        energy.push_back(row.energy / 1e6);
        eMin = std::min(eMin, row.energy);
        eMax = std::max(eMax, row.energy);
    }
    for (size_t i = 1; i + 1 < rows.size(); ++i)
        if (altitude[i] < altitude[i - 1] && altitude[i] <= altitude[i + 1])
            figure.perigees.push_back(figure.times[i]);

    const double v0 = double(float(1000.0 * double(speed)));
    const double kinetic = v0 * v0 / 2;
    if (!rows.empty() && kinetic > 0 && std::isfinite(kinetic))
        figure.energyDrift = (eMax - eMin) / kinetic;

    const double tEnd = rows.empty() ? 1 : std::max(rows.back().t, 1.0);
    figure.time = roundAxis(0, tEnd, left, right);
    figure.time.high = std::max(tEnd, figure.time.step);
    figure.altitude = panelOf(std::move(altitude), 0, 1);
    figure.speeds = panelOf(std::move(speeds), 1, 0.01);
    // The energy on a span of a tenth of the launch's kinetic energy at least.
    figure.energy = panelOf(std::move(energy), 2, std::max(kinetic / 1e6 / 10, 1e-6));
    return figure;
}

QImage drawPlot(const PlotFigure& figure) {
    QImage image = blankFigure();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(okabeIto::black);
    painter.setFont(figureFont(28, true));
    painter.drawText(
        QRect(0, 18, figureWidth, 50), Qt::AlignCenter,
        //: The title of the figure of --plot. %1 is the launch speed, a number such as 9.5.
        figureText(TRACE_MESSAGE("Launch at %1 km/s: altitude, speed and energy over time"),
                   {shortestText(figure.speed)}));

    struct Shown {
        const PlotPanel* panel;
        QColor colour;
        QString label;
    };
    const Shown panels[] = {
        //: The label of the upper panel of the figure of --plot: the height above the
        //: Earth's surface, in km.
        {&figure.altitude, okabeIto::blue, figureText(TRACE_MESSAGE("altitude (km)"))},
        //: The label of the middle panel of the figure of --plot, in km/s.
        {&figure.speeds, okabeIto::vermillion, figureText(TRACE_MESSAGE("speed (km/s)"))},
        //: The label of the lower panel of the figure of --plot: the specific orbital energy,
        //: the energy per kilogram of the satellite, in MJ/kg.
        {&figure.energy, okabeIto::bluishGreen, figureText(TRACE_MESSAGE("energy (MJ/kg)"))},
    };
    for (size_t i = 0; i < std::size(panels); ++i) {
        const Shown& shown = panels[i];
        drawFrame(painter, shown.panel->area, figure.time, shown.panel->y,
                  i + 1 == std::size(panels));
        // The perigees across every panel, where the speed is highest.
        painter.setPen(QPen(okabeIto::reddishPurple, 2, Qt::DashLine));
        for (double t : figure.perigees)
            painter.drawLine(QPointF(figure.time.pixel(t), shown.panel->area.top()),
                             QPointF(figure.time.pixel(t), shown.panel->area.bottom()));
        drawCurve(painter, figure, *shown.panel, shown.colour);
        painter.setPen(shown.colour.darker(130));
        painter.setFont(figureFont(19, true));
        drawUpwards(painter, QPointF(36, shown.panel->area.center().y()), shown.label,
                    shown.panel->area.height());
    }
    const QRect& lowest = figure.energy.area;
    painter.setPen(okabeIto::black);
    painter.setFont(figureFont(22));
    //: The label of the time axis of the figure of --plot, in s.
    painter.drawText(QRect(left, lowest.bottom() + 40, right - left, 36), Qt::AlignCenter,
                     figureText(TRACE_MESSAGE("simulated time (s)")));

    // Below the axis's label: what the dashes are, and how constant the energy is.
    painter.setFont(figureFont(18));
    const QFontMetrics metrics(painter.font());
    int x = left;
    const int y = lowest.bottom() + 100;
    if (!figure.perigees.empty()) {
        painter.setPen(QPen(okabeIto::reddishPurple, 2, Qt::DashLine));
        painter.drawLine(x, y - metrics.ascent() / 2 + 2, x + 36, y - metrics.ascent() / 2 + 2);
        painter.setPen(okabeIto::black);
        //: The legend of the dashed lines of the figure of --plot: the moments of the perigee.
        const QString perigee = figureText(TRACE_MESSAGE("perigee"));
        painter.drawText(QPointF(x + 46, y), perigee);
        x += 46 + metrics.horizontalAdvance(perigee) + 40;
    }
    if (figure.energyDrift) {
        char drift[32];
        std::snprintf(drift, sizeof drift, "%.3g", *figure.energyDrift);
        painter.setPen(okabeIto::black);
        painter.drawText(
            QPointF(x, y),
            //: A note under the figure of --plot: how much the energy changes over the run.
            //: energy_drift is the name of the summary's column and stays as it is; %1 is a number.
            figureText(TRACE_MESSAGE("energy_drift (range of the energy / launch kinetic energy): "
                                     "%1"),
                       {drift}));
    }
    return image;
}

} // namespace trace
