// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

#include "champ/language.h"
#include "comma_key.h"

namespace {

std::vector<std::unique_ptr<QTranslator>> installed;
bool comma = false;

void removeTranslators() {
    for (const auto& translator : installed) QCoreApplication::removeTranslator(translator.get());
    installed.clear();
}

// Every translation compiled into the program for the language (":/i18n/NAME_CODE.qm"),
// then Qt's own for the standard dialogs, where the system has them.
bool installTranslators(const QString& code) {
    const QDir compiled(QStringLiteral(":/i18n"),
                        QStringLiteral("*_") + code + QStringLiteral(".qm"));
    for (const QString& file : compiled.entryList(QDir::Files)) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(compiled.filePath(file)) &&
            QCoreApplication::installTranslator(translator.get()))
            installed.push_back(std::move(translator));
    }
    if (installed.empty()) return false;
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(qt.get()))
        installed.push_back(std::move(qt));
    return true;
}

} // namespace

namespace CP {

std::string useLanguage(std::string_view code) {
    setTextLanguage(code);
    removeTranslators();
    const QString language = QString::fromStdString(languageOfLocale(code));
    if (language != QLatin1String("en") && installTranslators(language)) {
        QLocale::setDefault(QLocale(language));
        comma = QLocale(language).decimalPoint() == QLatin1String(",");
    } else {
        QLocale::setDefault(QLocale::system());
        comma = false;
        return "en";
    }
    return language.toStdString();
}

} // namespace CP

namespace champ {

QString templateContext(const std::string& resourceName) {
    return QString::fromStdString(resourceName).toUpper();
}

QString translated(const QString& context, const QString& text) {
    if (text.isEmpty() || installed.empty()) return text;
    return QCoreApplication::translate(context.toUtf8().constData(), text.toUtf8().constData());
}

QString translated(const char* context, const char* text) {
    return translated(QString::fromUtf8(context), QString::fromUtf8(text));
}

QString translatedBeforeStart(const std::string& language, const char* context, const char* text) {
    const QString code = QString::fromStdString(CP::languageOfLocale(language));
    const QDir compiled(QStringLiteral(":/i18n"),
                        QStringLiteral("*_") + code + QStringLiteral(".qm"));
    for (const QString& file : compiled.entryList(QDir::Files)) {
        QTranslator translator;
        if (!translator.load(compiled.filePath(file))) continue;
        const QString found = translator.translate(context, text);
        if (!found.isEmpty()) return found;
    }
    return QString::fromUtf8(text);
}

bool decimalComma() { return comma || writesDecimalComma(CP::numberLocaleFromEnvironment()); }

} // namespace champ
