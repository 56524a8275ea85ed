// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/x_session.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

namespace testing_support {

QString xdotool(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QString waitForWindow(const QString& name, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        const QString ids = xdotool({"search", "--name", "^" + name + "$"});
        if (!ids.isEmpty()) return ids.split(QLatin1Char('\n')).last();
        QThread::msleep(50);
    }
    return {};
}

void pressKeys(const QString& window, const QString& keys) {
    xdotool({"windowfocus", "--sync", window});
    for (const QString& key : keys.split(QLatin1Char(' '))) xdotool({"key", key});
}

QImage screenshot() {
    QProcess p;
    p.start(QStringLiteral("import"), {"-window", "root", "png:-"});
    p.waitForFinished(20000);
    return QImage::fromData(p.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

QImage stillScreenshot(int leastMs) {
    QThread::msleep(leastMs);
    QImage shot = screenshot(), previous;
    QElapsedTimer clock;
    clock.start();
    do {
        previous = shot;
        QThread::msleep(500);
        shot = screenshot();
    } while (shot != previous && clock.elapsed() < 60000);
    return shot;
}

} // namespace testing_support
