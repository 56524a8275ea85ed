#include "trace/start.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <cstdio>
#include <utility>

#include "sim/sim.h"

namespace trace {

namespace {

// A float as text that the input dialog reads back to the same float.
QString exactText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(value));
    return QString::fromLatin1(text);
}

// While it exists, every modal dialog that opens gets the next text in its edit field and
// OK pressed, from inside the dialog's own message loop.
class DialogAnswers : public QObject {
public:
    explicit DialogAnswers(QStringList texts) : texts_(std::move(texts)) {
        qApp->installEventFilter(this);
    }
    ~DialogAnswers() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isModal())
            QMetaObject::invokeMethod(
                dialog, [this, dialog] { answer(dialog); }, Qt::QueuedConnection);
        return false;
    }

private:
    void answer(QDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("1"));
        if (!edit || !ok || texts_.isEmpty()) {
            dialog->reject();
            return;
        }
        edit->setText(texts_.takeFirst());
        ok->click();
    }

    QStringList texts_;
};

} // namespace

void startWith(CPWindow& wnd, float speed, float duration) {
    DialogAnswers answers({exactText(speed), exactText(duration)});
    start(wnd);
}

} // namespace trace
