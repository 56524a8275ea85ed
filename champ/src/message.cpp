/*
 * Turns printf-style messages into Qt message boxes, sounds the beep and lets waiting events run
 * while the program is busy. msgBox and error both build their text with formatText: msgBox
 * translates the format first and returns the user's answer, while error uses the format as given
 * and ends the program. VersionCheck depends on that ending when the versions differ.
 */
#include "champ/message.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "translation.h"
#include "yield_scope.h"

namespace {

QString formatText(const char* format, va_list args) {
    va_list copy;
    // Measuring uses up a va_list, so the first vsnprintf reads a copy and args stays fresh for
    // the second.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    QByteArray buffer(n < 0 ? 0 : n, '\0');
    // QByteArray keeps a terminating byte beyond its size, which takes the NUL that vsnprintf
    // writes after the n characters. A negative n, a failed conversion, gives an empty text.
    if (n > 0) std::vsnprintf(buffer.data(), size_t(n) + 1, format, args);
    return QString::fromLocal8Bit(buffer);
}

QMessageBox::Icon iconOf(unsigned flags) {
    switch (flags & 0xf0) {
    case CP::iconError: return QMessageBox::Critical;
    case CP::iconQuestion: return QMessageBox::Question;
    case CP::iconWarning: return QMessageBox::Warning;
    case CP::iconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

unsigned long beeps = 0; // beeps sounded since the program started

} // namespace

namespace CP {

void beep() {
    ++beeps;
    QApplication::beep();
}

unsigned long beepCount() { return beeps; }

void yield() {
    const detail::YieldScope scope;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void waitAndYield() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }

int msgBox(const char* caption, unsigned flags, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // args is read through the translated format, so a translation must take the same arguments in
    // the same order.
    const QByteArray translatedFormat = champ::translated("program", format).toUtf8();
    const QString text = formatText(translatedFormat.constData(), args);
    va_end(args);

    beep();
    const bool withCancel = (flags & 0x0f) == okCancel;
    QMessageBox box(iconOf(flags), champ::translated("program", caption), text,
                    withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec() == QMessageBox::Cancel ? 2 : 1;
}

void error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const QString text = formatText(format, args);
    va_end(args);

    // Written before any box, so the message also gets out when there is no QApplication to show
    // one.
    std::fprintf(stderr, "%s\n", qPrintable(text));
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Program error"), text,
                        QMessageBox::Ok);
        box.exec();
    }
    std::exit(1);
}

VersionCheck::VersionCheck(int version) {
    if (version != current)
        error("Installation error: the program was built for framework version %d, "
              "this is version %d.",
              version, current);
}

} // namespace CP
