// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/platform.h"

#include <QDir>

#include <cstdio>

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

OffscreenScreen::OffscreenScreen()
    : file_(QDir::tempPath() + QStringLiteral("/orbline-trace-screen")) {
    // Scale factors from the environment would shrink the screen in logical pixels.
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    const qint64 size = qint64(sizeof screenDescription - 1);
    ok_ = file_.open() && file_.write(screenDescription, size) == size && file_.flush();
}

QByteArray OffscreenScreen::platform() const {
    return "offscreen:configfile=" + QFile::encodeName(file_.fileName());
}

namespace {

void seriousOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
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
