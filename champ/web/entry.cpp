// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/entry.h"

#include "bridge.h"
#include "champ/message.h"

// A page has no command line, so there is no --help or --version to answer.
int CP_WinMain(int, char**, const CP::ProgramInfo&) {
    CP_gmain();
    CP::yield();
    champ::web::ended(0);
    return 0;
}
