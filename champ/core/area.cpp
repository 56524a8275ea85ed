// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/area.h"

namespace CP {

AreaSize drawingAreaSize(int screenWidth, int availWidth, int availHeight, int extraWidth,
                         int extraHeight) {
    int w;
    switch (screenWidth) {
    case 640: w = 600; break;
    case 800: w = 720; break;
    case 1024: w = 960; break;
    default: w = screenWidth - screenWidth / 10; break;
    }
    // Wide screens are too low for the reference width: shrink until the whole window fits.
    while (w > 4 && (w + extraWidth > availWidth || 3 * w / 4 + extraHeight > availHeight)) --w;
    return {w, 3 * w / 4};
}

} // namespace CP
