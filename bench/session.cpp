/*
 * Builds the program's window and lets a benchmark drive runs in it. A run is started through the
 * menu with scripted dialog answers, then the pacing loop steps it until a queued exit ends the
 * loop. The run state and the time display pointer are shared globals, so two sessions must not
 * overlap.
 */
#include "bench/session.h"

#include <QAction>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include "app/app.h"
#include "bench/dialog_answers.h"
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

Session::Session() {
    bindCommands(menu_);
    wnd_ = std::make_unique<CPWindow>("Earth Satellite Simulation", menu_, CP::WinBig4by3,
                                      CPPosition(0, 0));
    wnd_->registerClose(doCloseWindow);
    dlg_ = std::make_unique<CPModelessDialog>("EDIT_DIALOG", CPSize{0, 0});
    pEdit = new CPEdit(*dlg_, 1001);
    dlg_->showModeless(*wnd_, CP::upperRight, CPPosition(0, 0));
    smallscale(*wnd_);
    clearScreen(*wnd_);
    reset(*wnd_);
}

Session::~Session() {
    // Teardown reverses construction: the control before its dialog, the dialog before its window.
    delete pEdit;
    pEdit = nullptr;
    dlg_.reset();
    wnd_.reset();
}

bool Session::start(const std::vector<std::string>& answers) {
    // The script must exist before Start is chosen, since its timer answers the modal dialogs from
    // inside their own loops.
    DialogAnswers script(answers);
    menu_.choose(106);
    return script.done() && state == running;
}

void Session::runToEnd() {
    // The step that ends the run enables Start again and then sets finished; Exit, queued
    // at that moment, runs inside the same step and lets the loop return after the period.
    QAction* startItem = actionOf(*wnd_, menu_.itemText(106));
    const QMetaObject::Connection watch =
        QObject::connect(startItem, &QAction::changed, [startItem] {
            // The signal does not say which property changed, so the enabled state is tested.
            if (startItem->isEnabled()) QTimer::singleShot(0, doExit);
        });
    pacingLoop(*wnd_);
    QObject::disconnect(watch);
    state = finished;
}

void settle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace bench
