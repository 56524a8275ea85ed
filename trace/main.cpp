// orbline-trace: the numbers and the picture of a run of ORBLINE, without a window.

#include <cstdio>
#include <iostream>

#include "champ/language.h"
#include "i18n/translations.h"
#include "trace/arguments.h"
#include "trace/platform.h"
#include "trace/trace.h"

int main(int argc, char** argv) {
    // --help speaks the language of the environment's locale.
    CP::setTranslations(i18n::programTranslations());
    CP::setTextLanguage(CP::languageFromEnvironment());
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
    trace::OffscreenApplication app(argv[0], screen);

    std::ios::sync_with_stdio(false);
    return trace::execute(parsed.options, std::cout, std::cerr);
}
