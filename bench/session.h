// The program's window as its start-up builds it, for benchmarks that drive it from
// outside: the menu with its eleven commands, the main window, the time display, the
// small scale, the static scene and reset.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "champ/dialog.h"
#include "champ/menu.h"
#include "champ/window.h"

namespace bench {

class Session {
  public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    CPWindow& window() { return *wnd_; }

    // Chooses Start and answers its dialogs with the texts (empty for Cancel); false
    // when the dialogs did not go as the answers expected.
    bool start(const std::vector<std::string>& answers);

    // Runs the pacing loop until the run in progress has ended and its last period has
    // passed, then returns.
    void runToEnd();

  private:
    CPMenu menu_{"ORBLINE_MENU"};
    std::unique_ptr<CPWindow> wnd_;
    std::unique_ptr<CPModelessDialog> dlg_;
};

// Dispatches window messages for the given time, so that a new window is mapped and
// painted before anything is measured.
void settle(int milliseconds);

} // namespace bench
