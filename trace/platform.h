// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's offscreen platform with a screen of 96 dpi, on which the texts of the pictures are
// drawn in the fonts and sizes that the program's window has on an 800-pixel screen.
#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

namespace trace {

// Describes one offscreen screen 800 pixels wide, and tall enough for the whole window,
// in a file that lives in memory as long as the object: no display is needed, and no
// folder to write in.
class OffscreenScreen {
public:
    OffscreenScreen();
    ~OffscreenScreen();
    OffscreenScreen(const OffscreenScreen&) = delete;
    OffscreenScreen& operator=(const OffscreenScreen&) = delete;

    bool ok() const { return fd_ >= 0; }
    // Why the description could not be made.
    QString errorString() const;

    // The value of Qt's -platform argument that selects this screen.
    QByteArray platform() const;

private:
    int fd_ = -1;
    int error_ = 0;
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
    QGuiApplication app_;
};

} // namespace trace
