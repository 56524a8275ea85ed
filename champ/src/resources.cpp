/*
 * Finds files below the Qt resource path :/resources by type and name, and makes icons and JSON
 * objects of them. loadJsonResource locates its file through findResource and hands each failure
 * to CP::error, which ends the program, so no step after a failed check is reached.
 */
#include "resources.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include "champ/message.h"

namespace champ {

QString findResource(const char* type, const std::string& name) {
    const QString wanted = QString::fromStdString(name);
    const QDir dir(QStringLiteral(":/resources/") + QLatin1String(type));
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files)) {
        // completeBaseName drops only the last suffix: "main.en.json" is found as "main.en". The
        // first match in the listing wins.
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

QJsonObject loadJsonResource(const char* type, const std::string& name) {
    const QString path = findResource(type, name);
    if (path.isEmpty()) CP::error("Resource %s \"%s\" not found.", type, name.c_str());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        CP::error("Resource %s \"%s\" cannot be read.", type, name.c_str());
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!doc.isObject())
        CP::error("Resource %s \"%s\" is damaged: %s.", type, name.c_str(),
                  qPrintable(parseError.errorString()));
    return doc.object();
}

} // namespace champ
