// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/language.h"
#include "champ/plural.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <vector>

namespace {

// Works out which language the program's texts appear in and looks those texts up. Locale names
// and colon-separated wish lists are cut down to codes such as "de" or "pt_BR"; setTextLanguage
// keeps the first one that is English or has a row in the translation table. Both translate
// functions and fillIn then read that shared choice, so the table must be set before the language
// is chosen. An installed lookup function takes the place of the table search, and English
// bypasses both because the source texts are English.
std::span<const CP::Translation> translations;
std::string chosen = "en";
CP::TextLookup lookup = nullptr;
CP::CountLookup countLookup = nullptr;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// "C", "POSIX" and the C locale with a code set, such as "C.UTF-8".
bool isCLocale(std::string_view locale) {
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.") ||
           locale.starts_with("POSIX.");
}

} // namespace

namespace CP {

// Counts the leading letters and checks what follows them, so "de_AT.UTF-8" gives "de". An empty
// name, "C" or "german" gives "en", since their letter counts are 0, 1 and 6.
std::string languageOfLocale(std::string_view locale) {
    std::size_t n = 0;
    while (n < locale.size() && isLetter(locale[n])) ++n;
    // A language code has two or three letters and ends the name or is followed by a
    // territory, a code set or a modifier.
    if (n < 2 || n > 3) return "en";
    if (n < locale.size() && std::strchr("_-.@", locale[n]) == nullptr) return "en";
    std::string code(locale.substr(0, n));
    std::transform(code.begin(), code.end(), code.begin(), lower);
    if (code == "posix") return "en";
    return code;
}

// Builds on languageOfLocale and adds the territory in capitals: "pt-br.UTF-8" gives "pt_BR" and
// "es_419" stays "es_419". A longer part such as the "Hant" of "zh_Hant" is no territory and
// leaves plain "zh".
std::string localeVariant(std::string_view locale) {
    const std::string language = languageOfLocale(locale);
    // The code is a prefix of the locale name here, so its length is also the place of the
    // separator. That does not hold for an "en" given as a fallback, but English returns before n
    // is used.
    const std::size_t n = language.size();
    // English is the language of the source texts, in every region.
    if (language == "en") return language;
    // A territory of two letters or three digits after '_' or '-', up to a code set or
    // modifier.
    if (n >= locale.size() || (locale[n] != '_' && locale[n] != '-')) return language;
    std::size_t end = n + 1;
    while (end < locale.size() && std::strchr(".@", locale[end]) == nullptr) ++end;
    const std::string_view territory = locale.substr(n + 1, end - n - 1);
    const bool letters = territory.size() == 2 && isLetter(territory[0]) && isLetter(territory[1]);
    const bool digits =
        territory.size() == 3 && std::all_of(territory.begin(), territory.end(),
                                             [](char c) { return c >= '0' && c <= '9'; });
    if (!letters && !digits) return language;
    std::string variant = language + '_';
    for (char c : territory) variant += c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    return variant;
}

// Puts the regional variant of each entry before its plain language, without repeats:
// "pt_BR:pt_PT" gives pt_BR, pt, pt_PT.
std::vector<std::string> languageCandidates(std::string_view wishes) {
    std::vector<std::string> candidates;
    const auto add = [&](const std::string& code) {
        if (std::find(candidates.begin(), candidates.end(), code) == candidates.end())
            candidates.push_back(code);
    };
    while (!wishes.empty()) {
        const std::size_t colon = wishes.find(':');
        const std::string_view entry = wishes.substr(0, colon);
        // The last entry has no colon after it, and an empty rest then ends the loop.
        wishes = colon == std::string_view::npos ? std::string_view() : wishes.substr(colon + 1);
        if (entry.empty()) continue;
        add(localeVariant(entry));
        add(languageOfLocale(entry));
    }
    return candidates;
}

std::string chooseLanguage(std::string_view wishes,
                           const std::function<bool(const std::string&)>& available) {
    // English needs no translation, so it ends the search as soon as it comes up, even when later
    // wishes are available. An entry that names no language counts as "en" too.
    for (const std::string& code : languageCandidates(wishes))
        if (code == "en" || available(code)) return code;
    return "en";
}

// Returns a wish list for setTextLanguage rather than a single code. The first variable that is
// set and not empty decides the locale, so an empty LC_ALL lets LC_MESSAGES speak.
std::string languageFromEnvironment() {
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    // As gettext does: no locale, or the C locale, means no translation at all, and
    // LANGUAGE's list of languages counts only when translations are enabled.
    if (locale.empty() || isCLocale(locale)) return "en";
    const char* list = std::getenv("LANGUAGE");
    if (list && *list) return list;
    return std::string(locale);
}

// Returns the raw locale name, with LC_NUMERIC in place of LC_MESSAGES, so numbers can follow
// another locale than the texts.
std::string numberLocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "C";
}

// Takes the --lang options out of argv in place and moves the other arguments down. With several
// options the last valid one wins; after an error code keeps its earlier value, and scanning goes
// on so that argc and argv still end up consistent.
bool takeLanguageOption(int& argc, char** argv, std::string& code, std::string& message) {
    int kept = 0;
    bool ok = true;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i] ? argv[i] : "";
        if (i > 0 && arg == "--lang") {
            // A following argument that begins with '-' is taken for another option, not for a
            // code. It is not skipped, so the next round handles it as usual.
            if (i + 1 >= argc || argv[i + 1][0] == '\0' || argv[i + 1][0] == '-') {
                //: Error on standard error when the program's --lang option has no language
                //: code after it. Keep "--lang" and "de" as they are (typed by the user). One
                //: line of about 60 characters.
                message = translate("program",
                                    CP_TEXT("--lang needs a language code, for example --lang de"));
                ok = false;
            } else {
                // Advancing i here consumes the code as well, so it is not kept as an ordinary
                // argument.
                code = argv[++i];
            }
            continue;
        }
        if (i > 0 && arg.starts_with("--lang=")) {
            if (arg.size() == 7) {
                //: The same error for --lang= written with an equals sign and nothing after
                //: it. Keep "--lang=de" as it is.
                message = translate("program",
                                    CP_TEXT("--lang needs a language code, for example --lang=de"));
                ok = false;
            } else {
                code = std::string(arg.substr(7));
            }
            continue;
        }
        // kept never exceeds i, so no argument is overwritten before it has been read.
        argv[kept++] = argv[i];
    }
    argc = kept;
    // Restores the null pointer that ends argv. The array needs room for argc + 1 pointers, as the
    // one passed to main has.
    argv[argc] = nullptr;
    return ok;
}

// Keeps only a view of the table: the rows must outlive every later lookup. The language chosen
// earlier is not chosen anew.
void setTranslations(std::span<const Translation> table) { translations = table; }

void setTextLanguage(std::string_view wishes) {
    chosen = chooseLanguage(wishes, [](const std::string& code) {
        return std::any_of(translations.begin(), translations.end(),
                           [&](const Translation& t) { return code == t.language; });
    });
}

const std::string& textLanguage() { return chosen; }

void setTextLookup(TextLookup f) { lookup = f; }

// Context and source must both match exactly, so the same English words can have different
// translations in different contexts. A text without a match comes back in English.
const char* translate(const char* context, const char* source) {
    if (chosen == "en") return source;
    if (lookup) return lookup(context, source);
    for (const Translation& t : translations)
        if (chosen == t.language && std::strcmp(context, t.context) == 0 &&
            std::strcmp(source, t.source) == 0)
            return t.text;
    return source;
}

void setCountLookup(CountLookup f) { countLookup = f; }

// Picks the form with pluralForm first, then asks the count lookup or searches the table. The
// number itself is not inserted; withCount does that.
const char* translate(const char* context, const char* source, std::uint64_t n) {
    if (chosen == "en") return source;
    const int form = pluralForm(chosen, n);
    if (countLookup) {
        const char* text = countLookup(context, source, form);
        return text ? text : source;
    }
    for (const Translation& t : translations)
        if (t.forms > form && chosen == t.language && std::strcmp(context, t.context) == 0 &&
            std::strcmp(source, t.source) == 0) {
            const char* text = t.text;
            // The forms of a row lie one after another, each ended by a null character. Form 2 is
            // reached by stepping over two texts; the test of t.forms above keeps the walk inside
            // the row.
            for (int i = 0; i < form; ++i) text += std::strlen(text) + 1;
            return text;
        }
    return source;
}

// Replaces each "%n" with the decimal number and copies any other '%' as it stands.
std::string withCount(std::string_view form, std::uint64_t n) {
    std::string text;
    for (std::string_view::size_type i = 0; i < form.size(); ++i) {
        if (form[i] == '%' && i + 1 < form.size() && form[i + 1] == 'n') {
            text += std::to_string(n);
            ++i;
        } else {
            text += form[i];
        }
    }
    return text;
}

bool writtenRightToLeft(std::string_view language) {
    static constexpr std::string_view codes[] = {"ar", "arc", "ckb", "dv", "fa", "he",
                                                 "ps", "sd",  "ug",  "ur", "yi"};
    // Reduces the name to its language first, so "ar_EG" is found as "ar".
    const std::string code = languageOfLocale(language);
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

namespace {

// Replaces %1, %2 and so on by position, so a translation may reorder them: "%2 of %1" with "a"
// and "b" gives "b of a". The values go straight to the output and are not scanned again, so a '%'
// inside one stays as it is.
std::string fill(std::string_view form, std::initializer_list<std::string> values, bool isolate) {
    // U+2068 and U+2069 in UTF-8.
    static constexpr std::string_view firstStrongIsolate = "\xE2\x81\xA8";
    static constexpr std::string_view popIsolate = "\xE2\x81\xA9";
    std::string text;
    for (std::string_view::size_type i = 0; i < form.size(); ++i) {
        // A character below '1' gives a negative difference, which wraps to a huge index and fails
        // the range test. At the last character n is the number of values, so a trailing '%' is
        // copied.
        const size_t n = i + 1 < form.size() ? size_t(form[i + 1] - '1') : values.size();
        if (form[i] == '%' && n < values.size()) {
            // The isolates keep a value's own direction, such as that of a Latin file name, from
            // reordering the right-to-left text around it.
            if (isolate) text += firstStrongIsolate;
            text += values.begin()[n];
            if (isolate) text += popIsolate;
            ++i;
        } else {
            text += form[i];
        }
    }
    return text;
}

} // namespace

std::string fillIn(std::string_view form, std::initializer_list<std::string> values) {
    return fill(form, values, writtenRightToLeft(chosen));
}

std::string fillInPlain(std::string_view form, std::initializer_list<std::string> values) {
    return fill(form, values, false);
}

} // namespace CP
