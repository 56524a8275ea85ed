// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal sign of the numbers that the user reads and types: the dialogs' fields and
// the descriptions for screen readers write the language of the texts' own sign, and the
// number check reads the digits and separators that a pupil's keyboard may give.
#pragma once

#include <string>
#include <string_view>

namespace CP {

// How numbers are written and read from now on. textsWriteComma: the language of the
// texts writes a decimal comma, so numbers shown to the user are written with one.
// commaAccepted: a comma typed into a numeric field stands for the decimal point (also
// where only the user's locale writes a comma); it is always so when textsWriteComma is.
void setDecimalSigns(bool textsWriteComma, bool commaAccepted);

// ',' where the language of the texts writes a decimal comma, otherwise '.'.
char decimalSign();

// Whether a comma in a numeric field stands for the decimal point.
bool commaAccepted();

// The number's text (as the C locale writes it) with its decimal point written as
// decimalSign() gives it.
std::string withDecimalSign(std::string number);

// The text as the number check reads it: the Arabic-Indic and the Persian digits
// (U+0660-U+0669, U+06F0-U+06F9) become 0-9, the Arabic decimal separator (U+066B) the
// point and, when comma is true, a comma the point. Every other character stays as it is.
std::string numberCharacters(std::string_view text, bool comma);

} // namespace CP
