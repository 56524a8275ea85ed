// SPDX-License-Identifier: GPL-3.0-or-later
#include "comma_key.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

namespace {

class CommaKeyFilter : public QObject {
public:
    explicit CommaKeyFilter(QLineEdit* field) : QObject(field), field_(field) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == field_ && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->text() == QLatin1String(",")) {
            field_->insert(QStringLiteral("."));
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* field_;
};

} // namespace

namespace champ {

void typePointForComma(QLineEdit* field) { field->installEventFilter(new CommaKeyFilter(field)); }

} // namespace champ
