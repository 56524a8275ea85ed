// SPDX-License-Identifier: GPL-3.0-or-later
// The language as the built programs take it: orbline-trace's --help and its messages in
// the language of the environment, every text of them translated but the words that the
// user types and the program writes, and orbline's --lang option.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "champ/language.h"
#include "champ/plural.h"
#include "i18n/translations.h"

namespace {

struct Output {
    int code;
    QString out, err;
};

// Runs the program in the locale; its standard output goes to outputFile when one is named.
Output run(const char* program, const QStringList& arguments, const QString& locale,
           const QString& outputFile = {}, const QString& languageList = {}) {
    QProcess process;
    if (!outputFile.isEmpty()) process.setStandardOutputFile(outputFile);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), locale);
    // Only the list of languages that the test gives, never the caller's.
    env.remove(QStringLiteral("LANGUAGE"));
    if (!languageList.isEmpty()) env.insert(QStringLiteral("LANGUAGE"), languageList);
    process.setProcessEnvironment(env);
    process.start(QString::fromUtf8(program), arguments);
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// A locale of the language: its own for a regional variant ("pt_BR.UTF-8"), else one of a
// region that no translation has ("de_XX.UTF-8").
std::string localeOf(const std::string& language) {
    return language + (language.find('_') == std::string::npos ? "_XX.UTF-8" : ".UTF-8");
}

std::set<QString> options(const QString& help) {
    static const QRegularExpression option(QStringLiteral("--[a-z-]+"));
    std::set<QString> found;
    for (const QRegularExpressionMatch& m : option.globalMatch(help)) found.insert(m.captured());
    return found;
}

// The width of the longest line in a terminal's columns: two for an East Asian wide
// letter (Hangul, kana, ideographs, full-width forms), one for any other.
qsizetype longestLine(const QString& text) {
    static const QRegularExpression wide(QStringLiteral(
        "[\\x{1100}-\\x{115F}\\x{2E80}-\\x{303E}\\x{3041}-\\x{33FF}\\x{3400}-\\x{4DBF}"
        "\\x{4E00}-\\x{9FFF}\\x{A000}-\\x{A4CF}\\x{AC00}-\\x{D7A3}\\x{F900}-\\x{FAFF}"
        "\\x{FE30}-\\x{FE4F}\\x{FF00}-\\x{FF60}\\x{FFE0}-\\x{FFE6}]"));
    qsizetype longest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        longest = std::max(longest, line.size() + qsizetype(line.count(wide)));
    return longest;
}

std::vector<std::string> languages() {
    std::set<std::string> set;
    for (const CP::Translation& t : i18n::programTranslations()) set.insert(t.language);
    return {set.begin(), set.end()};
}

// The help in C.UTF-8 and in the language of the parameter.
class TraceHelp : public ::testing::TestWithParam<std::string> {
protected:
    const Output english =
        run(ORBLINE_TRACE, {QStringLiteral("--help")}, QStringLiteral("C.UTF-8"));
    const Output help = run(ORBLINE_TRACE, {QStringLiteral("--help")},
                            QString::fromStdString(localeOf(GetParam())));
};

// The help names the same options and the same CSV header and end line as the English
// one, in lines no longer than the English ones.
TEST_P(TraceHelp, SpeaksTheLanguageOfTheLocale) {
    ASSERT_EQ(english.code, 0);
    ASSERT_EQ(help.code, 0) << help.err.toStdString();
    EXPECT_NE(help.out, english.out);
    EXPECT_EQ(options(help.out), options(english.out)) << help.out.toStdString();
    for (const char* fixed : {"call,t,x,y,vx,vy,state,r,v,energy",
                              "end: REASON after N calls, time display T", "KM_PER_S", "FILE.png"})
        EXPECT_TRUE(help.out.contains(QLatin1String(fixed))) << fixed;
    EXPECT_LE(longestLine(help.out), longestLine(english.out)) << help.out.toStdString();
}

// The lines of a text, without their indentation.
QStringList trimmedLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) lines << line.trimmed();
    return lines;
}

// A line of prose: two words of lower-case letters in a row.
bool isProse(const QString& line) {
    static const QRegularExpression prose(QStringLiteral(R"(\b[a-z]{2,} [a-z]{2,}\b)"));
    return prose.match(line).hasMatch();
}

// What the help's lines begin with at two blanks' indent, before the blanks that part it
// from its text: the options with their values and the names of the columns.
std::set<QString> terms(const QString& help) {
    static const QRegularExpression term(QStringLiteral(R"(^  (\S(?:\S| (?! ))*)  +\S)"),
                                         QRegularExpression::MultilineOption);
    std::set<QString> found;
    for (const QRegularExpressionMatch& m : term.globalMatch(help)) found.insert(m.captured(1));
    return found;
}

// The longest line with a blank: the summary's header line, which has none, is left out.
qsizetype longestProseLine(const QString& text) {
    qsizetype longest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.contains(QLatin1Char(' '))) longest = std::max(longest, line.size());
    return longest;
}

// Every text of the help in the language is shown, and no line of English prose is left
// but the end line, which the program writes as it is.
TEST_P(TraceHelp, TranslatesEveryText) {
    ASSERT_EQ(help.code, 0) << help.err.toStdString();
    const QString flatEnglish = english.out.simplified(), flat = help.out.simplified();
    int texts = 0;
    for (const CP::Translation& t : i18n::programTranslations()) {
        if (GetParam() != t.language || std::string_view(t.context) != "orbline-trace") continue;
        ++texts;
        const QString source = QString::fromUtf8(t.source).simplified();
        EXPECT_TRUE(flatEnglish.contains(source)) << "English help lacks \"" << t.source << "\"";
        EXPECT_TRUE(flat.contains(QString::fromUtf8(t.text).simplified()))
            << "help lacks \"" << t.text << "\"";
        EXPECT_FALSE(flat.contains(source)) << "English left: \"" << t.source << "\"";
    }
    EXPECT_GT(texts, 30);
    const QStringList lines = trimmedLines(help.out);
    for (const QString& line : trimmedLines(english.out)) {
        if (!isProse(line) || line == QLatin1String("end: REASON after N calls, time display T"))
            continue;
        EXPECT_FALSE(lines.contains(line)) << "English left: " << line.toStdString();
    }
}

// What the user types and what the program writes stays as it is: options, values, column
// names, run states and the reasons of the end line; lines are no longer than English ones.
TEST_P(TraceHelp, KeepsTheProgramsOwnWordsAndTheWidth) {
    ASSERT_EQ(help.code, 0) << help.err.toStdString();
    EXPECT_EQ(terms(help.out), terms(english.out));
    for (const char* name :
         {"--speed KM_PER_S", "--picture FILE.png", "--version", "call", "x, y", "state", "energy",
          "speed", "r_min_km, r_max_km", "energy_drift, momentum_drift"})
        EXPECT_EQ(terms(english.out).count(QLatin1String(name)), 1u) << name;
    const QStringList lines = help.out.split(QLatin1Char('\n'));
    for (const char* line :
         {"speed,outcome,calls,t_end,r_min_km,r_max_km,perigee_alt_km,apogee_alt_km,period_s,"
          "kepler_period_s,eccentricity,energy_drift,momentum_drift",
          "  end: REASON after N calls, time display T"})
        EXPECT_TRUE(lines.contains(QLatin1String(line))) << line;
    const QString flat = help.out.simplified();
    for (const char* words :
         {"running,", "closed (", "finished (", "stopped (--max-calls", "FROM:TO:STEP", "LIST",
          "REASON", "duration, one revolution, left the plot, hit the Earth, stopped",
          "orbline-trace --speeds 6:12:0.5 --picture family.png > family.csv",
          "call,t,x,y,vx,vy,state,r,v,energy", "perigee_alt_km, apogee_alt_km", "x vy - y vx"})
        EXPECT_TRUE(flat.contains(QLatin1String(words))) << words;
    EXPECT_LE(longestProseLine(help.out), longestProseLine(english.out)) << help.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TraceHelp, ::testing::ValuesIn(languages()),
                         [](const auto& info) { return info.param; });

TEST(TraceHelp, IsEnglishForCPosixAndLanguagesWithoutTranslation) {
    const Output english =
        run(ORBLINE_TRACE, {QStringLiteral("--help")}, QStringLiteral("C.UTF-8"));
    ASSERT_EQ(english.code, 0);
    EXPECT_TRUE(english.out.startsWith(QLatin1String("Usage: orbline-trace")));
    for (const char* locale : {"C", "POSIX", "en_GB.UTF-8", "qaa_SE.UTF-8"})
        EXPECT_EQ(run(ORBLINE_TRACE, {QStringLiteral("--help")}, QLatin1String(locale)).out,
                  english.out)
            << locale;
}

// ---- The messages on standard error ------------------------------------------------------

// A call of orbline-trace that ends with a message, and the message's English source text
// (context orbline-trace-messages).
struct Fault {
    const char* name;
    QStringList arguments;
    const char* source;
    const char* output = nullptr; // the file that takes standard output, if any
    std::uint64_t count = 0;      // the count of a message with one (%n)
};

const Fault faults[] = {
    {"unknown option", {"--sped", "9"}, "Unknown option '%1'."},
    {"value of a switch", {"--ticks=1"}, "Unexpected value after '%1'."},
    {"missing value", {"--duration"}, "Missing value after '%1'."},
    {"speed no number", {"--speed", "9,5"}, "%1: \"%2\" is not a number (use a point: 9.5)"},
    {"every not whole", {"--every", "0"}, "%1: \"%2\" is not a whole number of at least 1"},
    {"jobs not whole",
     {"--jobs", "1.5", "--speeds", "7,8"},
     "%1: \"%2\" is not a whole number of at least 1"},
    {"argument", {"fast"}, "unexpected argument \"%1\""},
    {"empty picture", {"--picture="}, "--picture: the file name is empty"},
    {"speed and speeds",
     {"--speed", "8", "--speeds", "7,8"},
     "--speed and --speeds cannot be used together"},
    {"list item", {"--speeds", "7,x,9"}, "\"%1\" in \"%2\" is not a number"},
    {"range of two",
     {"--speeds", "6:12"},
     "\"%1\" is not a comma list of speeds or a range FROM:TO:STEP"},
    {"range part", {"--speeds", "6:z:1"}, "%1 \"%2\" of \"%3\" is not a number"},
    {"step 0", {"--speeds", "6:12:0"}, "the STEP of \"%1\" is 0"},
    {"step away", {"--speeds", "12:6:1"}, "the STEP of \"%1\" leads away from TO"},
    {"too many runs", {"--speeds", "0:20000:1"}, "\"%1\" makes more than %2 runs"},
    {"picture in no folder",
     {"--picture", "/nonexistent/orbit.png", "--max-calls", "1"},
     "cannot write the picture %1: %2"},
    {"family picture in no folder",
     {"--speeds", "7,8", "--picture", "/nonexistent/family.png"},
     "cannot write the picture %1: %2"},
    {"stopped run",
     {"--max-calls", "3"},
     "the run had not ended after %n calls (--max-calls) and was stopped",
     "/dev/null",
     3},
    {"full disk", {"--max-calls", "3"}, "cannot write the rows: %1", "/dev/full"},
};

// The first message of a run: its first line after "orbline-trace: ".
QString firstMessage(const QString& err) {
    for (const QString& line : err.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("orbline-trace: "))) return line;
    return {};
}

// The parts of a message's text between its %1, %2, ... and %n.
QStringList fixedParts(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9n]"));
    QStringList parts = text.split(placeholder);
    parts.removeAll(QString());
    return parts;
}

std::set<QString> matches(const QString& text, const char* pattern) {
    const QRegularExpression expression(QString::fromLatin1(pattern));
    std::set<QString> found;
    for (const QRegularExpressionMatch& m : expression.globalMatch(text))
        found.insert(m.captured());
    return found;
}

// The translation of a message; of one with a count, the form that the language takes for
// count.
const char* translationOf(const std::string& language, const char* source, std::uint64_t count) {
    for (const CP::Translation& t : i18n::programTranslations())
        if (language == t.language && std::string_view(t.context) == "orbline-trace-messages" &&
            std::string_view(t.source) == source) {
            const char* text = t.text;
            for (int form = t.forms ? CP::pluralForm(language, count) : 0; form > 0; --form)
                text += std::strlen(text) + 1;
            return text;
        }
    return nullptr;
}

class TraceMessages : public ::testing::TestWithParam<std::string> {};

// Every fault gives its message in the language, with the same exit code: the translation
// of its text with the same option names and the same typed values as the English one,
// and none of the English text's parts with words (short ones such as "in" and "is" may
// be the language's own).
TEST_P(TraceMessages, SpeakTheLanguageOfTheLocale) {
    static std::map<std::string, Output> english;
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        const QString output = fault.output ? QString::fromLatin1(fault.output) : QString();
        if (!english.count(fault.name))
            english[fault.name] =
                run(ORBLINE_TRACE, fault.arguments, QStringLiteral("C.UTF-8"), output);
        const Output& en = english[fault.name];
        const Output translated = run(ORBLINE_TRACE, fault.arguments,
                                      QString::fromStdString(localeOf(GetParam())), output);
        EXPECT_EQ(translated.code, en.code);
        const QString from = firstMessage(en.err), to = firstMessage(translated.err);
        ASSERT_FALSE(from.isEmpty()) << en.err.toStdString();
        ASSERT_FALSE(to.isEmpty()) << translated.err.toStdString();
        EXPECT_NE(to, from);
        const QString source = QString::fromUtf8(fault.source);
        for (const QString& part : fixedParts(source))
            EXPECT_TRUE(from.contains(part))
                << from.toStdString() << " lacks " << part.toStdString();
        const char* translation = translationOf(GetParam(), fault.source, fault.count);
        ASSERT_NE(translation, nullptr) << fault.source;
        for (const QString& part : fixedParts(QString::fromUtf8(translation)))
            EXPECT_TRUE(to.contains(part)) << to.toStdString() << " lacks " << part.toStdString();
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{3}"));
        for (const QString& part : fixedParts(source)) {
            if (part.contains(word)) {
                EXPECT_FALSE(to.contains(part)) << "English left: " << to.toStdString();
            }
        }
        EXPECT_EQ(matches(to, "--[a-z-]+"), matches(from, "--[a-z-]+")) << to.toStdString();
        for (const QString& typed : matches(from, R"("[^"]*")"))
            EXPECT_TRUE(to.contains(typed)) << to.toStdString() << " lacks " << typed.toStdString();
    }
}

// English keeps every message as it was, byte for byte.
TEST(TraceMessages, AreTheEnglishOnesForC) {
    const std::pair<QStringList, const char*> english[] = {
        {{"--sped", "9"}, "orbline-trace: Unknown option 'sped'.\n"},
        {{"--speed", "9,5"},
         "orbline-trace: --speed: \"9,5\" is not a number (use a point: 9.5)\n"},
        {{"--speeds", "12:6:1"},
         "orbline-trace: --speeds: the STEP of \"12:6:1\" leads away from TO\n"},
        {{"--max-calls", "3"},
         "orbline-trace: the run had not ended after 3 calls (--max-calls) "
         "and was stopped\nend: stopped after 3 calls, time display 30\n"},
    };
    for (const auto& [arguments, err] : english)
        for (const char* locale : {"C", "C.UTF-8", "qaa_SE.UTF-8"})
            EXPECT_EQ(
                run(ORBLINE_TRACE, arguments, QLatin1String(locale), QStringLiteral("/dev/null"))
                    .err.toStdString(),
                err)
                << locale;
}

// The end line is what the program writes, and scripts read it: the same in every language.
TEST_P(TraceMessages, LeaveTheEndLineAsItIs) {
    const Output r = run(ORBLINE_TRACE, {QStringLiteral("--max-calls"), QStringLiteral("3")},
                         QString::fromStdString(localeOf(GetParam())), QStringLiteral("/dev/null"));
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.err.endsWith(QLatin1String("\nend: stopped after 3 calls, time display 30\n")))
        << r.err.toStdString();
}

// The rows, their header and the end line are data for scripts: the same bytes in every
// language, with its decimal comma and its locale's, as in English.
TEST_P(TraceMessages, WriteTheRowsAsInEnglish) {
    const QStringList arguments = {QStringLiteral("--speed"), QStringLiteral("9.5"),
                                   QStringLiteral("--duration"), QStringLiteral("30")};
    const Output english = run(ORBLINE_TRACE, arguments, QStringLiteral("C.UTF-8"));
    ASSERT_EQ(english.code, 0);
    ASSERT_TRUE(english.out.contains(QLatin1String("\n1,10,6689555,95000,")))
        << english.out.toStdString();
    const Output translated =
        run(ORBLINE_TRACE, arguments, QString::fromStdString(localeOf(GetParam())), {},
            QString::fromStdString(GetParam()));
    EXPECT_EQ(translated.code, 0);
    EXPECT_EQ(translated.out, english.out);
    EXPECT_EQ(translated.err, english.err);
}

INSTANTIATE_TEST_SUITE_P(Languages, TraceMessages, ::testing::ValuesIn(languages()),
                         [](const auto& info) { return info.param; });

// --lang without a code ends the program with 2 and says why in the environment's
// language: English in the C locale, each translated language in its own words.
TEST(LanguageOption, WithoutACodeEndsOrblineWithTwoInTheEnvironmentsLanguage) {
    CP::setTranslations(i18n::programTranslations());
    std::vector<std::string> locales = {"C.UTF-8"};
    for (const std::string& language : languages()) locales.push_back(localeOf(language));
    for (const std::string& locale : locales) {
        CP::setTextLanguage(locale);
        for (const char* form : {"--lang", "--lang="}) {
            const std::string example = std::string(form) + (form[6] == '=' ? "de" : " de");
            const std::string english = "--lang needs a language code, for example " + example;
            const QString expected = QString::fromUtf8(CP::translate("program", english.c_str()));
            EXPECT_EQ(expected == QString::fromStdString(english), locale == "C.UTF-8")
                << locale << ": " << expected.toStdString();
            const Output r =
                run(ORBLINE, {QString::fromLatin1(form)}, QString::fromStdString(locale));
            EXPECT_EQ(r.code, 2) << locale << " " << form;
            EXPECT_EQ(r.err, QStringLiteral("orbline: ") + expected + QLatin1Char('\n'))
                << locale << " " << form;
        }
    }
    CP::setTextLanguage("en");
}

// The program reads LANGUAGE's list as gettext does: outside the C locale only.
TEST(LanguageOption, MessageFollowsTheListOfLanguages) {
    CP::setTranslations(i18n::programTranslations());
    const char* english = "--lang needs a language code, for example --lang de";
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"qaa:de", "it_IT.UTF-8", "de"}, {"pt_BR:fr", "de_DE.UTF-8", "pt"}, {"de", "C", "en"}};
    for (const auto& [list, locale, language] : cases) {
        CP::setTextLanguage(language);
        const QString expected = QString::fromUtf8(CP::translate("program", english));
        const Output r = run(ORBLINE, {QStringLiteral("--lang")}, QLatin1String(locale), {},
                             QLatin1String(list));
        EXPECT_EQ(r.err, QStringLiteral("orbline: ") + expected + QLatin1Char('\n'))
            << "LANGUAGE=" << list << " LC_ALL=" << locale;
    }
    CP::setTextLanguage("en");
}

} // namespace
