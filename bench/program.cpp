#include "bench/program.h"

#include <QAction>
#include <QEventLoop>
#include <QTimer>

#include "app/app.h"
#include "champ/qt/testing.h"
#include "sim/sim.h"
#include "support/driver.h"
#include "support/scripted.h"

namespace bench {

bool Program::start(const std::vector<std::string>& answers) {
    testing_support::DialogScript script;
    for (const std::string& answer : answers) {
        if (answer.empty())
            script.cancel();
        else
            script.enter(QString::fromStdString(answer));
    }
    ui_.menu().choose(106);
    return script.done() && state == running;
}

void Program::runToEnd() {
    // The step that ends the run enables Start again and then sets finished; Exit, queued
    // at that moment, runs inside the same step and lets the loop return after the period.
    QAction* startItem = testing_support::menuItem(champ::qt::nativeWindow(ui_.window()),
                                                   ui_.menu().itemText(106).c_str());
    const QMetaObject::Connection watch =
        QObject::connect(startItem, &QAction::changed, [startItem] {
            if (startItem->isEnabled()) QTimer::singleShot(0, doExit);
        });
    pacingLoop(ui_.window());
    QObject::disconnect(watch);
    state = finished;
}

void settle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace bench
