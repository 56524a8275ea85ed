// SPDX-License-Identifier: GPL-3.0-or-later
// A user inside the real program, linked with its unchanged entry: once the main window
// is up, Start with 9.5 km/s for 2000 s, wait for the run to end by itself, then Exit.
// Each step waits for the program's own state rather than for a clock, so the script
// holds however slowly the program runs (under valgrind, for one). A broken expectation
// ends the process with exit code 3.
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "app/ids.h"
#include "app/run.h"
#include "support/driver.h"
#include "support/scripted.h"

namespace {

using testing_support::check;
using testing_support::mainWindow;
using testing_support::menuItem;

class ScriptedUser : public QObject {
public:
    ScriptedUser() : QObject(QCoreApplication::instance()) {
        testing_support::atFirstIdle([this] { startRun(); });
        connect(&poll_, &QTimer::timeout, this, [this] { exitAfterTheRun(); });
    }

private:
    void startRun() {
        check(mainWindow() && mainWindow()->isVisible() && programState().timeDisplay,
              "the program is up");
        check(programState().orbit.run == finished, "no run before Start");
        {
            testing_support::DialogScript dialogs;
            dialogs.enter(QStringLiteral("9.5")).enter(QStringLiteral("2000"));
            menuItem("&Start")->trigger();
            check(dialogs.opened() == 2 && dialogs.unexpected() == 0, "both dialogs answered");
        }
        check(programState().orbit.run == running, "the run started");
        poll_.start(10);
    }

    void exitAfterTheRun() {
        if (programState().orbit.run == running) return;
        poll_.stop();
        check(programState().orbit.run == finished, "the run ended by itself");
        check(programState().orbit.time > 2000.0f, "the run ended after its duration");
        menuItem("&Exit")->trigger();
    }

    QTimer poll_;
};

void startScript() { new ScriptedUser; }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startScript)
