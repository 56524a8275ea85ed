// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/platform.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace trace {

namespace {

// On an 800-pixel-wide screen the window's drawing area is 720 x 540 pixels; the height
// leaves room for the caption, the menu bar and the frame.
constexpr char screenDescription[] = R"({
  "synchronousWindowSystemEvents": false,
  "windowFrameMargins": false,
  "screens": [
    {"name": "trace-800", "x": 0, "y": 0, "width": 800, "height": 800,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
  ]
}
)";

} // namespace

OffscreenScreen::OffscreenScreen() {
    // Scale factors from the environment would shrink the screen in logical pixels.
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    // Qt reads the description from a file named in the platform's arguments, which are
    // separated by colons: a file in memory, named through /proc, needs no colon.
    fd_ = memfd_create("orbline-trace-screen", MFD_CLOEXEC);
    const size_t size = sizeof screenDescription - 1;
    if (fd_ >= 0 && write(fd_, screenDescription, size) == ssize_t(size)) return;
    error_ = fd_ >= 0 ? (errno != 0 ? errno : EIO) : errno;
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

OffscreenScreen::~OffscreenScreen() {
    if (fd_ >= 0) close(fd_);
}

QString OffscreenScreen::errorString() const { return QString::fromLocal8Bit(strerror(error_)); }

QByteArray OffscreenScreen::platform() const {
    return "offscreen:configfile=/proc/self/fd/" + QByteArray::number(fd_);
}

namespace {

void seriousOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Without XDG_RUNTIME_DIR Qt makes a runtime folder in the temporary folder, only to
    // look for a sandbox's description there; that it cannot is nothing to orbline-trace.
    if (message.startsWith(QLatin1String("QStandardPaths:"))) return;
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "orbline-trace: %s\n", qPrintable(message));
}

QByteArray installQuietHandler(QByteArray platform) {
    qInstallMessageHandler(seriousOnly);
    return platform;
}

} // namespace

OffscreenApplication::OffscreenApplication(char* program, const OffscreenScreen& screen)
    : platform_(installQuietHandler(screen.platform())), argv_{program, option_, platform_.data(),
                                                               nullptr},
      app_(argc_, argv_) {}

} // namespace trace
