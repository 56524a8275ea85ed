// SPDX-License-Identifier: GPL-3.0-or-later
// The PNG file of the drawing area.
#pragma once

#include <QString>

#include "champ/qt/replaced_file.h"

class CPCanvas;
class QImage;

namespace trace {

// A copy of the pixels of canvas as an image.
QImage imageOf(const CPCanvas& canvas);

// A picture file that is written completely or not at all, and only over a regular file:
// open() before the run shows early whether the file can be made (nothing is left there
// until write()); write() stores the image and puts the file in place.
class PictureFile {
public:
    explicit PictureFile(const QString& path);

    bool open();
    bool write(const QImage& image);
    // True when the last open() or write() failed because the name belongs to a device, a
    // pipe or a folder.
    bool notRegular() const { return outcome_.kind == champ::qt::FileOutcome::notRegular; }
    // Why the last open() or write() failed.
    QString errorString() const { return error_; }

private:
    bool take(const champ::qt::FileOutcome& outcome);

    QString path_;
    champ::qt::FileOutcome outcome_;
    QString error_;
};

} // namespace trace
