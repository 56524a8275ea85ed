/*
 * Draws lines, text and ellipses into an in-memory image through one QPainter that stays open
 * while the canvas lives. window() sets the origin and scale that turn world coordinates into
 * pixels. The current position is kept twice: in world units, set by move() and draw(), and in
 * pixels, which _move(), _draw() and text() change on their own. A draw() therefore continues from
 * the last world position, whatever the pixel calls did in between. Drawing methods report an
 * inclusive pixel box to changed().
 */
#include "champ/window.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "champ/message.h"

namespace {

// A device point as the mapping gives it, before truncation.
struct DevicePoint {
    double column;
    double row;
};

// Liang-Barsky clipping of the segment a-b to the box [x0, x1] x [y0, y1]. Returns false
// when no part of the segment lies in the box.
bool clipSegment(DevicePoint& a, DevicePoint& b, double x0, double x1, double y0, double y1) {
    const double dx = b.column - a.column;
    const double dy = b.row - a.row;
    double enter = 0.0;
    double leave = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    // q / p is the fraction of a-b at which an edge is crossed. Negative p runs inwards and raises
    // enter, positive p runs outwards and lowers leave. For columns -10 to 30 and x0 = -2, r = -8
    // / -40 = 0.2, so the segment starts at -10 + 0.2 * 40 = -2.
    const double q[4] = {a.column - x0, x1 - a.column, a.row - y0, y1 - a.row};
    for (int i = 0; i < 4; ++i) {
        // The segment is parallel to this edge: it lies wholly outside, or the edge sets no limit.
        // Either way the division by zero is avoided.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0)
            enter = std::max(enter, r);
        else
            leave = std::min(leave, r);
        if (enter > leave) return false;
    }
    // Both new ends are measured from the old a, which the next line may overwrite.
    const DevicePoint start = a;
    if (enter > 0.0) a = {start.column + enter * dx, start.row + enter * dy};
    if (leave < 1.0) b = {start.column + leave * dx, start.row + leave * dy};
    return true;
}

} // namespace

struct CPCanvas::Impl {
    // Declared before the painter, so it is destroyed after the painter that draws on it.
    QImage image;
    QPainter painter;
    QPen pen{Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin};
    QColor fill{192, 192, 192};
    QPoint device{0, 0}; // device position, pixels

    Impl(int w, int h) : image(w, h, QImage::Format_RGB32) {
        image.fill(Qt::white);
        painter.begin(&image);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(QBrush(fill, Qt::SolidPattern));
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(QBrush(Qt::white));
        painter.setFont(QGuiApplication::font());
    }

    // The box in which mapped points are converted as they are; it holds the drawing
    // area with a margin, so that every point of the area and its neighbourhood keeps
    // the exact mapping while far or non-finite points never reach the conversion.
    double boxLeft() const { return -2.0; }
    double boxTop() const { return -2.0; }
    double boxRight() const { return image.width() + 1.0; }
    double boxBottom() const { return image.height() + 1.0; }

    // Truncates towards zero, so 0.7 and -0.7 both give 0. The value must fit in an int, since
    // converting a larger double is undefined.
    static int16_t toDevice(double v) { return static_cast<int16_t>(static_cast<int>(v)); }

    int16_t clampToBox(double v, double lo, double hi) const {
        // std::clamp would pass a NaN through unchanged, so it is sent to the low edge here;
        // infinities are clamped as usual.
        if (std::isnan(v)) return toDevice(lo);
        return toDevice(std::clamp(v, lo, hi));
    }
};

CPCanvas::CPCanvas(int width, int height) : d_(std::make_unique<Impl>(width, height)) {}

CPCanvas::~CPCanvas() { d_->painter.end(); }

int CPCanvas::width() const { return d_->image.width(); }
int CPCanvas::height() const { return d_->image.height(); }

void CPCanvas::window(double left, double right, double bottom, double top) {
    if (right == left || top == bottom)
        CP::error("CPCanvas::window: the world window has zero width or height.");
    _xLeft = left;
    _xRight = right;
    _yBottom = bottom;
    _yTop = top;
    // The bounds map to the centres of the first and last pixels, so the later truncation rounds
    // to the nearest pixel. With x from 0 to 10 on 101 columns the scale is 10 and the origin
    // -0.05; x = 10 gives 100.5, column 100. The y scale is negative when top > bottom, because
    // rows count downwards.
    _dScaleX = (width() - 1) / (right - left);
    _dScaleY = (1 - height()) / (top - bottom);
    _dOrgX = left - 0.5 / _dScaleX;
    _dOrgY = top - 0.5 / _dScaleY;
}

int16_t CPCanvas::deviceX(double x) const { return Impl::toDevice((x - _dOrgX) * _dScaleX); }
int16_t CPCanvas::deviceY(double y) const { return Impl::toDevice((y - _dOrgY) * _dScaleY); }

void CPCanvas::move(double x, double y) {
    _userX = x;
    _userY = y;
    const double c = (x - _dOrgX) * _dScaleX;
    const double r = (y - _dOrgY) * _dScaleY;
    d_->device = QPoint(d_->clampToBox(c, d_->boxLeft(), d_->boxRight()),
                        d_->clampToBox(r, d_->boxTop(), d_->boxBottom()));
    CP::yield();
}

void CPCanvas::draw(double x, double y) {
    DevicePoint a{(_userX - _dOrgX) * _dScaleX, (_userY - _dOrgY) * _dScaleY};
    DevicePoint b{(x - _dOrgX) * _dScaleX, (y - _dOrgY) * _dScaleY};
    _userX = x;
    _userY = y;
    // clipSegment() may move b onto the box, but the pixel position must follow the requested end
    // point.
    const DevicePoint end = b;
    const bool finite = std::isfinite(a.column) && std::isfinite(a.row) &&
                        std::isfinite(b.column) && std::isfinite(b.row);
    // A segment that is not finite or misses the box draws and reports nothing, yet both positions
    // still advance.
    if (finite &&
        clipSegment(a, b, d_->boxLeft(), d_->boxRight(), d_->boxTop(), d_->boxBottom())) {
        const QPoint from(Impl::toDevice(a.column), Impl::toDevice(a.row));
        const QPoint to(Impl::toDevice(b.column), Impl::toDevice(b.row));
        d_->painter.drawLine(from, to);
        changed({std::min(from.x(), to.x()), std::min(from.y(), to.y()),
                 std::max(from.x(), to.x()), std::max(from.y(), to.y())});
    }
    d_->device = QPoint(d_->clampToBox(end.column, d_->boxLeft(), d_->boxRight()),
                        d_->clampToBox(end.row, d_->boxTop(), d_->boxBottom()));
    CP::yield();
}

void CPCanvas::text(const char* s) {
    const QString str = QString::fromLocal8Bit(s);
    const QFontMetrics fm(d_->painter.font());
    const int advance = fm.horizontalAdvance(str);
    d_->painter.drawText(d_->device, str);
    changed({d_->device.x(), d_->device.y() - fm.ascent(), d_->device.x() + advance,
             d_->device.y() + fm.descent()});
    // The next text continues here on the same baseline; the world position stays where it was.
    d_->device.rx() += advance;
}

void CPCanvas::clear(CPColor color) {
    d_->painter.fillRect(d_->image.rect(), QColor::fromRgba(color.argb()));
    changed({0, 0, width() - 1, height() - 1});
    CP::yield();
}

CPColor CPCanvas::fillColor(CPColor color) {
    const QColor old = d_->fill;
    d_->fill = QColor::fromRgba(color.argb());
    d_->painter.setBrush(color.isNone() ? QBrush(Qt::NoBrush) : QBrush(d_->fill));
    // An earlier fill with zero alpha is reported as none, so the result can be passed back to
    // restore it.
    if (old.alpha() == 0) return CPColor::none();
    return CPColor(uint8_t(old.red()), uint8_t(old.green()), uint8_t(old.blue()));
}

void CPCanvas::_move(int16_t column, int16_t row) {
    d_->device = QPoint(column, row);
    CP::yield();
}

void CPCanvas::_draw(int16_t column, int16_t row) {
    const QPoint from = d_->device;
    const QPoint to(column, row);
    d_->painter.drawLine(from, to);
    d_->device = to;
    changed({std::min(from.x(), to.x()), std::min(from.y(), to.y()), std::max(from.x(), to.x()),
             std::max(from.y(), to.y())});
    CP::yield();
}

void CPCanvas::_ellipse(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    // A stroked QRectF of width w covers w + 1 pixel columns: this box spans exactly
    // the columns left..right and the rows top..bottom.
    d_->painter.drawEllipse(QRectF(left, top, right - left, bottom - top));
    changed({left, top, right, bottom});
    CP::yield();
}

uint32_t CPCanvas::pixel(int column, int row) const { return d_->image.pixel(column, row); }

const QImage& CPCanvas::bitmap() const { return d_->image; }

void CPCanvas::changed(const CPRect&) {}
