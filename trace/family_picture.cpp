// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/family_picture.h"

#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <limits>

#include "champ/canvas.h"
#include "trace/family.h"
#include "trace/messages.h"
#include "trace/picture.h"
#include "trace/speeds.h"
#include "trace/stop_signals.h"
#include "trace/trace.h"

namespace trace {

namespace {

// Counts of occupied pixels over rectangles, in constant time each.
class Occupancy {
public:
    // The table has one extra row and column, left at zero, so that sums along the top and left
    // edges need no special case.
    Occupancy(int width, int height) : w_(width), sums_(size_t(width + 1) * (height + 1), 0) {}
    // Cell (x + 1, y + 1) gets the occupied pixels of the rectangle from (0, 0) to (x, y). The
    // area above and the area to the left are added, and their overlap, counted twice, is taken
    // off once. The order from the top left matters, because each cell needs three that are
    // already filled.
    void build(const std::vector<bool>& occupied, int height) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < w_; ++x)
                at(x + 1, y + 1) =
                    int(occupied[size_t(y) * w_ + x]) + at(x, y + 1) + at(x + 1, y) - at(x, y);
    }
    // The rectangle must lie inside the picture, as nothing is clipped here. QRect's right() and
    // bottom() are the last pixels inside, hence the + 1 to reach the sums that include them.
    int count(const QRect& r) const {
        return at(r.right() + 1, r.bottom() + 1) - at(r.left(), r.bottom() + 1) -
               at(r.right() + 1, r.top()) + at(r.left(), r.top());
    }

private:
    int& at(int x, int y) { return sums_[size_t(y) * (w_ + 1) + x]; }
    int at(int x, int y) const { return sums_[size_t(y) * (w_ + 1) + x]; }
    int w_;
    std::vector<int> sums_;
};

// Needs a running QGuiApplication for its font. The occupied pixels are passed in row by row, as
// wide as the picture.
void drawLegendOver(QImage& picture, const std::vector<bool>& occupied,
                    const std::vector<float>& speeds) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    const int rowHeight = std::max(metrics.height(), 12) + 2;
    const int swatch = 22, gap = 5, padding = 6;
    int textWidth = 0;
    std::vector<QString> labels;
    for (float speed : speeds) {
        labels.push_back(QString::fromStdString(shortestText(speed)) + QStringLiteral(" km/s"));
        textWidth = std::max(textWidth, metrics.horizontalAdvance(labels.back()));
    }
    const int perColumn = 7;
    // Rounds up: 7 speeds take one column, 8 take (8 + 6) / 7 = 2, and the eighth then starts the
    // second column at its top.
    const int columns = int((speeds.size() + perColumn - 1) / perColumn);
    const int rows = int(std::min<size_t>(speeds.size(), perColumn));
    // All columns are as wide as the longest label needs. Each ends with its own padding, so the
    // size below adds only the padding at the left.
    const int columnWidth = swatch + gap + textWidth + padding;
    const QSize size(padding + columns * columnWidth, 2 * padding + rows * rowHeight);

    // The place inside the picture where the legend hides the fewest drawn pixels; of
    // equal places the first from the top left.
    Occupancy occupancy(picture.width(), picture.height());
    occupancy.build(occupied, picture.height());
    const int margin = 4;
    QRect best;
    int fewest = std::numeric_limits<int>::max();
    for (int top = margin; top + size.height() + margin <= picture.height(); top += 2)
        for (int left = margin; left + size.width() + margin <= picture.width(); left += 2) {
            const QRect box(QPoint(left, top), size);
            // The box is counted with a border of 2 pixels, to keep the legend a little clear of
            // the paths. The margin of 4 keeps this larger box inside the picture, as count needs.
            const int covered = occupancy.count(box.adjusted(-2, -2, 2, 2));
            // Only a strictly smaller count replaces the best, which is what keeps the first of
            // equal places.
            if (covered < fewest) {
                fewest = covered;
                best = box;
            }
        }
    // A picture too small for the legend and its margins leaves no place tried; the legend then
    // starts in the corner and is cut off at the edges.
    if (best.isNull()) best = QRect(QPoint(0, 0), size);

    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // An outline of one pixel reaches one pixel beyond the rectangle's size at the right and the
    // bottom, so the rectangle is made smaller by that.
    painter.drawRect(best.adjusted(0, 0, -1, -1));
    painter.setFont(font);
    for (size_t i = 0; i < speeds.size(); ++i) {
        const int column = int(i) / perColumn, row = int(i) % perColumn;
        const int left = best.left() + padding + column * columnWidth;
        const int middle = best.top() + padding + row * rowHeight + rowHeight / 2;
        // The swatch is as thick as addPath makes a line of one pixel: 1 pixel high for the first
        // eight runs, 3 for the ninth, whose colour is the first run's again.
        const int half = familyWidening(i) + 1;
        painter.fillRect(QRect(left, middle - half + 1, swatch, 2 * half - 1),
                         QColor(QRgb(familyColour(i).argb())));
        painter.setPen(Qt::black);
        painter.drawText(
            QRect(left + swatch + gap, middle - rowHeight / 2, textWidth + padding, rowHeight),
            Qt::AlignLeft | Qt::AlignVCenter, labels[i]);
    }
}

std::string text(const QString& s) { return s.toStdString(); }

} // namespace

// The colour comes from the index alone; the path's own pixels only tell where something was
// drawn.
void addPath(QImage& picture, const CPCanvas& path, size_t index) {
    const CPBitmap& drawn = path.bitmap();
    const int w = std::min(picture.width(), drawn.width());
    const int h = std::min(picture.height(), drawn.height());
    const int wide = familyWidening(index);
    const QRgb colour = familyColour(index).argb();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // White is the path's background. The mask leaves the alpha byte out of the
            // comparison.
            if ((drawn.at(x, y) & 0xffffff) == 0xffffff) continue;
            // The widened square is cut at the edges of the area that both pictures share: with a
            // widening of 1, a pixel at x = 0 colours columns 0 and 1.
            for (int py = std::max(y - wide, 0); py <= std::min(y + wide, h - 1); ++py)
                for (int px = std::max(x - wide, 0); px <= std::min(x + wide, w - 1); ++px)
                    picture.setPixel(px, py, colour);
        }
}

// The scene counts as occupied just as the paths do. The pixels are read before the legend is
// painted, so call this once all paths are laid down.
void drawLegend(QImage& picture, const std::vector<float>& speeds) {
    const int w = picture.width(), h = picture.height();
    std::vector<bool> occupied(size_t(w) * h, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            occupied[size_t(y) * w + x] = (picture.pixel(x, y) & 0xffffff) != 0xffffff;
    drawLegendOver(picture, occupied, speeds);
}

Ending executeFamilyWithPicture(const Options& options, std::ostream& out, std::ostream& err,
                                const StopSignals& stops) {
    PictureFile file(QFile::decodeName(options.picture.c_str()));
    // Opened before the first run, so that a failure here ends the program before any row or
    // header is written.
    if (!file.open()) {
        err << "orbline-trace: " << cannotWritePicture(options.picture, text(file.errorString()))
            << "\n";
        return {1, 0};
    }
    // The bare scene, as a run's drawing area holds it before the launch; each run's path
    // goes over it in the order of the speeds, a later run over an earlier one.
    const bool one = options.speeds.size() == 1;
    QImage picture;
    // For a single speed familyRun draws the scene on the run's own canvas, so the picture stays
    // null until that run is taken.
    if (!one) {
        CPCanvas scene(pictureWidth, pictureHeight);
        drawSceneOf(scene, options.largeScale);
        // In this format setPixel takes a colour, as addPath passes it; in an indexed format it
        // would take a colour table index.
        picture = imageOf(scene).convertToFormat(QImage::Format_RGB32);
    }
    bool drawn = false;
    // runFamily calls the function on this thread, one run at a time, so picture and drawn need no
    // lock.
    const FamilyEnd end =
        runFamily(familyPlan(options, true), out, err, &stops, [&](size_t i, FamilyRun& run) {
            // A failed run leaves the picture as it was; the other paths are still drawn and
            // written, and endingOf gives exit code 1.
            if (run.row.empty() || !run.path) return;
            // One speed: the picture of that run as it is.
            if (one)
                picture = imageOf(*run.path);
            else
                addPath(picture, *run.path, i);
            drawn = true;
        });
    Ending ending = endingOf(end, &stops, out, err);
    // Nothing follows a stop signal or rows that could not be written.
    if (end.signal != 0 || end.outputFailed) return ending;
    if (!one && drawn) drawLegend(picture, options.speeds);
    // A signal may come after the last run was reported, which end does not show. The picture is
    // then not written.
    if (stops.received() != 0) return {1, stops.received()};
    // The order of the tests matters: with no run drawn, a single speed's picture is still null
    // and must not reach write.
    if (!drawn || !file.write(picture)) {
        err << "orbline-trace: "
            << cannotWritePicture(options.picture,
                                  !drawn
                                      //: A message of orbline-trace on standard error, after
                                      //: "orbline-trace: "; one line. No run of --speeds gave the
                                      //: path for the picture of --picture.
                                      ? message(TRACE_MESSAGE("no run gave its picture"))
                                      : text(file.errorString()))
            << "\n";
        ending.exitCode = 1;
    }
    // A stop signal that came while the picture was written ends the program now.
    if (stops.received() != 0) ending.signal = stops.received();
    return ending;
}

} // namespace trace
