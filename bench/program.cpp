#include "bench/program.h"

#include <QAction>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include <string>

#include "app/app.h"
#include "plot/plot.h"
#include "sim/sim.h"

namespace bench {

namespace {

QAction* actionOf(CPWindow& wnd, const std::string& text) {
    for (QAction* menu : wnd.nativeWindow()->findChild<QMenuBar*>()->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->text().toStdString() == text) return item;
    return nullptr;
}

} // namespace

void Program::runToEnd() {
    // The step that ends the run enables Start again and then sets finished; Exit, queued
    // at that moment, runs inside the same step and lets the loop return after the period.
    QAction* startAction = actionOf(ui_.window(), ui_.menu().itemText(startItem));
    const QMetaObject::Connection watch =
        QObject::connect(startAction, &QAction::changed, [startAction] {
            if (startAction->isEnabled()) QTimer::singleShot(0, doExit);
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
