// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' and controls' behaviour that does not depend on the platform.
#include "champ/dialog.h"
#include "champ/message.h"
#include "dialog_record.h"

// Keeps the platform-neutral part of dialogs and controls, which meet in the dialog's record: the
// dialog stores its accessible name there, and controls enter themselves through the base
// constructor.
void CPDialog::presentAsOne(const std::string& name) {
    record().accessibleName = name;
    record().asOne = true;
}

CPControl::CPControl(CPDialog& dialog, int id) : dialog_(&dialog), id_(id) {
    // The record holds plain pointers in order of construction and does not own the controls.
    dialog.record().controls.push_back(this);
}

CPEdit::CPEdit(CPDialog& dialog, int id, int) : CPControl(dialog, id) {}

void CPEdit::setText(const char* text) {
    CPControl::setText(text);
    CP::yield();
}

CPPushButton::CPPushButton(CPDialog& dialog, int id, std::function<void()> onClick)
    : CPControl(dialog, id), onClick_(std::move(onClick)) {}

CPEditValidate::CPEditValidate(CPDialog& dialog, int id, Check check)
    : CPEdit(dialog, id), check_(std::move(check)) {}
