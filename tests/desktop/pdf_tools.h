// SPDX-License-Identifier: GPL-3.0-or-later
// What poppler's command-line tools read from a PDF file.
#pragma once

#include <QImage>
#include <QString>

namespace desktop_test {

// The number of pages (pdfinfo), or -1 when the file cannot be read.
int pdfPages(const QString& pdf);

// The text of the document (pdftotext), without leading and trailing white space.
QString pdfText(const QString& pdf);

// The first page rendered at the resolution without anti-aliasing (pdftoppm).
QImage pdfPage(const QString& pdf, int dpi);

} // namespace desktop_test
