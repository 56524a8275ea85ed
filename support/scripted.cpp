// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scripted.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace testing_support {

// Supports scripted runs of the real program: a check ends the process at the first failure, the
// lookups search Qt's widgets by type and text, and a one-shot hook starts the script from the
// event loop. _Exit skips destructors and exit handlers.
void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "failed: %s\n", what);
    std::_Exit(3);
}

QMainWindow* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(w)) return main;
    return nullptr;
}

QAction* menuItem(const char* text) { return menuItem(mainWindow(), text); }

QAction* menuItem(QWidget* window, const char* text) {
    const auto* bar = window ? window->findChild<QMenuBar*>() : nullptr;
    if (!bar) return nullptr;
    for (QAction* menu : bar->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->text() == QLatin1String(text)) return item;
    return nullptr;
}

void atFirstIdle(std::function<void()> action) {
    // On the heap because the lambda needs the connection's handle, which exists only after
    // connect returns; the lambda deletes it on its single call.
    auto* connection = new QMetaObject::Connection;
    *connection = QObject::connect(QAbstractEventDispatcher::instance(),
                                   &QAbstractEventDispatcher::aboutToBlock,
                                   [connection, action = std::move(action)] {
                                       QObject::disconnect(*connection);
                                       delete connection;
                                       // Deferred by a zero timer, so the action runs as an
                                       // ordinary event and may open dialogs or nested loops, not
                                       // inside the dispatcher's signal.
                                       QTimer::singleShot(0, action);
                                   });
}

} // namespace testing_support
