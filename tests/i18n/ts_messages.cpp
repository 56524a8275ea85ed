// SPDX-License-Identifier: GPL-3.0-or-later
#include "ts_messages.h"

#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The text of the translation element that the reader is at, or each form of a text with
// a count (its numerusform elements).
QStringList translationTexts(QXmlStreamReader& xml) {
    QString text;
    QStringList forms;
    while (!xml.atEnd()) {
        xml.readNext();
        // Stops with the reader on the end tag, so that the caller's next readNext goes on with
        // what follows this translation.
        if (xml.isEndElement() && xml.name() == QLatin1String("translation")) break;
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            forms << xml.readElementText();
    }
    // Where there are forms, the text gathered between them (such as line breaks) is dropped. An
    // empty translation gives one empty string, so its message still gets an entry.
    return forms.isEmpty() ? QStringList{text} : forms;
}

} // namespace

namespace testing_support {

std::vector<std::pair<QString, QString>> translatedMessages(const QString& path) {
    std::vector<std::pair<QString, QString>> found;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    // Kept from one element to the next: a translation is paired with the source element read last
    // before it.
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            for (const QString& text : translationTexts(xml)) found.emplace_back(source, text);
    }
    // Not a fatal check: the messages read before an error are still returned.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return found;
}

} // namespace testing_support
