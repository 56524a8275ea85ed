#include "champ/entry.h"

#include <QApplication>
#include <QByteArray>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "champ/language.h"

namespace {

const char* programName = "program";
QStringList startupMessages;

// While the application object is being built, Qt's messages are held back; a fatal one
// means that no display could be opened, which is reported in one line.
void startupHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        std::fprintf(stderr,
                     "%s: cannot open a display (DISPLAY=%s); it needs a desktop to show its "
                     "window\n",
                     programName, display.isEmpty() ? "unset" : display.constData());
        std::fflush(stderr);
        _exit(1);
    }
    startupMessages << message;
}

} // namespace

int CP_WinMain(int argc, char** argv) {
    if (argc > 0 && argv[0]) {
        const char* slash = std::strrchr(argv[0], '/');
        programName = slash ? slash + 1 : argv[0];
    }
    // On X a repaint is a few small rectangles. Sent through the connection they cost less
    // than a shared-memory image, whose reuse waits for a round trip to the server.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    // The language of the texts: --lang CODE, otherwise the locale of the environment.
    std::string language = CP::languageFromEnvironment(), problem;
    if (!CP::takeLanguageOption(argc, argv, language, problem)) {
        std::fprintf(stderr, "%s: %s\n", programName, problem.c_str());
        return 2;
    }
    const QtMessageHandler previous = qInstallMessageHandler(startupHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    for (const QString& message : std::as_const(startupMessages))
        std::fprintf(stderr, "%s\n", qPrintable(message));
    startupMessages.clear();
    CP::useLanguage(language);

    CP_gmain();
    QCoreApplication::processEvents();
    return 0;
}
