// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/entry.h"

#include "bridge.h"
#include "champ/message.h"

int CP_WinMain(int, char**) {
    CP_gmain();
    CP::yield();
    champ::web::ended(0);
    return 0;
}
