// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/entry.h"

#include <QApplication>
#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <string>

#include "champ/language.h"
#include "startup_messages.h"

namespace {

const char* programName = "program";

// The toolkit's own options that the program accepts, as --help lists them: the
// application object reads them from the command line.
struct ToolkitOption {
    const char* name;
    const char* valueName; // null for a switch
    const char* description;
};

constexpr ToolkitOption toolkitOptions[] = {
    {"platform", "name[:options]",
     "The windowing system plugin to use, e.g. xcb, wayland or offscreen."},
    {"platformpluginpath", "path", "A folder to search for windowing system plugins."},
    {"platformtheme", "theme", "The platform theme, e.g. gtk3 or xdgdesktopportal."},
    {"plugin", "plugin", "An additional input plugin to load."},
    {"display", "hostname:screen", "The X server to show the window on (X11)."},
    {"geometry", "geometry", "The main window's position, as -qwindowgeometry (X11)."},
    {"qwindowgeometry", "geometry", "The main window's position, e.g. +100+50."},
    {"qwindowicon", "icon", "The windows' icon, instead of the program's own."},
    {"qwindowtitle", "title", "The title of the first window, instead of its own."},
    {"reverse", nullptr, "Lays out the windows from right to left."},
    {"session", "session", "Restores the program from an earlier session."},
    {"style", "style", "The widget style, e.g. Fusion or Windows."},
    {"stylesheet", "file", "A Qt style sheet applied to every window."},
    {"widgetcount", nullptr, "Prints the number of widgets left at the end."},
};

// Answers --help and --version, which need no display, and ends the process; anything
// else on the command line is left to the application object.
void answerInformationOptions(int argc, char** argv, const CP::ProgramInfo& info) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(info.name));
    QCoreApplication::setApplicationVersion(QString::fromLocal8Bit(info.version));

    QCommandLineParser parser;
    // The toolkit's options are words after a single dash: -platform, -style.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (info.description)
        parser.setApplicationDescription(QString::fromLocal8Bit(info.description));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const ToolkitOption& o : toolkitOptions) {
        QCommandLineOption option(QString::fromLatin1(o.name), QString::fromLatin1(o.description));
        if (o.valueName) option.setValueName(QString::fromLatin1(o.valueName));
        parser.addOption(option);
    }
    // Unknown options and positional arguments are the application object's business,
    // as they were before: the parse's verdict is not used.
    (void)parser.parse(arguments);
    // --help-all, which addHelpOption adds too, prints the same: the list above holds
    // the toolkit's options already.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // The usage line names the command, not the path it was started by.
        int one = 1;
        char* nameOnly[] = {const_cast<char*>(info.name), nullptr};
        QCoreApplication core(one, nameOnly);
        parser.showHelp(0);
    }
    if (parser.isSet(version)) parser.showVersion();
}

} // namespace

int CP_WinMain(int argc, char** argv, const CP::ProgramInfo& info) {
    if (info.name) answerInformationOptions(argc, argv, info);
    if (argc > 0 && argv[0]) {
        const char* slash = std::strrchr(argv[0], '/');
        programName = slash ? slash + 1 : argv[0];
    }
    // On X a repaint is a few small rectangles. Sent through the connection they cost less
    // than a shared-memory image, whose reuse waits for a round trip to the server.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    // The language of the texts: --lang CODE, otherwise the locale of the environment.
    std::string language = CP::languageFromEnvironment(), problem;
    // A message about --lang itself speaks the environment's language.
    CP::setTextLanguage(language);
    if (!CP::takeLanguageOption(argc, argv, language, problem)) {
        std::fprintf(stderr, "%s: %s\n", programName, problem.c_str());
        return 2;
    }
    champ::holdStartupMessages(programName, language, argc, argv);
    QApplication app(argc, argv);
    champ::releaseStartupMessages();
    CP::useLanguage(language);

    CP_gmain();
    QCoreApplication::processEvents();
    return 0;
}
