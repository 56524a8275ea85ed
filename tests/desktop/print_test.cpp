// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page: one page with the picture in its frame and the caption above it, as
// the print settings ask.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include <ostream>

#include "champ/color.h"
#include "champ/qt/testing.h"
#include "champ/window.h"
#include "pdf_tools.h"
#include "support/driver.h"

using testing_support::Program;

namespace {

constexpr int dpi = 150; // of the rendered page

bool isBlack(QRgb c) { return qRed(c) < 64 && qGreen(c) < 64 && qBlue(c) < 64; }
bool isWhite(QRgb c) { return (c & 0xffffff) == 0xffffff; }
bool isLightGrey(QRgb c) { return qRed(c) == 192 && qGreen(c) == 192 && qBlue(c) == 192; }

struct PrintCase {
    const char* name;
    CPColor fill;
    bool withCaption;
};

std::ostream& operator<<(std::ostream& out, const PrintCase& c) { return out << c.name; }

class PrintTest : public ::testing::TestWithParam<PrintCase> {
protected:
    ~PrintTest() override { CPWindow::setPrintFrame(CPColor::toRGB(0), CPColor::toRGB(-1), true); }

    Program program;
    QTemporaryDir dir;
};

TEST_P(PrintTest, OnePageWithTheFramedPictureAndTheCaption) {
    const PrintCase& c = GetParam();
    CPWindow::setPrintFrame(CPColor::toRGB(0), c.fill, true);
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(champ::qt::printPicture(program.window(), printer,
                                        c.withCaption ? "Earth Satellite Simulation" : ""));

    EXPECT_EQ(desktop_test::pdfPages(pdf), 1) << c;
    EXPECT_EQ(desktop_test::pdfText(pdf),
              c.withCaption ? QStringLiteral("Earth Satellite Simulation") : QString())
        << c;

    // Down a column an eighth of the page from its left edge, clear of the caption: the
    // first dark pixels are the frame's top side, the gap below it shows the fill.
    const QImage page = desktop_test::pdfPage(pdf, dpi);
    ASSERT_FALSE(page.isNull());
    const int column = page.width() / 8;
    int frameTop = 0;
    while (frameTop < page.height() && isWhite(page.pixel(column, frameTop))) ++frameTop;
    ASSERT_LT(frameTop, page.height()) << c;
    EXPECT_TRUE(isBlack(page.pixel(column, frameTop))) << c << ": the frame";
    int below = frameTop;
    while (isBlack(page.pixel(column, below))) ++below;
    const QRgb gap = page.pixel(column, below + 2);
    EXPECT_EQ(gap & 0xffffff, c.fill.isNone() ? 0xffffffu : c.fill.argb() & 0xffffff)
        << c << ": the fill";

    // The picture is there: the Earth's grey disc.
    int grey = 0;
    for (int row = below + 4; row < page.height(); ++row)
        for (int col = 0; col < page.width(); ++col) grey += isLightGrey(page.pixel(col, row));
    EXPECT_GT(grey, 0) << c;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PrintTest,
    ::testing::Values(PrintCase{"CaptionWithoutFill", CPColor::toRGB(-1), true},
                      PrintCase{"FilledWithoutCaption", CPColor(255, 224, 160), false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
