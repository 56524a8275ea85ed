// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real program pieces in tests, benchmarks and orbline-trace: the program's
// window with its menu and time display, the state at its load values, and modal dialogs
// answered as a user would.
#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "app/interface.h"
#include "champ/window.h"

class QDialog;
class QWidget;

namespace testing_support {

// Puts the program's state back to its values at load.
void resetToLoadValues();

// The state at its load values, before anything of the program is built.
struct LoadValues {
    LoadValues() { resetToLoadValues(); }
};

// The main window as start-up builds it, from the state at its load values.
struct Program : LoadValues, ProgramInterface {
    std::string timeText() const;
    // Chooses a menu item as the user would.
    void choose(unsigned id) { menu().choose(id); }
};

// Answers the modal dialogs that open from now on, one answer per dialog, in order.
// Each answer gets the dialog's window; dialogs beyond the script are cancelled with
// Escape and counted as unexpected.
class DialogScript {
public:
    using Answer = std::function<void(QDialog*)>;
    DialogScript();
    ~DialogScript();

    DialogScript& then(Answer answer);
    // Types the text into the dialog's edit field (replacing what it holds) and presses OK.
    DialogScript& enter(const QString& text);
    // Presses OK on the text that the dialog shows.
    DialogScript& ok();
    DialogScript& cancel();

    int opened() const { return opened_; }
    int unexpected() const { return unexpected_; }
    // True when every answer was given and no further dialog opened.
    bool done() const { return answers_.empty() && unexpected_ == 0; }
    // Titles and edit texts of the dialogs, as they were when each one opened.
    const std::deque<QString>& titles() const { return titles_; }
    const std::deque<QString>& initialTexts() const { return texts_; }

private:
    void poll();
    std::deque<Answer> answers_;
    std::deque<QString> titles_;
    std::deque<QString> texts_;
    int opened_ = 0;
    int unexpected_ = 0;
    QWidget* last_ = nullptr;
    struct Timer;
    std::unique_ptr<Timer> timer_;
};

// Counts the black pixels of a bitmap's rectangle, edges included.
int blackPixels(const CPCanvas& canvas, int left, int top, int right, int bottom);

} // namespace testing_support
