// SPDX-License-Identifier: GPL-3.0-or-later
#include "comma_key.h"

#include <QLocale>

#include <string>

#include "champ/language.h"

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// ASCII alone: under a Turkish locale the C library would map "i" to a dotted capital.
char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// The territory of a locale name: the letters after "_" or "-" that follow the language,
// upper case; empty when it names none.
std::string territoryOf(std::string_view locale) {
    const auto start = locale.find_first_of("_-");
    if (start == std::string_view::npos || locale.find_first_of(".@") < start) return {};
    std::string territory;
    for (std::size_t i = start + 1; i < locale.size() && isLetter(locale[i]); ++i)
        territory += upper(locale[i]);
    return territory;
}

} // namespace

namespace champ {

bool writesDecimalComma(std::string_view locale) {
    const std::string language = CP::languageOfLocale(locale);
    std::string name = language;
    if (const std::string territory = territoryOf(locale); !territory.empty())
        name += "_" + territory;
    const QLocale numbers(QString::fromStdString(name));
    // A language that Qt does not know gives the C locale, which writes a point.
    return numbers.language() != QLocale::C && numbers.decimalPoint() == QLatin1String(",");
}

void typePointForComma(QString& text) { text.replace(QLatin1Char(','), QLatin1Char('.')); }

} // namespace champ
