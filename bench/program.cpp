#include "bench/program.h"

#include <QAction>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include "app/app.h"
#include "bench/dialog_answers.h"
#include "champ/qt/testing.h"
#include "plot/plot.h"
#include "sim/sim.h"

namespace bench {

namespace {

QAction* actionOf(CPWindow& wnd, const std::string& text) {
    for (QAction* menu : champ::qt::nativeWindow(wnd)->findChild<QMenuBar*>()->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->text().toStdString() == text) return item;
    return nullptr;
}

} // namespace

bool Program::start(const std::vector<std::string>& answers) {
    DialogAnswers script(answers);
    ui_.menu().choose(106);
    return script.done() && state == running;
}

void Program::runToEnd() {
    // The step that ends the run enables Start again and then sets finished; Exit, queued
    // at that moment, runs inside the same step and lets the loop return after the period.
    QAction* startItem = actionOf(ui_.window(), ui_.menu().itemText(106));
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
