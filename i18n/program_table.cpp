// SPDX-License-Identifier: GPL-3.0-or-later
// Hands the table of the program's translations to champ before the desktop program
// starts, so that the texts it translates without Qt (the screen reader's names, the
// picture's description, the messages about its options) speak the chosen language.
#include "i18n/translations.h"

namespace {

const bool tableInstalled = [] {
    CP::setTranslations(i18n::programTranslations());
    return true;
}();

} // namespace
