// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/plural.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "champ/language.h"

namespace {

using CP::PluralCategory;
using N = std::uint64_t;
// Chooses the form of a translated text that fits a count. A language name leads through ruleOf to
// a row of the rules table; the row's function turns the count into a plural category, and the
// row's form list turns the category into the index of a text. Languages without a row follow the
// English rule. The table is constant, so the functions share no changing state.
constexpr auto zero = PluralCategory::zero, one = PluralCategory::one, two = PluralCategory::two,
               few = PluralCategory::few, many = PluralCategory::many,
               other = PluralCategory::other;

// Both ends belong to the range.
bool in(N n, N from, N to) { return n >= from && n <= to; }

// CLDR's cardinal rules, for whole numbers (no fraction digits, no exponent).
PluralCategory none(N) { return other; }
PluralCategory onlyOne(N n) { return n == 1 ? one : other; }
// Zero and one singular (French; Persian, Hindi and Bengali "i = 0 or n = 1").
PluralCategory zeroOrOne(N n) { return n <= 1 ? one : other; }
// French, Spanish, Italian, Catalan and Portuguese: a million, two millions, ... take "many".
PluralCategory millions(N n) { return n != 0 && n % 1000000 == 0 ? many : other; }
// Zero must be caught before millions, as in the French rule 0 takes the singular.
PluralCategory french(N n) { return n <= 1 ? one : millions(n); }
PluralCategory spanish(N n) { return n == 1 ? one : millions(n); }
PluralCategory hebrew(N n) { return n == 1 ? one : n == 2 ? two : other; }
PluralCategory czech(N n) { return n == 1 ? one : in(n, 2, 4) ? few : other; }
// Only 1 itself is singular: 21 gives "many". 22 gives "few", while 12 is held back by its last
// two digits and gives "many".
PluralCategory polish(N n) {
    if (n == 1) return one;
    return in(n % 10, 2, 4) && !in(n % 100, 12, 14) ? few : many;
}
// Russian and Ukrainian: "many" where Croatian says "other".
PluralCategory russian(N n) {
    // Unlike Polish, 21 and 101 are singular here, but 11 is not.
    if (n % 10 == 1 && n % 100 != 11) return one;
    return in(n % 10, 2, 4) && !in(n % 100, 12, 14) ? few : many;
}
PluralCategory croatian(N n) {
    const PluralCategory c = russian(n);
    return c == many ? other : c;
}
PluralCategory lithuanian(N n) {
    // The teens come first because their last digit would mislead: 11 would pass as "one" and 12
    // as "few". Round tens such as 20 fall through to "other".
    if (in(n % 100, 11, 19)) return other;
    return n % 10 == 1 ? one : n % 10 >= 2 ? few : other;
}
PluralCategory latvian(N n) {
    // The category "zero" covers far more than 0: 10, 11 and 30 belong to it, while 21 is "one".
    if (n % 10 == 0 || in(n % 100, 11, 19)) return zero;
    return n % 10 == 1 && n % 100 != 11 ? one : other;
}
PluralCategory irish(N n) {
    if (n == 1) return one;
    if (n == 2) return two;
    return in(n, 3, 6) ? few : in(n, 7, 10) ? many : other;
}
PluralCategory arabic(N n) {
    // After 0, 1 and 2 only the last two digits count: 103 is "few", 111 is "many", and 100 to 102
    // are "other".
    if (n <= 2) return n == 0 ? zero : n == 1 ? one : two;
    return in(n % 100, 3, 10) ? few : in(n % 100, 11, 99) ? many : other;
}
PluralCategory maltese(N n) {
    if (n == 1) return one;
    if (n == 2) return two;
    return n == 0 || in(n % 100, 3, 10) ? few : in(n % 100, 11, 19) ? many : other;
}
PluralCategory romanian(N n) {
    if (n == 1) return one;
    return n == 0 || in(n % 100, 1, 19) ? few : other;
}
PluralCategory slovenian(N n) {
    // The hundreds do not matter, so 101 is "one" and 102 is "two".
    const N r = n % 100;
    return r == 1 ? one : r == 2 ? two : in(r, 3, 4) ? few : other;
}

// One form of a translation file: the categories it stands for, and a count for which
// Qt's translator takes it.
struct Form {
    // Several categories may share a form, where the translation files hold fewer texts than the
    // language has categories.
    std::initializer_list<PluralCategory> categories;
    int qtCount;
};

struct Rule {
    std::initializer_list<std::string_view> languages;
    PluralCategory (*category)(N);
    std::initializer_list<Form> forms;
};

// These two lists must stay above rules, whose rows are initialized from them; copying an
// initializer_list copies no elements, only the view of them.
const std::initializer_list<Form> singularPlural = {{{one}, 1}, {{other, many}, 2}};
const std::initializer_list<Form> oneForm = {{{zero, one, two, few, many, other}, 1}};

// The position of a form in its row is the index that pluralForm returns, so it must match the
// order of the texts in the translations. Latvian, for instance, has its "zero" form last. The
// English row must stay first, since englishRule takes rules[0].
const Rule rules[] = {
    {{"en", "de", "nl", "da", "fi", "bg", "et", "sv", "nb", "sw", "el"}, onlyOne, singularPlural},
    {{"es", "it", "ca"}, spanish, singularPlural},
    {{"fr", "pt", "pt_BR"}, french, singularPlural},
    // Nouns after a number do not change in Hungarian and Turkish, and the files have one
    // form for both categories; Persian likewise.
    {{"hu", "tr"}, onlyOne, oneForm},
    {{"fa"}, zeroOrOne, oneForm},
    {{"hi", "bn"}, zeroOrOne, singularPlural},
    {{"id", "vi", "ja", "ko", "zh"}, none, oneForm},
    {{"he"}, hebrew, {{{one}, 1}, {{two, other}, 2}}},
    {{"cs", "sk"}, czech, {{{one}, 1}, {{few}, 2}, {{other}, 5}}},
    {{"pl"}, polish, {{{one}, 1}, {{few}, 2}, {{many}, 5}}},
    {{"ru", "uk"}, russian, {{{one}, 1}, {{few}, 2}, {{many}, 5}}},
    {{"hr"}, croatian, {{{one}, 1}, {{few}, 2}, {{other}, 5}}},
    {{"lt"}, lithuanian, {{{one}, 1}, {{few}, 2}, {{other}, 10}}},
    {{"lv"}, latvian, {{{one}, 1}, {{other}, 2}, {{zero}, 0}}},
    {{"ga"}, irish, {{{one}, 1}, {{two}, 2}, {{few, many, other}, 3}}},
    {{"ar"},
     arabic,
     {{{zero}, 0}, {{one}, 1}, {{two}, 2}, {{few}, 3}, {{many}, 11}, {{other}, 100}}},
    {{"mt"}, maltese, {{{one}, 1}, {{two, few}, 2}, {{many}, 11}, {{other}, 20}}},
    {{"ro"}, romanian, {{{one}, 1}, {{few}, 2}, {{other}, 20}}},
    {{"sl"}, slovenian, {{{one}, 1}, {{two}, 2}, {{few}, 3}, {{other}, 5}}},
};

const Rule& englishRule() { return rules[0]; }

bool names(const Rule& rule, std::string_view code) {
    return std::find(rule.languages.begin(), rule.languages.end(), code) != rule.languages.end();
}

const Rule& ruleOf(std::string_view language) {
    const std::string variant = CP::localeVariant(language);
    // The regional code is tried against the whole table before the plain one, so a row for
    // "pt_BR" would win over one for "pt". "de_AT" has no row of its own and is found as "de".
    for (const std::string& code : {variant, CP::languageOfLocale(language)})
        for (const Rule& rule : rules)
            if (names(rule, code)) return rule;
    return englishRule();
}

} // namespace

namespace CP {

std::string_view pluralCategoryName(PluralCategory category) {
    static constexpr std::array<std::string_view, 6> names = {"zero", "one",  "two",
                                                              "few",  "many", "other"};
    // The names must stand in the order of the enumeration's values, which serve as the index.
    return names[static_cast<size_t>(category)];
}

PluralCategory pluralCategory(std::string_view language, std::uint64_t n) {
    return ruleOf(language).category(n);
}

int pluralFormCount(std::string_view language) { return int(ruleOf(language).forms.size()); }

// For Polish, 5 is "many", which stands in the third form, so the result is 2.
int pluralForm(std::string_view language, std::uint64_t n) {
    const Rule& rule = ruleOf(language);
    const PluralCategory category = rule.category(n);
    int index = 0;
    for (const Form& form : rule.forms) {
        if (std::find(form.categories.begin(), form.categories.end(), category) !=
            form.categories.end())
            return index;
        ++index;
    }
    // A category that no form lists takes the last form, so the index stays within the row.
    return int(rule.forms.size()) - 1;
}

// Goes the other way from pluralForm: form 2 of Polish gives 5, and pluralForm gives 2 for 5
// again. An index outside the row gives 1.
int qtCountOfForm(std::string_view language, int form) {
    const Rule& rule = ruleOf(language);
    if (form < 0 || form >= int(rule.forms.size())) return 1;
    return std::next(rule.forms.begin(), form)->qtCount;
}

} // namespace CP
