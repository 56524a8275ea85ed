// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the texts the user sees, and the translations of the program's texts
// in a form that needs no toolkit. The English texts are the source texts: a text
// without a translation into the chosen language is shown as it is.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Marks a text of the program that the user sees, so that the translation tools find it;
// the framework translates it where it shows it.
#define CP_TEXT(text) text
// Marks a text with a count, written %n, whose translation has a form for each plural
// form of its language (see champ/plural.h).
#define CP_COUNT_TEXT(text) text

namespace CP {

// One translated text: the source text in its context (a template's name, or "program"
// for the texts the program's code hands over) and its translation.
struct Translation {
    const char* language; // "de", "fr", ...
    const char* context;
    const char* source;
    const char* text;
    // For a text with a count: the number of its forms, which text holds one after
    // another, each ended by a null character. 0 for a text without a count.
    int forms = 0;
};

// The language code of a locale name such as "de_DE.UTF-8@euro" or "pt-BR": its first
// two or three letters, lower case. "C", "POSIX", their variants such as "C.UTF-8" and a
// name that is no language give "en".
std::string languageOfLocale(std::string_view locale);

// A locale name's language with its territory, such as "pt_BR" for "pt-br" or
// "pt_BR.UTF-8@euro"; its language alone when it names no territory; "en" for English in
// every region and for a name that is no language.
std::string localeVariant(std::string_view locale);

// The languages to try for a colon-separated list of locale names such as "pt_BR:pt:en"
// (one name is a list of one), in order: each name's variant before its bare language,
// each code once. Empty names are skipped.
std::vector<std::string> languageCandidates(std::string_view wishes);

// The first of the candidates of wishes that is English or available; "en" when none is.
std::string chooseLanguage(std::string_view wishes,
                           const std::function<bool(const std::string&)>& available);

// The languages that the environment asks for, as gettext reads them: the locale is the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty; when there is none or
// it is the C locale ("C", "POSIX", "C.UTF-8"), "en"; otherwise LANGUAGE's list when it
// is set and not empty, else the locale's name.
std::string languageFromEnvironment();

// The locale of the number format: the first of LC_ALL, LC_NUMERIC and LANG that is set
// and not empty, as POSIX orders them; "C" when none is.
std::string numberLocaleFromEnvironment();

// Takes "--lang CODE" or "--lang=CODE" out of the arguments (argv keeps its terminating
// null); returns false with a message when the option has no code. code is left alone
// when the option is not given.
bool takeLanguageOption(int& argc, char** argv, std::string& code, std::string& message);

// Makes these the translations that translate() uses; the table must outlive its use.
void setTranslations(std::span<const Translation> table);

// Makes the first language of wishes (a code, a locale name or a colon-separated list of
// them, see chooseLanguage) of which the table has texts the language of translate();
// English when there is none.
void setTextLanguage(std::string_view wishes);

// The language that setTextLanguage chose: "en" or a language of the table.
const std::string& textLanguage();

// The text in the chosen language, or source itself.
const char* translate(const char* context, const char* source);

// Makes lookup answer translate() while a language other than English is chosen, in place
// of the table (null: the table again). A backend whose toolkit translates (and may load
// files of the user's) gives its own, so that every text follows the same translations.
// The texts that lookup returns must outlive their use.
using TextLookup = const char* (*)(const char* context, const char* source);
void setTextLookup(TextLookup lookup);

// The form of a text with a count that the chosen language takes for n, %n still in it:
// source itself in English, else the translation's form that the language's plural rule
// chooses, or source when there is no translation.
const char* translate(const char* context, const char* source, std::uint64_t n);

// The same through a toolkit's translations: the form of that index (see CP::pluralForm),
// or null when it has none.
using CountLookup = const char* (*)(const char* context, const char* source, int form);
void setCountLookup(CountLookup lookup);

// The form with its %n replaced by n in digits.
std::string withCount(std::string_view form, std::uint64_t n);

// Whether the language ("ar", "he_IL", ...) is written from right to left.
bool writtenRightToLeft(std::string_view language);

// The form with its %1, %2, ... replaced by the values in their order; a % followed by
// anything else stays as it is. In a language written from right to left each value is
// isolated (FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE), so that a number such as
// -9.5 or what the user typed keeps its own order inside the sentence.
std::string fillIn(std::string_view form, std::initializer_list<std::string> values);
// The same without isolation, for text that a terminal or a script reads: a value in
// quotes stays exactly between them.
std::string fillInPlain(std::string_view form, std::initializer_list<std::string> values);

// Chooses the language of the windows, menus, dialogs and message boxes shown from now on,
// and of translate(): the first language of wishes (see chooseLanguage) that the program
// has translations into, otherwise "en"; returns the language chosen.
std::string useLanguage(std::string_view wishes);

} // namespace CP
