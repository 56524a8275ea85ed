// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop entry and the AppStream metadata as the build writes them for installation:
// every text of packaging/DESKTOP_ENTRY.json in every language of the build, as its .ts
// file translates it, beside the English one.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "champ/language.h"
#include "i18n/translations.h"

namespace {

// Compares the texts of the built desktop entry and AppStream XML with the program's translation
// table, one run of each test per language found in that table. The expected translations come
// from translation(), which reads the rows of the context DESKTOP_ENTRY, and the English
// paragraphs of the description come from the JSON through texts(). Each test opens and parses its
// file anew, so the runs share no state of their own.
struct Text {
    QString key;
    QString source;
};

// Keeps the order of the JSON array, which the comparison of the paragraphs relies on. The
// function returns a value, so a file that does not open is recorded with EXPECT and the list
// comes back empty.
std::vector<Text> texts() {
    QFile file(QStringLiteral(ORBLINE_DESKTOP_TEXTS));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<Text> found;
    for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll())["texts"].toArray())
        found.push_back({v["key"].toString(), v["text"].toString()});
    return found;
}

std::vector<std::string> languages() {
    // The set merges the many rows of one language into a single test parameter.
    std::set<std::string> set;
    for (const CP::Translation& t : i18n::programTranslations()) set.insert(t.language);
    return {set.begin(), set.end()};
}

// The translation of the table, or an empty text.
QString translation(const std::string& language, const QString& source) {
    for (const CP::Translation& t : i18n::programTranslations())
        if (language == t.language && QLatin1String(t.context) == QLatin1String("DESKTOP_ENTRY") &&
            source == QString::fromUtf8(t.source))
            return QString::fromUtf8(t.text);
    return {};
}

// Line breaks and indentation inside an XML element become single blanks, so the layout of the
// file does not count.
QString oneLine(const QString& text) { return text.simplified(); }

class InstalledFiles : public ::testing::TestWithParam<std::string> {};

TEST_P(InstalledFiles, DesktopEntryHasTheLanguagesTexts) {
    QFile file(QStringLiteral(ORBLINE_DESKTOP_ENTRY));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::map<QString, QString> entry;
    // Group headers and blank lines have no '=' and are dropped. Only the first '=' separates, so
    // "Comment[de]=a=b" gives the key "Comment[de]" and the value "a=b".
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (line.contains(QLatin1Char('=')))
            entry[line.section(QLatin1Char('='), 0, 0)] = line.section(QLatin1Char('='), 1);
    const QString language = QString::fromStdString(GetParam());
    for (const QString& key : {QStringLiteral("GenericName"), QStringLiteral("Comment")}) {
        const QString english = entry[key];
        const QString translated = entry[key + QLatin1Char('[') + language + QLatin1Char(']')];
        EXPECT_EQ(translated, translation(GetParam(), english)) << key.toStdString();
        // Catches an English text repeated as the translation, which the check above accepts if
        // the table repeats it too.
        EXPECT_NE(translated, english) << key.toStdString();
    }
    // The keywords are a list ending in ';', of the words that the translation separates
    // with commas.
    const QString keywords = entry[QStringLiteral("Keywords[") + language + QLatin1Char(']')];
    // A missing key reads as an empty text and stops here; chopped(1) below relies on the last
    // character being the separator.
    ASSERT_TRUE(keywords.endsWith(QLatin1Char(';'))) << keywords.toStdString();
    QStringList words;
    for (const QString& word : translation(GetParam(), QStringLiteral("orbit, satellite, gravity, "
                                                                      "Earth, physics"))
                                   .split(QLatin1Char(',')))
        words << word.trimmed();
    // Without the cut, the final ';' would add an empty last word: "a;b;" becomes "a;b" and then
    // the two words a and b.
    EXPECT_EQ(keywords.chopped(1).split(QLatin1Char(';')), words);
    EXPECT_FALSE(entry.count(QStringLiteral("Name[") + language + QLatin1Char(']')))
        << "the program's name stays ORBLINE";
}

TEST_P(InstalledFiles, MetadataHasTheLanguagesSummaryAndDescription) {
    QFile file(QStringLiteral(ORBLINE_METAINFO));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // The summary and the paragraphs of the program's description, by language ("" for
    // English); a release's description does not count.
    std::map<QString, QStringList> summary, paragraphs;
    bool inRelease = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // Must come before the next line, which skips everything but start elements and would
        // leave the flag set for the rest of the file.
        if (xml.isEndElement() && xml.name() == QLatin1String("releases")) inRelease = false;
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("releases")) inRelease = true;
        // Read before readElementText(), which moves the reader on to the end of the element. An
        // element without the attribute gives the empty key.
        const QString lang = xml.attributes().value(QStringLiteral("xml:lang")).toString();
        if (xml.name() == QLatin1String("summary"))
            summary[lang] << oneLine(xml.readElementText());
        else if (xml.name() == QLatin1String("p") && !inRelease)
            paragraphs[lang] << oneLine(xml.readElementText());
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    QStringList englishParagraphs;
    for (const Text& t : texts())
        if (t.key == QLatin1String("description")) englishParagraphs << t.source;
    // The lists must agree in number and order. The JSON texts are not passed through oneLine(),
    // so they have to be single-spaced already.
    ASSERT_EQ(paragraphs[QString()], englishParagraphs);
    // Exactly one English summary, because its first item is the source text looked up below.
    ASSERT_EQ(summary[QString()].size(), 1);
    const QString language = QString::fromStdString(GetParam());
    EXPECT_EQ(summary[language], QStringList{translation(GetParam(), summary[QString()][0])});
    QStringList expected;
    for (const QString& english : englishParagraphs)
        expected << oneLine(translation(GetParam(), english));
    EXPECT_EQ(paragraphs[language], expected);
    EXPECT_NE(paragraphs[language], englishParagraphs);
}

// The language code becomes part of the test's name, where GoogleTest takes only letters, digits
// and underscores: "pt_BR" fits, "pt-BR" would not.
INSTANTIATE_TEST_SUITE_P(Languages, InstalledFiles, ::testing::ValuesIn(languages()),
                         [](const auto& info) { return info.param; });

} // namespace
