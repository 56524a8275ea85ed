// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts that the package recommends show every letter of every text in every
// language: the tests see only DejaVu and Debian's Noto fonts (tests/fonts.conf), and
// every letter that the program's font lacks is shown from the Noto font that Qt falls
// back to, never as the empty box of a missing glyph.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QTextLayout>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "champ/language.h"
#include "i18n/translations.h"

namespace {

bool packaged(const QString& family) {
    return family.startsWith(QLatin1String("DejaVu")) || family.startsWith(QLatin1String("Noto"));
}

TEST(Fonts, TheTestsSeeOnlyTheFontsThatThePackageRecommends) {
    const QStringList families = QFontDatabase::families();
    EXPECT_TRUE(families.contains(QLatin1String("DejaVu Sans")));
    for (const char* noto : {"Noto Sans Bengali", "Noto Sans Devanagari", "Noto Sans Arabic",
                             "Noto Sans Hebrew", "Noto Sans CJK JP"})
        EXPECT_TRUE(families.contains(QLatin1String(noto))) << noto << " is not installed";
    // fontconfig's generic families, which name DejaVu's, come as families of their own.
    const QStringList generic = {QStringLiteral("Sans Serif"), QStringLiteral("Serif"),
                                 QStringLiteral("Monospace")};
    for (const QString& family : families)
        EXPECT_TRUE(packaged(family) || generic.contains(family)) << family.toStdString();
}

// Every text of every language, each form of a text with a count, laid out in the
// program's font: each glyph comes from DejaVu or a Noto font and is a real one.
TEST(Fonts, EveryLetterOfEveryTranslationIsShown) {
    const QFont font = QApplication::font();
    ASSERT_TRUE(QRawFont::fromFont(font).familyName().startsWith(QLatin1String("DejaVu")));
    std::map<std::string, std::set<QString>> fallbacks; // language: the fonts it falls back to
    int texts = 0;
    for (const CP::Translation& t : i18n::programTranslations()) {
        const char* form = t.text;
        for (int i = 0; i < std::max(t.forms, 1); ++i, form += std::strlen(form) + 1) {
            QString text = QString::fromUtf8(form);
            text.replace(QLatin1Char('\n'), QChar::LineSeparator);
            QTextLayout layout(text, font);
            layout.beginLayout();
            while (layout.createLine().isValid()) {
            }
            layout.endLayout();
            for (const QGlyphRun& run : layout.glyphRuns()) {
                const QString family = run.rawFont().familyName();
                EXPECT_TRUE(packaged(family)) << t.language << ": " << family.toStdString();
                if (!family.startsWith(QLatin1String("DejaVu")))
                    fallbacks[t.language].insert(family);
                for (const quint32 glyph : run.glyphIndexes())
                    EXPECT_NE(glyph, 0u)
                        << t.language << ": \"" << form << "\" in " << family.toStdString();
            }
            ++texts;
        }
    }
    EXPECT_GT(texts, 40 * 100);
    // The scripts that DejaVu lacks come from Noto.
    for (const char* language : {"bn", "hi", "ja", "ko", "zh_CN"})
        EXPECT_FALSE(fallbacks[language].empty()) << language;
}

} // namespace
