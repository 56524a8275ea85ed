// SPDX-License-Identifier: GPL-3.0-or-later
// orbline-trace on the desktop's Qt backend: the offscreen platform, whose fonts draw the
// texts, and the PNG picture.
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <ostream>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "champ/canvas.h"
#include "trace/backend.h"
#include "trace/family.h"
#include "trace/family_picture.h"
#include "trace/kepler_picture.h"
#include "trace/messages.h"
#include "trace/output.h"
#include "trace/picture.h"
#include "trace/platform.h"
#include "trace/plot_picture.h"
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
    bool write(const CPCanvas& canvas) override { return file_.write(imageOf(canvas)); }
    std::string errorString() const override { return reasonOf(file_); }

private:
    PictureFile file_;
};

// Whether the picture file of the option can be written, told before anything runs:
// exit code 2 for a name that belongs to something else than a regular file, 1 for a file
// that cannot be made; 0 when it can.
int checkPicture(const char* option, const std::string& path) {
    PictureFile file(QFile::decodeName(path.c_str()));
    if (file.open()) return 0;
    if (file.notRegular()) {
        //: A message of orbline-trace on standard error, after "orbline-trace: "; one line.
        //: %1 is the option (--picture, --plot, --kepler-picture), %2 the file name as typed.
        std::fprintf(stderr, "orbline-trace: %s\n",
                     message(TRACE_MESSAGE("%1: \"%2\" exists and is not a regular file "
                                           "(a device, a pipe or a folder)"),
                             {option, typedPath(path)})
                         .c_str());
        return 2;
    }
    std::fprintf(stderr, "orbline-trace: %s\n", cannotWritePicture(path, reasonOf(file)).c_str());
    return 1;
}

// Writes the picture of the file as --picture does; false with the reason in error.
bool writeFigure(const std::string& path, const QImage& image, std::string& error) {
    PictureFile file(QFile::decodeName(path.c_str()));
    if (file.write(image)) return true;
    error = reasonOf(file);
    return false;
}

// The Kepler figure of the family whose summary rows are rows: exit code 0, or 1 when it
// cannot be written.
int writeKeplerPicture(const std::string& path, const std::string& rows) {
    const KeplerFigure figure = keplerFigure(readSummaryRows(rows));
    if (figure.points.empty())
        //: A message of orbline-trace on standard error, after "orbline-trace: "; one line. No
        //: run of --speeds came back to the launch ray, so the figure shows no points.
        //: %1 is the option (--kepler-picture).
        std::fprintf(stderr, "orbline-trace: %s\n",
                     message(TRACE_MESSAGE("%1: no run measured a period; the figure says so"),
                             {"--kepler-picture"})
                         .c_str());
    std::string error;
    if (writeFigure(path, drawKepler(figure), error)) return 0;
    std::fprintf(stderr, "orbline-trace: %s\n", cannotWritePicture(path, error).c_str());
    return 1;
}

// Standard output, with a copy of everything written kept when keep is set.
class KeptOutput final : public DescriptorOutput {
public:
    KeptOutput(int fd, bool keep) : DescriptorOutput(fd), keep_(keep) {}
    const std::string& text() const { return text_; }

protected:
    int overflow(int c) override {
        const int written = DescriptorOutput::overflow(c);
        if (keep_ && written != traits_type::eof() && c != traits_type::eof()) text_ += char(c);
        return written;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        const std::streamsize written = DescriptorOutput::xsputn(s, n);
        if (keep_ && written > 0) text_.append(s, size_t(written));
        return written;
    }

private:
    bool keep_;
    std::string text_;
};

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

bool writePlot(const std::string& path, const std::vector<PlotRow>& rows, float speed,
               std::string& error) {
    return writeFigure(path, drawPlot(plotFigure(rows, speed)), error);
}

int runOnPlatform(const Options& options, char* program) {
    for (const auto& [option, path] : {std::pair{"--picture", &options.picture},
                                       {"--plot", &options.plot},
                                       {"--kepler-picture", &options.keplerPicture}})
        if (!path->empty())
            if (const int refused = checkPicture(option, *path)) return refused;

    // The rows go straight to the descriptor, in large blocks, so that a failed write is
    // seen with its reason; the Kepler figure is drawn from the summary rows written.
    const bool kepler = !options.keplerPicture.empty();
    KeptOutput descriptor(STDOUT_FILENO, kepler);
    std::ostream out(&descriptor);

    // A family without a picture or a figure draws nothing: no Qt at all.
    if (!options.speeds.empty() && options.picture.empty() && !kepler) {
        const StopSignals stops;
        return finish(executeFamily(options, out, std::cerr, &stops));
    }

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

    if (!options.speeds.empty()) {
        // The stop signals are watched until the picture's unfinished file is gone again.
        const StopSignals stops;
        Ending ending = options.picture.empty()
                            ? executeFamily(options, out, std::cerr, &stops)
                            : executeFamilyWithPicture(options, out, std::cerr, stops);
        // Nothing follows a stop signal or rows that could not be written.
        if (kepler && ending.signal == 0 && out)
            ending.exitCode = std::max(
                ending.exitCode, writeKeplerPicture(options.keplerPicture, descriptor.text()));
        return finish(ending);
    }
    return execute(options, out, std::cerr);
}

} // namespace trace
