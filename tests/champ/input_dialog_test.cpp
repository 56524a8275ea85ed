// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric input dialog as a user works it: keys typed into its edit field, OK,
// Cancel, Enter, Escape and the close command, its initial text and its layout.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>

#include "champ/input.h"
#include "champ/language.h"
#include "champ/message.h"
#include "champ/qt/testing.h"
#include "support/activate.h"
#include "support/driver.h"

using testing_support::DialogScript;
using testing_support::Program;
using namespace Qt::StringLiterals;

namespace {

// Controls carry their numeric id, written in decimal, as their object name, so one lookup by name
// serves every helper here. findChild gives null when no child has that name and type.
QLineEdit* editField(QDialog* dialog) {
    return dialog->findChild<QLineEdit*>(QString::number(CPInputBase::editId));
}

// Ids 1 and 2 are OK and Cancel, the same numbers that the dialog returns as close codes.
QPushButton* button(QDialog* dialog, int id) {
    return dialog->findChild<QPushButton*>(QString::number(id));
}

// The line under the field that says what it takes.
QString refusalLine(QDialog* dialog) {
    // The label has to exist even while nothing is refused: the result is used without a null
    // test, and "no refusal" is read as an empty text.
    return dialog->findChild<QLabel*>(QString::number(CPInputBase::refusalId))->text();
}

// An int dialog on a variable that holds 100, as Motion shows it.
class InputDialogTest : public ::testing::Test {
protected:
    using Answer = std::function<void(QDialog*, QLineEdit*)>;

    // GoogleTest builds a new fixture for each test, so every test gets its own program and main
    // window, and value starts at 100 again.
    Program program;
    // The dialog is bound to this variable and writes to it on acceptance, so tests read the
    // outcome here.
    int16_t value = 100;

    // Shows the dialog, lets the answer work it and returns the close code. An answer
    // that leaves the dialog open fails the test, which then closes it with -1.
    int show(const Answer& answer) {
        // Without a fourth argument the dialog takes its initial text from the variable, here
        // "100".
        CPInputInt dialog("Select delayed motion", "\nRelative speed (1..100)", value);
        // The script has to be in place before showModal, which returns only once the dialog is
        // closed; the answer runs while that call is still waiting.
        DialogScript script;
        script.then([&answer](QDialog* d) {
            // Qt reports a focus widget only for an active window, so the dialog is activated
            // before the answer looks at the focus.
            EXPECT_TRUE(testing_support::activate(d));
            answer(d, editField(d));
            // A dialog left open would keep showModal from returning and hang the test run. The
            // code -1 differs from 1 and 2, so the caller's comparison fails as well.
            if (d->isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                d->done(-1);
            }
        });
        const int rc = dialog.showModal(program.window());
        // One dialog per run: a refusal that opened a message box of its own would raise the
        // count.
        EXPECT_EQ(script.opened(), 1);
        return rc;
    }
};

TEST_F(InputDialogTest, OpensWithTheFocusOnTheSelectedInitialText) {
    // Escape closes with 2, the code of Cancel, which is what the tests that store nothing expect
    // from show.
    EXPECT_EQ(show([](QDialog* d, QLineEdit* edit) {
                  EXPECT_EQ(QApplication::focusWidget(), edit);
                  EXPECT_EQ(edit->selectedText(), "100");
                  // Typing replaces the selected text.
                  QTest::keyClicks(edit, "42");
                  // Had the 100 not been selected, the new digits would have joined it instead of
                  // taking its place.
                  EXPECT_EQ(edit->text(), "42");
                  QTest::keyClick(d, Qt::Key_Escape);
              }),
              2);
}

TEST_F(InputDialogTest, RefusedChangeBeepsRestoresTheTextAndMovesTheCaretBackByOne) {
    EXPECT_EQ(show([this](QDialog* d, QLineEdit* edit) {
                  // Beeps are compared as differences from this starting count, so those of
                  // earlier dialogs do not matter.
                  const unsigned long beeps = CP::beepCount();
                  // Deleting the first digit of 100 would leave 00.
                  QTest::keyClick(edit, Qt::Key_Home);
                  // Home drops the selection and puts the caret at 0, so Delete takes just the
                  // "1". The remaining "00" is refused, and the caret, already at 0, cannot go
                  // back further.
                  QTest::keyClick(edit, Qt::Key_Delete);
                  EXPECT_EQ(edit->text(), "100");
                  EXPECT_EQ(CP::beepCount(), beeps + 1);

                  // Right moves the caret from 0 to 1 and Backspace then removes the "1", leaving
                  // "00" with the caret at 0. One step back from there is still 0, not the 1 it
                  // had before the key.
                  QTest::keyClick(edit, Qt::Key_Right);
                  QTest::keyClick(edit, Qt::Key_Backspace);
                  EXPECT_EQ(edit->text(), "100");
                  EXPECT_EQ(edit->cursorPosition(), 0) << "back by one from where 00 left it";

                  // From 0 the caret goes to 1; the x makes "1x00" with the caret at 2, and one
                  // step back gives 1.
                  QTest::keyClick(edit, Qt::Key_Right);
                  QTest::keyClick(edit, Qt::Key_X);
                  EXPECT_EQ(edit->text(), "100");
                  EXPECT_EQ(edit->cursorPosition(), 1) << "back to before the typed x";
                  // Three refusals so far, each with exactly one beep: Delete, Backspace and x.
                  EXPECT_EQ(CP::beepCount(), beeps + 3);

                  // A change that passes becomes the text to return to.
                  QTest::keyClick(edit, Qt::Key_End);
                  // "100" becomes "10" without a beep, so the next refusal brings the count to
                  // four, not five.
                  QTest::keyClick(edit, Qt::Key_Backspace);
                  EXPECT_EQ(edit->text(), "10");
                  // "10x" falls back to "10", the last text that passed, and not to the "100" the
                  // dialog opened with.
                  QTest::keyClick(edit, Qt::Key_X);
                  EXPECT_EQ(edit->text(), "10");
                  EXPECT_EQ(CP::beepCount(), beeps + 4);
                  EXPECT_EQ(value, 100) << "nothing is stored while typing";
                  QTest::keyClick(d, Qt::Key_Escape);
              }),
              2);
    EXPECT_EQ(value, 100);
}

TEST_F(InputDialogTest, ARefusalShowsALineUntilTheNextChangeThatPasses) {
    EXPECT_EQ(
        show([](QDialog* d, QLineEdit* edit) {
            EXPECT_EQ(refusalLine(d), "");
            // End drops the selection, so the x is added to the number as "100x" instead of
            // replacing it.
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClick(edit, Qt::Key_X);
            EXPECT_EQ(edit->text(), "100");
            EXPECT_EQ(refusalLine(d), "Type a whole number");
            // A screen reader finds it as the field's description and an alert.
            QAccessibleInterface* line = QAccessible::queryAccessibleInterface(
                d->findChild<QLabel*>(QString::number(CPInputBase::refusalId)));
            // The alert role is what lets a screen reader announce the line although the focus
            // stays in the field.
            EXPECT_EQ(line->role(), QAccessible::AlertMessage);
            EXPECT_EQ(line->text(QAccessible::Name), "Type a whole number");
            // The description is read through the field's own accessible interface, so this proves
            // the link from the field to the line and not just the label's text.
            EXPECT_EQ(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Description),
                      "Type a whole number");
            QTest::keyClick(edit, Qt::Key_Home);
            // A second refusal in a row: the restored "100" must not count as a change that
            // passes, or the line would be cleared at once.
            QTest::keyClick(edit, Qt::Key_Delete);
            EXPECT_EQ(refusalLine(d), "Type a whole number") << "00 was refused too";

            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClick(edit, Qt::Key_Backspace);
            EXPECT_EQ(edit->text(), "10");
            EXPECT_EQ(refusalLine(d), "") << "the change passed";
            EXPECT_EQ(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Description),
                      "");

            // OK on a text that is no number yet.
            QTest::keyClick(edit, Qt::Key_Backspace);
            // The two Backspaces go from "10" over "1" to the empty text. Both steps pass, as does
            // the lone minus after them, so the line stays empty until Enter.
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClick(edit, Qt::Key_Minus);
            EXPECT_EQ(refusalLine(d), "");
            // Enter judges the whole text more strictly than typing does. Unlike a refused key, it
            // leaves the text alone, so the "-" stays for the user to finish.
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(edit->text(), "-");
            EXPECT_EQ(refusalLine(d), "Type a whole number");
            // "-4" is a change that passes, which clears the line whether a key or Enter had
            // caused it.
            QTest::keyClick(edit, Qt::Key_4);
            EXPECT_EQ(refusalLine(d), "");
            QTest::keyClick(d, Qt::Key_Escape);
        }),
        2);
}

// Start opens one dialog after another: the line of each new dialog explains its own field,
// whatever the dialogs before it left behind.
TEST_F(InputDialogTest, EveryNewDialogsRefusalLineIsItsFieldsDescription) {
    // The rounds share one program, so state kept outside the dialog would show up in the second
    // or third round.
    for (int round = 1; round <= 3; ++round)
        EXPECT_EQ(show([round](QDialog* d, QLineEdit* edit) {
                      // The interface is queried afresh on each call, so every check sees the
                      // description of that moment.
                      auto description = [edit] {
                          return QAccessible::queryAccessibleInterface(edit)->text(
                              QAccessible::Description);
                      };
                      EXPECT_EQ(description(), "") << "dialog " << round;
                      QTest::keyClick(edit, Qt::Key_End);
                      QTest::keyClick(edit, Qt::Key_X);
                      EXPECT_EQ(refusalLine(d), "Type a whole number") << "dialog " << round;
                      EXPECT_EQ(description(), "Type a whole number") << "dialog " << round;
                      // The refused x left the caret at the end of "100", so Backspace gives "10",
                      // which passes and empties the description.
                      QTest::keyClick(edit, Qt::Key_Backspace);
                      EXPECT_EQ(description(), "") << "dialog " << round;
                      QTest::keyClick(d, Qt::Key_Escape);
                  }),
                  2);
}

TEST_F(InputDialogTest, LoneSignPassesWhileTypingButNoDigitAfterIt) {
    EXPECT_EQ(show([](QDialog* d, QLineEdit* edit) {
                  const unsigned long beeps = CP::beepCount();
                  // The plus replaces the selected "100", leaving a text of one character.
                  QTest::keyClick(edit, Qt::Key_Plus);
                  EXPECT_EQ(edit->text(), "+");
                  EXPECT_EQ(CP::beepCount(), beeps);
                  // "+5" is refused in the int dialog although "-4" passes, so a plus can be typed
                  // but not continued into a number.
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
    // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores, and must be unique within its table.
    const char* name;
    const char* text;
};

// GoogleTest finds this by argument lookup and prints the row's name in its messages instead of
// the bytes of the struct.
void PrintTo(const Unfinished& row, std::ostream* out) { *out << row.name; }

// InputDialogTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second ::testing::Test base.
class UnfinishedNumberTest : public InputDialogTest,
                             public ::testing::WithParamInterface<Unfinished> {};

TEST_P(UnfinishedNumberTest, OkAndEnterBeepAndKeepTheDialogOpen) {
    const QString text = QString::fromLatin1(GetParam().text);
    EXPECT_EQ(show([this, &text](QDialog* d, QLineEdit* edit) {
                  // One Backspace deletes the whole selected "100". For the row Empty nothing is
                  // typed after it, and the field stays empty.
                  QTest::keyClick(edit, Qt::Key_Backspace);
                  QTest::keyClicks(edit, text);
                  // A failed ASSERT leaves only the lambda, not the test. show then finds the
                  // dialog open and closes it with -1.
                  ASSERT_EQ(edit->text(), text);
                  const unsigned long beeps = CP::beepCount();

                  // The focus is moved to Cancel first; otherwise it would already be in the field
                  // and the check below would prove nothing.
                  button(d, 2)->setFocus();
                  button(d, 1)->click();
                  EXPECT_TRUE(d->isVisible());
                  EXPECT_EQ(CP::beepCount(), beeps + 1);
                  EXPECT_EQ(QApplication::focusWidget(), edit) << "focus back in the field";

                  // Enter in the field takes the same refusal as a click on OK, with a beep of its
                  // own.
                  QTest::keyClick(edit, Qt::Key_Return);
                  EXPECT_TRUE(d->isVisible());
                  EXPECT_EQ(CP::beepCount(), beeps + 2);
                  EXPECT_EQ(edit->text(), text);
                  EXPECT_EQ(value, 100);

                  // The number finished, Enter accepts it.
                  QTest::keyClick(edit, Qt::Key_Backspace);
                  // The Backspace before this removes the lone sign, so the row Minus ends with
                  // "-7" and not "--7"; in an empty field it does nothing.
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
    // Has to close the dialog itself; otherwise show reports a failure.
    std::function<void(QDialog*, QLineEdit*)> act;
    int rc;
    // The variable afterwards: 42 where the number is accepted, 100 where the dialog is cancelled.
    int16_t after;
};

void PrintTo(const Leaving& row, std::ostream* out) { *out << row.name; }

class LeaveTest : public InputDialogTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeaveTest, AfterTypingAValidNumber) {
    const Leaving& leaving = GetParam();
    EXPECT_EQ(show([&leaving, this](QDialog* d, QLineEdit* edit) {
                  // The keys replace the selected "100", so an accepting row stores 42.
                  QTest::keyClicks(edit, "42");
                  ASSERT_EQ(edit->text(), "42");
                  leaving.act(d, edit);
                  // Checked inside the answer, before showModal returns: the number must be stored
                  // by the time the dialog is closed, not at some later point.
                  EXPECT_EQ(value, leaving.after) << "when the dialog closes";
              }),
              leaving.rc);
    EXPECT_EQ(value, leaving.after);
}

// Return and the keypad's Enter are different keys in Qt, so each has its row. The close command
// counts as Cancel and gives 2.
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
    // Builds the dialog within the test, once the two variables hold their values. A dialog made
    // along with the table could not show what the test sets, as the rows FloatVariable and
    // IntVariable require.
    std::function<std::unique_ptr<CPModalDialog>()> make;
    QString text;
};

void PrintTo(const Opening& row, std::ostream* out) { *out << row.name; }

// These two live outside the fixture because the factories in the parameter table refer to them;
// the test sets both anew for each row.
float floatVariable = 0.0f;
int16_t intVariable = 0;

class OpeningTest : public ::testing::TestWithParam<Opening> {
protected:
    Program program;
};

TEST_P(OpeningTest, ShowsTitlePromptAndInitialText) {
    const Opening& opening = GetParam();
    floatVariable = 0.1f;
    // The smallest int16_t, so the row IntVariable covers the sign and the full number of digits.
    intVariable = -32768;
    std::unique_ptr<CPModalDialog> dialog = opening.make();
    QString title, prompt, text;
    DialogScript script;
    // The texts are copied out while the dialog is open, because the comparisons come after
    // showModal has returned.
    script.then([&](QDialog* d) {
        title = d->windowTitle();
        prompt = d->findChild<QLabel*>(QString::number(CPInputBase::promptId))->text();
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

// Returns a factory, not a dialog. The dialog type is named by the caller, and the type of the
// initial number picks the variable: float takes floatVariable, anything else intVariable.
template <class Dialog, class T> std::function<std::unique_ptr<CPModalDialog>()> with(T initial) {
    return [initial] {
        // A plain if would have to compile both calls for each dialog type; here only the one with
        // the matching variable is compiled.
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
                  // Pixels per dialog unit, derived from the dialog's own size of 194 by 119
                  // units. All expected positions scale with them, so the test does not depend on
                  // the font.
                  const double ux = d->width() / 194.0, uy = d->height() / 119.0;
                  // The dialog is a window of its own with a position in screen coordinates, so
                  // the drawing area's corner is mapped to the screen before the two are compared.
                  const QPoint area =
                      champ::qt::drawingArea(program.window())->mapToGlobal(QPoint(0, 0));
                  // A tolerance of one pixel allows for units that do not fall on whole pixels.
                  EXPECT_NEAR(d->x() - area.x(), 51 * ux, 1.0);
                  EXPECT_NEAR(d->y() - area.y(), 64 * uy, 1.0);

                  struct Control {
                      int id;
                      int x, y, width, height;
                  };
                  for (const Control& c : {Control{CPInputBase::editId, 19, 58, 156, 12},
                                           Control{1, 33, 91, 50, 14}, Control{2, 110, 90, 50, 14},
                                           Control{CPInputBase::promptId, 20, 20, 156, 25},
                                           Control{CPInputBase::refusalId, 19, 72, 156, 17}}) {
                      const QWidget* w = d->findChild<QWidget*>(QString::number(c.id));
                      // Stops before the null pointer would be used; the message names the
                      // control's id.
                      ASSERT_NE(w, nullptr) << c.id;
                      EXPECT_NEAR(w->x(), c.x * ux, 1.0) << c.id;
                      EXPECT_NEAR(w->y(), c.y * uy, 1.0) << c.id;
                      EXPECT_NEAR(w->width(), c.width * ux, 1.0) << c.id;
                      EXPECT_NEAR(w->height(), c.height * uy, 1.0) << c.id;
                  }
                  // OK is at 91 units and Cancel at 90. The tolerance above could hide that
                  // difference, so the order is checked by itself.
                  EXPECT_GT(button(d, 1)->y(), button(d, 2)->y()) << "OK sits one unit lower";
                  // OK is not the default button, yet Return in the field accepts, as LeaveTest
                  // shows.
                  EXPECT_FALSE(button(d, 1)->isDefault());
                  EXPECT_EQ(button(d, 1)->text(), "OK");
                  EXPECT_EQ(button(d, 2)->text(), "Cancel");

                  // Tab order: the template order of the controls that take the focus.
                  QWidget* w = editField(d);
                  // Starting at the field, Tab must lead to OK, then Cancel, then back to the
                  // field.
                  for (const int next : {1, 2, CPInputBase::editId}) {
                      // The chain also holds widgets that Tab passes over, such as labels. It is a
                      // ring, and the field itself takes Tab, so the loop comes to an end.
                      do w = w->nextInFocusChain();
                      while (!(w->focusPolicy() & Qt::TabFocus));
                      EXPECT_EQ(w->objectName(), QString::number(next));
                  }
                  button(d, 2)->click();
              }),
              2);
}

// Sets or removes LC_ALL, LC_NUMERIC and LANG for the life of the object.
class NumberLocale {
public:
    // An empty optional removes the variable, while "" sets it to an empty text; the rows of
    // DecimalCommaTest tell the two apart.
    NumberLocale(std::optional<const char*> all, std::optional<const char*> numeric,
                 std::optional<const char*> lang) {
        const std::optional<const char*> values[] = {all, numeric, lang};
        for (int i = 0; i < 3; ++i) {
            const char* old = std::getenv(names[i]);
            // The old value is copied into a string because the pointer from getenv may no longer
            // be valid after setenv or unsetenv.
            saved_[i] = old ? std::optional<std::string>(old) : std::nullopt;
            if (values[i])
                setenv(names[i], *values[i], 1);
            else
                unsetenv(names[i]);
        }
    }
    // A variable that did not exist before is removed again, not left empty. The environment
    // belongs to the whole process, so leftovers would reach later tests.
    ~NumberLocale() {
        for (int i = 0; i < 3; ++i) {
            if (saved_[i])
                setenv(names[i], saved_[i]->c_str(), 1);
            else
                unsetenv(names[i]);
        }
    }

private:
    // The order matches the values array in the constructor; index i means the same variable in
    // names, values and saved_.
    static constexpr const char* names[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::optional<std::string> saved_[3];
};

// Shows a speed dialog on the variable, lets the answer work it and returns the close
// code; a dialog left open fails the test.
int showSpeedDialog(Program& program, float& speed,
                    const std::function<void(QDialog*, QLineEdit*)>& answer) {
    CPInputFloat dialog("Speed", "\nSpeed in km/s", speed);
    DialogScript script;
    script.then([&answer](QDialog* d) {
        EXPECT_TRUE(testing_support::activate(d));
        answer(d, editField(d));
        // As in InputDialogTest::show, the dialog is closed here so that showModal can return.
        if (d->isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            d->done(-1);
        }
    });
    return dialog.showModal(program.window());
}

// Rows: LC_ALL, LC_NUMERIC, LANG and the language of the texts; whether a comma typed
// into the speed dialog is its decimal point.
struct LocaleRow {
    const char* name;
    // unset removes the variable for the test, whereas "" leaves it present but empty.
    std::optional<const char*> all, numeric, lang;
    const char* messages;
    bool comma;
};

void PrintTo(const LocaleRow& row, std::ostream* out) { *out << row.name; }

class DecimalCommaTest : public ::testing::TestWithParam<LocaleRow> {
protected:
    // The language outlives the test, so English is put back for the tests that follow, even when
    // this one fails.
    void TearDown() override { CP::useLanguage("en"); }
};

TEST_P(DecimalCommaTest, FollowsTheNumberFormatOrTheLanguage) {
    const LocaleRow& row = GetParam();
    // Environment and language are set before the program and the dialog are made, so both start
    // out with this row's values.
    NumberLocale locale(row.all, row.numeric, row.lang);
    CP::useLanguage(row.messages);
    Program program;
    float speed = 1.0f;
    const unsigned long beeps = CP::beepCount();
    EXPECT_EQ(showSpeedDialog(program, speed,
                              [](QDialog*, QLineEdit* edit) {
                                  // With a comma accepted, the keys give 9.5. With it refused,
                                  // only the 9 and the 5 remain, which makes 95 and one beep.
                                  QTest::keyClicks(edit, "9,5");
                                  QTest::keyClick(edit, Qt::Key_Return);
                              }),
              1);
    EXPECT_EQ(speed, row.comma ? 9.5f : 95.0f);
    EXPECT_EQ(CP::beepCount(), beeps + (row.comma ? 0 : 1)) << "the comma refused";
}

constexpr std::nullopt_t unset = std::nullopt;

// The first of LC_ALL, LC_NUMERIC and LANG that is not empty decides the number format: "C" in
// LC_ALL hides a German LC_NUMERIC, but "" does not. The language of the texts can allow the comma
// by itself, as the last row shows with LC_ALL at "C".
INSTANTIATE_TEST_SUITE_P(
    Environments, DecimalCommaTest,
    ::testing::Values(
        LocaleRow{"English", unset, unset, "en_US.UTF-8", "en", false},
        LocaleRow{"Unset", unset, unset, unset, "en", false},
        LocaleRow{"NumbersGermanTextsEnglish", unset, "de_DE.UTF-8", "en_US.UTF-8", "en", true},
        LocaleRow{"Turkish", "tr_TR.UTF-8", unset, unset, "en", true},
        LocaleRow{"TurkishUpperCase", unset, "TR_TR", unset, "en", true},
        LocaleRow{"ItalianUnderTurkish", unset, "it_IT.UTF-8", "tr_TR.UTF-8", "en", true},
        LocaleRow{"AllBeatsNumeric", "C", "de_DE.UTF-8", unset, "en", false},
        LocaleRow{"EmptyAllIsSkipped", "", "fr_FR.UTF-8", "en_US.UTF-8", "en", true},
        LocaleRow{"NumericBeatsLang", unset, "en_GB.UTF-8", "de_DE.UTF-8", "en", false},
        LocaleRow{"SwissGermanWritesAPoint", unset, unset, "de_CH.UTF-8", "en", false},
        LocaleRow{"Modifier", unset, unset, "pt_BR.UTF-8@saber", "en", true},
        LocaleRow{"GermanTexts", "C", unset, unset, "de", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every way a text reaches the speed dialog's field, on a German number format. Rows:
// what reaches the field, the text it then shows, whether the change was refused (a
// beep and the line), and the number that OK stores (0 when OK refuses the text).
struct PathRow {
    const char* name;
    std::function<void(QLineEdit*)> act;
    QString shown;
    bool refused;
    // After a refused change this is still 7, because the typed "7" stays in the field and OK
    // stores it.
    float stored;
};

void PrintTo(const PathRow& row, std::ostream* out) { *out << row.name; }

// Goes through the clipboard and the paste shortcut, so the field handles the text as it does for
// a user; setText would bypass that.
void paste(QLineEdit* edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(edit, QKeySequence::Paste);
}

// A commit inserts text with no key event at all, so a check made only on key presses would miss
// it.
void commit(QLineEdit* edit, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
}

// Leading zeros do not change a number. With "9.5" behind them the text has 40003 characters,
// which the field has to hold without cutting it.
const QString zeros(40000, QLatin1Char('0'));

class InputPathTest : public ::testing::TestWithParam<PathRow> {};

TEST_P(InputPathTest, ReachesTheCheckWhole) {
    const PathRow& row = GetParam();
    NumberLocale locale(unset, "de_DE.UTF-8", "en_US.UTF-8");
    Program program;
    float speed = 1.0f;
    const int rc = showSpeedDialog(program, speed, [&row](QDialog* d, QLineEdit* edit) {
        // The 7 replaces the selected initial number, so each row begins with the text "7".
        QTest::keyClicks(edit, "7");
        const unsigned long beeps = CP::beepCount();
        row.act(edit);
        EXPECT_EQ(edit->text(), row.shown);
        EXPECT_EQ(CP::beepCount(), beeps + (row.refused ? 1 : 0));
        // The whole change is refused or taken; no part of a pasted text may slip in without a
        // beep.
        EXPECT_EQ(refusalLine(d), row.refused ? "Type a number, such as 9.5" : "");
        QTest::keyClick(edit, Qt::Key_Return);
        if (d->isVisible()) {
            EXPECT_EQ(refusalLine(d), "Type a number, such as 9.5");
            button(d, 2)->click();
        }
    });
    EXPECT_EQ(rc, row.stored != 0.0f ? 1 : 2);
    EXPECT_EQ(speed, row.stored != 0.0f ? row.stored : 1.0f);
}

// With English texts and a German number format, a typed comma shows as a point: ",9" after "7"
// gives "7.9". A control character refuses the entire change, so even the ".5" pasted along with
// it is dropped.
INSTANTIATE_TEST_SUITE_P(
    Paths, InputPathTest,
    ::testing::Values(
        PathRow{"CommaKey", [](QLineEdit* e) { QTest::keyClicks(e, ",9"); }, "7.9", false, 7.9f},
        PathRow{"PastedComma", [](QLineEdit* e) { paste(e, ",9"); }, "7.9", false, 7.9f},
        PathRow{"InputMethodComma", [](QLineEdit* e) { commit(e, ",9"); }, "7.9", false, 7.9f},
        PathRow{"PastedNul", [](QLineEdit* e) { paste(e, QString(QChar(0)) + ".5"); }, "7", true,
                7.0f},
        PathRow{"InputMethodNul", [](QLineEdit* e) { commit(e, QString(QChar(0))); }, "7", true,
                7.0f},
        PathRow{"PastedControlCharacter",
                [](QLineEdit* e) { paste(e, QString(QChar(0x1b)) + "5"); }, "7", true, 7.0f},
        PathRow{"PastedZerosBeforeTheNumber",
                [](QLineEdit* e) {
                    // Without this the 7 would stand before the zeros, and they would count as
                    // digits of a huge number.
                    e->clear();
                    paste(e, zeros + "9.5");
                },
                zeros + "9.5", false, 9.5f},
        PathRow{"PastedTextLongerThanTheField",
                [](QLineEdit* e) {
                    // Together with the 7 this is one character more than maxTextLength, so the
                    // paste is refused as a whole instead of being cut to fit.
                    paste(e, QString(int(CPInputBase::maxTextLength), QLatin1Char('0')));
                },
                "7", true, 7.0f},
        PathRow{"PastedTextOfTheFieldsLength",
                [](QLineEdit* e) {
                    // Together with the 7 this is exactly maxTextLength characters, which still
                    // pass. The number is far beyond a float, and OK stores the largest float
                    // rather than infinity.
                    paste(e, QString(int(CPInputBase::maxTextLength) - 1, QLatin1Char('0')));
                },
                "7" + QString(int(CPInputBase::maxTextLength) - 1, QLatin1Char('0')), false,
                std::numeric_limits<float>::max()}),
    [](const auto& info) { return std::string(info.param.name); });

// The digits and decimal separators of Arabic and Persian keyboards, and the decimal
// comma of the language of the texts, typed key by key, pasted and committed by an input
// method into an empty field that has the prefix typed. Rows: the language, the dialog
// (the float one of the speed or the int one of Motion), the text added, what the field
// then shows, whether the change was refused, and the number that OK stores.
struct DigitsRow {
    const char* name;
    const char* language;
    bool motion;
    // The prefix is typed before the beeps are counted; only the added text is judged.
    QString prefix, added, shown;
    bool refused;
    // A double, so that one column serves both the float and the int dialog.
    double stored;
};

void PrintTo(const DigitsRow& row, std::ostream* out) { *out << row.name; }

// Key presses that carry the characters, as a keyboard layout that has them sends them.
void typeText(QLineEdit* edit, const QString& text) {
    // One press and release for each UTF-16 unit, which is enough for the characters in the table.
    // The key code is unknown, so the field has to go by the text that the event carries.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

class DigitsTest : public ::testing::TestWithParam<DigitsRow> {
protected:
    void TearDown() override { CP::useLanguage("en"); }
};

TEST_P(DigitsTest, ReadsThemAsTheDigitsAndThePoint) {
    const DigitsRow& row = GetParam();
    // The number format is English in all rows, so a comma can only be allowed by the language of
    // the texts.
    NumberLocale locale(unset, unset, "en_US.UTF-8");
    CP::useLanguage(row.language);
    Program program;
    // Each row runs once per path, since keys, clipboard and input method reach the field in
    // different ways but must give the same result.
    const std::pair<const char*, std::function<void(QLineEdit*, const QString&)>> paths[] = {
        {"keys", typeText}, {"paste", paste}, {"input method", commit}};
    for (const auto& [path, add] : paths) {
        SCOPED_TRACE(path);
        // Both variables start anew for each path, so a number stored by the path before cannot
        // pass for this one's.
        float speed = 1.0f;
        int16_t motion = 50;
        std::unique_ptr<CPModalDialog> dialog;
        if (row.motion)
            dialog = std::make_unique<CPInputInt>("Motion", "\nRelative speed", motion);
        else
            dialog = std::make_unique<CPInputFloat>("Speed", "\nSpeed in km/s", speed);
        DialogScript script;
        script.then([&row, &add](QDialog* d) {
            EXPECT_TRUE(testing_support::activate(d));
            QLineEdit* edit = editField(d);
            // Removes the initial text, so the field holds just the prefix and the added text.
            edit->clear();
            typeText(edit, row.prefix);
            const unsigned long beeps = CP::beepCount();
            add(edit, row.added);
            // The characters stay in the field as they were typed; only the stored number shows
            // that they were understood.
            EXPECT_EQ(edit->text(), row.shown);
            EXPECT_EQ(CP::beepCount(), beeps + (row.refused ? 1 : 0));
            QTest::keyClick(edit, Qt::Key_Return);
            if (d->isVisible()) {
                ADD_FAILURE() << "OK refused " << edit->text().toStdString();
                d->done(-1);
            }
        });
        // Refused rows end with 1 as well: the prefix that remains is a number by itself, even a 9
        // with a bare separator behind it.
        EXPECT_EQ(dialog->showModal(program.window()), 1);
        // The expected double is narrowed to the variable's type first. 123456789 has no exact
        // float and becomes 123456792, so comparing it as a double would fail.
        if (row.motion)
            EXPECT_EQ(motion, int16_t(row.stored));
        else
            EXPECT_FLOAT_EQ(speed, float(row.stored));
    }
}

// The exponent row reads as -2e3, hence -2000. In the int dialog a 5 after a leading zero is
// refused in these digits too, just as "00" is in Latin ones.
INSTANTIATE_TEST_SUITE_P(
    Keyboards, DigitsTest,
    ::testing::Values(
        DigitsRow{"ArabicIndic", "en", false, "", u"\u0669\u066b\u0665"_s, u"\u0669\u066b\u0665"_s,
                  false, 9.5},
        DigitsRow{"Persian", "en", false, "", u"\u06f9\u066b\u06f5"_s, u"\u06f9\u066b\u06f5"_s,
                  false, 9.5},
        DigitsRow{"PersianWithPoint", "en", false, "", u"\u06f9.\u06f5"_s, u"\u06f9.\u06f5"_s,
                  false, 9.5},
        DigitsRow{"ArabicSeparatorLatinDigits", "en", false, "", u"9\u066b5"_s, u"9\u066b5"_s,
                  false, 9.5},
        DigitsRow{"NegativeWithExponent", "en", false, "", u"-\u0662e\u0663"_s, u"-\u0662e\u0663"_s,
                  false, -2000.0},
        DigitsRow{"EveryArabicIndicDigit", "en", false, "",
                  u"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"_s,
                  u"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"_s, false,
                  123456789.0},
        DigitsRow{"EveryPersianDigit", "en", false, "",
                  u"\u06f0\u06f1\u06f2\u06f3\u06f4\u06f5\u06f6\u06f7\u06f8\u06f9"_s,
                  u"\u06f0\u06f1\u06f2\u06f3\u06f4\u06f5\u06f6\u06f7\u06f8\u06f9"_s, false,
                  123456789.0},
        DigitsRow{"ThousandsSeparatorRefused", "en", false, u"\u0669"_s, u"\u066c"_s, u"\u0669"_s,
                  true, 9.0},
        DigitsRow{"ArabicCommaRefused", "en", false, u"\u0669"_s, u"\u060c"_s, u"\u0669"_s, true,
                  9.0},
        DigitsRow{"SecondSeparatorRefused", "en", false, u"\u0669\u066b"_s, u"\u066b"_s,
                  u"\u0669\u066b"_s, true, 9.0},
        DigitsRow{"CommaRefusedInEnglish", "en", false, u"\u0669"_s, u","_s, u"\u0669"_s, true,
                  9.0},
        DigitsRow{"MotionArabicIndic", "en", true, "", u"\u0661\u0660\u0660"_s,
                  u"\u0661\u0660\u0660"_s, false, 100},
        DigitsRow{"MotionPersianNegative", "en", true, "", u"-\u06f5"_s, u"-\u06f5"_s, false, -5},
        DigitsRow{"MotionLeadingZeroRefused", "en", true, u"\u0660"_s, u"\u0665"_s, u"\u0660"_s,
                  true, 0},
        DigitsRow{"MotionSeparatorRefused", "en", true, u"\u0661"_s, u"\u066b"_s, u"\u0661"_s, true,
                  1},
        DigitsRow{"GermanComma", "de", false, "", u"7,9"_s, u"7,9"_s, false, 7.9},
        DigitsRow{"GermanPoint", "de", false, "", u"7.9"_s, u"7.9"_s, false, 7.9},
        DigitsRow{"GermanArabicIndic", "de", false, "", u"\u0667\u066b\u0669"_s,
                  u"\u0667\u066b\u0669"_s, false, 7.9},
        DigitsRow{"PolishPersianComma", "pl", false, "", u"\u06f7,\u06f9"_s, u"\u06f7,\u06f9"_s,
                  false, 7.9},
        DigitsRow{"FrenchSecondCommaRefused", "fr", false, u"7,9"_s, u","_s, u"7,9"_s, true, 7.9}),
    [](const auto& info) { return std::string(info.param.name); });

// The initial number as the language of the texts writes it, and taken at OK as it is.
TEST(InitialTextInLanguage, WritesTheLanguagesDecimalSign) {
    // All these numbers are exact in binary and fit in six digits, so nothing is lost on the way
    // from number to text and back. The 16000 shows that thousands are not grouped.
    const struct {
        const char* language;
        float initial;
        QString text;
    } rows[] = {{"en", 9.5f, u"9.5"_s},
                {"de", 9.5f, u"9,5"_s},
                {"fr", -10.25f, u"-10,25"_s},
                {"pt", 16000.0f, u"16000"_s},
                {"pl", 0.25f, u"0,25"_s}};
    // English number formats throughout, so the decimal sign in the text can only come from the
    // language.
    NumberLocale locale(unset, unset, "en_US.UTF-8");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        CP::useLanguage(row.language);
        Program program;
        float value = 0.0f;
        // The variable holds 0 and the initial number is given separately, so the check after OK
        // proves that the text was read back and stored.
        CPInputFloat dialog("Speed", "\nSpeed in km/s", value, row.initial);
        QString text;
        DialogScript script;
        script.then([&text](QDialog* d) {
            EXPECT_TRUE(testing_support::activate(d));
            text = editField(d)->text();
            // OK without any edit: the dialog has to accept the text it wrote itself, such as
            // "-10,25" in French.
            QTest::keyClick(editField(d), Qt::Key_Return);
            if (d->isVisible()) {
                ADD_FAILURE() << "OK refused " << text.toStdString();
                d->done(-1);
            }
        });
        EXPECT_EQ(dialog.showModal(program.window()), 1);
        EXPECT_EQ(text, row.text);
        EXPECT_EQ(value, row.initial);
    }
    // There is no fixture with a TearDown here, so the test puts English back itself after the
    // last row.
    CP::useLanguage("en");
}

} // namespace
