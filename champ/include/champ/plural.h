// SPDX-License-Identifier: GPL-3.0-or-later
// The plural rules of the program's languages: which form of a text with a count a
// language takes for a whole number. A language's category follows CLDR's cardinal rules
// for whole numbers; its forms are those that Qt's translation tools give the language's
// file, in their order, and each form stands for one or more categories.
#pragma once

#include <cstdint>
#include <string_view>

namespace CP {

// CLDR's plural categories.
enum class PluralCategory { zero, one, two, few, many, other };

// "zero", "one", ..., "other", as CLDR and Intl.PluralRules name them.
std::string_view pluralCategoryName(PluralCategory category);

// The category of the count n in the language ("ru", "pt_BR", ...; a regional variant
// without a rule of its own follows its bare language, an unknown language English).
PluralCategory pluralCategory(std::string_view language, std::uint64_t n);

// The number of forms of a text with a count in the language's translation file.
int pluralFormCount(std::string_view language);

// The index of the form that the language takes for n, 0 to pluralFormCount() - 1.
int pluralForm(std::string_view language, std::uint64_t n);

// A count for which Qt's translator takes the form of that index from a compiled file of
// the language, so that the desktop can ask Qt for the form that the rule chooses.
int qtCountOfForm(std::string_view language, int form);

} // namespace CP
