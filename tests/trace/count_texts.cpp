// SPDX-License-Identifier: GPL-3.0-or-later
// Writes, for each language given and each count of 0 to 200 and a few large ones, the
// plural category of the count, the index of the form the language takes and the texts
// with a count in the translation table, one line each, fields separated by a tab:
// "LANGUAGE COUNT CATEGORY FORM MESSAGE DESCRIPTION". Built for the desktop and for Node,
// so that the rule compiled for the browser edition can be held against Intl.PluralRules.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "champ/language.h"
#include "champ/plural.h"
#include "i18n/translations.h"

int main(int argc, char** argv) {
    std::vector<std::uint64_t> counts;
    for (std::uint64_t n = 0; n <= 200; ++n) counts.push_back(n);
    for (std::uint64_t n : {1000ull, 1001ull, 1002ull, 10000ull, 100000ull, 1000000ull, 1000001ull,
                            2000000ull, 10000000ull, 1000000000ull})
        counts.push_back(n);
    CP::setTranslations(i18n::programTranslations());
    for (int i = 1; i < argc; ++i) {
        CP::setTextLanguage(argv[i]);
        for (const std::uint64_t n : counts) {
            const std::string message = CP::withCount(
                CP::translate("orbline-trace-messages",
                              "the run had not ended after %n calls (--max-calls) and was stopped",
                              n),
                n);
            const std::string description = CP::withCount(
                CP::translate("program", "The paths of %n earlier runs are also drawn.", n), n);
            std::printf("%s\t%llu\t%s\t%d\t%s\t%s\n", argv[i], static_cast<unsigned long long>(n),
                        std::string(CP::pluralCategoryName(CP::pluralCategory(argv[i], n))).c_str(),
                        CP::pluralForm(argv[i], n), message.c_str(), description.c_str());
        }
    }
    return 0;
}
