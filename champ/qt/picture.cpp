// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/qt/testing.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <algorithm>

#include "champ/printer.h"
#include "champ/qt/replaced_file.h"
#include "champ/window.h"
#include "picture_menu.h"
#include "qt_backend.h"
#include "yield_scope.h"

namespace {

constexpr int highQuality = -4; // the system's print quality level "high"

// The texts in the chosen language; the translation tools find them by these calls.
//: Title of the file dialog of the picture command "Save picture as…", and of its error message.
//: About 30 characters.
QString saveTitle() { return QCoreApplication::translate("CPPicture", "Save picture as"); }
//: A file type in the file dialog of "Save picture as…"; *.png stays as it is.
QString pngFilter() { return QCoreApplication::translate("CPPicture", "PNG image (*.png)"); }
//: A file type in the file dialog of "Save picture as…"; *.bmp stays as it is.
QString bmpFilter() { return QCoreApplication::translate("CPPicture", "BMP image (*.bmp)"); }

// Writes the image in the format that the file name's suffix names. The file is replaced
// only once the whole image is on the disk, so a failure leaves what was there; a device,
// a pipe or a folder of that name is never replaced. Returns the reason of a failure, or
// an empty text.
QString writeImage(const QImage& image, const QString& fileName) {
    QString error;
    const QByteArray bytes =
        champ::qt::encodeImage(image, QFileInfo(fileName).suffix().toLower().toLatin1(), error);
    if (bytes.isEmpty()) return error;
    const champ::qt::FileOutcome written = champ::qt::replaceFile(fileName, bytes);
    if (written.kind == champ::qt::FileOutcome::notRegular)
        //: The reason in the message box of Save picture as… when the chosen name is that of a
        //: device, a pipe or a folder, which the program never replaces. One sentence.
        return QCoreApplication::translate(
            "CPPicture", "It is not a regular file but a device, a pipe or a folder, and it is "
                         "left as it is.");
    return written.errorString();
}

void copyPicture(const CPCanvas& canvas) {
    // The clipboard keeps its own copy: the canvas goes on drawing.
    QGuiApplication::clipboard()->setImage(champ::qt::imageOf(canvas).copy());
}

void savePictureAs(const CPCanvas& canvas, QWidget* parent) {
    QFileDialog dialog(parent, saveTitle());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString png = pngFilter(), bmp = bmpFilter();
    dialog.setNameFilters({png, bmp});
    // The suffix follows the chosen type, so that the dialog's question before it
    // overwrites a file is asked about the file that will be written.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, bmp](const QString& filter) {
            dialog.setDefaultSuffix(filter == bmp ? QStringLiteral("bmp") : QStringLiteral("png"));
        });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString fileName = dialog.selectedFiles().constFirst();
    const QString error = writeImage(champ::qt::imageOf(canvas), fileName);
    //: The message when the picture could not be saved: %1 is the file name, %2 the system's
    //: reason, on its own line.
    if (!error.isEmpty())
        QMessageBox::critical(parent, saveTitle(),
                              QCoreApplication::translate(
                                  "CPPicture", "The picture could not be saved as \"%1\":\n%2")
                                  .arg(QDir::toNativeSeparators(fileName), error));
}

void printWithDialog(const CPCanvas& canvas, QWidget* parent) {
    const std::unique_ptr<QPrinter> printer = champ::qt::presetPrinter();
    const int preset = printer->resolution();
    const QString title = parent->windowTitle();
    printer->setDocName(title);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return;
    if (CPPrinter::resolutionForced()) printer->setResolution(preset);
    const std::string caption =
        CPWindow::printCaption() ? title.toLocal8Bit().toStdString() : std::string();
    //: The message when the picture could not be printed.
    if (!champ::qt::printPicture(canvas, *printer, caption))
        QMessageBox::critical(
            parent, title,
            QCoreApplication::translate("CPPicture", "The picture could not be printed."));
}

} // namespace

namespace champ::qt {

std::unique_ptr<QPrinter> presetPrinter() {
    const int quality = CPPrinter::resolution();
    auto printer = std::make_unique<QPrinter>(quality == highQuality ? QPrinter::HighResolution
                                                                     : QPrinter::ScreenResolution);
    if (quality > 0) printer->setResolution(quality);
    return printer;
}

bool printPicture(const CPCanvas& canvas, QPrinter& printer, const std::string& caption) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect page = painter.viewport();
    const int dpi = printer.resolution();
    const int penWidth = std::max(1, dpi / 100); // a quarter of a millimetre
    const int gap = dpi / 20;                    // between the frame and the picture
    int top = page.top();

    if (!caption.empty()) {
        QFont font = QGuiApplication::font();
        font.setPointSizeF(12);
        painter.setFont(font);
        const QFontMetrics fm(font, &printer);
        painter.setPen(Qt::black);
        painter.drawText(QRect(page.left(), top, page.width(), fm.height()),
                         Qt::AlignHCenter | Qt::AlignTop, QString::fromLocal8Bit(caption));
        top += fm.height() + fm.height() / 2;
    }

    // The picture fills the width of the page inside its frame, keeping its proportions.
    const int margin = gap + penWidth;
    const QImage image = champ::qt::imageOf(canvas);
    const QSize room(page.width() - 2 * margin, page.bottom() - top - 2 * margin);
    const QSize size = image.size().scaled(room, Qt::KeepAspectRatio);
    const QRect picture(QPoint(page.left() + (page.width() - size.width()) / 2, top + margin),
                        size);
    const QRect frame = picture.adjusted(-gap, -gap, gap, gap);

    const CPColor fill = CPWindow::printFillColor();
    if (!fill.isNone()) painter.fillRect(frame, QColor::fromRgba(fill.argb()));
    painter.drawImage(picture, image);
    const CPColor frameColor = CPWindow::printFrameColor();
    if (!frameColor.isNone()) {
        painter.setPen(QPen(QColor::fromRgba(frameColor.argb()), penWidth, Qt::SolidLine,
                            Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);
    }
    return painter.end();
}

} // namespace champ::qt

namespace CP::detail {

void openPictureMenu(const CPCanvas& canvas, QWidget* area, const QPoint& globalPos) {
    // A request dispatched from inside CP::yield arrives while the program draws, which is
    // during a run: the commands are not offered then. Between runs and while a run is
    // stopped the program waits in CP::waitAndYield, and the menu opens. Modal dialogs such
    // as the about box block the request before it gets here.
    if (insideYield()) return;
    QMenu menu(area);
    //: A command of the drawing area's context menu (right click): copies the picture to the
    //: clipboard. About 30 characters.
    const QAction* copy =
        menu.addAction(QCoreApplication::translate("CPPicture", "Copy to clipboard"));
    //: A command of the drawing area's context menu: saves the picture as a file, asking for its
    //: name. About 30 characters.
    const QAction* save =
        menu.addAction(QCoreApplication::translate("CPPicture", "Save picture as…"));
    //: A command of the drawing area's context menu: prints the picture, asking for the printer.
    //: About 30 characters.
    const QAction* print = menu.addAction(QCoreApplication::translate("CPPicture", "Print…"));
    const QAction* chosen = menu.exec(globalPos);
    QWidget* owner = area->window();
    if (chosen == copy)
        copyPicture(canvas);
    else if (chosen == save)
        savePictureAs(canvas, owner);
    else if (chosen == print)
        printWithDialog(canvas, owner);
}

} // namespace CP::detail
