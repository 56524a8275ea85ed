// SPDX-License-Identifier: GPL-3.0-or-later
#include "close_request.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <map>

namespace {

// Catches a window manager's close message on its way to Qt and holds it as a callback in pending.
// watchCloseRequests registers a window's callback with a filter installed on first use; the
// filter sets pending only while a modal window is open and queues the closing of the modal
// windows. deliverCloseRequest then runs the callback once none is left.
void (*pending)() = nullptr; // the close callback of the request that stands

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    // The reply is null on failure, which gives XCB_ATOM_NONE; otherwise it is malloc'd and
    // belongs to the caller.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

// Closes every modal window, the innermost first, as its close button would.
void closeModalWindows() {
    // The bound ends the loop even if windows report themselves closed and a modal one is still
    // there each time.
    for (int guard = 0; guard < 16; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->close()) return;
    }
}

// WM_DELETE_WINDOW of a watched window while a modal window blocks it: Qt would drop it.
class CloseWhileModal : public QAbstractNativeEventFilter {
public:
    explicit CloseWhileModal(xcb_connection_t* connection)
        : protocols_(atom(connection, "WM_PROTOCOLS")),
          deleteWindow_(atom(connection, "WM_DELETE_WINDOW")) {}

    std::map<xcb_window_t, void (*)()> windows;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks events sent by another client, as a window manager's are: 161 & 0x7f
        // is 33, XCB_CLIENT_MESSAGE.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        if (client->format != 32 || client->type != protocols_ ||
            client->data.data32[0] != deleteWindow_)
            return false;
        const auto watched = windows.find(client->window);
        if (watched == windows.end() || !QApplication::activeModalWidget()) return false;
        pending = watched->second;
        // Out of the X event's dispatch: the modal windows' loops end when it is over.
        QTimer::singleShot(0, qApp, closeModalWindows);
        // False leaves the message to Qt as well.
        return false;
    }

private:
    xcb_atom_t protocols_;
    xcb_atom_t deleteWindow_;
};

CloseWhileModal* filter() {
    // Runs once and keeps its result, even null, so the first call has to come after the
    // application object exists.
    static CloseWhileModal* installed = []() -> CloseWhileModal* {
        auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !x11->connection()) return nullptr;
        auto* f = new CloseWhileModal(x11->connection());
        qApp->installNativeEventFilter(f);
        return f;
    }();
    return installed;
}

} // namespace

namespace champ::qt {

void watchCloseRequests(unsigned long window, void (*onClose)()) {
    CloseWhileModal* f = filter();
    if (!f) return;
    const auto watched = f->windows.find(xcb_window_t(window));
    // Compares the old callback before the map changes: registering a window again or forgetting
    // it also drops its standing request.
    if (watched != f->windows.end() && watched->second == pending) pending = nullptr;
    if (onClose)
        f->windows[xcb_window_t(window)] = onClose;
    else if (watched != f->windows.end())
        f->windows.erase(watched);
}

bool closeRequestPending() { return pending != nullptr; }

bool deliverCloseRequest() {
    if (!pending || QApplication::activeModalWidget()) return false;
    // pending stays set, so later calls run the callback again until watchCloseRequests clears it.
    pending();
    return true;
}

} // namespace champ::qt
