// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs built from templates, and the controls the program attaches to them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "champ/types.h"

class CPWindowBase;
class CPControl;

namespace champ {
// What champ keeps of a dialog on every platform, and the platform's side of a dialog
// (such a record) and of a control, defined by the backend.
struct DialogRecord;
class DialogPeer;
class ControlPeer;
} // namespace champ

// A dialog built from a template resource. The window is created when the dialog is
// shown; controls attached before then are bound to it at that moment.
class CPDialog {
public:
    CPDialog(const CPResourceId& templateName, CPSize size);
    CPDialog(const CPDialog&) = delete;
    CPDialog& operator=(const CPDialog&) = delete;
    virtual ~CPDialog();

    // Replaces the template's caption.
    void setTitle(const char* title);

    // Closes the dialog; a modal dialog's showModal returns the code.
    void close(int code);

    // The dialog's name for assistive technology, in place of its caption.
    void setAccessibleName(const std::string& name);
    // Presents the dialog to assistive technology as one element with this name, whose
    // value is the text that setAccessibleValue gives; its controls are not presented.
    // Call it before the dialog is shown.
    void presentAsOne(const std::string& name);
    // Sets that value and tells assistive technology of the change.
    void setAccessibleValue(const std::string& value);

    // The backend's side of the dialog, and the part of it that every backend keeps.
    champ::DialogPeer& peer() const { return *d_; }
    champ::DialogRecord& record() const { return *record_; }

    // Called when the windowing system asks the dialog to close (system menu, Escape).
    virtual void closeRequested();

private:
    std::unique_ptr<champ::DialogPeer> d_;
    champ::DialogRecord* record_; // d_ as the record it is
};

class CPModalDialog : public CPDialog {
public:
    using CPDialog::CPDialog;
    // Shows the dialog and runs its own message loop until it is closed; returns the
    // close code. A position that names no point opens it at its template position.
    int showModal(CPWindowBase& owner, CP::Corner corner = CP::dontCare,
                  CPPosition position = CPPosition());
};

class CPModelessDialog : public CPDialog {
public:
    using CPDialog::CPDialog;
    // Shows the dialog as a child of the owner's drawing area and returns at once.
    void showModeless(CPWindowBase& owner, CP::Corner corner, CPPosition offset);
};

// A control of a dialog, named by its id in the template.
class CPControl {
public:
    CPControl(CPDialog& dialog, int id);
    CPControl(const CPControl&) = delete;
    CPControl& operator=(const CPControl&) = delete;
    virtual ~CPControl();

    int id() const { return id_; }
    void setText(const char* text);
    std::string getText() const;
    void setFocus();
    // Makes the static text control the label of this one: assistive technology names
    // this control after the label's text, without its surrounding white space.
    void setLabel(CPControl& label) { label_ = &label; }
    CPControl* label() const { return label_; }

    // The text set before the dialog window exists, which it starts with.
    const std::string& initialText() const { return text_; }
    // The backend's side of the control once the dialog window exists, else null.
    champ::ControlPeer* peer() const { return peer_; }
    void bind(champ::ControlPeer* peer);

private:
    CPDialog* dialog_;
    int id_;
    std::string text_;
    champ::ControlPeer* peer_ = nullptr;
    bool held_ = false; // text_ is the text, which the widget may not show yet
    CPControl* label_ = nullptr;
};

// A text control; setting its text ends by processing the pending window messages.
class CPEdit : public CPControl {
public:
    CPEdit(CPDialog& dialog, int id, int textSize = 0);
    void setText(const char* text);
};

class CPStatic : public CPControl {
public:
    using CPControl::CPControl;
    // Shows the program's text in the chosen language.
    void setText(const char* text);
};

class CPPushButton : public CPControl {
public:
    CPPushButton(CPDialog& dialog, int id, std::function<void()> onClick);

    // Carries out the button's command, as a click does.
    void click() { onClick_(); }

private:
    std::function<void()> onClick_;
};

// An edit control that applies a check to every change of its text: a change that
// fails it is refused with a beep, the last text that passed is restored and the caret
// goes back by one position.
class CPEditValidate : public CPEdit {
public:
    using Check = std::function<bool(const std::string& userEntry, bool bFinal)>;
    CPEditValidate(CPDialog& dialog, int id, Check check);

    const Check& check() const { return check_; }

    // What the text is, for keyboards that adapt to it (a phone's): any text, a decimal
    // number, or a whole number with its sign.
    enum class Keyboard { text, decimal, numeric };
    void setKeyboard(Keyboard keyboard) { keyboard_ = keyboard; }
    Keyboard keyboard() const { return keyboard_; }

private:
    Check check_;
    Keyboard keyboard_ = Keyboard::text;
};
