// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/figure.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "trace/messages.h"

namespace trace {

// Each tick is a whole multiple of the step, not a running sum, so rounding errors do not add up.
// The 1e-9 keeps a tick at an end of the axis when the division lands just beside a whole number.
std::vector<double> Axis::ticks() const {
    std::vector<double> result;
    const double first = std::ceil(low / step - 1e-9), last = std::floor(high / step + 1e-9);
    // A round axis has some five to ten steps; the bound keeps any other one finite.
    for (int k = 0; first + k <= last && k <= 100; ++k) result.push_back((first + k) * step);
    return result;
}

// From 0.3 to 9.4 the rough step is 1.52 and the decade 1, so the step becomes 2 and the axis runs
// from 0 to 10.
Axis roundAxis(double low, double high, double from, double to) {
    // A range too narrow for its numbers' digits is widened to a hundredth of them.
    if (!(high - low > 1e-9 * std::max(std::abs(low), std::abs(high)))) {
        // Equal ends would give a rough step of 0, which has no logarithm. 50 to 50 becomes 49.5
        // to 50.5, and 0 to 0 becomes -1 to 1.
        const double spread = low != 0 ? std::abs(low) * 0.01 : 1.0;
        low -= spread;
        high += spread;
    }
    const double rough = (high - low) / 6;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    // Stays at ten times the decade when even 5 is too small, as for a rough step of 7.
    double step = decade * 10;
    for (double m : {1.0, 2.0, 5.0})
        if (m * decade >= rough) {
            step = m * decade;
            break;
        }
    Axis axis;
    // Without the 1e-9, a low of 0.3 with step 0.1 would divide to just under 3 and start the axis
    // a step too early, at 0.2.
    axis.low = std::floor(low / step + 1e-9) * step;
    axis.high = std::ceil(high / step - 1e-9) * step;
    axis.from = from;
    axis.to = to;
    axis.step = step;
    return axis;
}

QString tickText(double value, double step) {
    // A step of 0.5 gives one decimal, 0.02 gives two, and 1 or more gives none.
    const int decimals = std::max(0, -int(std::floor(std::log10(step) + 1e-9)));
    // Keeps a rounding remainder or a negative zero from being printed as "-0.0".
    if (std::abs(value) < step * 1e-6) value = 0;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return QString::fromLatin1(text);
}

QString powerOfTen(int exponent) {
    // Unicode keeps the superscripts of 1, 2 and 3 apart from the others, so digits are looked up
    // here, not computed by an offset.
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = QStringLiteral("10");
    if (exponent < 0) text += QChar(u'⁻');
    const std::string number = std::to_string(std::abs(exponent));
    for (char c : number) text += QChar(digits[c - '0']);
    return text;
}

// The 1e-12 keeps an exact power of ten in its own decade if its logarithm comes out slightly low.
int decadeOf(double value) { return int(std::floor(std::log10(value) + 1e-12)); }

QImage blankFigure() {
    QImage image(figureWidth, figureHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::white);
    return image;
}

QFont figureFont(int pixelSize, bool bold) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void drawFrame(QPainter& painter, const QRect& area, const Axis& x, const Axis& y, bool xNumbers) {
    painter.save();
    painter.setFont(figureFont(17));
    const QFontMetrics metrics(painter.font());
    for (double tick : x.ticks()) {
        const double px = x.pixel(tick);
        painter.setPen(QPen(QColor(0xdd, 0xdd, 0xdd), 1));
        painter.drawLine(QPointF(px, area.top()), QPointF(px, area.bottom()));
        painter.setPen(QPen(okabeIto::black, 2));
        painter.drawLine(QPointF(px, area.bottom()), QPointF(px, area.bottom() + 7));
        if (xNumbers) {
            const QString text = tickText(tick, x.step);
            const int w = metrics.horizontalAdvance(text);
            painter.drawText(QPointF(px - w / 2.0, area.bottom() + 10 + metrics.ascent()), text);
        }
    }
    for (double tick : y.ticks()) {
        const double py = y.pixel(tick);
        painter.setPen(QPen(QColor(0xdd, 0xdd, 0xdd), 1));
        painter.drawLine(QPointF(area.left(), py), QPointF(area.right(), py));
        painter.setPen(QPen(okabeIto::black, 2));
        painter.drawLine(QPointF(area.left() - 7, py), QPointF(area.left(), py));
        const QString text = tickText(tick, y.step);
        const int w = metrics.horizontalAdvance(text);
        painter.drawText(QPointF(area.left() - 11 - w, py + metrics.ascent() / 2.0 - 1), text);
    }
    // The frame is drawn last, over the grid lines that fall on its edges, and without a brush,
    // which would paint over the grid.
    painter.setPen(QPen(okabeIto::black, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
    painter.restore();
}

void drawUpwards(QPainter& painter, const QPointF& centre, const QString& text, int room) {
    painter.save();
    QFont font = painter.font();
    // Stops at 10 pixels even if the text is still too long. The painter's font must be set in
    // pixels, as figureFont does: otherwise pixelSize() is -1 and nothing shrinks.
    while (font.pixelSize() > 10 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    // Moving first makes the point the centre of the rotation; the text is then set back by half
    // its width.
    painter.translate(centre);
    painter.rotate(-90);
    const QFontMetrics metrics(painter.font());
    painter.drawText(QPointF(-metrics.horizontalAdvance(text) / 2.0, metrics.ascent() / 2.0), text);
    painter.restore();
}

QString figureText(const char* source, std::initializer_list<std::string> values) {
    return QString::fromStdString(message(source, values));
}

} // namespace trace
