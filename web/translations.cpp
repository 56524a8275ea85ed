// SPDX-License-Identifier: GPL-3.0-or-later
// Hands the program's translations, made from the .ts files at build time, to champ
// before the program starts, so that the language chosen at its start finds them.
#include "i18n/translations.h"

namespace {

const bool translationsInstalled = [] {
    CP::setTranslations(i18n::programTranslations());
    return true;
}();

} // namespace
