// SPDX-License-Identifier: GPL-3.0-or-later
// What the figures of orbline-trace share: their size, the Okabe-Ito colours, linear
// axes with ticks at round numbers, and the texts of numbers and units.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <string>
#include <vector>

#include "trace/palette.h"

class QPainter;

namespace trace {

// The size of a figure, in pixels: a worksheet's picture.
inline constexpr int figureWidth = 1200;
inline constexpr int figureHeight = 900;

// The Okabe-Ito palette for Qt's painter.
namespace okabeIto {
inline QColor of(CPColor c) { return QColor(c.red(), c.green(), c.blue()); }
inline const QColor black = of(palette::black);
inline const QColor orange = of(palette::orange);
inline const QColor skyBlue = of(palette::skyBlue);
inline const QColor bluishGreen = of(palette::bluishGreen);
inline const QColor yellow = of(palette::yellow);
inline const QColor blue = of(palette::blue);
inline const QColor vermillion = of(palette::vermillion);
inline const QColor reddishPurple = of(palette::reddishPurple);
} // namespace okabeIto

// A linear axis: the values from low to high on the pixels from `from` to `to` (to may
// be less than from, as for an axis upwards), ticks every step from the first multiple of
// step at or above low.
struct Axis {
    double low = 0, high = 1;
    double from = 0, to = 1;
    double step = 1;

    double pixel(double value) const { return from + (value - low) / (high - low) * (to - from); }
    double value(double pixel) const { return low + (pixel - from) / (to - from) * (high - low); }
    std::vector<double> ticks() const;
};

// An axis over at least [low, high] whose ends are round: multiples of a step of 1, 2 or
// 5 times a power of ten, some five to ten steps in all.
Axis roundAxis(double low, double high, double from, double to);

// A tick's number with a point and as many decimals as the step needs: "0", "2.5", "-0.02".
QString tickText(double value, double step);

// A power of ten as the figures write units: "10²¹".
QString powerOfTen(int exponent);

// The exponent of the power of ten at or below value (> 0): 21 for 8.1e21.
int decadeOf(double value);

// A white figure of figureWidth x figureHeight pixels.
QImage blankFigure();

// The font of the figures' texts at the given pixel size.
QFont figureFont(int pixelSize, bool bold = false);

// The frame of a panel, its ticks with their numbers (those of the x axis only when
// xNumbers is set) and light grid lines at them.
void drawFrame(QPainter& painter, const QRect& area, const Axis& x, const Axis& y, bool xNumbers);

// A text turned a quarter to the left, centred on the point, as a label of a y axis; its
// font made smaller where the text would be longer than room.
void drawUpwards(QPainter& painter, const QPointF& centre, const QString& text, int room);

// The text of a message in the figure's language, as a QString.
QString figureText(const char* source, std::initializer_list<std::string> values = {});

} // namespace trace
