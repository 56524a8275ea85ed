// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/language.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

std::span<const CP::Translation> translations;
std::string chosen = "en";

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

} // namespace

namespace CP {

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

std::string languageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return languageOfLocale(value);
    }
    return "en";
}

std::string numberLocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "C";
}

bool takeLanguageOption(int& argc, char** argv, std::string& code, std::string& message) {
    int kept = 0;
    bool ok = true;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i] ? argv[i] : "";
        if (i > 0 && arg == "--lang") {
            if (i + 1 >= argc || argv[i + 1][0] == '\0' || argv[i + 1][0] == '-') {
                message = "--lang needs a language code, for example --lang de";
                ok = false;
            } else {
                code = argv[++i];
            }
            continue;
        }
        if (i > 0 && arg.starts_with("--lang=")) {
            if (arg.size() == 7) {
                message = "--lang needs a language code, for example --lang=de";
                ok = false;
            } else {
                code = std::string(arg.substr(7));
            }
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return ok;
}

void setTranslations(std::span<const Translation> table) { translations = table; }

void setTextLanguage(std::string_view code) {
    const std::string language = languageOfLocale(code);
    const bool known = std::any_of(translations.begin(), translations.end(),
                                   [&](const Translation& t) { return language == t.language; });
    chosen = known ? language : "en";
}

const std::string& textLanguage() { return chosen; }

const char* translate(const char* context, const char* source) {
    if (chosen == "en") return source;
    for (const Translation& t : translations)
        if (chosen == t.language && std::strcmp(context, t.context) == 0 &&
            std::strcmp(source, t.source) == 0)
            return t.text;
    return source;
}

std::string fillIn(std::string_view form, std::initializer_list<std::string> values) {
    std::string text;
    for (std::string_view::size_type i = 0; i < form.size(); ++i) {
        const size_t n = i + 1 < form.size() ? size_t(form[i + 1] - '1') : values.size();
        if (form[i] == '%' && n < values.size()) {
            text += values.begin()[n];
            ++i;
        } else {
            text += form[i];
        }
    }
    return text;
}

} // namespace CP
