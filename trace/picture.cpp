// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/picture.h"

#include <QImage>

#include <cstdint>

#include "champ/canvas.h"

namespace trace {

// Copies a canvas into an image and stores images as PNG files. Both open and write pass their
// file outcome through take, so notRegular and errorString speak of the latest attempt.
QImage imageOf(const CPCanvas& canvas) {
    const CPBitmap& bitmap = canvas.bitmap();
    // This QImage only borrows the canvas's pixels; the copy owns its own and can outlive the
    // canvas.
    return QImage(reinterpret_cast<const uchar*>(bitmap.data()), bitmap.width(), bitmap.height(),
                  bitmap.width() * int(sizeof(uint32_t)), QImage::Format_RGB32)
        .copy();
}

PictureFile::PictureFile(const QString& path) : path_(path) {}

bool PictureFile::open() { return take(champ::qt::checkReplaceable(path_)); }

bool PictureFile::write(const QImage& image) {
    const QByteArray bytes = champ::qt::encodeImage(image, "png", error_);
    if (bytes.isEmpty()) {
        // Set here because take is not reached; otherwise notRegular would still answer for an
        // earlier call.
        outcome_ = {champ::qt::FileOutcome::failed, 0};
        return false;
    }
    return take(champ::qt::replaceFile(path_, bytes));
}

bool PictureFile::take(const champ::qt::FileOutcome& outcome) {
    outcome_ = outcome;
    error_ = outcome.errorString();
    return bool(outcome);
}

} // namespace trace
