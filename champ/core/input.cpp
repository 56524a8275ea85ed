// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/input.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>
#include <type_traits>

#include "champ/language.h"
#include "champ/message.h"
#include "champ/numbers.h"

CPInputBase::CPInputBase(const char* title, const char* prompt)
    : CPModalDialog("CP_INPUTDIALOG", CPSize{}),
      // The check reads the field's digits and decimal signs as ASCII, whatever the
      // keyboard gave; the field itself keeps what was typed.
      myEditP(*this, editId,
              [this](const std::string& s, bool f) {
                  const std::string ascii = CP::numberCharacters(s, CP::commaAccepted());
                  return f ? validate(ascii, f) : checkChange(ascii);
              }),
      myStaticP(*this, promptId), myOkButtonP(*this, 1, [this] { okButtonProc(); }),
      myCancelButtonP(*this, 2, [this] { cancelButtonProc(); }), myRefusalP(*this, refusalId) {
    setTitle(title);
    myStaticP.setText(prompt);
    myEditP.setLabel(myStaticP);
}

void CPInputBase::startWith(const std::string& text) {
    myEditP.CPControl::setText(text.c_str());
    lastPassed_ = CP::numberCharacters(text, CP::commaAccepted());
}

void CPInputBase::explain(const char* text) {
    myRefusalP.setText(text);
    explained_ = true;
}

bool CPInputBase::checkChange(const std::string& userEntry) {
    const bool passed = userEntry.size() <= maxTextLength && validate(userEntry, false);
    if (!passed) {
        explain(refusal());
        return false;
    }
    // The field checks its text again after a refused change has put it back: only a
    // new text counts as a change that passed.
    if (explained_ && userEntry != lastPassed_) {
        myRefusalP.setText("");
        explained_ = false;
    }
    lastPassed_ = userEntry;
    return true;
}

void CPInputBase::okButtonProc() {
    if (validate(CP::numberCharacters(myEditP.getText(), CP::commaAccepted()), true)) {
        close(1);
        return;
    }
    CP::beep();
    explain(refusal());
    myEditP.setFocus();
}

void CPInputBase::cancelButtonProc() {
    myEditP.CPControl::setText("");
    validate(myEditP.getText(), true);
    close(2);
}

void CPInputBase::closeRequested() { cancelButtonProc(); }

namespace {

// The initial text of the edit field, as the stream insertion of the widened number
// writes it: general notation with 6 significant digits for float, decimal for int.
template <class T> std::string initialText(T value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    if constexpr (std::is_floating_point_v<T>)
        out << double(value);
    else
        out << int32_t(value);
    return out.str();
}

} // namespace

template <class T>
CPInput<T>::CPInput(const char* title, const char* prompt, T& variable)
    : CPInput(title, prompt, variable, variable) {}

template <class T>
CPInput<T>::CPInput(const char* title, const char* prompt, T& variable, T initial)
    : CPInputBase(title, prompt), myValue(variable) {
    startWith(CP::withDecimalSign(initialText(initial)));
    myEditP.setKeyboard(std::is_floating_point_v<T> ? CPEditValidate::Keyboard::decimal
                                                    : CPEditValidate::Keyboard::numeric);
}

template <class T> const char* CPInput<T>::refusal() const {
    if constexpr (std::is_floating_point_v<T>)
        //: A line under the field of the launch speed and duration dialogs when a character
        //: or OK is refused; screen readers announce it. Write the example number as your
        //: language writes it (9,5 where the decimal sign is a comma). One line of at most
        //: about 35 characters.
        return CP_TEXT("Type a number, such as 9.5");
    else
        //: A line under the field of the Motion dialog when a character or OK is refused
        //: (only digits and a leading minus sign belong there); screen readers announce it.
        //: One line of at most about 35 characters.
        return CP_TEXT("Type a whole number");
}

template <class T> bool CPInput<T>::validate(const std::string& userEntry, bool bFinal) {
    return CP::validateNumber(userEntry, bFinal, myValue);
}

template class CPInput<float>;
template class CPInput<int16_t>;
