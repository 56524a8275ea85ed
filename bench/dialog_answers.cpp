#include "bench/dialog_answers.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace bench {

struct DialogAnswers::Watch {
    QTimer timer;
    QPointer<QDialog> last;
};

DialogAnswers::DialogAnswers(std::vector<std::string> answers)
    : answers_(answers.begin(), answers.end()), watch_(std::make_unique<Watch>()) {
    // A modal dialog runs its own loop, in which this timer fires.
    watch_->timer.setInterval(1);
    QObject::connect(&watch_->timer, &QTimer::timeout, [this] { poll(); });
    watch_->timer.start();
}

DialogAnswers::~DialogAnswers() = default;

void DialogAnswers::poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || dialog == watch_->last) return;
    watch_->last = dialog;
    if (answers_.empty()) {
        ++unexpected_;
        dialog->reject();
        return;
    }
    const std::string text = answers_.front();
    answers_.pop_front();
    const char* button = "2";
    if (!text.empty()) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("13001"));
        if (edit) {
            edit->selectAll();
            edit->insert(QString::fromStdString(text));
        }
        button = "1";
    }
    if (auto* b = dialog->findChild<QPushButton*>(QLatin1String(button))) b->click();
    // The next dialog object may be built at the same address; forget a closed one.
    if (watch_->last && !watch_->last->isVisible()) watch_->last = nullptr;
}

} // namespace bench
