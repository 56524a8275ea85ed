// SPDX-License-Identifier: GPL-3.0-or-later
// A user at a real X server (the DISPLAY that xvfb-run gives): xdotool's windows and keys,
// and a screenshot of the whole screen.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace testing_support {

// Runs xdotool with the arguments and returns what it printed, trimmed.
QString xdotool(const QStringList& args);

// Waits for a top-level window with exactly this name; returns its id, or an empty text.
QString waitForWindow(const QString& name, int timeoutMs = 10000);

// Focuses the window and presses the keys, blank-separated xdotool key names, in turn.
void pressKeys(const QString& window, const QString& keys);

// The whole screen, as ImageMagick's import takes it.
QImage screenshot();

// The screen once it has stopped changing, at least leastMs from now (a run that lasts at
// least that long), and at most a minute later.
QImage stillScreenshot(int leastMs);

// A window manager on that X server, for the programs that want one: openbox with
// Debian's configuration and theme, as a desktop user has them. The constructor returns
// once openbox manages the screen; the destructor ends it.
class WindowManager {
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // True when openbox runs and has announced itself on the root window.
    bool running() const { return running_; }

private:
    pid_t pid_ = -1;
    bool running_ = false;
};

} // namespace testing_support
