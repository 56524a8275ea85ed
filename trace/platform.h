// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's offscreen platform with a screen on which the window gets its 720 x 540 area.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

namespace trace {

// Describes one offscreen screen 800 pixels wide, and tall enough for the whole window,
// in a temporary file that lives as long as the object. No display is needed.
class OffscreenScreen {
public:
    OffscreenScreen();

    bool ok() const { return ok_; }
    QString errorString() const { return file_.errorString(); }

    // The value of Qt's -platform argument that selects this screen.
    QByteArray platform() const;

private:
    QTemporaryFile file_;
    bool ok_ = false;
};

// The application object on an offscreen screen, for orbline-trace and its benchmarks.
// From now on only Qt's critical and fatal messages reach standard error: the offscreen
// plugin's warnings would mix with orbline-trace's lines, whose last is the end line.
class OffscreenApplication {
public:
    OffscreenApplication(char* program, const OffscreenScreen& screen);

private:
    QByteArray platform_;
    char option_[10] = "-platform";
    int argc_ = 3;
    char* argv_[4];
    QApplication app_;
};

} // namespace trace
