// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

#include "accessibility.h"
#include "backend.h"
#include "champ/message.h"
#include "close_request.h"
#include "translation.h"

namespace {

// Bits 4 to 7 of the flags choose the icon and bits 0 to 3 the buttons, which messageBox reads:
// 0x31 gives 0x30 here and 1 there. A value without a case shows no icon.
QMessageBox::Icon iconOf(unsigned flags) {
    switch (flags & 0xf0) {
    case CP::iconError: return QMessageBox::Critical;
    case CP::iconQuestion: return QMessageBox::Question;
    case CP::iconWarning: return QMessageBox::Warning;
    case CP::iconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

namespace champ::backend {

void beep() { QApplication::beep(); }

void processEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // After the events, so that a close request made while they were handled is delivered before
    // returning.
    champ::qt::deliverCloseRequest();
}

void waitForEvents() {
    // A standing close request is not waited on: the program hears of it at once.
    if (champ::qt::deliverCloseRequest()) {
        // Handles what is already queued without blocking for more.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    champ::qt::deliverCloseRequest();
}

int messageBox(const std::string& caption, unsigned flags, const std::string& text) {
    const bool withCancel = (flags & 0x0f) == CP::okCancel;
    // The main window is closing: the box closes at once, as its close button would.
    if (champ::qt::closeRequestPending()) return withCancel ? 2 : 1;
    QMessageBox box(iconOf(flags), QString::fromUtf8(caption), QString::fromUtf8(text),
                    withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // The box runs its own event loop, in which this widget may be destroyed; the QPointer is then
    // null instead of dangling.
    const QPointer<QWidget> previous = champ::windowToRefocus();
    // With OK alone, Escape or the close button counts as OK and gives 1; 2 needs a Cancel button.
    const int result = box.exec() == QMessageBox::Cancel ? 2 : 1;
    champ::refocus(previous);
    return result;
}

std::string translated(const char* context, const char* text) {
    return champ::translated(context, text).toStdString();
}

void reportFatal(const std::string& text) {
    // A QMessageBox needs a QApplication; before one exists, or with a plain QCoreApplication, no
    // box is shown.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Program error"),
                    QString::fromLocal8Bit(text), QMessageBox::Ok);
    box.exec();
}

} // namespace champ::backend
