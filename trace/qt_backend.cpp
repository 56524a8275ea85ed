// SPDX-License-Identifier: GPL-3.0-or-later
// orbline-trace on the desktop's Qt backend: the offscreen platform, the hidden window and
// the PNG picture.
#include <QFile>
#include <QWidget>

#include <cstdio>
#include <iostream>
#include <ostream>
#include <unistd.h>

#include "champ/qt/testing.h"
#include "trace/backend.h"
#include "trace/family.h"
#include "trace/family_picture.h"
#include "trace/messages.h"
#include "trace/output.h"
#include "trace/picture.h"
#include "trace/platform.h"
#include "trace/program_window.h"
#include "trace/trace.h"

namespace trace {

namespace {

class QtPicture final : public PictureTarget {
public:
    explicit QtPicture(const std::string& path) : file_(QFile::decodeName(path.c_str())) {}

    bool open() { return file_.open(); }
    bool write(ProgramWindow& program) override {
        return file_.write(champ::qt::imageOf(program.window()));
    }
    std::string errorString() const override { return file_.errorString().toStdString(); }

private:
    PictureFile file_;
};

} // namespace

std::unique_ptr<PictureTarget> openPicture(const std::string& path, std::string& error) {
    auto picture = std::make_unique<QtPicture>(path);
    if (picture->open()) return picture;
    error = picture->errorString();
    return nullptr;
}

void hideWindow(CPWindow& wnd) { champ::qt::nativeWindow(wnd)->hide(); }

int runOnPlatform(const Options& options, char* program) {
    // A family without a picture only starts and reads its runs: no Qt at all.
    if (!options.speeds.empty() && options.picture.empty())
        return executeFamily(options, thisProgram(program), std::cout, std::cerr);

    // Qt sees none of the user's arguments, only the offscreen platform with our screen.
    OffscreenScreen screen;
    if (!screen.ok()) {
        //: A message of orbline-trace on standard error, after "orbline-trace: "; one line. The
        //: offscreen screen is the invisible screen on which the picture is drawn without a window;
        //: it could not be queried.
        //: %1 is the reason.
        std::fprintf(stderr, "orbline-trace: %s\n",
                     message(TRACE_MESSAGE("cannot describe the offscreen screen: %1"),
                             {screen.errorString().toStdString()})
                         .c_str());
        return 1;
    }
    OffscreenApplication app(program, screen);

    if (!options.speeds.empty())
        return executeFamilyWithPicture(options, thisProgram(program), std::cout, std::cerr);
    // The rows go straight to the descriptor, in large blocks, so that a failed write is
    // seen with its reason.
    DescriptorOutput descriptor(STDOUT_FILENO);
    std::ostream out(&descriptor);
    return execute(options, out, std::cerr);
}

} // namespace trace
