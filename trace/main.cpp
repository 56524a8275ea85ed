// orbline-trace: the numbers and the picture of a run of ORBLINE, without a window.

#include <cstdio>
#include <iostream>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "trace/arguments.h"
#include "trace/family.h"
#include "trace/family_picture.h"
#include "trace/output.h"
#include "trace/platform.h"
#include "trace/trace.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    const trace::Arguments parsed = trace::parseArguments(arguments);
    switch (parsed.kind) {
    case trace::Arguments::refused:
        std::fprintf(stderr, "orbline-trace: %s\n", parsed.message.c_str());
        return 2;
    case trace::Arguments::help:
        std::fputs(trace::usage().c_str(), stdout);
        return 0;
    case trace::Arguments::version:
        std::puts(trace::versionLine().c_str());
        return 0;
    case trace::Arguments::run:
        break;
    }

    std::ios::sync_with_stdio(false);
    const trace::Options& options = parsed.options;
    // A family without a picture only starts and reads its runs: no Qt at all.
    if (!options.speeds.empty() && options.picture.empty())
        return trace::executeFamily(options, trace::thisProgram(argv[0]), std::cout, std::cerr);

    // Qt sees none of the user's arguments, only the offscreen platform with our screen.
    trace::OffscreenScreen screen;
    if (!screen.ok()) {
        std::fprintf(stderr, "orbline-trace: cannot describe the offscreen screen: %s\n",
                     qPrintable(screen.errorString()));
        return 1;
    }
    trace::OffscreenApplication app(argv[0], screen);

    if (!options.speeds.empty())
        return trace::executeFamilyWithPicture(options, trace::thisProgram(argv[0]), std::cout,
                                               std::cerr);
    // The rows go straight to the descriptor, in large blocks, so that a failed write is
    // seen with its reason.
    trace::DescriptorOutput descriptor(STDOUT_FILENO);
    std::ostream out(&descriptor);
    return trace::execute(options, out, std::cerr);
}
