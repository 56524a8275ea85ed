// SPDX-License-Identifier: GPL-3.0-or-later
// The language choice and the lookup of the translations without a toolkit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "champ/language.h"
#include "i18n/translations.h"

namespace {

// Checks, mostly by tables of cases, the path from a user's wish to a shown text: locale names are
// reduced to codes, lists of wishes to candidates, and environment variables or a command-line
// option to one language, after which texts are looked up and their placeholders filled. The
// translation table and the text language are global to CP, so the tests that change them set the
// table first, then the language, and go back to English at their end. The environment variables
// are global to the process as well and are put back by a guard object.
struct LocaleCase {
    const char* locale;
    const char* language;
};

class LocaleName : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleName, GivesItsLanguage) {
    EXPECT_EQ(CP::languageOfLocale(GetParam().locale), GetParam().language)
        << "locale \"" << GetParam().locale << "\"";
}

// The encoding, the modifier and the territory fall away, '-' counts as '_', and upper case is
// lowered. Codes of two and three letters pass ("nds"), while "x" and "deutsch" are no codes and
// give English, as do C, POSIX and the empty name.
INSTANTIATE_TEST_SUITE_P(
    Names, LocaleName,
    ::testing::Values(LocaleCase{"de_DE.UTF-8", "de"}, LocaleCase{"de_AT.UTF-8@euro", "de"},
                      LocaleCase{"fr", "fr"}, LocaleCase{"pt-BR", "pt"}, LocaleCase{"PL_pl", "pl"},
                      LocaleCase{"nds_DE", "nds"}, LocaleCase{"en_GB.UTF-8", "en"},
                      LocaleCase{"C", "en"}, LocaleCase{"C.UTF-8", "en"}, LocaleCase{"POSIX", "en"},
                      LocaleCase{"", "en"}, LocaleCase{"deutsch", "en"}, LocaleCase{"x", "en"}));

struct VariantCase {
    const char* locale;
    const char* variant;
};

class LocaleVariant : public ::testing::TestWithParam<VariantCase> {};

TEST_P(LocaleVariant, KeepsTheTerritoryInItsUsualCase) {
    EXPECT_EQ(CP::localeVariant(GetParam().locale), GetParam().variant)
        << "locale \"" << GetParam().locale << "\"";
}

// A territory of two letters is put in upper case and one of three digits is kept; "Bayern" or
// nothing after the '_' leaves the bare language. English drops its territory, so en_GB gives
// "en".
INSTANTIATE_TEST_SUITE_P(
    Names, LocaleVariant,
    ::testing::Values(VariantCase{"pt_BR.UTF-8", "pt_BR"}, VariantCase{"pt-br", "pt_BR"},
                      VariantCase{"PT_br@euro", "pt_BR"}, VariantCase{"es_419", "es_419"},
                      VariantCase{"de", "de"}, VariantCase{"de.UTF-8", "de"},
                      VariantCase{"de_", "de"}, VariantCase{"de_Bayern", "de"},
                      VariantCase{"sr_RS@latin", "sr_RS"}, VariantCase{"en_GB", "en"},
                      VariantCase{"C.UTF-8", "en"}, VariantCase{"", "en"}));

TEST(LanguageCandidates, TryEachEntrysVariantBeforeItsLanguageOnce) {
    // In "fr_CA:de_AT:fr" the first entry already yields fr_CA and fr, so the last one adds
    // nothing. Empty entries between colons are skipped, and an empty wish gives no candidate at
    // all.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"pt_BR.UTF-8", {"pt_BR", "pt"}},
        {"pt_BR:pt:en", {"pt_BR", "pt", "en"}},
        {"fr_CA:de_AT:fr", {"fr_CA", "fr", "de_AT", "de"}},
        {"::it::", {"it"}},
        {"", {}},
    };
    for (const auto& [wishes, candidates] : cases)
        EXPECT_EQ(CP::languageCandidates(wishes), candidates) << "\"" << wishes << "\"";
}

// Sets or removes the four variables for the life of the object.
class Environment {
public:
    // An argument of nullopt removes its variable, while "" sets it to an empty value; the cases
    // below test both, since the two must lead to the same choice.
    Environment(std::optional<const char*> language, std::optional<const char*> all,
                std::optional<const char*> messages, std::optional<const char*> lang) {
        const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
        const std::optional<const char*> values[] = {language, all, messages, lang};
        for (int i = 0; i < 4; ++i) {
            const char* old = std::getenv(names[i]);
            // The old value is copied, because the pointer from getenv may no longer be valid once
            // the variable is changed.
            saved_.push_back({names[i], old ? std::optional<std::string>(old) : std::nullopt});
            if (values[i])
                setenv(names[i], *values[i], 1);
            else
                unsetenv(names[i]);
        }
    }
    // Runs also when a check fails and the test ends early, so a case cannot pass its variables on
    // to the next one.
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }

private:
    // The nullopt marks a variable that did not exist before, so that it is removed again and not
    // left behind empty.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

struct EnvironmentCase {
    const char* name;
    std::optional<const char*> language, all, messages, lang;
    const char* chosen;
};

// The languages of today's program: no regional variant yet.
bool available(const std::string& code) {
    // A fixed list, not the program's table, so the expected choices do not change with the
    // translations. English is not in it, yet "en:de" must give "en": the choice itself has to
    // stop at English.
    for (const char* language : {"de", "es", "fr", "it", "nl", "pl", "pt"})
        if (code == language) return true;
    return false;
}

class LocaleEnvironment : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(LocaleEnvironment, ChoosesAsGettextDoes) {
    const EnvironmentCase& c = GetParam();
    // Needs a name: an unnamed temporary would restore the variables at the end of this statement,
    // before languageFromEnvironment() reads them.
    const Environment environment(c.language, c.all, c.messages, c.lang);
    EXPECT_EQ(CP::chooseLanguage(CP::languageFromEnvironment(), available), c.chosen)
        << "environment gives \"" << CP::languageFromEnvironment() << "\"";
}

constexpr std::nullopt_t unset = std::nullopt;

// The locale comes from the first non-empty one of LC_ALL, LC_MESSAGES and LANG. The LANGUAGE list
// goes before it, but only if that locale is set and is not C or C.UTF-8: "de" wins over
// LC_ALL=fr_FR.UTF-8, yet gives English with LC_ALL=C. A list without a translated language ends
// in English and does not fall back to LANG, as "qaa:qab" with de_DE.UTF-8 shows.
INSTANTIATE_TEST_SUITE_P(
    Variables, LocaleEnvironment,
    ::testing::Values(
        EnvironmentCase{"none", unset, unset, unset, unset, "en"},
        EnvironmentCase{"lang", unset, unset, unset, "fr_FR.UTF-8", "fr"},
        EnvironmentCase{"messagesBeforeLang", unset, unset, "it_IT.UTF-8", "fr_FR.UTF-8", "it"},
        EnvironmentCase{"allBeforeBoth", unset, "nl_NL.UTF-8", "it_IT.UTF-8", "fr_FR.UTF-8", "nl"},
        EnvironmentCase{"emptyAllIsUnset", unset, "", "pl_PL.UTF-8", "fr_FR.UTF-8", "pl"},
        EnvironmentCase{"allSaysC", unset, "C", unset, "de_DE.UTF-8", "en"},
        EnvironmentCase{"langPosix", unset, unset, unset, "POSIX", "en"},
        EnvironmentCase{"variantFallsBackToItsLanguage", unset, unset, unset, "pt_BR.UTF-8", "pt"},
        EnvironmentCase{"untranslatedLocaleIsEnglish", unset, unset, unset, "qaa_SE.UTF-8", "en"},
        EnvironmentCase{"languageListFirstWins", "fr:de", unset, unset, "it_IT.UTF-8", "fr"},
        EnvironmentCase{"languageListSkipsUntranslated", "xx:de", unset, unset, "it_IT.UTF-8",
                        "de"},
        EnvironmentCase{"languageListVariantThenLanguage", "pt_BR:en", unset, unset, "de_DE.UTF-8",
                        "pt"},
        EnvironmentCase{"englishInTheListStopsIt", "en:de", unset, unset, "fr_FR.UTF-8", "en"},
        EnvironmentCase{"listOfNoTranslationIsEnglish", "qaa:qab", unset, unset, "de_DE.UTF-8",
                        "en"},
        EnvironmentCase{"languageBeforeLcAll", "de", "fr_FR.UTF-8", unset, unset, "de"},
        EnvironmentCase{"emptyLanguageIsUnset", "", unset, unset, "nl_NL.UTF-8", "nl"},
        EnvironmentCase{"languageIgnoredInTheCLocale", "de", "C", unset, unset, "en"},
        EnvironmentCase{"languageIgnoredInCUtf8", "de", unset, unset, "C.UTF-8", "en"},
        EnvironmentCase{"languageIgnoredWithoutLocale", "de", unset, unset, unset, "en"}),
    [](const auto& info) { return std::string(info.param.name); });

struct OptionCase {
    const char* name;
    std::vector<std::string> args; // after the program name
    bool ok;
    const char* code;              // the code afterwards, starting from "xx"
    std::vector<std::string> rest; // the arguments left, after the program name
};

class LanguageOption : public ::testing::TestWithParam<OptionCase> {};

TEST_P(LanguageOption, IsTakenOutOfTheArguments) {
    const OptionCase& c = GetParam();
    std::vector<std::string> storage = {"orbline"};
    storage.insert(storage.end(), c.args.begin(), c.args.end());
    // The pointers lead into the strings of storage, which must not grow or change its strings
    // from here on.
    std::vector<char*> argv;
    for (std::string& s : storage) argv.push_back(s.data());
    // Ends the array as main's argv ends, with a null pointer that argc does not count.
    argv.push_back(nullptr);
    int argc = int(storage.size());
    // The start value "xx" shows whether the code was written: it must survive when the option is
    // absent or faulty.
    std::string code = "xx", message;

    EXPECT_EQ(CP::takeLanguageOption(argc, argv.data(), code, message), c.ok);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(message.empty(), c.ok) << message;
    // Stops on a wrong count, because the loop below would otherwise read past the arguments that
    // are left.
    ASSERT_EQ(argc, int(c.rest.size()) + 1);
    EXPECT_STREQ(argv[0], "orbline");
    for (std::size_t i = 0; i < c.rest.size(); ++i) EXPECT_EQ(argv[i + 1], c.rest[i]);
    // The closing null pointer has to move down with the arguments that are left.
    EXPECT_EQ(argv[argc], nullptr);
}

// A faulty option is taken out as well, but an argument beginning with '-' is not used up as its
// code: "--lang --help" fails and leaves "--help". With several options, each is removed and the
// last one counts.
INSTANTIATE_TEST_SUITE_P(
    Arguments, LanguageOption,
    ::testing::Values(OptionCase{"absent", {"--version"}, true, "xx", {"--version"}},
                      OptionCase{"separate", {"--lang", "de"}, true, "de", {}},
                      OptionCase{"joined", {"--lang=pt_BR"}, true, "pt_BR", {}},
                      OptionCase{
                          "amongOthers", {"-a", "--lang", "fr", "-b"}, true, "fr", {"-a", "-b"}},
                      OptionCase{"lastWins", {"--lang", "fr", "--lang=it"}, true, "it", {}},
                      OptionCase{"noCode", {"--lang"}, false, "xx", {}},
                      OptionCase{"optionForCode", {"--lang", "--help"}, false, "xx", {"--help"}},
                      OptionCase{"emptyJoined", {"--lang="}, false, "xx", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A small table of two languages; a context keeps equal source texts apart.
constexpr CP::Translation table[] = {
    {"de", "MENU", "&File", "&Datei"},
    {"de", "DIALOG", "OK", "Gut"},
    {"fr", "MENU", "&File", "&Fichier"},
};

class Lookup : public ::testing::Test {
protected:
    void SetUp() override { CP::setTranslations(table); }
    void TearDown() override {
        CP::setTextLanguage("en");
        CP::setTranslations({});
    }
};

TEST_F(Lookup, FindsTheTextOfTheChosenLanguageAndContext) {
    // The table has no de_CH, so the variant falls back to "de".
    CP::setTextLanguage("de_CH.UTF-8");
    EXPECT_EQ(CP::textLanguage(), "de");
    EXPECT_STREQ(CP::translate("MENU", "&File"), "&Datei");
    EXPECT_STREQ(CP::translate("DIALOG", "OK"), "Gut");
    EXPECT_STREQ(CP::translate("MENU", "OK"), "OK") << "another context";
    CP::setTextLanguage("fr");
    EXPECT_STREQ(CP::translate("MENU", "&File"), "&Fichier");
    EXPECT_STREQ(CP::translate("DIALOG", "OK"), "OK") << "no French text: the source";
}

TEST_F(Lookup, AListTakesTheFirstLanguageWithTexts) {
    // Neither qaa_SE, qaa nor fr_CA has a row; "fr" is the first candidate that has one, and "de"
    // is no longer asked.
    CP::setTextLanguage("qaa_SE:fr_CA:de");
    EXPECT_EQ(CP::textLanguage(), "fr");
    EXPECT_STREQ(CP::translate("MENU", "&File"), "&Fichier");
}

// A regional variant is a language of its own in the table, chosen before its language.
TEST(LookupOfVariants, VariantWinsAndItsLanguageServesTheOtherRegions) {
    constexpr CP::Translation variants[] = {
        {"pt", "MENU", "&File", "&Ficheiro"},
        {"pt_BR", "MENU", "&File", "&Arquivo"},
    };
    CP::setTranslations(variants);
    // pt_PT has no rows of its own and takes those of "pt", while pt_BR finds its own first, also
    // when written "pt-br" or placed after an unknown language in a list.
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "&Arquivo"}, {"pt-br", "&Arquivo"},    {"pt_PT.UTF-8", "&Ficheiro"},
        {"pt", "&Ficheiro"},         {"xx:pt_BR", "&Arquivo"}, {"en_US", "&File"}};
    for (const auto& [wishes, text] : cases) {
        CP::setTextLanguage(wishes);
        EXPECT_STREQ(CP::translate("MENU", "&File"), text) << wishes;
    }
    CP::setTextLanguage("en");
    // The rows are a local array that ends with this test, so the table is emptied before it
    // returns.
    CP::setTranslations({});
}

TEST_F(Lookup, EnglishAndLanguagesWithoutTextsShowTheSource) {
    for (const char* code : {"en", "C", "POSIX", "qaa_SE.UTF-8", ""}) {
        CP::setTextLanguage(code);
        EXPECT_EQ(CP::textLanguage(), "en") << code;
        const char* source = "&File";
        // Compares the two pointers, not the characters: without a translation the caller gets
        // back the very pointer it passed in.
        EXPECT_EQ(CP::translate("MENU", source), source) << code;
    }
}

// The placeholders of a translated text, in any order the translation puts them.
TEST(FillIn, ReplacesThePlaceholdersThatHaveValuesAndKeepsEveryOtherPercent) {
    struct Case {
        const char* form;
        std::vector<std::string> values;
        const char* filled;
    };
    // A placeholder may come in another order or twice. "%3" with only two values stays as it is,
    // and so does "%0"; "%%" is no escape for one percent sign and stays double.
    const Case cases[] = {
        {"%1 km in %2 s", {"320", "10"}, "320 km in 10 s"},
        {"in %2 s: %1 km", {"320", "10"}, "in 10 s: 320 km"},
        {"%1%1", {"ab"}, "abab"},
        {"%3 is not given", {"a", "b"}, "%3 is not given"},
        {"100 % and %", {"x"}, "100 % and %"},
        {"%% %0 %", {"x"}, "%% %0 %"},
        {"", {"x"}, ""},
    };
    for (const Case& c : cases) {
        std::string filled;
        // A braced list has its length fixed in the source, so each number of values needs its own
        // call. A case with three values would need a branch here, or filled stays empty.
        switch (c.values.size()) {
        case 1: filled = CP::fillIn(c.form, {c.values[0]}); break;
        case 2: filled = CP::fillIn(c.form, {c.values[0], c.values[1]}); break;
        }
        EXPECT_EQ(filled, c.filled) << c.form;
    }
}

// In a language written from right to left every value is isolated, so that -9.5 or a
// typed "x1" keeps its own order inside the sentence; every other language gets the bare
// values, byte for byte as before, and so do the terminal's messages in every language.
TEST(FillIn, IsolatesTheValuesOnlyInALanguageWrittenFromRightToLeft) {
    // The program's own table is needed, because a language without texts would turn into English
    // and fail the ASSERT below.
    CP::setTranslations(i18n::programTranslations());
    struct Case {
        const char* language;
        bool rightToLeft;
    };
    const Case cases[] = {{"en", false}, {"de", false}, {"ar", true}, {"fa", true}, {"he", true}};
    for (const Case& c : cases) {
        CP::setTextLanguage(c.language);
        ASSERT_EQ(CP::textLanguage(), c.language);
        // The bytes are U+2068 and U+2069 in UTF-8, which open and close an isolate around each
        // value. A hex escape runs on over following hex digits; here '-', 'x' and the blank end
        // it, but a value starting with a digit would need a split literal.
        const std::string expected =
            c.rightToLeft ? "\xE2\x81\xA8-9.5\xE2\x81\xA9 km/s, \xE2\x81\xA8x1\xE2\x81\xA9"
                          : "-9.5 km/s, x1";
        EXPECT_EQ(CP::fillIn("%1 km/s, %2", {"-9.5", "x1"}), expected) << c.language;
        EXPECT_EQ(CP::fillInPlain("%1 km/s, \"%2\"", {"-9.5", "x1"}), "-9.5 km/s, \"x1\"")
            << c.language;
    }
    CP::setTextLanguage("en");
}

TEST(WrittenRightToLeft, KnowsTheLanguagesByTheirCodeInAnyLocaleName) {
    for (const char* code : {"ar", "ar_EG.UTF-8", "fa", "fa-IR", "he", "he_IL", "ur", "yi"})
        EXPECT_TRUE(CP::writtenRightToLeft(code)) << code;
    // "arn" begins like "ar", so the whole code has to match and not just its first two letters.
    for (const char* code : {"en", "de_DE", "fr", "pt_BR", "ja", "C", "", "hr", "arn"})
        EXPECT_FALSE(CP::writtenRightToLeft(code)) << code;
}

} // namespace
