// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class CPCanvas;

namespace champ::web {
// The canvas's pixel buffer: width x height pixels, row by row, each the bytes R, G, B, A.
const uint32_t* pixelsOf(const CPCanvas& canvas);
} // namespace champ::web
