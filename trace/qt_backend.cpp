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
#include "trace/stop_signals.h"
#include "trace/trace.h"

namespace trace {

namespace {

// Why a picture file failed, in the language of the messages.
std::string reasonOf(const PictureFile& file) {
    //: The reason why a picture was not written: its name now belongs to a device, a pipe
    //: or a folder.
    if (file.notRegular()) return message(TRACE_MESSAGE("not a regular file"));
    return file.errorString().toStdString();
}

class QtPicture final : public PictureTarget {
public:
    explicit QtPicture(const std::string& path) : file_(QFile::decodeName(path.c_str())) {}

    bool open() { return file_.open(); }
    bool write(ProgramWindow& program) override {
        return file_.write(champ::qt::imageOf(program.window()));
    }
    std::string errorString() const override { return reasonOf(file_); }

private:
    PictureFile file_;
};

// Whether the picture can be written, told before anything runs: exit code 2 for a name
// that belongs to something else than a regular file, 1 for a file that cannot be made;
// 0 when it can.
int checkPicture(const std::string& path) {
    PictureFile file(QFile::decodeName(path.c_str()));
    if (file.open()) return 0;
    if (file.notRegular()) {
        //: %1 is the file name as typed.
        std::fprintf(stderr, "orbline-trace: %s\n",
                     message(TRACE_MESSAGE("--picture: \"%1\" exists and is not a regular file "
                                           "(a device, a pipe or a folder)"),
                             {typedPath(path)})
                         .c_str());
        return 2;
    }
    std::fprintf(stderr, "orbline-trace: %s\n", cannotWritePicture(path, reasonOf(file)).c_str());
    return 1;
}

// The exit code of a family, or its end by the signal that stopped it.
int finish(const Ending& ending) {
    if (ending.signal != 0) StopSignals::endBy(ending.signal);
    return ending.exitCode;
}

} // namespace

std::unique_ptr<PictureTarget> openPicture(const std::string& path, std::string& error) {
    auto picture = std::make_unique<QtPicture>(path);
    if (picture->open()) return picture;
    error = picture->errorString();
    return nullptr;
}

void hideWindow(CPWindow& wnd) { champ::qt::nativeWindow(wnd)->hide(); }

int runOnPlatform(const Options& options, char* program) {
    if (!options.picture.empty())
        if (const int refused = checkPicture(options.picture)) return refused;

    // The rows go straight to the descriptor, in large blocks, so that a failed write is
    // seen with its reason.
    DescriptorOutput descriptor(STDOUT_FILENO);
    std::ostream out(&descriptor);

    // A family without a picture only starts and reads its runs: no Qt at all.
    if (!options.speeds.empty() && options.picture.empty())
        return finish(executeFamily(options, thisProgram(program), out, std::cerr));

    // Qt sees none of the user's arguments, only the offscreen platform with our screen.
    const OffscreenScreen screen;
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
        return finish(executeFamilyWithPicture(options, thisProgram(program), out, std::cerr));
    return execute(options, out, std::cerr);
}

} // namespace trace
