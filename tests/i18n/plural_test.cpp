// SPDX-License-Identifier: GPL-3.0-or-later
// The texts with a count: each translation has every plural form of its language, and the
// desktop, through Qt's translators, shows the form that the language's rule chooses.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/describe.h"
#include "champ/language.h"
#include "champ/plural.h"
#include "i18n/translations.h"
#include "language_fixture.h"

namespace {

const char* const callsMessage =
    "the run had not ended after %n calls (--max-calls) and was stopped";
const char* const earlierPaths = "The paths of %n earlier runs are also drawn.";

std::vector<std::string> translatedLanguages() {
    std::set<std::string> set;
    for (const CP::Translation& t : i18n::programTranslations()) set.insert(t.language);
    return {set.begin(), set.end()};
}

const CP::Translation* find(const std::string& language, const char* context, const char* source) {
    for (const CP::Translation& t : i18n::programTranslations())
        if (language == t.language && std::strcmp(context, t.context) == 0 &&
            std::strcmp(source, t.source) == 0)
            return &t;
    return nullptr;
}

// The forms of a text with a count in the table, in the order of the .ts file.
std::vector<std::string> formsOf(const CP::Translation& t) {
    std::vector<std::string> forms;
    const char* form = t.text;
    for (int i = 0; i < t.forms; ++i, form += std::strlen(form) + 1) forms.emplace_back(form);
    return forms;
}

std::vector<std::uint64_t> counts() {
    std::vector<std::uint64_t> all;
    for (std::uint64_t n = 0; n <= 200; ++n) all.push_back(n);
    for (std::uint64_t n : {1000ull, 1001ull, 10000ull, 1000000ull, 1000000001ull})
        all.push_back(n);
    return all;
}

// The texts with a count that lupdate is given, as (context, source).
std::vector<std::pair<std::string, std::string>> gatheredTextsWithACount() {
    QFile file(QStringLiteral(ORBLINE_GATHERED_TEXTS));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    static const QRegularExpression entry(
        QStringLiteral(R"re(QT_TRANSLATE_N_NOOP\("([^"]*)", "((?:[^"\\]|\\.)*)"\))re"));
    std::vector<std::pair<std::string, std::string>> found;
    for (const QRegularExpressionMatch& m : entry.globalMatch(QString::fromUtf8(file.readAll())))
        found.emplace_back(
            m.captured(1).toStdString(),
            m.captured(2).replace(QLatin1String("\\\""), QLatin1String("\"")).toStdString());
    return found;
}

class CountInLanguage : public LanguageFixture {};

// Every text with a count has the language's number of forms, none empty; each names the
// count (%n) unless the rule gives its form to one count alone ("one" of Hebrew, "two" of
// Arabic), which a language may say in words.
TEST_P(CountInLanguage, EveryTextWithACountHasEachFormOfTheLanguage) {
    const auto texts = gatheredTextsWithACount();
    ASSERT_GE(texts.size(), 2u);
    const int formCount = CP::pluralFormCount(language());
    for (const auto& [context, source] : texts) {
        const CP::Translation* t = find(language(), context.c_str(), source.c_str());
        ASSERT_NE(t, nullptr) << context << ": \"" << source << "\"";
        ASSERT_EQ(t->forms, formCount) << source;
        const std::vector<std::string> forms = formsOf(*t);
        for (int k = 0; k < formCount; ++k) {
            EXPECT_FALSE(forms[k].empty()) << source << ", form " << k;
            int takers = 0;
            for (std::uint64_t n = 0; n <= 1000; ++n) takers += CP::pluralForm(language(), n) == k;
            EXPECT_GE(takers, 1) << "form " << k << " is taken by no count";
            if (takers > 1 && source.find("%n") != std::string::npos) {
                EXPECT_NE(forms[k].find("%n"), std::string::npos)
                    << "form " << k << " \"" << forms[k] << "\" of \"" << source << "\"";
            }
        }
    }
}

// The desktop asks Qt's translators for the form that the rule chooses, for every count;
// and Qt's own choice for the count that it is asked with is that very form.
TEST_P(CountInLanguage, QtGivesTheFormThatTheRuleChooses) {
    for (const auto& [context, source] : gatheredTextsWithACount()) {
        const CP::Translation* t = find(language(), context.c_str(), source.c_str());
        ASSERT_NE(t, nullptr) << source;
        const std::vector<std::string> forms = formsOf(*t);
        for (int k = 0; k < t->forms; ++k) {
            const int n = CP::qtCountOfForm(language(), k);
            EXPECT_EQ(CP::pluralForm(language(), std::uint64_t(n)), k) << "count " << n;
            EXPECT_EQ(
                QCoreApplication::translate(context.c_str(), source.c_str(), nullptr, n),
                QString::fromStdString(forms[k]).replace(QLatin1String("%n"), QString::number(n)))
                << source << ", form " << k << " for " << n;
        }
        for (const std::uint64_t n : counts())
            EXPECT_EQ(CP::translate(context.c_str(), source.c_str(), n),
                      forms[CP::pluralForm(language(), n)])
                << source << " for " << n;
    }
}

// Qt's own plural rules, which its translator applies to a compiled file, differ from
// CLDR's on these counts alone (for whole numbers): the reason why the desktop asks Qt for
// the form that CLDR's rule chooses. A newer Qt that changes its rules shows here.
bool qtDiffersFromCldr(const std::string& language, std::uint64_t n) {
    if (language == "lv") return n != 0 && (n % 10 == 0 || (n % 100 >= 11 && n % 100 <= 19));
    if (language == "mt") return n > 100 && (n % 100 == 1 || n % 100 == 2);
    if (language == "hi" || language == "bn") return n == 0;
    return false;
}

TEST(QtPluralRules, DifferFromTheProgramsOnlyWhereKnown) {
    // A file of one text with a count per language, whose forms are their own indexes.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files;
    for (const std::string& language : translatedLanguages()) {
        QString forms;
        for (int k = 0; k < CP::pluralFormCount(language); ++k)
            forms += QStringLiteral("<numerusform>%1</numerusform>").arg(k);
        const QString ts = dir.filePath(QString::fromStdString(language) + QStringLiteral(".ts"));
        QFile out(ts);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                 "<TS version=\"2.1\" language=\"%1\"><context><name>probe</name>"
                                 "<message numerus=\"yes\"><source>%n</source>"
                                 "<translation>%2</translation></message></context></TS>\n")
                      .arg(QString::fromStdString(language), forms)
                      .toUtf8());
        files << ts;
    }
    QProcess lrelease;
    lrelease.start(QStringLiteral(ORBLINE_LRELEASE),
                   QStringList{QStringLiteral("-silent")} + files);
    ASSERT_TRUE(lrelease.waitForFinished(60000));
    ASSERT_EQ(lrelease.exitCode(), 0) << lrelease.readAllStandardError().toStdString();
    for (const std::string& language : translatedLanguages()) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(dir.filePath(QString::fromStdString(language) + ".qm")));
        for (const std::uint64_t n : counts()) {
            const int qt = translator.translate("probe", "%n", nullptr, int(n)).toInt();
            EXPECT_EQ(qt != CP::pluralForm(language, n), qtDiffersFromCldr(language, n))
                << language << " " << n << ": Qt takes form " << qt;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CountInLanguage, ::testing::ValuesIn(translatedLanguages()),
                         [](const auto& info) { return info.param; });

// Languages whose rules differ in shape, with the form (index in the .ts file) that each
// takes for 0 1 2 3 5 11 21 22 25 101 111, by CLDR's rules.
struct Sample {
    const char* language;
    std::vector<int> forms;
};

const std::uint64_t sampleCounts[] = {0, 1, 2, 3, 5, 11, 21, 22, 25, 101, 111};

const Sample samples[] = {
    {"fr", {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}}, // one: 0 and 1
    {"pl", {2, 0, 1, 1, 2, 2, 2, 1, 2, 2, 2}}, // one, few (2-4, 22-24, not 12-14), many
    {"ru", {2, 0, 1, 1, 2, 2, 0, 1, 2, 0, 2}}, // one (1, 21, 101), few, many
    {"ar", {0, 1, 2, 3, 3, 4, 4, 4, 4, 5, 4}}, // zero, one, two, few, many, other
    {"ga", {2, 0, 1, 2, 2, 2, 2, 2, 2, 2, 2}}, // one, two, the rest
    {"ja", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, // one form
    {"lt", {2, 0, 1, 1, 1, 2, 0, 1, 1, 0, 2}}, // one, few (2-9), other (0, 10-20)
    {"sl", {3, 0, 1, 2, 3, 3, 3, 3, 3, 0, 3}}, // one (1, 101), two, few (3, 4), other
    {"cs", {2, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2}}, // one, few (2-4), other
    {"lv", {2, 0, 1, 1, 1, 2, 0, 1, 1, 0, 2}}, // one, other, zero (0, 10-20)
};

class CountSample : public ::testing::TestWithParam<Sample> {
protected:
    void TearDown() override { CP::useLanguage("en"); }
};

// On the desktop, orbline-trace's message and the picture's description take the form
// of the count.
TEST_P(CountSample, TextsTakeTheFormOfTheCount) {
    const Sample& sample = GetParam();
    CP::setTranslations(i18n::programTranslations());
    ASSERT_EQ(CP::useLanguage(sample.language), sample.language);
    const CP::Translation* message = find(sample.language, "orbline-trace-messages", callsMessage);
    const CP::Translation* description = find(sample.language, "program", earlierPaths);
    ASSERT_TRUE(message && description);
    for (size_t i = 0; i < std::size(sampleCounts); ++i) {
        const std::uint64_t n = sampleCounts[i];
        const int k = sample.forms[i];
        EXPECT_EQ(CP::withCount(CP::translate("orbline-trace-messages", callsMessage, n), n),
                  CP::withCount(formsOf(*message)[k], n))
            << n;
        if (n < 2) continue; // one earlier path has a sentence of its own
        PictureFacts facts;
        facts.run = PictureFacts::Run::running;
        facts.launchSpeed = 7.5f;
        facts.earlierPaths = int(n);
        const std::string said = describePicture(facts);
        // The description isolates the number in a language written from right to left.
        const std::string number = CP::writtenRightToLeft(sample.language)
                                       ? "\u2068" + std::to_string(n) + "\u2069"
                                       : std::to_string(n);
        std::string expected = formsOf(*description)[k];
        if (const size_t at = expected.find("%n"); at != std::string::npos)
            expected.replace(at, 2, number);
        EXPECT_TRUE(said.ends_with(" " + expected)) << said << "\nexpected: " << expected;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CountSample, ::testing::ValuesIn(samples),
                         [](const auto& info) { return std::string(info.param.language); });

// English has no translation: the source text for every count, 1 as well.
TEST(CountInEnglish, IsTheSourceText) {
    CP::useLanguage("en");
    for (const std::uint64_t n : sampleCounts)
        EXPECT_EQ(CP::withCount(CP::translate("orbline-trace-messages", callsMessage, n), n),
                  "the run had not ended after " + std::to_string(n) +
                      " calls (--max-calls) and was stopped");
}

} // namespace
