// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup_chooser.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace desktop_test {

// Watches for popup menus from a zero-interval timer, so that a menu running its own event loop is
// still answered while the code that opened it waits. Each poll that finds a visible menu counts
// it, replaces the noted items and then closes the menu or presses Return on the chosen item.
struct PopupChooser::Timer {
    QTimer timer;
};

PopupChooser::PopupChooser(QString choice)
    : choice_(std::move(choice)), timer_(std::make_unique<Timer>()) {
    timer_->timer.setInterval(0);
    QObject::connect(&timer_->timer, &QTimer::timeout, [this] { poll(); });
    timer_->timer.start();
}

PopupChooser::~PopupChooser() = default;

void PopupChooser::poll() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || !menu->isVisible()) return;
    ++opened_;
    items_.clear();
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
        items_ << action->text();
        if (!choice_.isEmpty() && action->text() == choice_) chosen = action;
    }
    // Also taken when no item has the wanted text, so an unmatched menu does not stay open.
    if (!chosen) {
        menu->close();
        return;
    }
    // Return on the highlighted item, the way the keyboard chooses it.
    menu->setActiveAction(chosen);
    QTest::keyClick(menu, Qt::Key_Return);
}

} // namespace desktop_test
