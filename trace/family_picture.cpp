// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/family_picture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "champ/canvas.h"
#include "trace/family.h"
#include "trace/messages.h"
#include "trace/picture.h"
#include "trace/speeds.h"
#include "trace/stop_signals.h"
#include "trace/trace.h"

namespace trace {

const std::vector<QRgb> familyColours = {
    qRgb(0xE6, 0x9F, 0x00), // orange
    qRgb(0x56, 0xB4, 0xE9), // sky blue
    qRgb(0x00, 0x9E, 0x73), // bluish green
    qRgb(0x00, 0x72, 0xB2), // blue
    qRgb(0xD5, 0x5E, 0x00), // vermillion
    qRgb(0xCC, 0x79, 0xA7), // reddish purple
    qRgb(0xF0, 0xE4, 0x42), // yellow
    qRgb(0x00, 0x00, 0x00), // black
};

namespace {

// Pixels of the first pass of colours are the path itself; each later pass widens the
// path by one pixel on every side, so that two runs of one colour still differ.
int widening(size_t run) { return int(run / familyColours.size()); }

// Counts of occupied pixels over rectangles, in constant time each.
class Occupancy {
public:
    Occupancy(int width, int height) : w_(width), sums_(size_t(width + 1) * (height + 1), 0) {}
    void build(const std::vector<bool>& occupied, int height) {
        for (int yy = 0; yy < height; ++yy)
            for (int xx = 0; xx < w_; ++xx)
                at(xx + 1, yy + 1) = int(occupied[size_t(yy) * w_ + xx]) + at(xx, yy + 1) +
                                     at(xx + 1, yy) - at(xx, yy);
    }
    int count(const QRect& r) const {
        return at(r.right() + 1, r.bottom() + 1) - at(r.left(), r.bottom() + 1) -
               at(r.right() + 1, r.top()) + at(r.left(), r.top());
    }

private:
    int& at(int xx, int yy) { return sums_[size_t(yy) * (w_ + 1) + xx]; }
    int at(int xx, int yy) const { return sums_[size_t(yy) * (w_ + 1) + xx]; }
    int w_;
    std::vector<int> sums_;
};

void drawLegend(QImage& picture, const std::vector<bool>& occupied,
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
    const int columns = int((speeds.size() + perColumn - 1) / perColumn);
    const int rows = int(std::min<size_t>(speeds.size(), perColumn));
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
            const int covered = occupancy.count(box.adjusted(-2, -2, 2, 2));
            if (covered < fewest) {
                fewest = covered;
                best = box;
            }
        }
    if (best.isNull()) best = QRect(QPoint(0, 0), size);

    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(best.adjusted(0, 0, -1, -1));
    painter.setFont(font);
    for (size_t i = 0; i < speeds.size(); ++i) {
        const int column = int(i) / perColumn, row = int(i) % perColumn;
        const int left = best.left() + padding + column * columnWidth;
        const int middle = best.top() + padding + row * rowHeight + rowHeight / 2;
        const int half = widening(i) + 1;
        painter.fillRect(QRect(left, middle - half + 1, swatch, 2 * half - 1),
                         QColor(familyColours[i % familyColours.size()]));
        painter.setPen(Qt::black);
        painter.drawText(
            QRect(left + swatch + gap, middle - rowHeight / 2, textWidth + padding, rowHeight),
            Qt::AlignLeft | Qt::AlignVCenter, labels[i]);
    }
}

std::string text(const QString& s) { return s.toStdString(); }

// The folder of the pictures of the runs, beside the family's picture, where writing is
// known to work; it goes with everything in it.
class RunPictures {
public:
    explicit RunPictures(const QString& beside) {
        QByteArray pattern = QFile::encodeName(beside) + "/.orbline-trace-runs-XXXXXX";
        if (mkdtemp(pattern.data()))
            path_ = pattern.toStdString();
        else
            error_ = errno;
    }
    ~RunPictures() {
        if (ok()) QDir(QString::fromStdString(path_)).removeRecursively();
    }
    RunPictures(const RunPictures&) = delete;
    RunPictures& operator=(const RunPictures&) = delete;

    bool ok() const { return !path_.empty(); }
    int error() const { return error_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    int error_ = 0;
};

} // namespace

QImage composeFamily(const QImage& scene, const std::vector<QImage>& runs,
                     const std::vector<float>& speeds) {
    QImage picture = scene.convertToFormat(QImage::Format_RGB32);
    const int w = picture.width(), hh = picture.height();
    // Drawn pixels: the scene's own (anything not white) and every path.
    std::vector<bool> occupied(size_t(w) * hh, false);
    for (int yy = 0; yy < hh; ++yy)
        for (int xx = 0; xx < w; ++xx)
            occupied[size_t(yy) * w + xx] = (picture.pixel(xx, yy) & 0xffffff) != 0xffffff;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].isNull()) continue;
        const QImage run = runs[i].convertToFormat(QImage::Format_RGB32);
        const QRgb colour = familyColours[i % familyColours.size()];
        const int wide = widening(i);
        for (int yy = 0; yy < hh; ++yy)
            for (int xx = 0; xx < w; ++xx) {
                if (((run.pixel(xx, yy) ^ scene.pixel(xx, yy)) & 0xffffff) == 0) continue;
                for (int dy = -wide; dy <= wide; ++dy)
                    for (int dx = -wide; dx <= wide; ++dx) {
                        const int px = xx + dx, py = yy + dy;
                        if (px < 0 || py < 0 || px >= w || py >= hh) continue;
                        picture.setPixel(px, py, colour);
                        occupied[size_t(py) * w + px] = true;
                    }
            }
    }
    drawLegend(picture, occupied, speeds);
    return picture;
}

Ending executeFamilyWithPicture(const Options& options, const std::string& program,
                                std::ostream& out, std::ostream& err) {
    // The stop signals are watched until the folder of the runs' pictures is gone again.
    const StopSignals stops;
    PictureFile file(QFile::decodeName(options.picture.c_str()));
    if (!file.open()) {
        err << "orbline-trace: " << cannotWritePicture(options.picture, text(file.errorString()))
            << "\n";
        return {1, 0};
    }
    const RunPictures folder(QFileInfo(QFile::decodeName(options.picture.c_str())).absolutePath());
    if (!folder.ok()) {
        err << "orbline-trace: "
            << cannotWritePicture(options.picture, std::strerror(folder.error())) << "\n";
        return {1, 0};
    }
    const FamilyPlan plan = familyPlan(options, program, folder.path());
    const FamilyEnd end = runFamily(plan, out, err, &stops);
    Ending ending = endingOf(end, stops, out, err);
    // Nothing follows a stop signal or rows that could not be written.
    if (end.signal != 0 || end.outputFailed) return ending;

    std::vector<QImage> runs;
    for (size_t i = 0; i < plan.pictures.size(); ++i)
        runs.push_back(end.reported[i] ? QImage(QString::fromStdString(plan.pictures[i]))
                                       : QImage());
    QImage picture;
    if (runs.size() == 1) {
        // One speed: the picture of that run as it is.
        picture = runs.front();
    } else {
        // The bare scene, as a run's drawing area holds it before the launch.
        CPCanvas scene(pictureWidth, pictureHeight);
        drawSceneOf(scene, options.largeScale);
        picture = composeFamily(imageOf(scene), runs, plan.speeds);
    }
    if (stops.received() != 0) return {1, stops.received()};
    if (picture.isNull() || !file.write(picture)) {
        err << "orbline-trace: "
            << cannotWritePicture(options.picture,
                                  picture.isNull()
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
