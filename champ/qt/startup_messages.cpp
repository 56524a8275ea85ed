// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup_messages.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "translation.h"

namespace {

// The messages, for the translators.
constexpr char context[] = "CPEntry";
//: %1 the program, %2 the platform plugin asked for, which does not exist.
constexpr const char* noSuchPluginText = QT_TRANSLATE_NOOP(
    "CPEntry", "%1: cannot load the platform plugin \"%2\": there is no plugin of that name");
//: %1 the program, %2 the platform plugin asked for, %3 the plugins there are.
constexpr const char* noSuchPluginListText =
    QT_TRANSLATE_NOOP("CPEntry", "%1: cannot load the platform plugin \"%2\": there is no "
                                 "plugin of that name (available: %3)");
//: %1 the program, %2 the platform plugin (such as xcb) that found no display.
constexpr const char* noDisplayText =
    QT_TRANSLATE_NOOP("CPEntry", "%1: cannot open a display with the platform plugin \"%2\"; it "
                                 "needs a desktop to show its window");
//: %1 the program, %2 the platform plugin, %3 the variable that names the display
//: (DISPLAY), %4 its value or "unset", which stay as they are.
constexpr const char* noDisplayVariableText =
    QT_TRANSLATE_NOOP("CPEntry", "%1: cannot open a display with the platform plugin \"%2\" "
                                 "(%3=%4); it needs a desktop to show its window");

// The first name in double quotes in a message, or nothing.
QString quotedName(const QString& message) {
    const qsizetype open = message.indexOf(u'"');
    const qsizetype close = open < 0 ? -1 : message.indexOf(u'"', open + 1);
    return close > open ? message.mid(open + 1, close - open - 1) : QString();
}

// While the messages are held back.
struct Held {
    QString program;
    std::string language;
    QString requested;
    champ::PlatformTrouble trouble;
    QStringList messages;
    QtMessageHandler previous = nullptr;
};
Held* held = nullptr;

void holdingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    held->trouble.note(context.category, message);
    if (type == QtFatalMsg) {
        const QString line = held->trouble.failure(held->program, held->language, held->requested);
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
        _exit(1);
    }
    held->messages << message;
}

} // namespace

namespace champ {

void holdStartupMessages(const char* program, const std::string& language, int argc, char** argv) {
    delete held;
    held = new Held;
    held->program = QString::fromLocal8Bit(program);
    held->language = language;
    held->requested = requestedPlatform(argc, argv);
    held->previous = qInstallMessageHandler(holdingHandler);
}

void releaseStartupMessages() {
    if (!held) return;
    qInstallMessageHandler(held->previous);
    for (const QString& message : std::as_const(held->messages))
        std::fprintf(stderr, "%s\n", qPrintable(message));
    delete held;
    held = nullptr;
}

void PlatformTrouble::note(const char* category, const QString& message) {
    // Qt names the plugin in quotes: "Could not find the Qt platform plugin" for a name
    // that no plugin has, "Could not load" one that was found but could not start.
    if (category && std::strcmp(category, "qt.qpa.plugin") == 0) {
        const QString name = quotedName(message);
        if (!name.isEmpty())
            (message.contains(QLatin1String("Could not find")) ? missing_ : failed_) << name;
    }
    static const QString listed = QStringLiteral("Available platform plugins are:");
    if (const qsizetype at = message.indexOf(listed); at >= 0) {
        available_ = message.mid(at + listed.size()).trimmed();
        if (available_.endsWith(u'.')) available_.chop(1);
    }
}

QString PlatformTrouble::failure(const QString& program, const std::string& language,
                                 const QString& requested) const {
    const auto tr = [&language](const char* text) {
        return translatedBeforeStart(language, context, text);
    };
    if (failed_.isEmpty() && !missing_.isEmpty()) {
        if (available_.isEmpty()) return tr(noSuchPluginText).arg(program, missing_.first());
        return tr(noSuchPluginListText).arg(program, missing_.first(), available_);
    }
    // Without a display: the variable that names the one the plugin looked for.
    const QString plugin = failed_.isEmpty() ? requested : failed_.first();
    const char* variable = plugin == QLatin1String("xcb")  ? "DISPLAY"
                           : plugin.startsWith(u"wayland") ? "WAYLAND_DISPLAY"
                                                           : nullptr;
    if (!variable) return tr(noDisplayText).arg(program, plugin);
    const QString value = qEnvironmentVariable(variable);
    return tr(noDisplayVariableText)
        .arg(program, plugin, QLatin1String(variable),
             value.isEmpty() ? QStringLiteral("unset") : value);
}

QString requestedPlatform(int argc, char** argv) {
    QString name = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            name = QString::fromLocal8Bit(argv[i + 1]);
    name = name.section(u';', 0, 0).section(u':', 0, 0);
    return name.isEmpty() ? QStringLiteral("xcb") : name;
}

} // namespace champ
