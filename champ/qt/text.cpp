// SPDX-License-Identifier: GPL-3.0-or-later
// Text into champ's pixel buffer, in the display's default font.
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "backend.h"
#include "champ/canvas.h"
#include "champ/qt/testing.h"

namespace {

// The display's default font, drawn in plain black like the lines (no grey edges), as a
// font of an image, the device that it is drawn on.
QFont fontFor(double fontScale) {
    static const QImage device(1, 1, QImage::Format_RGB32);
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    if (fontScale != 1.0) {
        if (font.pixelSize() > 0)
            font.setPixelSize(qRound(font.pixelSize() * fontScale));
        else
            font.setPointSizeF(font.pointSizeF() * fontScale);
    }
    return QFont(font, &device);
}

} // namespace

namespace champ::qt {

QImage imageOf(const CPCanvas& canvas) {
    const CPBitmap& bitmap = canvas.bitmap();
    return QImage(reinterpret_cast<const uchar*>(bitmap.data()), bitmap.width(), bitmap.height(),
                  bitmap.width() * int(sizeof(uint32_t)), QImage::Format_RGB32);
}

} // namespace champ::qt

namespace champ::backend {

TextExtent measureText(const std::string& text, double fontScale) {
    const QFontMetrics fm(fontFor(fontScale));
    return {fm.horizontalAdvance(QString::fromLocal8Bit(text)), fm.ascent(), fm.descent()};
}

void drawText(CPBitmap& target, int x, int y, const std::string& text, double fontScale) {
    QImage image(reinterpret_cast<uchar*>(target.data()), target.width(), target.height(),
                 target.width() * int(sizeof(uint32_t)), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(QBrush(Qt::white));
    painter.setFont(fontFor(fontScale));
    // The picture's labels are the plot's, left to right in every language.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.drawText(QPoint(x, y), QString::fromLocal8Bit(text));
}

} // namespace champ::backend
