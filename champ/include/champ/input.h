// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric input dialog on the framework's template "CP_INPUTDIALOG".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "champ/dialog.h"

namespace CP {

// The acceptance test of the numeric input dialog for float and int16_t. With bFinal
// false it is the check while typing; with bFinal true the check at OK, which on success
// also stores the number in value. value is left alone whenever the result is false.
template <class T> bool validateNumber(const std::string& userEntry, bool bFinal, T& value);

} // namespace CP

class CPInputBase : public CPModalDialog {
public:
    CPInputBase(const char* title, const char* prompt);

    // The ids of the template's controls: the edit field, the prompt above it and the
    // line under it that says why a text is refused. OK and Cancel are 1 and 2.
    static constexpr int editId = 13001;
    static constexpr int promptId = 13002;
    static constexpr int refusalId = 13003;

    // The longest text the edit field takes, in bytes: a change that makes it longer is
    // refused whole, as any other change that fails the check.
    static constexpr std::size_t maxTextLength = 100000;

    // Shows the program's text in the line under the edit field, from now until the next
    // change of the field's text that passes the check.
    void explain(const char* text);

protected:
    // The acceptance test: with bFinal false the check while typing, with bFinal true
    // the check at OK, which also stores the number.
    virtual bool validate(const std::string& userEntry, bool bFinal) = 0;
    // What the line under the edit field says when a change or OK is refused.
    virtual const char* refusal() const = 0;

    // Starts the edit field with the text.
    void startWith(const std::string& text);

    void okButtonProc();
    void cancelButtonProc();
    void closeRequested() override;

    CPEditValidate myEditP;
    CPStatic myStaticP;
    CPPushButton myOkButtonP;
    CPPushButton myCancelButtonP;
    CPStatic myRefusalP; // the line under the edit field

private:
    // The check while typing of the field's new text; shows or clears the line.
    bool checkChange(const std::string& userEntry);

    std::string lastPassed_; // the last text that passed the check while typing
    bool explained_ = false; // the line shows a text
};

template <class T> class CPInput : public CPInputBase {
public:
    // Starts the edit field with the variable's current value.
    CPInput(const char* title, const char* prompt, T& variable);
    // Starts the edit field with the given value.
    CPInput(const char* title, const char* prompt, T& variable, T initial);

    bool validate(const std::string& userEntry, bool bFinal) override;

protected:
    const char* refusal() const override;

private:
    T& myValue;
};

extern template class CPInput<float>;
extern template class CPInput<int16_t>;

using CPInputFloat = CPInput<float>;
// The framework's int is 16 bits wide, as the numbers it reads.
using CPInputInt = CPInput<int16_t>;
