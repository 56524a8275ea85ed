// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt side of the language choice: Qt's translators for the chosen language, and the
// translation of the texts that templates and the program hand to the framework.
#pragma once

#include <QString>

#include <string>

namespace champ {

// The context of a template's texts: its resource name in upper case, as the name table
// holds it.
QString templateContext(const std::string& resourceName);

// The text in the chosen language: the translation compiled into the program for this
// context, or the text itself.
QString translated(const QString& context, const QString& text);
QString translated(const char* context, const char* text);

// The text in the language given, from the translations compiled into the program, before
// any language is chosen and while the application object is still being built.
QString translatedBeforeStart(const std::string& language, const char* context, const char* text);

// Whether numbers are written with a decimal comma: in the chosen language, or in the
// number format of the locale (LC_ALL, LC_NUMERIC, LANG). A comma typed or pasted into
// the numeric input dialog then stands for the point.
bool decimalComma();

// Tells the number check and the number texts of the core the decimal signs of the
// language of the texts and of the number locale of the environment as they are now.
void refreshDecimalSigns();

} // namespace champ
