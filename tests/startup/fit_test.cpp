// SPDX-License-Identifier: GPL-3.0-or-later
// On a wide screen the main window is fitted into the available area.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "champ/qt/testing.h"
#include "support/driver.h"

TEST(WideScreen, MainWindowFitsAndKeepsFourToThree) {
    testing_support::Program program;
    CPWindow& wnd = program.window();
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().width(), 1920);
    EXPECT_LT(wnd.width(), 1728) << "nine tenths of the width would not fit";
    EXPECT_EQ(wnd.height(), 3 * wnd.width() / 4);
    EXPECT_LE(champ::qt::nativeWindow(wnd)->frameGeometry().height(), avail.height());
    EXPECT_LE(champ::qt::nativeWindow(wnd)->frameGeometry().width(), avail.width());
}
