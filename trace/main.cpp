// SPDX-License-Identifier: GPL-3.0-or-later
// orbline-trace: the numbers and the picture of a run of ORBLINE, without a window.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ios>
#include <string>
#include <vector>

#include "champ/language.h"
#include "i18n/translations.h"
#include "trace/arguments.h"
#include "trace/backend.h"
#include "trace/messages.h"
#include "trace/standard_streams.h"

namespace {

// Writes one of the program's texts on standard output. A failure is told on standard
// error with failure's text, exit code 1; a reader that has gone is told nothing.
int show(const std::string& text, const char* failure) {
    const int error = trace::writeStandardOutput(text);
    if (error == 0) return 0;
    if (error != EPIPE)
        std::fprintf(stderr, "orbline-trace: %s\n",
                     trace::message(failure, {std::strerror(error)}).c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    // --help speaks the language of the environment's locale.
    CP::setTranslations(i18n::programTranslations());
    CP::setTextLanguage(CP::languageFromEnvironment());
    if (!trace::prepareStandardStreams()) {
        //: A message of orbline-trace on standard error, after "orbline-trace: "; one line. It
        //: was started with its standard output closed, so its rows would have nowhere to go.
        std::fprintf(stderr, "orbline-trace: %s\n",
                     trace::message(TRACE_MESSAGE("standard output is closed")).c_str());
        return 2;
    }
    // A file that reaches the limit of its size (ulimit -f) fails to be written, and is
    // told as every failed write is, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);

    const std::vector<std::string> arguments(argv, argv + argc);
    const trace::Arguments parsed = trace::parseArguments(arguments);
    switch (parsed.kind) {
    case trace::Arguments::refused:
        std::fprintf(stderr, "orbline-trace: %s\n", parsed.message.c_str());
        return 2;
    case trace::Arguments::help:
        //: %1 is the system's reason.
        return show(trace::usage(), TRACE_MESSAGE("cannot write the help: %1"));
    case trace::Arguments::version:
        //: %1 is the system's reason.
        return show(trace::versionLine() + '\n', TRACE_MESSAGE("cannot write the version: %1"));
    case trace::Arguments::run: break;
    }

    std::ios::sync_with_stdio(false);
    return trace::runOnPlatform(parsed.options, argv[0]);
}
