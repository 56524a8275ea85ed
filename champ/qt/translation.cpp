// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "champ/language.h"
#include "champ/numbers.h"
#include "champ/plural.h"
#include "comma_key.h"

namespace {

std::vector<std::unique_ptr<QTranslator>> installed;
bool comma = false;
int translatorChanges = 0; // how often the set of translators has changed

void removeTranslators() {
    ++translatorChanges;
    for (const auto& translator : installed) QCoreApplication::removeTranslator(translator.get());
    installed.clear();
}

// translate() through Qt's translators, so that a teacher's file corrects the texts that
// the program translates itself (the screen reader's names, the picture's description) as
// well. Every text found is kept for the life of the process, per set of translators
// installed, so that the pointers handed out stay valid.
const char* qtLookup(const char* context, const char* source) {
    static std::map<std::tuple<int, std::string, std::string>, std::string> texts;
    auto [it, added] = texts.try_emplace({translatorChanges, context, source});
    if (added) it->second = QCoreApplication::translate(context, source).toStdString();
    return it->second.c_str();
}

// The same for a text with a count: the form of that index, asked of the translators
// installed, the last first as Qt asks them, with a count for which Qt's translator takes
// that form. The plural rules of Qt's tools and of CLDR disagree in a few languages on a
// few counts (Latvian 10 to 20, Maltese 101, Hindi and Bengali 0); so both editions
// choose the form by the same rule and Qt only hands it over.
const char* qtCountLookup(const char* context, const char* source, int form) {
    static std::map<std::tuple<int, std::string, std::string, int>, std::string> texts;
    auto [it, added] = texts.try_emplace({translatorChanges, context, source, form});
    if (added) {
        const int n = CP::qtCountOfForm(CP::textLanguage(), form);
        for (auto t = installed.rbegin(); t != installed.rend() && it->second.empty(); ++t)
            it->second = (*t)->translate(context, source, nullptr, n).toStdString();
    }
    return it->second.empty() ? nullptr : it->second.c_str();
}

// The windows, menus and dialogs read from right to left in a language written so. Qt's
// own translation would say so only through its qtbase file, which the system may lack.
void setDirection(const std::string& language) {
    QGuiApplication::setLayoutDirection(CP::writtenRightToLeft(language) ? Qt::RightToLeft
                                                                         : Qt::LeftToRight);
}

bool install(std::unique_ptr<QTranslator> translator) {
    if (!QCoreApplication::installTranslator(translator.get())) return false;
    installed.push_back(std::move(translator));
    return true;
}

// The program's translations compiled in for a language ("de", "pt_BR"):
// ":/i18n/NAME_CODE.qm".
QStringList compiledFiles(const QString& code) {
    const QDir compiled(QStringLiteral(":/i18n"),
                        QStringLiteral("*_") + code + QStringLiteral(".qm"));
    QStringList files;
    for (const QString& file : compiled.entryList(QDir::Files)) files << compiled.filePath(file);
    return files;
}

// The folders that may hold a translation file of the user's or the system's, most
// important first: $XDG_DATA_HOME (~/.local/share), then each of $XDG_DATA_DIRS
// (/usr/local/share:/usr/share), each with orbline/translations/ appended.
QStringList overrideFolders() {
    QStringList bases;
    const QString home = qEnvironmentVariable("XDG_DATA_HOME");
    bases << (home.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : home);
    QString system = qEnvironmentVariable("XDG_DATA_DIRS");
    if (system.isEmpty()) system = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& base : system.split(QLatin1Char(':'), Qt::SkipEmptyParts)) bases << base;
    QStringList folders;
    for (const QString& base : std::as_const(bases))
        folders << base + QStringLiteral("/orbline/translations");
    return folders;
}

// Qt's own translations for the standard dialogs, where the system has them; then the
// program's compiled ones for the language (a variant after its bare language, which
// fills in what the variant lacks); then the files orbline_CODE.qm of the folders above,
// the most important last. Qt asks the translator installed last first, so a text of a
// teacher's file wins over the program's own, and every other text falls back to it.
bool installTranslators(const QString& code) {
    const QString bare = code.section(QLatin1Char('_'), 0, 0);
    QStringList codes{bare};
    if (code != bare) codes << code;
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(std::move(qt));
    bool compiled = false;
    for (const QString& c : std::as_const(codes))
        for (const QString& file : compiledFiles(c)) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(file) && install(std::move(translator))) compiled = true;
        }
    if (!compiled) return false;
    QStringList folders = overrideFolders();
    std::reverse(folders.begin(), folders.end());
    for (const QString& folder : std::as_const(folders))
        for (const QString& c : std::as_const(codes)) {
            const QString file = folder + QStringLiteral("/orbline_") + c + QStringLiteral(".qm");
            auto translator = std::make_unique<QTranslator>();
            if (QFileInfo::exists(file) && translator->load(file)) install(std::move(translator));
        }
    return true;
}

} // namespace

namespace CP {

std::string useLanguage(std::string_view wishes) {
    setTextLanguage(wishes);
    removeTranslators();
    // The languages of the program are those compiled into it.
    const std::string chosen = chooseLanguage(wishes, [](const std::string& code) {
        return !compiledFiles(QString::fromStdString(code)).isEmpty();
    });
    const QString language = QString::fromStdString(chosen);
    if (chosen != "en" && installTranslators(language)) {
        setTextLookup(qtLookup);
        setCountLookup(qtCountLookup);
        QLocale::setDefault(QLocale(language));
        comma = QLocale(language).decimalPoint() == QLatin1String(",");
        setDirection(chosen);
        champ::refreshDecimalSigns();
        return chosen;
    }
    removeTranslators();
    setTextLookup(nullptr);
    setCountLookup(nullptr);
    QLocale::setDefault(QLocale::system());
    comma = false;
    setDirection("en");
    champ::refreshDecimalSigns();
    return "en";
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

void refreshDecimalSigns() { CP::setDecimalSigns(comma, decimalComma()); }

} // namespace champ
