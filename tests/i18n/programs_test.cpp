// SPDX-License-Identifier: GPL-3.0-or-later
// The language as the built programs take it: orbline-trace's --help in the language of
// the environment, and orbline's --lang option.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include <set>
#include <string>
#include <vector>

#include "champ/language.h"
#include "i18n/translations.h"

namespace {

struct Output {
    int code;
    QString out, err;
};

Output run(const char* program, const QStringList& arguments, const QString& locale) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(env);
    process.start(QString::fromUtf8(program), arguments);
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

std::set<QString> options(const QString& help) {
    static const QRegularExpression option(QStringLiteral("--[a-z-]+"));
    std::set<QString> found;
    for (const QRegularExpressionMatch& m : option.globalMatch(help)) found.insert(m.captured());
    return found;
}

qsizetype longestLine(const QString& text) {
    qsizetype longest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        longest = std::max(longest, line.size());
    return longest;
}

std::vector<std::string> languages() {
    std::set<std::string> set;
    for (const CP::Translation& t : i18n::programTranslations()) set.insert(t.language);
    return {set.begin(), set.end()};
}

class TraceHelp : public ::testing::TestWithParam<std::string> {};

// The help names the same options and the same CSV header and end line as the English
// one, in lines no longer than the English ones.
TEST_P(TraceHelp, SpeaksTheLanguageOfTheLocale) {
    const Output english =
        run(ORBLINE_TRACE, {QStringLiteral("--help")}, QStringLiteral("C.UTF-8"));
    const Output help = run(ORBLINE_TRACE, {QStringLiteral("--help")},
                            QString::fromStdString(GetParam()) + QStringLiteral("_XX.UTF-8"));
    ASSERT_EQ(english.code, 0);
    ASSERT_EQ(help.code, 0) << help.err.toStdString();
    EXPECT_NE(help.out, english.out);
    EXPECT_EQ(options(help.out), options(english.out)) << help.out.toStdString();
    for (const char* fixed : {"call,t,x,y,vx,vy,state,r,v,energy",
                              "end: REASON after N calls, time display T", "KM_PER_S", "FILE.png"})
        EXPECT_TRUE(help.out.contains(QLatin1String(fixed))) << fixed;
    EXPECT_LE(longestLine(help.out), longestLine(english.out)) << help.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TraceHelp, ::testing::ValuesIn(languages()),
                         [](const auto& info) { return info.param; });

TEST(TraceHelp, IsEnglishForCPosixAndLanguagesWithoutTranslation) {
    const Output english =
        run(ORBLINE_TRACE, {QStringLiteral("--help")}, QStringLiteral("C.UTF-8"));
    ASSERT_EQ(english.code, 0);
    EXPECT_TRUE(english.out.startsWith(QLatin1String("Usage: orbline-trace")));
    for (const char* locale : {"C", "POSIX", "en_GB.UTF-8", "sv_SE.UTF-8"})
        EXPECT_EQ(run(ORBLINE_TRACE, {QStringLiteral("--help")}, QLatin1String(locale)).out,
                  english.out)
            << locale;
}

TEST(LanguageOption, WithoutACodeEndsOrblineWithTwo) {
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--lang")}, QStringList{QStringLiteral("--lang=")}}) {
        const Output r = run(ORBLINE, arguments, QStringLiteral("C.UTF-8"));
        EXPECT_EQ(r.code, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String("--lang needs a language code")))
            << r.err.toStdString();
    }
}

} // namespace
