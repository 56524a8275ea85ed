// SPDX-License-Identifier: GPL-3.0-or-later
// The real start-up sequence and teardown of gmain, observed from inside its loop.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/ids.h"
#include "app/run.h"
#include "champ/window.h"
#include "support/driver.h"

namespace {

// Returns null while no window with this title exists, which the polling below and the teardown
// test both rely on.
QMainWindow* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(w);
            main && main->windowTitle() == QLatin1String("Earth Satellite Simulation"))
            return main;
    return nullptr;
}

// Runs gmain; once it idles, calls inspect and then chooses Exit.
void runProgram(const std::function<void()>& inspect) {
    // The program's state is global and each test here that runs gmain changes it, so every run
    // starts from the load values again.
    testing_support::resetToLoadValues();
    // Start-up ends with reset writing the time display; a little later the loop idles.
    QTimer poll;
    // The captures by reference hold because gmain() runs the event loop within this call, and
    // poll and inspect live until it returns.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* label =
            mainWindow() ? mainWindow()->findChild<QLabel*>(QStringLiteral("1001")) : nullptr;
        if (!label || label->text().isEmpty()) return;
        // Stopped before the single shot is set up, so that inspect runs once and not again on
        // each further tick.
        poll.stop();
        QTimer::singleShot(50, [&] {
            // Has to come before Exit, which leads to the teardown of the widgets. The tests
            // therefore copy what they need into locals here and compare after runProgram has
            // returned.
            inspect();
            for (QAction* menu : mainWindow()->menuBar()->actions())
                for (QAction* item : menu->menu()->actions())
                    if (item->text() == QLatin1String("&Exit")) item->trigger();
        });
    });
    // Must be started before gmain, which does not return until the program quits.
    poll.start(10);
    gmain();
}

struct MenuEntry {
    std::string menu;
    std::vector<std::string> items; // "-" for a separator
};

TEST(Startup, MenuBarHoldsTheThreeMenusWithTheirItems) {
    const std::vector<MenuEntry> expected = {
        {"&File", {"&Clear Screen", "&Exit", "-", "About"}},
        {"&Simulate", {"&Start", "Sto&p", "&Resume", "-", "Rese&t"}},
        {"&Options", {"&Large scale", "&Ticks (every 500s)", "&One revolution", "&Motion"}},
    };
    std::vector<MenuEntry> found;
    std::vector<std::string> withoutMnemonic;
    runProgram([&] {
        for (QAction* menu : mainWindow()->menuBar()->actions()) {
            MenuEntry entry{menu->text().toStdString(), {}};
            for (QAction* item : menu->menu()->actions()) {
                entry.items.push_back(item->isSeparator() ? "-" : item->text().toStdString());
                // Collects the items without an underlined letter, of which "About" is expected to
                // be the only one.
                if (!item->isSeparator() && !item->text().contains(QLatin1Char('&')))
                    withoutMnemonic.push_back(item->text().toStdString());
            }
            found.push_back(entry);
        }
    });
    // The loop below indexes both lists by the same number, so their sizes must agree first.
    ASSERT_EQ(found.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(found[i].menu, expected[i].menu);
        EXPECT_EQ(found[i].items, expected[i].items) << "menu " << expected[i].menu;
    }
    EXPECT_EQ(withoutMnemonic, std::vector<std::string>{"About"});
}

TEST(Startup, IdlesAtTheSmallScaleWithTheSceneTheIdleSetAndTimeZero) {
    std::vector<std::string> enabled, greyed;
    QString timeText;
    Qt::Alignment alignment;
    QRect display;
    QSize area;
    QImage picture;
    runProgram([&] {
        for (QAction* menu : mainWindow()->menuBar()->actions())
            for (QAction* item : menu->menu()->actions())
                if (!item->isSeparator())
                    (item->isEnabled() ? enabled : greyed).push_back(item->text().toStdString());
        auto* label = mainWindow()->findChild<QLabel*>(QStringLiteral("1001"));
        // A failure leaves only this lambda, so Exit is still chosen afterwards and the loop ends
        // instead of hanging the test.
        ASSERT_NE(label, nullptr);
        timeText = label->text();
        alignment = label->alignment();
        // The label's parent is the dialog and the dialog's parent is the drawing area, so the
        // geometry read next is relative to that area and can be compared with its size directly.
        auto* dialog = qobject_cast<QDialog*>(label->parentWidget());
        display = dialog->geometry();
        area = dialog->parentWidget()->size();
        picture = dialog->parentWidget()->grab().toImage();
    });
    EXPECT_EQ(greyed, (std::vector<std::string>{"Sto&p", "&Resume", "Rese&t"}));
    // Three greyed items and these eight make up the eleven that the menu test lists, separators
    // aside.
    EXPECT_EQ(enabled.size(), 8u);
    EXPECT_EQ(timeText, QStringLiteral("         0"));
    EXPECT_TRUE(alignment & Qt::AlignRight);
    // The time display sits flush with the drawing area's upper-right corner.
    EXPECT_EQ(display.right(), area.width() - 1);
    EXPECT_EQ(display.top(), 0);
    EXPECT_EQ(area, QSize(600, 450));

    EXPECT_EQ(programState().scale->xmin, -31000.0f);
    EXPECT_EQ(programState().scale->frame.right, 8000.0f);
    EXPECT_STREQ(programState().scale->txmin, " 30000 km");
    // The scene under the display: the frame's left side, the axes' crossing, the Earth.
    const auto rgb = [&](int c, int r) { return picture.pixel(c, r) & 0xffffff; };
    EXPECT_EQ(rgb(15, 200), 0x000000u);
    EXPECT_EQ(rgb(464, 225), 0x000000u);
    EXPECT_EQ(rgb(500, 190), 0xc0c0c0u);
    EXPECT_EQ(rgb(100, 100), 0xffffffu);
}

// A widget deletes its child widgets before it signals its own destruction. The display coming
// first therefore fits a child of the window, while the menu coming last shows that it is not
// deleted along with the window but separately, after it.
TEST(Startup, TeardownRemovesTheTimeDisplayThenTheWindowThenTheMenu) {
    std::vector<std::string> order;
    runProgram([&] {
        QMainWindow* main = mainWindow();
        auto* display = main->findChild<QDialog*>(QStringLiteral("EDIT_DIALOG"));
        ASSERT_NE(display, nullptr);
        QObject::connect(display, &QObject::destroyed, [&] { order.push_back("display"); });
        QObject::connect(main, &QObject::destroyed, [&] { order.push_back("window"); });
        QMenu* file = main->menuBar()->actions().front()->menu();
        QObject::connect(file, &QObject::destroyed, [&] { order.push_back("menu"); });
    });
    EXPECT_EQ(order, (std::vector<std::string>{"display", "window", "menu"}));
    EXPECT_EQ(programState().timeDisplay, nullptr);
    EXPECT_EQ(mainWindow(), nullptr);
}

struct SizeCase {
    int screenWidth, availWidth, availHeight;
    int width, height;
};

// Most widths are nine tenths of the screen, such as 720 for 800, but 640 and 1024 get 600 and
// 960, more than nine tenths. In the last case the height left is 1040 - 60 = 980, and 1307 is the
// width whose height comes to it: 3 * 1307 / 4 = 980 in whole numbers, where 1306 would give 979.
TEST(DrawingAreaSize, FollowsTheScreenWidthAndFitsTheAvailableArea) {
    const int extraW = 4, extraH = 60; // frame, caption and menu bar
    const SizeCase cases[] = {
        {640, 640, 1000, 600, 450},
        {800, 800, 1000, 720, 540},
        {1024, 1024, 1000, 960, 720},
        {1280, 1280, 1024, 1152, 864},
        {1600, 1600, 1200, 1440, 1080},
        // 16:9: nine tenths of 1920 would be 1296 pixels high; shrink to fit 1040.
        {1920, 1920, 1040, 1307, 980},
    };
    for (const SizeCase& c : cases) {
        const CP::AreaSize a =
            CP::drawingAreaSize(c.screenWidth, c.availWidth, c.availHeight, extraW, extraH);
        EXPECT_EQ(a.width, c.width) << "screen " << c.screenWidth;
        EXPECT_EQ(a.height, c.height) << "screen " << c.screenWidth;
        EXPECT_EQ(a.height, 3 * a.width / 4);
        // The 1920 case meets this limit exactly: 980 + 60 = 1040.
        EXPECT_LE(a.height + extraH, c.availHeight) << "screen " << c.screenWidth;
    }
}

} // namespace
