#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "backend.h"
#include "champ/message.h"
#include "qt_backend.h"

namespace champ::qt {

QString findResource(const char* type, const std::string& name) {
    const QString wanted = QString::fromStdString(name);
    const QDir dir(QStringLiteral(":/resources/") + QLatin1String(type));
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files)) {
        if (entry.completeBaseName().compare(wanted, Qt::CaseInsensitive) == 0)
            return entry.filePath();
    }
    return {};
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
