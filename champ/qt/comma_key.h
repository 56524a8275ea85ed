// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal comma in the numeric input dialog: where numbers are written with a comma,
// a comma that reaches the field (a key, a paste, an input method's text) becomes the
// point that the number check takes.
#pragma once

#include <QString>

#include <string_view>

namespace champ {

// Whether the locale (a POSIX name such as "de_DE.UTF-8" or "tr_TR") writes numbers with
// a decimal comma. "C", "POSIX" and names that are no locale write a point.
bool writesDecimalComma(std::string_view locale);

// Every comma of the text becomes a point; the text keeps its length, and with it the
// caret its place.
void typePointForComma(QString& text);

} // namespace champ
