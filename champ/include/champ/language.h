// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the texts the user sees, and the translations of the program's texts
// in a form that needs no toolkit. The English texts are the source texts: a text
// without a translation into the chosen language is shown as it is.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// Marks a text of the program that the user sees, so that the translation tools find it;
// the framework translates it where it shows it.
#define CP_TEXT(text) text

namespace CP {

// One translated text: the source text in its context (a template's name, or "program"
// for the texts the program's code hands over) and its translation.
struct Translation {
    const char* language; // "de", "fr", ...
    const char* context;
    const char* source;
    const char* text;
};

// The language code of a locale name such as "de_DE.UTF-8@euro" or "pt-BR": its first
// two or three letters, lower case. "C", "POSIX", their variants such as "C.UTF-8" and a
// name that is no language give "en".
std::string languageOfLocale(std::string_view locale);

// The language that the environment asks for: the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty, as POSIX orders them; "en" when none is.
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

// Makes code (a language code or locale name) the language of translate(). A language
// of which the table has no text, and English, show the source texts.
void setTextLanguage(std::string_view code);

// The language that setTextLanguage chose: "en" or a language of the table.
const std::string& textLanguage();

// The text in the chosen language, or source itself.
const char* translate(const char* context, const char* source);

// The form with its %1, %2, ... replaced by the values in their order; a % followed by
// anything else stays as it is.
std::string fillIn(std::string_view form, std::initializer_list<std::string> values);

// Chooses the language (a code or locale name) of the windows, menus, dialogs and message
// boxes shown from now on, and of translate(); returns the language chosen: code's language
// when the program has translations into it, otherwise "en".
std::string useLanguage(std::string_view code);

} // namespace CP
