// SPDX-License-Identifier: GPL-3.0-or-later
// A user at a real X server (the DISPLAY that xvfb-run gives): xdotool's windows and keys,
// and a screenshot of the whole screen.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include "champ/canvas.h"

namespace testing_support {

// Runs xdotool with the arguments and returns what it printed, trimmed.
QString xdotool(const QStringList& args);

// Waits for a top-level window with exactly this name; returns its id, or an empty text.
QString waitForWindow(const QString& name, int timeoutMs = 10000);

// Focuses the window and presses the keys, blank-separated xdotool key names, in turn.
void pressKeys(const QString& window, const QString& keys);

// Asks the window to close as a window manager's close button does (WM_DELETE_WINDOW);
// false when the X server could not be reached.
bool requestClose(const QString& window);

// A run's picture on the screen against the same run drawn in this process: the row of the
// screenshot where the drawing area starts, found by the frame's top left corner (-1 when
// the frame is not there), the pixels that the run drew in the reference (black in
// expected, not in the scene before the run) and how many of them are not black on the
// screen.
struct TrajectoryOnScreen {
    int top = -1;
    int trajectory = 0;
    int missing = 0;
};
TrajectoryOnScreen trajectoryOnScreen(const QImage& shot, const QImage& scene,
                                      const QImage& expected, const CPCanvas& wnd);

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
