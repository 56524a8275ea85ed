// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric input dialog as a user works it: keys typed into its edit field, OK,
// Cancel, Enter, Escape and the close command, its initial text and its layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>

#include "champ/input.h"
#include "champ/message.h"
#include "champ/qt/testing.h"
#include "support/activate.h"
#include "support/driver.h"

using testing_support::DialogScript;
using testing_support::Program;

namespace {

QLineEdit* editField(QDialog* dialog) {
    return dialog->findChild<QLineEdit*>(QStringLiteral("13001"));
}

QPushButton* button(QDialog* dialog, int id) {
    return dialog->findChild<QPushButton*>(QString::number(id));
}

// An int dialog on a variable that holds 100, as Motion shows it.
class InputDialogTest : public ::testing::Test {
protected:
    using Answer = std::function<void(QDialog*, QLineEdit*)>;

    Program program;
    int16_t value = 100;

    // Shows the dialog, lets the answer work it and returns the close code. An answer
    // that leaves the dialog open fails the test, which then closes it with -1.
    int show(const Answer& answer) {
        CPInputInt dialog("Select delayed motion", "\nRelative speed (1..100)", value);
        DialogScript script;
        script.then([&answer](QDialog* d) {
            EXPECT_TRUE(testing_support::activate(d));
            answer(d, editField(d));
            if (d->isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                d->done(-1);
            }
        });
        const int rc = dialog.showModal(program.window());
        EXPECT_EQ(script.opened(), 1);
        return rc;
    }
};

TEST_F(InputDialogTest, OpensWithTheFocusOnTheSelectedInitialText) {
    EXPECT_EQ(show([](QDialog* d, QLineEdit* edit) {
                  EXPECT_EQ(QApplication::focusWidget(), edit);
                  EXPECT_EQ(edit->selectedText(), "100");
                  // Typing replaces the selected text.
                  QTest::keyClicks(edit, "42");
                  EXPECT_EQ(edit->text(), "42");
                  QTest::keyClick(d, Qt::Key_Escape);
              }),
              2);
}

TEST_F(InputDialogTest, RefusedChangeBeepsRestoresTheTextAndMovesTheCaretBackByOne) {
    EXPECT_EQ(show([this](QDialog* d, QLineEdit* edit) {
                  const unsigned long beeps = CP::beepCount();
                  // Deleting the first digit of 100 would leave 00.
                  QTest::keyClick(edit, Qt::Key_Home);
                  QTest::keyClick(edit, Qt::Key_Delete);
                  EXPECT_EQ(edit->text(), "100");
                  EXPECT_EQ(CP::beepCount(), beeps + 1);

                  QTest::keyClick(edit, Qt::Key_Right);
                  QTest::keyClick(edit, Qt::Key_Backspace);
                  EXPECT_EQ(edit->text(), "100");
                  EXPECT_EQ(edit->cursorPosition(), 0) << "back by one from where 00 left it";

                  QTest::keyClick(edit, Qt::Key_Right);
                  QTest::keyClick(edit, Qt::Key_X);
                  EXPECT_EQ(edit->text(), "100");
                  EXPECT_EQ(edit->cursorPosition(), 1) << "back to before the typed x";
                  EXPECT_EQ(CP::beepCount(), beeps + 3);

                  // A change that passes becomes the text to return to.
                  QTest::keyClick(edit, Qt::Key_End);
                  QTest::keyClick(edit, Qt::Key_Backspace);
                  EXPECT_EQ(edit->text(), "10");
                  QTest::keyClick(edit, Qt::Key_X);
                  EXPECT_EQ(edit->text(), "10");
                  EXPECT_EQ(CP::beepCount(), beeps + 4);
                  EXPECT_EQ(value, 100) << "nothing is stored while typing";
                  QTest::keyClick(d, Qt::Key_Escape);
              }),
              2);
    EXPECT_EQ(value, 100);
}

TEST_F(InputDialogTest, LoneSignPassesWhileTypingButNoDigitAfterIt) {
    EXPECT_EQ(show([](QDialog* d, QLineEdit* edit) {
                  const unsigned long beeps = CP::beepCount();
                  QTest::keyClick(edit, Qt::Key_Plus);
                  EXPECT_EQ(edit->text(), "+");
                  EXPECT_EQ(CP::beepCount(), beeps);
                  QTest::keyClick(edit, Qt::Key_5);
                  EXPECT_EQ(edit->text(), "+");
                  EXPECT_EQ(CP::beepCount(), beeps + 1);
                  QTest::keyClick(d, Qt::Key_Escape);
              }),
              2);
}

// Texts that pass while typing but are no number yet: OK and Enter beep, put the focus
// back into the field and keep the dialog open.
struct Unfinished {
    const char* name;
    const char* text;
};

void PrintTo(const Unfinished& row, std::ostream* out) { *out << row.name; }

class UnfinishedNumberTest : public InputDialogTest,
                             public ::testing::WithParamInterface<Unfinished> {};

TEST_P(UnfinishedNumberTest, OkAndEnterBeepAndKeepTheDialogOpen) {
    const QString text = QString::fromLatin1(GetParam().text);
    EXPECT_EQ(show([this, &text](QDialog* d, QLineEdit* edit) {
                  QTest::keyClick(edit, Qt::Key_Backspace);
                  QTest::keyClicks(edit, text);
                  ASSERT_EQ(edit->text(), text);
                  const unsigned long beeps = CP::beepCount();

                  button(d, 2)->setFocus();
                  button(d, 1)->click();
                  EXPECT_TRUE(d->isVisible());
                  EXPECT_EQ(CP::beepCount(), beeps + 1);
                  EXPECT_EQ(QApplication::focusWidget(), edit) << "focus back in the field";

                  QTest::keyClick(edit, Qt::Key_Return);
                  EXPECT_TRUE(d->isVisible());
                  EXPECT_EQ(CP::beepCount(), beeps + 2);
                  EXPECT_EQ(edit->text(), text);
                  EXPECT_EQ(value, 100);

                  // The number finished, Enter accepts it.
                  QTest::keyClick(edit, Qt::Key_Backspace);
                  QTest::keyClicks(edit, "-7");
                  QTest::keyClick(edit, Qt::Key_Return);
              }),
              1);
    EXPECT_EQ(value, -7);
}

INSTANTIATE_TEST_SUITE_P(Texts, UnfinishedNumberTest,
                         ::testing::Values(Unfinished{"Empty", ""}, Unfinished{"Minus", "-"},
                                           Unfinished{"Plus", "+"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every way of leaving the dialog; those that cancel leave the variable as it was.
struct Leaving {
    const char* name;
    std::function<void(QDialog*, QLineEdit*)> act;
    int rc;
    int16_t after;
};

void PrintTo(const Leaving& row, std::ostream* out) { *out << row.name; }

class LeaveTest : public InputDialogTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeaveTest, AfterTypingAValidNumber) {
    const Leaving& leaving = GetParam();
    EXPECT_EQ(show([&leaving, this](QDialog* d, QLineEdit* edit) {
                  QTest::keyClicks(edit, "42");
                  ASSERT_EQ(edit->text(), "42");
                  leaving.act(d, edit);
                  EXPECT_EQ(value, leaving.after) << "when the dialog closes";
              }),
              leaving.rc);
    EXPECT_EQ(value, leaving.after);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveTest,
    ::testing::Values(
        Leaving{"Ok", [](QDialog* d, QLineEdit*) { button(d, 1)->click(); }, 1, 42},
        Leaving{"Return", [](QDialog*, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); }, 1,
                42},
        Leaving{
            "KeypadEnter",
            [](QDialog*, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Enter, Qt::KeypadModifier); },
            1, 42},
        Leaving{"Cancel", [](QDialog* d, QLineEdit*) { button(d, 2)->click(); }, 2, 100},
        Leaving{"Escape", [](QDialog*, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Escape); }, 2,
                100},
        Leaving{"CloseCommand", [](QDialog* d, QLineEdit*) { d->close(); }, 2, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// The caption, the prompt and the initial text as the stream insertion writes the number.
struct Opening {
    const char* name;
    std::function<std::unique_ptr<CPModalDialog>()> make;
    QString text;
};

void PrintTo(const Opening& row, std::ostream* out) { *out << row.name; }

float floatVariable = 0.0f;
int16_t intVariable = 0;

class OpeningTest : public ::testing::TestWithParam<Opening> {
protected:
    Program program;
};

TEST_P(OpeningTest, ShowsTitlePromptAndInitialText) {
    const Opening& opening = GetParam();
    floatVariable = 0.1f;
    intVariable = -32768;
    std::unique_ptr<CPModalDialog> dialog = opening.make();
    QString title, prompt, text;
    DialogScript script;
    script.then([&](QDialog* d) {
        title = d->windowTitle();
        prompt = d->findChild<QLabel*>(QStringLiteral("13002"))->text();
        text = editField(d)->text();
        button(d, 2)->click();
    });
    EXPECT_EQ(dialog->showModal(program.window()), 2);
    EXPECT_EQ(title, "Caption");
    EXPECT_EQ(prompt, "\nPrompt");
    EXPECT_EQ(text, opening.text);
    EXPECT_EQ(floatVariable, 0.1f) << "Cancel stores nothing";
    EXPECT_EQ(intVariable, -32768) << "Cancel stores nothing";
}

template <class Dialog, class T> std::function<std::unique_ptr<CPModalDialog>()> with(T initial) {
    return [initial] {
        if constexpr (std::is_same_v<T, float>)
            return std::make_unique<Dialog>("Caption", "\nPrompt", floatVariable, initial);
        else
            return std::make_unique<Dialog>("Caption", "\nPrompt", intVariable, initial);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, OpeningTest,
    ::testing::Values(
        Opening{"Speed", with<CPInputFloat>(9.5f), "9.5"},
        Opening{"Duration", with<CPInputFloat>(16000.0f), "16000"},
        Opening{"SixDigits", with<CPInputFloat>(1234567.0f), "1.23457e+06"},
        Opening{"Small", with<CPInputFloat>(0.0001f), "0.0001"},
        Opening{"Negative", with<CPInputFloat>(-2.0f), "-2"},
        Opening{"FloatVariable",
                [] { return std::make_unique<CPInputFloat>("Caption", "\nPrompt", floatVariable); },
                "0.1"},
        Opening{"IntInitial", with<CPInputInt>(int16_t(100)), "100"},
        Opening{"IntVariable",
                [] { return std::make_unique<CPInputInt>("Caption", "\nPrompt", intVariable); },
                "-32768"}),
    [](const auto& info) { return std::string(info.param.name); });

// The template's geometry in dialog units, which are the same for every control.
TEST_F(InputDialogTest, FollowsItsTemplateInDialogUnits) {
    EXPECT_EQ(show([this](QDialog* d, QLineEdit*) {
                  const double ux = d->width() / 194.0, uy = d->height() / 119.0;
                  const QPoint area =
                      champ::qt::drawingArea(program.window())->mapToGlobal(QPoint(0, 0));
                  EXPECT_NEAR(d->x() - area.x(), 51 * ux, 1.0);
                  EXPECT_NEAR(d->y() - area.y(), 64 * uy, 1.0);

                  struct Control {
                      int id;
                      int x, y, width, height;
                  };
                  for (const Control& c :
                       {Control{13001, 19, 58, 156, 12}, Control{1, 33, 91, 50, 14},
                        Control{2, 110, 90, 50, 14}, Control{13002, 20, 20, 156, 25}}) {
                      const QWidget* w = d->findChild<QWidget*>(QString::number(c.id));
                      ASSERT_NE(w, nullptr) << c.id;
                      EXPECT_NEAR(w->x(), c.x * ux, 1.0) << c.id;
                      EXPECT_NEAR(w->y(), c.y * uy, 1.0) << c.id;
                      EXPECT_NEAR(w->width(), c.width * ux, 1.0) << c.id;
                      EXPECT_NEAR(w->height(), c.height * uy, 1.0) << c.id;
                  }
                  EXPECT_GT(button(d, 1)->y(), button(d, 2)->y()) << "OK sits one unit lower";
                  EXPECT_FALSE(button(d, 1)->isDefault());
                  EXPECT_EQ(button(d, 1)->text(), "OK");
                  EXPECT_EQ(button(d, 2)->text(), "Cancel");

                  // Tab order: the template order of the controls that take the focus.
                  QWidget* w = editField(d);
                  for (const char* next : {"1", "2", "13001"}) {
                      do w = w->nextInFocusChain();
                      while (!(w->focusPolicy() & Qt::TabFocus));
                      EXPECT_EQ(w->objectName(), next);
                  }
                  button(d, 2)->click();
              }),
              2);
}

} // namespace
