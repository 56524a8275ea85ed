// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/driver.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "app/app.h"
#include "app/run.h"
#include "champ/input.h"
#include "plot/plot.h"
#include "sim/sim.h"

namespace testing_support {

// Lets a test act as the user: a timer polls for the active modal dialog, records its title and
// edit text, and passes it to the next queued answer. A dialog's own event loop keeps the timer
// firing, so answers are queued before the call that opens the dialog.
void resetToLoadValues() { resetProgramState(); }

std::string Program::timeText() const { return programState().timeDisplay->getText(); }
struct DialogScript::Timer {
    QTimer timer;
};

DialogScript::DialogScript() : timer_(std::make_unique<Timer>()) {
    // An interval of 0 makes the timer fire on every pass of the event loop, including the nested
    // loop of a modal dialog.
    timer_->timer.setInterval(0);
    QObject::connect(&timer_->timer, &QTimer::timeout, [this] { poll(); });
    timer_->timer.start();
}

DialogScript::~DialogScript() = default;

DialogScript& DialogScript::then(Answer answer) {
    answers_.push_back(std::move(answer));
    return *this;
}

namespace {

QPushButton* button(QDialog* dialog, int id) {
    return dialog->findChild<QPushButton*>(QString::number(id));
}

} // namespace

DialogScript& DialogScript::enter(const QString& text) {
    return then([text](QDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QString::number(CPInputBase::editId));
        // With everything selected, insert replaces the old text, and unlike setText it goes
        // through the field's validator and length limit.
        edit->selectAll();
        edit->insert(text);
        button(dialog, 1)->click();
    });
}

DialogScript& DialogScript::ok() {
    return then([](QDialog* dialog) { button(dialog, 1)->click(); });
}

DialogScript& DialogScript::cancel() {
    return then([](QDialog* dialog) { button(dialog, 2)->click(); });
}

void DialogScript::poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || dialog == last_) return;
    // Remembered before the answer runs, so a poll that fires while this dialog is still up does
    // not answer it twice.
    last_ = dialog;
    QPointer<QDialog> guard(dialog);
    ++opened_;
    titles_.push_back(dialog->windowTitle());
    auto* edit = dialog->findChild<QLineEdit*>(QString::number(CPInputBase::editId));
    texts_.push_back(edit ? edit->text() : QString());
    if (answers_.empty()) {
        ++unexpected_;
        dialog->reject();
        return;
    }
    // Taken off the queue before the call: if the answer opens another dialog, the nested poll
    // finds the next answer at the front.
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    answer(dialog);
    // A dialog object can be reused at the same address; forget it once it has closed.
    if (!guard || !guard->isVisible()) last_ = nullptr;
}

int blackPixels(const CPCanvas& canvas, int left, int top, int right, int bottom) {
    int n = 0;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            if ((canvas.pixel(c, r) & 0xffffff) == 0) ++n;
    return n;
}

} // namespace testing_support
