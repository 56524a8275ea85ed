// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file so that nothing is lost: the new content goes into a temporary file beside
// the target, which replaces the target only once it is complete and on the disk. Only a
// regular file is ever replaced, never a device, a pipe or a folder of the same name.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace champ::qt {

// How checking or writing a file ended.
struct FileOutcome {
    enum Kind {
        done,       // checked: the file can be written; written: it is in place
        notRegular, // the name is taken by something other than a regular file
        failed,     // the system refused: error holds its errno
    };
    Kind kind = done;
    int error = 0;

    explicit operator bool() const { return kind == done; }
    // The system's text for error, or a general one for notRegular.
    QString errorString() const;
};

// Whether path can be written before anything is made for it: an existing file must be a
// regular one, and a new file is created and removed again in its folder, which shows
// that the folder is there and writable; a name too long for the file system is refused.
FileOutcome checkReplaceable(const QString& path);

// Writes data to a temporary file in the target's folder, flushes it to the disk and
// renames it over path, keeping an existing file's permissions. A symbolic link is
// followed: the file it names is replaced. On failure path is as it was and the temporary
// file is gone. The process's stop signals wait until the file is in place or removed,
// so that they cannot leave the temporary file behind.
FileOutcome replaceFile(const QString& path, const QByteArray& data);

// The image encoded in the format ("png", "bmp"); empty with the reason in error when the
// image cannot be encoded.
QByteArray encodeImage(const QImage& image, const QByteArray& format, QString& error);

} // namespace champ::qt
