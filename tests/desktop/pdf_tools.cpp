// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf_tools.h"

#include <QProcess>
#include <QRegularExpression>

namespace desktop_test {

namespace {

// Runs poppler's programs as child processes and turns their standard output into a page count,
// text or an image. The three public functions share run(), which gives empty bytes when a program
// does not start, is not done in 60 seconds, crashes or exits non-zero, so a failure reaches
// callers as -1, an empty string or a null image.
QByteArray run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

} // namespace

int pdfPages(const QString& pdf) {
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}));
    // With MultilineOption ^ and $ match at each line of the output, not just at its two ends.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                                         QRegularExpression::MultilineOption)
                                          .match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pdfText(const QString& pdf) {
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}))
        .trimmed();
}

QImage pdfPage(const QString& pdf, int dpi) {
    const QByteArray png =
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-singlefile"),
             QStringLiteral("-png"), QStringLiteral("-aa"), QStringLiteral("no"),
             QStringLiteral("-aaVector"), QStringLiteral("no"), pdf});
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

} // namespace desktop_test
