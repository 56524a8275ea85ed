// SPDX-License-Identifier: GPL-3.0-or-later
// The glossary of physics terms (i18n/glossary.tsv) holds every language of the build, and
// every translation uses its language's word for each term that its English text names:
// the animation speed is never "slow motion" in one text and "tempo" in another.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

QStringList joinedList(const char* joined) {
    return QString::fromUtf8(joined).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// The alternatives of a cell, separated by " | ".
QStringList alternatives(const QString& cell) {
    QStringList out;
    for (const QString& a : cell.split(QLatin1Char('|'))) {
        const QString trimmed = a.trimmed();
        if (!trimmed.isEmpty()) out << trimmed;
    }
    return out;
}

// A text as the glossary compares it: no mnemonic marks, every run of white space (line
// breaks and the non-breaking spaces of French among them) one blank, case folded.
QString comparable(QString text) {
    static const QRegularExpression mark(QStringLiteral("&(?!&)"));
    static const QRegularExpression space(QStringLiteral("[\\s\\x{00a0}\\x{202f}]+"));
    text.replace(mark, QString());
    text.replace(space, QStringLiteral(" "));
    return text.toCaseFolded();
}

// One row of the glossary: its columns by the header's names.
using Row = std::map<QString, QString>;

struct Glossary {
    QStringList header;
    std::vector<Row> rows;
    QString error;
};

Glossary readGlossary() {
    Glossary g;
    QFile file(QStringLiteral(ORBLINE_GLOSSARY));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        g.error = QStringLiteral("cannot open ") + file.fileName();
        return g;
    }
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (g.header.isEmpty()) {
            g.header = cells;
            continue;
        }
        if (cells.size() != g.header.size()) {
            g.error = QStringLiteral("a row has %1 columns, not %2: %3")
                          .arg(cells.size())
                          .arg(g.header.size())
                          .arg(line);
            return g;
        }
        Row row;
        for (qsizetype i = 0; i < cells.size(); ++i) row[g.header[i]] = cells[i];
        g.rows.push_back(row);
    }
    return g;
}

const Glossary& glossary() {
    static const Glossary g = readGlossary();
    return g;
}

const QStringList termColumns = {QStringLiteral("term"), QStringLiteral("where"),
                                 QStringLiteral("english"), QStringLiteral("kept")};

TEST(Glossary, GivesEveryTermInEveryLanguageOfTheBuild) {
    const Glossary& g = glossary();
    ASSERT_TRUE(g.error.isEmpty()) << g.error.toStdString();
    ASSERT_FALSE(g.rows.empty());
    const QStringList languages = joinedList(ORBLINE_LANGUAGES);
    const std::set<QString> expected(languages.begin(), languages.end());
    std::set<QString> columns(g.header.begin(), g.header.end());
    for (const QString& c : termColumns) EXPECT_EQ(columns.erase(c), 1u) << c.toStdString();
    EXPECT_EQ(columns, expected) << "the glossary's language columns are not the build's";
    std::set<QString> terms;
    for (const Row& row : g.rows) {
        const std::string term = row.at(QStringLiteral("term")).toStdString();
        EXPECT_TRUE(terms.insert(row.at(QStringLiteral("term"))).second) << term << " twice";
        EXPECT_FALSE(alternatives(row.at(QStringLiteral("english"))).isEmpty()) << term;
        for (const QString& language : languages)
            EXPECT_FALSE(alternatives(row.at(language)).isEmpty())
                << term << " has no word in " << language.toStdString();
    }
}

// The messages of a .ts file: source text and translation.
std::vector<std::pair<QString, QString>> messages(const QString& path) {
    std::vector<std::pair<QString, QString>> found;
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
    return found;
}

// A pattern that finds one of the words in a comparable English text as a whole word:
// "orbit" is not found in "orbital", "revolution" not in "--one-revolution".
QRegularExpression naming(const QStringList& words) {
    QStringList escaped;
    for (const QString& word : words) escaped << QRegularExpression::escape(comparable(word));
    return QRegularExpression(QStringLiteral("(?<![\\w-])(?:") + escaped.join('|') +
                              QStringLiteral(")(?![\\w-])"));
}

class TranslationFile : public ::testing::TestWithParam<QString> {
protected:
    // "de" of ".../orbline_de.ts".
    QString language() const {
        return QFileInfo(GetParam()).baseName().section('_', 1); // orbline_LL, orbline_LL_RR
    }
};

TEST_P(TranslationFile, UsesTheGlossaryWordForEveryTermItsEnglishNames) {
    const Glossary& g = glossary();
    ASSERT_TRUE(g.error.isEmpty()) << g.error.toStdString();
    ASSERT_TRUE(g.header.contains(language())) << language().toStdString();
    const auto found = messages(GetParam());
    ASSERT_GT(found.size(), 40u);
    for (const Row& row : g.rows) {
        const QRegularExpression named = naming(alternatives(row.at(QStringLiteral("english"))));
        const QStringList kept = alternatives(row.at(QStringLiteral("kept")));
        const QStringList forms = alternatives(row.at(language()));
        for (const auto& [source, translation] : found) {
            QString english = comparable(source);
            for (const QString& k : kept) english.replace(comparable(k), QStringLiteral(" "));
            if (!named.match(english).hasMatch()) continue;
            const QString shown = comparable(translation);
            bool uses = false;
            for (const QString& form : forms) uses = uses || shown.contains(comparable(form));
            EXPECT_TRUE(uses) << row.at(QStringLiteral("term")).toStdString() << ": \""
                              << translation.toStdString() << "\" (\"" << source.toStdString()
                              << "\") has none of "
                              << forms.join(QStringLiteral(", ")).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile,
                         ::testing::ValuesIn(joinedList(ORBLINE_TS_SOURCES)), [](const auto& info) {
                             return QFileInfo(info.param).baseName().toStdString();
                         });

} // namespace
