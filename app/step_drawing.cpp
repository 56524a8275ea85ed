// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/run.h"
#include "champ/canvas.h"

void drawStep(CPCanvas& wnd, const StepResult& result) {
    wnd.draw(result.pathEnd.x, result.pathEnd.y);
    if (result.tick) {
        // Drawing the tick towards the path leaves the current point at pathEnd, where the next
        // piece begins.
        wnd.move(result.tickMark.from.x, result.tickMark.from.y);
        wnd.draw(result.tickMark.to.x, result.tickMark.to.y);
    }
}
