// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/program.h"

#include <QAction>
#include <QEventLoop>
#include <QTimer>

#include <string>

#include "app/app.h"
#include "app/ids.h"
#include "app/run.h"
#include "champ/qt/testing.h"
#include "support/driver.h"
#include "support/scripted.h"

using namespace ids;

namespace bench {

void Program::runToEnd() {
    // The step that ends the run enables Start again and then sets finished; Exit, queued
    // at that moment, runs inside the same step and lets the loop return after the period.
    QAction* startAction = testing_support::menuItem(champ::qt::nativeWindow(ui_.window()),
                                                     ui_.menu().itemText(startItem).c_str());
    const QMetaObject::Connection watch =
        QObject::connect(startAction, &QAction::changed, [startAction] {
            if (startAction->isEnabled()) QTimer::singleShot(0, doExit);
        });
    pacingLoop(ui_.window());
    QObject::disconnect(watch);
    programState().orbit.run = finished;
}

void settle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace bench
