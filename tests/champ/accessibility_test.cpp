// SPDX-License-Identifier: GPL-3.0-or-later
// What Qt's accessibility interfaces tell of the program: the drawing area and its
// description, the time display as one element, the input dialogs' fields, the options'
// check states and the window that has the focus after a modal box.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/describe.h"
#include "app/ids.h"
#include "app/picture.h"
#include "app/run.h"
#include "champ/input.h"
#include "champ/qt/testing.h"
#include "support/activate.h"
#include "support/driver.h"

using testing_support::DialogScript;
using testing_support::Program;

namespace {

// Reads the program through Qt's accessibility interfaces, as a screen reader would, and compares
// the answers with the program's own state. The fixture's helpers look up the interfaces of the
// drawing area, the time display and single menu items, and start() begins a run with the default
// answers. The tests then change the state by menu commands or runStep and ask again. Modal
// dialogs are inspected from a DialogScript callback, queued before the dialog opens, because the
// call that opens it returns only once it is closed.
class Accessibility : public ::testing::Test {
protected:
    Program program;
    CPWindow& wnd = program.window();

    QAccessibleInterface* picture() {
        return QAccessible::queryAccessibleInterface(champ::qt::drawingArea(wnd));
    }
    QAccessibleInterface* timeDisplay() {
        // The display is found by its type and place: a QDialog that is a direct child of the
        // drawing area. The interface belongs to Qt and must not be deleted here.
        return QAccessible::queryAccessibleInterface(
            champ::qt::drawingArea(wnd)->findChild<QDialog*>(QString(),
                                                             Qt::FindDirectChildrenOnly));
    }
    // The interface of a menu item, as the item's menu presents it.
    QAccessibleInterface* item(unsigned id) {
        // Both texts still hold their '&' mnemonics, so they can be compared as they are.
        const QString text = QString::fromStdString(program.menu().itemText(id));
        for (QAction* top : champ::qt::nativeWindow(wnd)->findChild<QMenuBar*>()->actions()) {
            QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(top->menu());
            for (int i = 0; menu && i < menu->childCount(); ++i) {
                auto* action = qobject_cast<QAction*>(menu->child(i)->object());
                if (action && action->text() == text) return menu->child(i);
            }
        }
        // Null when no menu holds the item; the tests assert on it before use where they keep the
        // pointer.
        return nullptr;
    }
    void start() {
        DialogScript script;
        // Two answers, for speed and duration, so one revolution must be off here. OK keeps the
        // initial texts, 9.5 km/s and 16000 s.
        script.ok().ok();
        program.choose(106);
    }
};

TEST_F(Accessibility, TheDrawingAreaIsAPictureNamedOrbitWithItsDescription) {
    QAccessibleInterface* area = picture();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->role(), QAccessible::Graphic);
    EXPECT_EQ(area->text(QAccessible::Name), QStringLiteral("Orbit"));
    // Asks the interface anew at each call, since the text follows the run.
    const auto description = [&] { return area->text(QAccessible::Description).toStdString(); };
    EXPECT_EQ(description(), describePicture(pictureFacts()));
    EXPECT_NE(description().find("No path is drawn."), std::string::npos);

    start();
    for (int i = 0; i < 5; ++i) runStep(wnd);
    EXPECT_NE(description().find("in progress"), std::string::npos) << description();
    while (programState().orbit.run == running) runStep(wnd);
    // The run ends two 10 s steps past its 16000 s, hence 16020.
    EXPECT_NE(description().find("ended after 16020 s: the time was up"), std::string::npos)
        << description();
}

TEST_F(Accessibility, TheTimeDisplayIsOneElementWhoseValueIsTheTimeAndItsUnit) {
    QAccessibleInterface* display = timeDisplay();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->role(), QAccessible::StatusBar);
    EXPECT_EQ(display->text(QAccessible::Name), QStringLiteral("Elapsed time"));
    // The label inside is not offered as a child, so a reader meets one element and not a second
    // one with the bare number.
    EXPECT_EQ(display->childCount(), 0);
    QAccessibleTextInterface* text = display->textInterface();
    ASSERT_NE(text, nullptr);
    const auto value = [&] { return text->text(0, text->characterCount()); };
    EXPECT_EQ(value(), QStringLiteral("0 s"));
    EXPECT_EQ(display->text(QAccessible::Value), QStringLiteral("0 s"));

    // Reset has just announced 0: the first steps, within 5 s of it, are not announced,
    // while the label shows every one of them.
    start();
    // A hundred steps of 10 s bring the label to 1000. They run without pacing and must take less
    // than 5 s of real time, or an announcement would fall due and the value below would no longer
    // be 0 s.
    for (int i = 0; i < 100; ++i) runStep(wnd);
    EXPECT_EQ(program.timeText(), "      1000");
    EXPECT_EQ(value(), QStringLiteral("0 s"));
    while (programState().orbit.run == running) runStep(wnd);
    EXPECT_EQ(value(), QStringLiteral("16020 s")) << "the end is announced at once";
}

// The expected name is the prompt without its leading line break: "\nTotal time in s" is to be
// read as "Total time in s".
struct Prompt {
    const char* title;
    const char* prompt;
    const char* name;
};

class InputDialogField : public Accessibility, public ::testing::WithParamInterface<Prompt> {};

TEST_P(InputDialogField, IsNamedByItsPromptAndTheDialogByItsTitle) {
    float value = 1.0f;
    CPInputFloat dialog(GetParam().title, GetParam().prompt, value);
    DialogScript script;
    QString fieldName, dialogName;
    bool labelled = false;
    // Runs while the dialog is open. The names are copied out and checked after showModal has
    // returned.
    script.then([&](QDialog* d) {
        // The dialog's child widgets carry their numeric ids as object names, so the field and its
        // prompt are found by number.
        auto* field = d->findChild<QLineEdit*>(QString::number(CPInputBase::editId));
        QAccessibleInterface* f = QAccessible::queryAccessibleInterface(field);
        fieldName = f->text(QAccessible::Name);
        dialogName = QAccessible::queryAccessibleInterface(d)->text(QAccessible::Name);
        // A field may have several related objects; one that is the prompt's own QLabel is enough.
        for (const auto& [other, relation] : f->relations(QAccessible::Label))
            labelled = labelled || other->object() == d->findChild<QLabel*>(
                                                          QString::number(CPInputBase::promptId));
        // Closes the dialog; without it showModal would not return.
        d->reject();
    });
    dialog.showModal(wnd);
    EXPECT_EQ(fieldName, QString::fromUtf8(GetParam().name));
    EXPECT_EQ(dialogName, QString::fromUtf8(GetParam().title));
    EXPECT_TRUE(labelled) << "the prompt is the field's label";
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, InputDialogField,
    ::testing::Values(Prompt{"Speed horizontal, 320 km above earth", "\nInitial speed in km/s",
                             "Initial speed in km/s"},
                      Prompt{"Duration in real time", "\nTotal time in s", "Total time in s"},
                      Prompt{"Select delayed motion", "\nRelative speed (1..100)",
                             "Relative speed (1..100)"}));

TEST_F(Accessibility, AnOptionReportsCheckedExactlyWhenItsCheckMarkShows) {
    // Each option is off again before the next one is tried. That matters for 104 and 110: while
    // the ticks are on, the large scale is refused with an error box.
    for (unsigned id : {104u, 111u, 110u}) {
        // Three rounds see the option off, on and off again and leave it on, so the choice after
        // the loop is the fourth and clears it.
        for (int toggle = 0; toggle < 3; ++toggle) {
            QAccessibleInterface* i = item(id);
            ASSERT_NE(i, nullptr) << "item " << id;
            auto* action = qobject_cast<QAction*>(i->object());
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(i->state().checked, program.menu().isItemChecked(id)) << "item " << id;
            // Three sources have to agree: the accessible state, the program's menu and the native
            // action.
            EXPECT_EQ(i->state().checked, action->isChecked()) << "item " << id;
            program.choose(id);
        }
        program.choose(id); // back to no check mark
        EXPECT_FALSE(item(id)->state().checked) << "item " << id;
    }
}

// The options are check boxes from the start, whether on or off; the commands stay menu
// items. Each is found again at its place in its menu, as a screen reader walks it.
TEST_F(Accessibility, OptionsAreCheckBoxesAndCommandsMenuItems) {
    const std::vector<unsigned> options = {110, 104, 111};
    // The first round sees the options off, the second sees One revolution on: the roles must be
    // the same in both, and only the checked state may differ.
    for (int round = 0; round < 2; ++round) {
        for (unsigned id : menuItems) {
            QAccessibleInterface* i = item(id);
            ASSERT_NE(i, nullptr) << "item " << id;
            const bool option = std::find(options.begin(), options.end(), id) != options.end();
            EXPECT_EQ(i->role(), option ? QAccessible::CheckBox : QAccessible::MenuItem)
                << "item " << id;
            EXPECT_EQ(i->state().checkable, option) << "item " << id;
            EXPECT_EQ(i->state().checked, program.menu().isItemChecked(id)) << "item " << id;
            QAccessibleInterface* menu = i->parent();
            ASSERT_NE(menu, nullptr) << "item " << id;
            EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
            const int index = menu->indexOfChild(i);
            ASSERT_GE(index, 0) << "item " << id;
            // Going up to the parent and back down by index must give the very same interface, or
            // a reader would lose its place in the menu.
            EXPECT_EQ(menu->child(index), i) << "item " << id;
            EXPECT_EQ(
                i->text(QAccessible::Name).toStdString(),
                QString::fromStdString(program.menu().itemText(id)).remove('&').toStdString());
        }
        if (round == 0) program.choose(111); // One revolution on: the same roles, its state
    }
    EXPECT_TRUE(item(111)->state().checked);
}

TEST_F(Accessibility, TheMainWindowHasTheFocusAgainAfterEachBox) {
    QWidget* main = champ::qt::nativeWindow(wnd);
    // The window must be active to begin with, or the checks after each box could not show that
    // the focus came back.
    ASSERT_TRUE(testing_support::activate(main));
    const struct {
        const char* what;
        std::function<void()> open;
    } boxes[] = {
        {"about box", [&] { program.choose(109); }},
        {"input dialog", [&] { program.choose(105); }},
        {"option error box",
         [&] {
             program.choose(104); // ticks on: the large scale is refused
             program.choose(110);
             // Takes the ticks off again. Of the three choices only the refused one opens a box,
             // so the count of one holds here too.
             program.choose(104);
         }},
    };
    for (const auto& box : boxes) {
        // A new script for each box, so that opened() counts that box alone.
        DialogScript script;
        script.then([](QDialog* d) { d->accept(); });
        box.open();
        EXPECT_EQ(script.opened(), 1) << box.what;
        // The change of active window arrives as an event, so pending events are handled before it
        // is read.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), main) << box.what;
    }
}

} // namespace
