// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/x_session.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

// Plays the user of an X display through outside tools: xdotool finds windows and sends keys,
// import takes the screen, and openbox serves as window manager. Only the close request talks to
// the server directly, over xcb. Windows are passed around as the id text that xdotool prints, and
// results on screen are judged by comparing pixels with a reference drawn in this process.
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
        // xdotool matches names as regular expressions; the anchors demand the whole name, and
        // special characters in it keep their pattern meaning.
        const QString ids = xdotool({"search", "--name", "^" + name + "$"});
        if (!ids.isEmpty()) return ids.split(QLatin1Char('\n')).last();
        QThread::msleep(50);
    }
    return {};
}

void pressKeys(const QString& window, const QString& keys) {
    // --sync waits until the focus has moved, so the first key does not go to the window focused
    // before.
    xdotool({"windowfocus", "--sync", window});
    for (const QString& key : keys.split(QLatin1Char(' '))) xdotool({"key", key});
}

QImage screenshot() {
    QProcess p;
    p.start(QStringLiteral("import"), {"-window", "root", "png:-"});
    p.waitForFinished(20000);
    return QImage::fromData(p.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

TrajectoryOnScreen trajectoryOnScreen(const QImage& shot, const QImage& scene,
                                      const QImage& expected, const CPCanvas& wnd) {
    const auto isBlack = [](QRgb c) { return (c & 0xffffff) == 0; };
    TrajectoryOnScreen found;
    const int frameColumn = wnd.deviceX(-30000), frameTop = wnd.deviceY(12000);
    // Row is the vertical offset of the drawing area on the screen. It fits when the corner and
    // the points 20 pixels right and 20 below are all black: with frameTop 15 and the corner at
    // screen row 40, top becomes 25. Columns are not shifted, so the area must start at the
    // screen's left edge.
    for (int row = 0; row + frameTop + 20 < shot.height() && found.top < 0; ++row)
        if (isBlack(shot.pixel(frameColumn, row + frameTop)) &&
            isBlack(shot.pixel(frameColumn + 20, row + frameTop)) &&
            isBlack(shot.pixel(frameColumn, row + frameTop + 20)))
            found.top = row;
    if (found.top < 0) return found;
    for (int r = 0; r < expected.height() && r + found.top < shot.height(); ++r)
        for (int c = 0; c < expected.width(); ++c) {
            // Counts only what the run itself drew: pixels already black in the scene, such as the
            // frame, are left out.
            if (!isBlack(expected.pixel(c, r)) || isBlack(scene.pixel(c, r))) continue;
            ++found.trajectory;
            if (!isBlack(shot.pixel(c, r + found.top))) ++found.missing;
        }
    return found;
}

QImage stillScreenshot(int leastMs) {
    QThread::msleep(leastMs);
    QImage shot = screenshot(), previous;
    QElapsedTimer clock;
    clock.start();
    // Two equal shots half a second apart count as still; a picture that keeps changing is
    // returned as it is after a minute.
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
    // Takes what follows the '#': "window id # 0x400003" gives "0x400003".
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
        // WNOHANG returns at once, with the pid only if the child has ended. That call also reaps
        // it, so pid_ is cleared to keep the destructor from signalling a pid that may be reused.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) { // it gave up
            pid_ = -1;
            return;
        }
        // A started process is not enough: the root window property shows that the manager has
        // taken over the screen. If it does not appear within 10 seconds, running_ stays false but
        // pid_ is kept, so the destructor still ends the process.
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
    // Waits for the end, which reaps the child and lets a later manager start on a free screen.
    waitpid(pid_, nullptr, 0);
}

bool requestClose(const QString& window) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even on failure, so the error is asked for separately and the
    // object is still released.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    const auto atom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    };
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    // toULong reads decimal, the form in which xdotool's search prints ids; other text gives 0.
    event.window = xcb_window_t(window.toULong());
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // Checked: the answer comes after the server has sent the event on.
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_send_event_checked(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT,
                                           reinterpret_cast<const char*>(&event)));
    const bool sent = error == nullptr;
    std::free(error);
    xcb_disconnect(connection);
    return sent;
}

} // namespace testing_support
