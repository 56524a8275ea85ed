// SPDX-License-Identifier: GPL-3.0-or-later
// orbline-trace: the numbers and the picture of a run of ORBLINE, without a window.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ios>
#include <string>
#include <unistd.h>
#include <vector>

#include "champ/language.h"
#include "i18n/translations.h"
#include "trace/arguments.h"
#include "trace/backend.h"
#include "trace/messages.h"
#include "trace/output.h"

int main(int argc, char** argv) {
    // --help speaks the language of the environment's locale.
    CP::setTranslations(i18n::programTranslations());
    CP::setTextLanguage(CP::languageFromEnvironment());
    const std::vector<std::string> arguments(argv, argv + argc);
    const trace::Arguments parsed = trace::parseArguments(arguments);
    switch (parsed.kind) {
    case trace::Arguments::refused:
        std::fprintf(stderr, "orbline-trace: %s\n", parsed.message.c_str());
        return 2;
    case trace::Arguments::help: std::fputs(trace::usage().c_str(), stdout); return 0;
    case trace::Arguments::version: std::puts(trace::versionLine().c_str()); return 0;
    case trace::Arguments::run: break;
    }

    // Rows that have nowhere to go are refused before the run, as a failed write would be.
    if (trace::descriptorClosed(STDOUT_FILENO)) {
        //: %1 is the system's reason.
        std::fprintf(
            stderr, "orbline-trace: %s\n",
            trace::message(TRACE_MESSAGE("cannot write the rows: %1"), {std::strerror(EBADF)})
                .c_str());
        return 1;
    }
    std::ios::sync_with_stdio(false);
    return trace::runOnPlatform(parsed.options, argv[0]);
}
