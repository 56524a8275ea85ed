// SPDX-License-Identifier: GPL-3.0-or-later
// The option commands chosen from the menu, their check marks and item states, the
// "Option error" box, Motion's repetition and the about box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/ids.h"
#include "app/run.h"
#include "champ/input.h"
#include "champ/message.h"
#include "champ/qt/testing.h"
#include "support/activate.h"
#include "support/driver.h"

using namespace ids;

using testing_support::DialogScript;
using testing_support::Program;

namespace {

// Each test gets a Program of its own and works it through the menu, then looks at the menu, the
// program's state and the window's image.
class OptionsTest : public ::testing::Test {
protected:
    Program program;
    CPWindow& wnd = program.window();

    bool checked(unsigned id) { return program.menu().isItemChecked(id); }
    bool enabled(unsigned id) { return program.menu().isItemEnabled(id); }
    // The copy is deep, so a picture kept from before a command does not change when the window is
    // drawn on afterwards.
    QImage picture() const { return champ::qt::imageOf(wnd).copy(); }

    // Starts a run from the menu and steps it to its end.
    void run(const QString& speedText, const QString& durationText) {
        // The assertions below are fatal only to this helper: after a failure it returns without
        // stepping, and the calling test goes on.
        DialogScript script;
        script.enter(speedText).enter(durationText);
        program.choose(startItem);
        ASSERT_EQ(script.unexpected(), 0);
        ASSERT_EQ(programState().orbit.run, running);
        while (programState().orbit.run == running) runStep(wnd);
    }

    // Draws some trajectory and leaves the run idle again through Stop and Reset.
    void drawSomeTrajectory() {
        DialogScript script;
        script.enter("9.5").enter("16000");
        program.choose(startItem);
        // 300 steps are well short of the run's end, so Stop finds it still going. Reset follows
        // Stop, which leaves the menu and the state idle but the trajectory on the screen.
        for (int i = 0; i < 300; ++i) runStep(wnd);
        program.choose(stopItem);
        program.choose(resetItem);
    }

    // The order is left, right, bottom, centre and top, the same as in smallLabels, since the two
    // lists are compared entry by entry.
    std::vector<std::string> labels() const {
        return {programState().scale->txmin, programState().scale->txmax,
                programState().scale->tymin, programState().scale->txnull,
                programState().scale->tymax};
    }
};

// The four distances are padded to nine characters, so the leading spaces count. The left one has
// no minus although it lies on the negative side.
const std::vector<std::string> smallLabels = {" 30000 km", "  8000 km", "-12000 km", "0",
                                              " 12000 km"};

TEST_F(OptionsTest, LargeScaleTwiceReturnsToTheSmallScaleWithoutTrajectory) {
    const QImage scene = picture();
    drawSomeTrajectory();
    // Without a visible trajectory the last comparison of this test would hold even if the scale
    // change cleared nothing.
    ASSERT_NE(picture(), scene);

    program.choose(largeItem);
    EXPECT_TRUE(programState().settings.largeScale);
    EXPECT_TRUE(checked(largeItem));
    EXPECT_FALSE(enabled(ticksItem));
    EXPECT_EQ(labels()[0], " 300000 km");

    program.choose(largeItem);
    EXPECT_FALSE(programState().settings.largeScale);
    EXPECT_FALSE(checked(largeItem));
    EXPECT_TRUE(enabled(ticksItem));
    EXPECT_EQ(labels(), smallLabels);
    // The mapping reaches beyond the labelled frame: 31000 against 30000 to the left and 15000
    // against 12000 at the top.
    EXPECT_EQ(wnd.mapping().xLeft, -31000.0);
    EXPECT_EQ(wnd.mapping().yTop, 15000.0);
    EXPECT_EQ(picture(), scene) << "the static scene alone, at the small scale";
}

TEST_F(OptionsTest, LargeScaleWithTicksOnShowsTheOptionErrorAndChangesNothing) {
    // Must come first: Ticks cannot be chosen any more once the large scale is on, so the conflict
    // is reached from this side.
    program.choose(ticksItem);
    drawSomeTrajectory();
    const QImage before = picture();
    // The counter runs on over the life of the process, so the test checks its growth and not its
    // value.
    const unsigned long beeps = CP::beepCount();

    DialogScript script;
    // Runs while the command below is still waiting in the modal box, so the beep and the box are
    // examined at the moment the user would meet them.
    script.then([beeps](QDialog* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(CP::beepCount(), beeps + 1) << "the beep comes first";
        EXPECT_EQ(box->windowTitle(), "Option error");
        EXPECT_EQ(box->text(), "No ticks allowed for large scale");
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->parentWidget(), nullptr) << "no window owns the box";
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        // Ends the modal box; without it the command would not return.
        box->button(QMessageBox::Ok)->click();
    });
    program.choose(largeItem);

    // Shows that the checks inside the script did run: they would pass unnoticed if no box had
    // opened.
    EXPECT_EQ(script.opened(), 1);
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_FALSE(programState().settings.largeScale);
    EXPECT_TRUE(programState().settings.ticks);
    EXPECT_FALSE(checked(largeItem));
    EXPECT_TRUE(checked(ticksItem));
    EXPECT_TRUE(enabled(ticksItem));
    EXPECT_EQ(labels(), smallLabels);
    EXPECT_EQ(wnd.mapping().xLeft, -31000.0);
    EXPECT_EQ(picture(), before);
}

// The mask removes the alpha byte, so opaque black, 0xff000000, counts as black as well.
bool black(const QImage& image, int column, int row) {
    return (image.pixel(column, row) & 0xffffff) == 0;
}

// Pixels black in the first picture, and of those the ones black in the second too.
std::pair<int, int> blackInBoth(const QImage& first, const QImage& second) {
    // The result is not symmetric: the first number depends on the first picture alone. The second
    // picture must be at least as large as the first, since it is read at the same places.
    int inFirst = 0, inBoth = 0;
    for (int r = 0; r < first.height(); ++r)
        for (int c = 0; c < first.width(); ++c)
            if (black(first, c, r)) {
                ++inFirst;
                if (black(second, c, r)) ++inBoth;
            }
    return {inFirst, inBoth};
}

TEST_F(OptionsTest, AfterARunAtTheLargeScaleTicksCanBeSwitchedOnAndAreDrawn) {
    program.choose(largeItem);
    // Checked before the run, so that the enabled item afterwards is shown to be the work of the
    // run's end.
    ASSERT_FALSE(enabled(ticksItem));
    run("9.5", "16000");
    const QImage withoutTicks = picture();
    EXPECT_TRUE(enabled(ticksItem)) << "the idle set enables Ticks at the large scale too";
    EXPECT_TRUE(checked(largeItem));

    program.choose(ticksItem);
    EXPECT_TRUE(programState().settings.ticks);
    EXPECT_TRUE(checked(ticksItem));
    // Removes the first orbit, so that the second picture holds one orbit with ticks and not two
    // drawn over each other.
    program.choose(clearScreenItem);
    run("9.5", "16000");
    const QImage withTicks = picture();

    // The same orbit, with ticks shorter than a pixel across it: only more ink.
    const auto [inFirst, inBoth] = blackInBoth(withoutTicks, withTicks);
    // Equal counts mean that no black pixel of the plain orbit was lost.
    EXPECT_EQ(inBoth, inFirst) << "the orbit is drawn as before";
    // With the pictures swapped, the first number counts the black pixels of the picture with
    // ticks, which must be more.
    EXPECT_GT(blackInBoth(withTicks, withoutTicks).first, inFirst) << "and the ticks on it";
}

// Ticks and One revolution flip their option and check mark, and redraw nothing.
struct Toggle {
    const char* name;
    unsigned item;
    // Points into the program's state and is taken when the cases are built, before the fixture
    // exists. This works only as long as programState() returns the same object throughout.
    bool* option;
};

// GoogleTest finds this by argument lookup and prints the name in its messages instead of the
// bytes of the struct.
void PrintTo(const Toggle& row, std::ostream* out) { *out << row.name; }

class ToggleTest : public OptionsTest, public ::testing::WithParamInterface<Toggle> {};

// Expects the option to be off at the start, so the first choice must set it and the second clear
// it.
TEST_P(ToggleTest, TwiceRestoresTheOptionAndTheCheckMark) {
    const Toggle& toggle = GetParam();
    const QImage before = picture();
    program.choose(toggle.item);
    EXPECT_TRUE(*toggle.option);
    EXPECT_TRUE(checked(toggle.item));
    program.choose(toggle.item);
    EXPECT_FALSE(*toggle.option);
    EXPECT_FALSE(checked(toggle.item));
    EXPECT_TRUE(enabled(toggle.item));
    EXPECT_EQ(picture(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Options, ToggleTest,
    ::testing::Values(Toggle{"Ticks", ticksItem, &programState().settings.ticks},
                      Toggle{"OneRevolution", revItem, &programState().settings.oneRevolution}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsTest, WithOneRevolutionStartAsksOnlyForTheSpeed) {
    program.choose(revItem);
    DialogScript script;
    // A single answer is given: a second dialog for the duration would be counted as unexpected.
    script.enter("7.5");
    program.choose(startItem);
    EXPECT_EQ(script.opened(), 1);
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_EQ(script.titles()[0], "Speed horizontal, 320 km above earth");
    EXPECT_EQ(programState().orbit.run, running);
    // The speed is typed in km/s and kept in m/s, so 7.5 becomes 7500.
    EXPECT_EQ(programState().orbit.vy, 7500.0f);
}

TEST_F(OptionsTest, MotionOkOnTheUnchangedValueClosesOnce) {
    DialogScript script;
    // Lives outside the script, because the label it is read from belongs to a dialog that is
    // closed when the check is made.
    QString prompt;
    script.then([&prompt](QDialog* d) {
        // The dialog's parts carry their numeric ids as object names; "1" is OK and "2" is Cancel.
        prompt = d->findChild<QLabel*>(QString::number(CPInputBase::promptId))->text();
        d->findChild<QPushButton*>(QStringLiteral("1"))->click();
    });
    program.choose(motionItem);
    EXPECT_EQ(script.opened(), 1);
    EXPECT_EQ(script.titles()[0], "Select delayed motion");
    EXPECT_EQ(prompt, "\nRelative speed (1..100)");
    EXPECT_EQ(script.initialTexts()[0], "100");
    EXPECT_EQ(programState().settings.animationSpeed, 100);
}

// A value outside 1..100 is stored, and the dialog opens again at once showing it and
// saying under its field what it takes; Cancel there leaves it, until a value in range
// is accepted.
struct MotionCase {
    const char* name;
    const char* text;
    // Decides how many dialogs to expect: one for an accepted value, three for a refused one.
    bool inRange;
};

void PrintTo(const MotionCase& row, std::ostream* out) { *out << row.name; }

class MotionTest : public OptionsTest, public ::testing::WithParamInterface<MotionCase> {
protected:
    std::vector<QString> lines; // the line under the field of each dialog as it opened

    // Notes the line, then types the text and presses OK, or presses Cancel for none.
    DialogScript::Answer answer(const char* text) {
        // Keeps the pointer and not the characters, so the text must outlive the dialog; the
        // literals of the cases do.
        return [this, text](QDialog* d) {
            // Read before anything is typed, so it is the line the dialog opened with.
            lines.push_back(d->findChild<QLabel*>(QString::number(CPInputBase::refusalId))->text());
            if (!text) {
                d->findChild<QPushButton*>(QStringLiteral("2"))->click();
                return;
            }
            auto* field = d->findChild<QLineEdit*>();
            // Makes the typed text replace the proposed one. Without it the keys would be added to
            // what the field holds.
            field->selectAll();
            QTest::keyClicks(field, QString::fromLatin1(text));
            d->findChild<QPushButton*>(QStringLiteral("1"))->click();
        };
    }
};

TEST_P(MotionTest, RepeatsUntilTheSpeedIsInRange) {
    const MotionCase& c = GetParam();
    DialogScript script;
    script.then(answer(c.text));
    // For 150 the first dialog stores it, the second opens with 150 and is cancelled, the third
    // opens with 150 again and takes 50, which ends the repetition.
    if (!c.inRange) script.then(answer(nullptr)).then(answer("50"));
    program.choose(motionItem);

    EXPECT_EQ(script.unexpected(), 0);
    if (c.inRange) {
        EXPECT_EQ(script.opened(), 1);
        EXPECT_EQ(lines, std::vector<QString>{""});
        EXPECT_EQ(programState().settings.animationSpeed, QString::fromLatin1(c.text).toShort());
        return;
    }
    // Fatal, because the lines below read the second and third entries.
    ASSERT_EQ(script.opened(), 3);
    EXPECT_EQ(script.initialTexts()[1], c.text);
    EXPECT_EQ(script.initialTexts()[2], c.text) << "Cancel left the value out of range";
    for (const QString& title : script.titles()) EXPECT_EQ(title, "Select delayed motion");
    const QString range = QStringLiteral("Type a whole number from 1 to 100");
    EXPECT_EQ(lines, (std::vector<QString>{"", range, range}));
    EXPECT_EQ(programState().settings.animationSpeed, 50);
}

// 0, 1 and 101 lie at the limits of the range; the upper limit itself, 100, is the value accepted
// unchanged in the test above.
INSTANTIATE_TEST_SUITE_P(Values, MotionTest,
                         ::testing::Values(MotionCase{"One", "1", true},
                                           MotionCase{"Fifty", "50", true},
                                           MotionCase{"Zero", "0", false},
                                           MotionCase{"MinusFive", "-5", false},
                                           MotionCase{"HundredFifty", "150", false},
                                           MotionCase{"HundredOne", "101", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsTest, AboutBoxShowsItsTextsAndTheLogo) {
    DialogScript script;
    script.then([this](QDialog* d) {
        // The box has to be the active window for the check of the focused button further down to
        // mean anything.
        EXPECT_TRUE(testing_support::activate(d));
        EXPECT_TRUE(d->windowFlags() & Qt::FramelessWindowHint) << "no caption";
        std::vector<QString> texts;
        const QLabel* icon = nullptr;
        for (const QLabel* label : d->findChildren<QLabel*>()) {
            // A label with a pixmap is the logo; the rest are texts, collected in the order in
            // which the box holds them.
            if (!label->pixmap().isNull()) {
                icon = label;
                continue;
            }
            texts.push_back(label->text());
            // Compares the height the text needs at the label's width with the height it has, so a
            // longer text or a wider font that would be cut off fails here.
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << "the text does not fit its field: " << label->text().toStdString();
        }
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_TRUE(texts[0].contains("freely distributed")) << texts[0].toStdString();
        EXPECT_TRUE(texts[0].contains("GPL-3.0-or-later")) << texts[0].toStdString();
        EXPECT_TRUE(texts[0].contains(QStringLiteral(ORBLINE_CONTACT_EMAIL)))
            << texts[0].toStdString();
        EXPECT_EQ(texts[1].count('\n'), 1) << texts[1].toStdString();
        for (const char* tool : {"C++", "Qt", "Champ"})
            EXPECT_TRUE(texts[1].contains(tool)) << tool;
        EXPECT_EQ(texts[2], "Version " ORBLINE_VERSION "\nJuly 2004") << "the project's version";

        ASSERT_NE(icon, nullptr);
        const QImage logo(QStringLiteral(":/resources/icon/IDI_CHAMP.xpm"));
        ASSERT_FALSE(logo.isNull());
        // Images of different formats can compare unequal though they look the same, so both are
        // brought to one format first.
        EXPECT_EQ(icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                  logo.convertToFormat(QImage::Format_ARGB32));

        auto* ok = d->findChild<QPushButton*>(QStringLiteral("1"));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "OK");
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(QApplication::focusWidget(), ok);

        // The box measures 124 by 165 dialog units, so its size in pixels gives the pixels per
        // unit. It must stand 71 units right of and 42 below the corner of the drawing area, with
        // one pixel allowed for rounding.
        const double ux = d->width() / 124.0, uy = d->height() / 165.0;
        const QPoint area = champ::qt::drawingArea(wnd)->mapToGlobal(QPoint(0, 0));
        EXPECT_NEAR(d->x() - area.x(), 71 * ux, 1.0);
        EXPECT_NEAR(d->y() - area.y(), 42 * uy, 1.0);
        ok->click();
    });
    program.choose(aboutItem);
    EXPECT_EQ(script.opened(), 1);
    EXPECT_EQ(script.unexpected(), 0);
}

// OK, Enter and Escape close the about box.
struct Closing {
    const char* name;
    std::function<void(QDialog*)> act;
};

void PrintTo(const Closing& row, std::ostream* out) { *out << row.name; }

class AboutCloseTest : public OptionsTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(AboutCloseTest, ClosesTheBox) {
    DialogScript script;
    bool closed = false;
    script.then([&](QDialog* d) {
        EXPECT_TRUE(testing_support::activate(d));
        GetParam().act(d);
        closed = !d->isVisible();
        // If the action did not close the box, this does, so that the test fails on the flag below
        // instead of waiting in the dialog forever.
        if (!closed) d->done(0);
    });
    program.choose(aboutItem);
    EXPECT_EQ(script.opened(), 1);
    EXPECT_TRUE(closed);
}

void press(QDialog* d, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Sends the key where a keyboard would send it, to the widget with the focus, and to the
    // dialog itself if none has it.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : d, key, modifiers);
}

// Qt tells the main Return key from the Enter key of the keypad, so each has a case of its own.
INSTANTIATE_TEST_SUITE_P(
    Ways, AboutCloseTest,
    ::testing::Values(
        Closing{"Ok", [](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("1"))->click(); }},
        Closing{"Return", [](QDialog* d) { press(d, Qt::Key_Return); }},
        Closing{"KeypadEnter", [](QDialog* d) { press(d, Qt::Key_Enter, Qt::KeypadModifier); }},
        Closing{"Escape", [](QDialog* d) { press(d, Qt::Key_Escape); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
