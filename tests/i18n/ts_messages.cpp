// SPDX-License-Identifier: GPL-3.0-or-later
#include "ts_messages.h"

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace testing_support {

std::vector<std::pair<QString, QString>> translatedMessages(const QString& path) {
    std::vector<std::pair<QString, QString>> found;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            found.emplace_back(source, xml.readElementText());
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return found;
}

} // namespace testing_support
