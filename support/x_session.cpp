// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/x_session.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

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

namespace {

// The window that a window manager names on the root window, as xprop prints it, or an
// empty text.
QString supportingWindow() {
    QProcess p;
    p.start(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"});
    p.waitForFinished(10000);
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    return out.contains(QLatin1String("window id")) ? out.section(QLatin1Char('#'), 1).trimmed()
                                                    : QString();
}

} // namespace

WindowManager::WindowManager() {
    // Debian's own configuration, whatever the user's folder holds; no session manager.
    const char* argv[] = {"openbox", "--config-file", "/etc/xdg/openbox/rc.xml", "--sm-disable",
                          nullptr};
    if (posix_spawnp(&pid_, "openbox", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        pid_ = -1;
        return;
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) { // it gave up
            pid_ = -1;
            return;
        }
        if (!supportingWindow().isEmpty()) {
            running_ = true;
            return;
        }
        QThread::msleep(50);
    }
}

WindowManager::~WindowManager() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

} // namespace testing_support
