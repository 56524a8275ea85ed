// SPDX-License-Identifier: GPL-3.0-or-later
// Shared main of the test programs: one application object for all tests.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
