// SPDX-License-Identifier: GPL-3.0-or-later
// The Okabe-Ito palette, which colour-blind readers tell apart: the colours of the
// family's orbits and of the figures.
#pragma once

#include "champ/color.h"

namespace trace::palette {

inline constexpr CPColor black{0x00, 0x00, 0x00};
inline constexpr CPColor orange{0xE6, 0x9F, 0x00};
inline constexpr CPColor skyBlue{0x56, 0xB4, 0xE9};
inline constexpr CPColor bluishGreen{0x00, 0x9E, 0x73};
inline constexpr CPColor yellow{0xF0, 0xE4, 0x42};
inline constexpr CPColor blue{0x00, 0x72, 0xB2};
inline constexpr CPColor vermillion{0xD5, 0x5E, 0x00};
inline constexpr CPColor reddishPurple{0xCC, 0x79, 0xA7};

} // namespace trace::palette
