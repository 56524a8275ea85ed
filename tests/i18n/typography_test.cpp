// SPDX-License-Identifier: GPL-3.0-or-later
// French typography in the French translations: a non-breaking space (U+00A0) between a
// number or placeholder and its unit, before the colon, the semicolon, ! and ?, and inside
// the guillemets, so that no line of a dialog or of the help breaks there.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <utility>
#include <vector>

namespace {

// The translations of the language's .ts file, with their source texts.
std::vector<std::pair<QString, QString>> translations(const QString& language) {
    std::vector<std::pair<QString, QString>> found;
    for (const QString& path :
         QString::fromUtf8(ORBLINE_TS_SOURCES).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        if (QFileInfo(path).baseName().section('_', 1) != language) continue;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation"))
                found.emplace_back(source, xml.readElementText());
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    }
    return found;
}

struct Rule {
    const char* what;
    const char* wrong; // a pattern that a translation must not contain
};

const Rule frenchRules[] = {
    {"a number or placeholder and its unit are joined by a non-breaking space",
     R"re((?:\d|%\d)[ \t\n]?(?:km/s|km|m/s|m|s|J/kg|pixels)(?![\w/]))re"},
    {"a non-breaking space, not a space, before : ; ! ? and »", R"re([ \t\n][:;!?»])re"},
    {"a non-breaking space before : ; ! ? that end a word", R"re([\p{L}\d%)"”][:;!?](?=\s|$))re"},
    {"a non-breaking space after «", R"re(«(?![\x{00a0}\x{202f}]))re"},
};

TEST(FrenchTypography, NonBreakingSpacesWhereFrenchWantsThem) {
    const auto found = translations(QStringLiteral("fr"));
    ASSERT_GT(found.size(), 40u);
    for (const Rule& rule : frenchRules) {
        const QRegularExpression wrong(QString::fromUtf8(rule.wrong));
        ASSERT_TRUE(wrong.isValid()) << rule.wrong;
        for (const auto& [source, translation] : found) {
            const QRegularExpressionMatch m = wrong.match(translation);
            EXPECT_FALSE(m.hasMatch())
                << rule.what << ": \"" << m.captured().toStdString() << "\" in \""
                << translation.toStdString() << "\" (\"" << source.toStdString() << "\")";
        }
    }
}

} // namespace
