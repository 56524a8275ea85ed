// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the popup menus that open from now on as a user would: notes the texts of
// their items and chooses one by its text, or closes the menu.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace desktop_test {

class PopupChooser {
public:
    // An empty choice closes every menu without choosing.
    explicit PopupChooser(QString choice);
    ~PopupChooser();

    int opened() const { return opened_; }
    // The item texts of the last menu seen.
    const QStringList& items() const { return items_; }

private:
    void poll();
    QString choice_;
    QStringList items_;
    int opened_ = 0;
    struct Timer;
    std::unique_ptr<Timer> timer_;
};

} // namespace desktop_test
