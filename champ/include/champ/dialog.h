// Dialogs built from templates, and the controls the program attaches to them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "champ/types.h"

class QWidget;
class QDialog;
class CPWindowBase;
class CPControl;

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

    // The dialog's window, once it has been created.
    QDialog* nativeDialog() const;

protected:
    // Creates the window (once) and binds the attached controls.
    QDialog* create(QWidget* parent, bool modal);
    // Places the created window relative to the owner's drawing area.
    void place(CPWindowBase& owner, CP::Corner corner, CPPosition offset);

    // Called when the windowing system asks the dialog to close (system menu, Escape).
    virtual void closeRequested();

private:
    friend class CPControl;
    void attach(CPControl* control);
    void detach(CPControl* control);

    struct Impl;
    std::unique_ptr<Impl> d_;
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

    // The control's widget once the dialog window exists, else null.
    QWidget* widget() const { return widget_; }

protected:
    // Called when the dialog window is created and the control's widget exists.
    virtual void bound(QWidget* widget);

private:
    friend class CPDialog;
    void bind(QWidget* widget);
    void unbind() { widget_ = nullptr; }

    CPDialog* dialog_;
    int id_;
    std::string text_;
    QWidget* widget_ = nullptr;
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

protected:
    void bound(QWidget* widget) override;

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
    ~CPEditValidate() override;

protected:
    void bound(QWidget* widget) override;

private:
    Check check_;
};
