#include "trace/program_window.h"

#include <QWidget>

#include <algorithm>

#include "champ/dialog.h"
#include "champ/types.h"
#include "champ/window.h"
#include "plot/plot.h"
#include "sim/sim.h"

namespace trace {

ProgramWindow::ProgramWindow() {
    showTicks = false;
    showLarge = false;
    oneRev = false;
    wnd_ = std::make_unique<CPWindow>("Earth Satellite Simulation", menu_, CP::WinBig4by3,
                                      CPPosition(0, 0));
    dlg_ = std::make_unique<CPModelessDialog>("EDIT_DIALOG", CPSize{0, 0});
    pEdit = new CPEdit(*dlg_, 1001);
    dlg_->showModeless(*wnd_, CP::upperRight, CPPosition(0, 0));
    smallscale(*wnd_);
    clearScreen(*wnd_);
    reset(*wnd_);
    // Nobody looks at the window: hidden, it still draws every operation into its bitmap
    // but repaints nothing, which makes a run about ten times faster.
    wnd_->nativeWindow()->hide();
}

ProgramWindow::~ProgramWindow() {
    delete pEdit;
    pEdit = nullptr;
    dlg_.reset();
    wnd_.reset();
}

std::string ProgramWindow::timeDisplay() const {
    const std::string text = pEdit->getText();
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

} // namespace trace
