// SPDX-License-Identifier: GPL-3.0-or-later
// The PNG file of the drawing area.
#pragma once

#include <QSaveFile>
#include <QString>

class QImage;

namespace trace {

// A picture file that is written completely or not at all: open() before the run shows
// early whether the file can be made, write() stores the image and puts the file in place.
class PictureFile {
public:
    explicit PictureFile(const QString& path);

    bool open();
    bool write(const QImage& image);
    // Why the last open() or write() failed.
    QString errorString() const { return error_; }

private:
    QSaveFile file_;
    QString error_;
};

} // namespace trace
