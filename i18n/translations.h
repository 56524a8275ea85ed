// SPDX-License-Identifier: GPL-3.0-or-later
// The program's translations as a table that needs no toolkit, made at build time from
// the .ts files (i18n/ts_catalog.py). Give it to CP::setTranslations.
#pragma once

#include <span>

#include "champ/language.h"

namespace i18n {

std::span<const CP::Translation> programTranslations();

} // namespace i18n
