// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's entry with a scripted user: each scenario quits in one way, and the
// process must end with exit code 0. A failed expectation ends it with code 3.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "app/app.h"
#include "app/ids.h"
#include "app/run.h"
#include "champ/entry.h"
#include "champ/message.h"
#include "support/driver.h"
#include "support/scripted.h"

namespace {

using testing_support::check;
using testing_support::mainWindow;

// Chooses a menu item by its text, as a click on it does.
void choose(const char* text) { testing_support::menuItem(text)->trigger(); }

void quitDuringRun(bool byCloseRequest) {
    static testing_support::DialogScript script;
    script.enter(QStringLiteral("9.5")).enter(QStringLiteral("1e9"));
    testing_support::atFirstIdle([] { choose("&Start"); });
    // Some steps into the run, the timer fires inside a step, as a command chosen
    // during a run does.
    static QTimer during;
    QObject::connect(&during, &QTimer::timeout, [byCloseRequest] {
        if (programState().orbit.time < 100) return;
        during.stop();
        check(programState().orbit.run == running, "a run is in progress");
        if (byCloseRequest) {
            mainWindow()->close();
            check(mainWindow()->isVisible(), "the window stays open after a close request");
        } else {
            choose("&Exit");
        }
        check(programState().quitting, "the command ran inside the step");
    });
    during.start(5);
}

} // namespace

CP_ENTRY {
    CP::VersionCheck version(268);
    const QString scenario = QCoreApplication::arguments().value(1);
    if (scenario == QLatin1String("exit-idle"))
        testing_support::atFirstIdle([] { choose("&Exit"); });
    else if (scenario == QLatin1String("exit-running"))
        quitDuringRun(false);
    else if (scenario == QLatin1String("close-running"))
        quitDuringRun(true);
    else
        check(false, "a known scenario");
    gmain();
    check(programState().quitting, "the loop ended once the program was quitting");
    check(programState().timeDisplay == nullptr, "the time display was deleted");
}
