// SPDX-License-Identifier: GPL-3.0-or-later
// Print settings that the framework's print command reads.
#pragma once

#include "champ/color.h"

class CPPrinter {
public:
    // Frame and fill colour around printed pictures.
    static void setFrame(CPColor frame, CPColor fill);
    // Print quality preset (negative values are the system's quality levels) and
    // whether it overrides the quality chosen in the print dialog.
    static void setResolution(int quality, bool forced);

    static CPColor frameColor();
    static CPColor fillColor();
    static int resolution();
    static bool resolutionForced();
};
