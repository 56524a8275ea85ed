/*
 * Asks for one number in a modal dialog and stores it in a variable of the caller. Changes to the
 * field are checked with bFinal false, which writes nothing; the OK button checks with bFinal true
 * and stores the number. If that fails, the dialog beeps and stays open.
 */
#include "champ/input.h"

#include <QApplication>

#include <sstream>

CPInputBase::CPInputBase(const char* title, const char* prompt)
    : CPModalDialog("CP_InputDialog", CPSize{}),
      myEditP(*this, 13001, [this](const std::string& s, bool f) { return validate(s, f); }),
      myStaticP(*this, 13002), myOkButtonP(*this, 1, [this] { okButtonProc(); }),
      myCancelButtonP(*this, 2, [this] { cancelButtonProc(); }) {
    setTitle(title);
    myStaticP.setText(prompt);
}

void CPInputBase::okButtonProc() {
    if (validate(myEditP.getText(), true)) {
        close(1);
        return;
    }
    QApplication::beep();
    myEditP.setFocus();
}

void CPInputBase::cancelButtonProc() {
    myEditP.CPControl::setText("");
    validate(myEditP.getText(), true);
    close(2);
}

void CPInputBase::closeRequested() { cancelButtonProc(); }

namespace {

template <class T> std::string initialText(T value) {
    std::ostringstream out;
    if constexpr (std::is_floating_point_v<T>)
        out << double(value);
    else
        out << int(value);
    // Floating values show six significant digits, the stream default: 1.23456789 appears as
    // 1.23457.
    return out.str();
}

} // namespace

namespace CP {

template <class T> bool validateNumber(const std::string& userEntry, bool bFinal, T& value) {
    std::istringstream in(userEntry);
    in >> std::ws;
    // An empty field is accepted while typing but not as a final entry.
    if (in.eof()) return !bFinal;
    T number{};
    if constexpr (std::is_floating_point_v<T>) {
        in >> number;
    } else {
        int wide = 0;
        in >> wide;
        number = T(wide);
    }
    if (in.fail()) return false;
    in >> std::ws;
    // The whole entry must be used up: "12x" leaves x and fails, as does "12.5" for an integer.
    if (!in.eof()) return false;
    if (bFinal) value = number;
    return true;
}

template bool validateNumber<float>(const std::string&, bool, float&);
template bool validateNumber<int16_t>(const std::string&, bool, int16_t&);

} // namespace CP

template <class T>
CPInput<T>::CPInput(const char* title, const char* prompt, T& variable)
    : CPInput(title, prompt, variable, variable) {}

// The dialog keeps a reference to the variable, which must outlive it.
template <class T>
CPInput<T>::CPInput(const char* title, const char* prompt, T& variable, T initial)
    : CPInputBase(title, prompt), myValue(variable) {
    myEditP.CPControl::setText(initialText(initial).c_str());
}

template <class T> bool CPInput<T>::validate(const std::string& userEntry, bool bFinal) {
    return CP::validateNumber(userEntry, bFinal, myValue);
}

template class CPInput<float>;
template class CPInput<int16_t>;
