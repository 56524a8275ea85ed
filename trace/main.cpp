// orbline-trace: the numbers and the picture of a run of ORBLINE, without a window.
#include <QApplication>

#include <cstdio>
#include <iostream>

#include "trace/arguments.h"
#include "trace/platform.h"
#include "trace/trace.h"

namespace {

// Qt's own warnings (the offscreen plugin's, the runtime directory's) would mix with the
// program's lines on stderr, whose last line is the end line: keep only the serious ones.
void seriousOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "orbline-trace: %s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const trace::Arguments parsed = trace::parseArguments(arguments);
    switch (parsed.kind) {
    case trace::Arguments::refused:
        std::fprintf(stderr, "orbline-trace: %s\n", qPrintable(parsed.message));
        return 2;
    case trace::Arguments::help: std::fputs(qPrintable(trace::usage()), stdout); return 0;
    case trace::Arguments::run: break;
    }

    // Qt sees none of the user's arguments, only the offscreen platform with our screen.
    trace::OffscreenScreen screen;
    if (!screen.ok()) {
        std::fprintf(stderr, "orbline-trace: cannot describe the offscreen screen: %s\n",
                     qPrintable(screen.errorString()));
        return 1;
    }
    qInstallMessageHandler(seriousOnly);
    QByteArray platform = screen.platform();
    char platformOption[] = "-platform";
    int qtArgc = 3;
    char* qtArgv[] = {argv[0], platformOption, platform.data(), nullptr};
    QApplication app(qtArgc, qtArgv);

    std::ios::sync_with_stdio(false);
    return trace::execute(parsed.options, std::cout, std::cerr);
}
