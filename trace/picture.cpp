// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/picture.h"

#include <QImage>
#include <QImageWriter>

namespace trace {

PictureFile::PictureFile(const QString& path) : file_(path) {}

bool PictureFile::open() {
    if (file_.open(QIODevice::WriteOnly)) return true;
    error_ = file_.errorString();
    return false;
}

bool PictureFile::write(const QImage& image) {
    QImageWriter writer(&file_, "png");
    if (!writer.write(image)) {
        error_ = writer.errorString();
        return false;
    }
    if (!file_.commit()) {
        error_ = file_.errorString();
        return false;
    }
    return true;
}

} // namespace trace
