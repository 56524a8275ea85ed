// SPDX-License-Identifier: GPL-3.0-or-later
// orbline-trace compiled to WebAssembly, under Node, on champ's browser backend without a
// page. A family runs its runs one after the other; the pictures are not made here.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <ostream>
#include <unistd.h>

#include "champ/web/headless.h"
#include "trace/backend.h"
#include "trace/family.h"
#include "trace/messages.h"
#include "trace/output.h"
#include "trace/trace.h"

// Standard output and standard error written straight to the process's descriptors
// (node_descriptors.js), before anything is written.
extern "C" void orbline_node_descriptors();

namespace {

const bool descriptorsReady = (orbline_node_descriptors(), true);

} // namespace

namespace trace {

std::unique_ptr<PictureTarget> openPicture(const std::string&, std::string& error) {
    //: A message of orbline-trace on standard error, after "orbline-trace: "; one line.
    //: orbline-trace.js, the build for Node, cannot write the picture of --picture.
    error = message(TRACE_MESSAGE("the WebAssembly build writes no picture"));
    return nullptr;
}

// The figures are refused before anything runs (runOnPlatform): no text is drawn here.
bool writePlot(const std::string&, const std::vector<PlotRow>&, float, std::string& error) {
    //: A message of orbline-trace on standard error, after "orbline-trace: "; one line.
    //: orbline-trace.js, the build for Node, refuses the option.
    //: %1 is the option.
    error = message(TRACE_MESSAGE("%1: not available in the WebAssembly build"), {"--plot"});
    return false;
}

int runOnPlatform(const Options& options, char*) {
    // The picture and the figures (whose texts need fonts that this build does not draw
    // with) are the desktop's.
    const char* refused = !options.picture.empty()         ? "--picture"
                          : !options.plot.empty()          ? "--plot"
                          : !options.keplerPicture.empty() ? "--kepler-picture"
                                                           : nullptr;
    if (refused) {
        //: A message of orbline-trace on standard error, after "orbline-trace: "; one line.
        //: orbline-trace.js, the build for Node, refuses the option.
        //: %1 is the option.
        std::fprintf(stderr, "orbline-trace: %s\n",
                     message(TRACE_MESSAGE("%1: not available in the WebAssembly build"), {refused})
                         .c_str());
        return 2;
    }
    int exitCode = 0;
    {
        DescriptorOutput descriptor(STDOUT_FILENO);
        std::ostream out(&descriptor);
        exitCode = options.speeds.empty()
                       ? execute(options, out, std::cerr)
                       : executeFamily(options, out, std::cerr, nullptr).exitCode;
    }
    champ::web::endHeadless();
    // main has given its value back to Node already, at the run's first wait: the exit
    // code is handed over here.
    std::exit(exitCode);
}

} // namespace trace
