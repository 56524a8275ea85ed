// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own icon, as packaging/ installs it into the icon theme, on the main
// window, the time display and every dialog and message box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/ids.h"
#include "app/run.h"
#include "champ/qt/testing.h"
#include "support/driver.h"

using namespace ids;

using testing_support::DialogScript;
using testing_support::Program;

namespace {

constexpr unsigned ticksItem = 104, motionItem = 105, startItem = 106, aboutItem = 109,
                   largeItem = 110;

// What the icon shows at each size that the icon theme gets, against the installed file.
void expectTheProgramsIcon(const QIcon& icon, const std::string& where) {
    ASSERT_FALSE(icon.isNull()) << where << " has no icon";
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(ORBLINE_SOURCE_DIR "/packaging/icons/%1x%1/"
                                                               "org.orbline.Orbline.png")
                                 .arg(size);
        const QImage installed(file);
        ASSERT_FALSE(installed.isNull()) << file.toStdString();
        // Compared as a pixmap holds them: transparent pixels carry no colour.
        constexpr QImage::Format format = QImage::Format_ARGB32_Premultiplied;
        const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(format);
        EXPECT_TRUE(shown == installed.convertToFormat(format))
            << where << " at " << size << " pixels: " << shown.width() << " x " << shown.height()
            << ", the file " << installed.width() << " x " << installed.height();
    }
}

class WindowIconTest : public ::testing::Test {
protected:
    Program program;
    CPWindow& wnd = program.window();
};

TEST_F(WindowIconTest, TheMainWindowAndTheTimeDisplayShowTheProgramsIcon) {
    expectTheProgramsIcon(champ::qt::nativeWindow(wnd)->windowIcon(), "the main window");
    const auto* time = champ::qt::nativeWindow(wnd)->findChild<QLabel*>(QStringLiteral("1001"));
    ASSERT_NE(time, nullptr);
    expectTheProgramsIcon(time->window()->windowIcon(), "the time display's window");
    expectTheProgramsIcon(time->parentWidget()->windowIcon(), "the time display");
}

// Each dialog that a command opens, answered once it has been looked at.
struct Opening {
    const char* name;
    std::function<void(Program&)> prepare; // what comes before the command
    unsigned item;
};

void PrintTo(const Opening& row, std::ostream* out) { *out << row.name; }

class DialogIconTest : public WindowIconTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(DialogIconTest, ShowsTheProgramsIcon) {
    const Opening& opening = GetParam();
    if (opening.prepare) opening.prepare(program);
    DialogScript script;
    script.then([&](QDialog* d) {
        expectTheProgramsIcon(d->windowIcon(), opening.name);
        if (auto* box = qobject_cast<QMessageBox*>(d))
            box->button(QMessageBox::Ok)->click();
        else
            d->reject();
    });
    program.choose(opening.item);
    EXPECT_EQ(script.opened(), 1);
    EXPECT_EQ(script.unexpected(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogIconTest,
    ::testing::Values(
        Opening{"TheSpeedDialog", [](Program&) { programState().settings.oneRevolution = true; },
                startItem},
        Opening{"TheMotionDialog", nullptr, motionItem}, Opening{"TheAboutBox", nullptr, aboutItem},
        Opening{"TheOptionErrorBox", [](Program& p) { p.choose(ticksItem); }, largeItem}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
