// Looks up the resources compiled into the program and the framework.
#pragma once

#include <QIcon>
#include <QJsonObject>
#include <QString>

#include <string>

namespace champ {

// The path of the resource of the given type ("menu", "dialog", "icon") whose name
// matches without regard to case, or an empty string.
QString findResource(const char* type, const std::string& name);

// The program's own window icon: every image in the resource folder icon/1000, one for
// each size. Null when the program provides none.
QIcon programIcon();

// Reads a JSON resource; a missing or unreadable one is a fatal error.
QJsonObject loadJsonResource(const char* type, const std::string& name);

} // namespace champ
