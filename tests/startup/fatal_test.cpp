// SPDX-License-Identifier: GPL-3.0-or-later
// The framework's fatal errors: a message box, then exit code 1.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "app/ids.h"
#include "app/run.h"
#include "champ/dialog.h"
#include "champ/menu.h"
#include "champ/message.h"
#include "support/driver.h"

using namespace ids;

namespace {

// Closes the message box as soon as it is shown, as a user pressing OK would.
void pressOkOnTheErrorBox() {
    // The timer has to outlive this function, because the box appears only later, when the fault
    // runs; hence it is on the heap. It is started before the fault since the box blocks its
    // caller, and only the box's own event loop then delivers the ticks.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [] {
        // A tick that comes before the box is up finds no modal widget and does nothing, and a
        // later one closes it.
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    timer->start(10);
}

struct FatalCase {
    const char* name;
    std::function<void()> fault;
    // A regular expression that GoogleTest searches for in what the child process writes to
    // standard error, so a part of the message is enough.
    const char* message;
};

class FatalError : public ::testing::TestWithParam<FatalCase> {};

TEST_P(FatalError, ShowsItsMessageAndEndsWithExitCode1) {
    // Makes GoogleTest start the test program afresh for the child instead of going on in a forked
    // copy, which matters for a process that may hold threads. It must be set before EXPECT_EXIT.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const FatalCase& c = GetParam();
    // The block runs in the child only. If the fault returned instead of ending the process, the
    // test would fail.
    EXPECT_EXIT(
        {
            pressOkOnTheErrorBox();
            c.fault();
        },
        ::testing::ExitedWithCode(1), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Framework, FatalError,
    ::testing::Values(FatalCase{"MissingMenu", [] { CPMenu menu("NO_SUCH_MENU"); }, "NO_SUCH_MENU"},
                      FatalCase{"MenuWithoutANeededItem",
                                [] {
                                    const unsigned needed[] = {exitItem, 112};
                                    CPMenu menu("ORBLINE_MENU", needed);
                                },
                                "ORBLINE_MENU\" has no item 112"},
                      FatalCase{"MissingDialog",
                                [] { CPModalDialog d("NO_SUCH_DIALOG", CPSize{}); },
                                "NO_SUCH_DIALOG"},
                      FatalCase{"VersionMismatch", [] { CP::VersionCheck check(267); }, "267"},
                      FatalCase{"DuplicateRegistration",
                                [] {
                                    CPMenu menu(
                                        "orbline_menu"); // names match without regard to case
                                    menu.registerMenuItem(exitItem, doExit, false);
                                    // The first registration has to succeed; this second one with
                                    // the same item is the fault.
                                    menu.registerMenuItem(exitItem, doExit, false);
                                },
                                "registered twice"},
                      FatalCase{"ControlMissingFromItsDialog",
                                [] {
                                    testing_support::Program program;
                                    CPModalDialog dialog("EDIT_DIALOG", CPSize{});
                                    CPEdit edit(dialog, 4711);
                                    dialog.showModal(program.window());
                                },
                                "no control 4711"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
