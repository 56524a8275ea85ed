// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "backend.h"
#include "champ/message.h"
#include "qt_backend.h"

// The framework's resources are compiled into the static library champ, whose objects
// the linker keeps only when they are referred to: register them here, once.
static void initChampResources() { Q_INIT_RESOURCE(champ_resources); }

namespace champ::qt {

QString findResource(const char* type, const std::string& name) {
    static const bool registered = (initChampResources(), true);
    (void)registered;
    const QString wanted = QString::fromStdString(name);
    const QDir dir(QStringLiteral(":/resources/") + QLatin1String(type));
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files)) {
        if (entry.completeBaseName().compare(wanted, Qt::CaseInsensitive) == 0)
            return entry.filePath();
    }
    return {};
}

QIcon programIcon() {
    QIcon icon;
    QDirIterator images(QStringLiteral(":/resources/icon/1000"), QDir::Files,
                        QDirIterator::Subdirectories);
    while (images.hasNext()) icon.addFile(images.next());
    return icon;
}

} // namespace champ::qt

namespace champ::backend {

std::optional<std::string> resourceBytes(const char* type, const std::string& name) {
    const QString path = qt::findResource(type, name);
    if (path.isEmpty()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        CP::error("Resource %s \"%s\" cannot be read.", type, name.c_str());
    return file.readAll().toStdString();
}

} // namespace champ::backend
