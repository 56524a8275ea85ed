// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/color.h"

#include "champ/message.h"

// Maps a colour number to a colour: 0 to 15 index the table, -1 gives none(), and other numbers
// are reported through CP::error.
CPColor CPColor::toRGB(int16_t number) {
    // The sixteen display colours in their customary order.
    static constexpr CPColor palette[16] = {
        {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    // Comes before the range check, which would reject -1.
    if (number == -1) return none();
    if (number < 0 || number > 15) CP::error("CPColor::toRGB: no colour number %d.", number);
    return palette[number];
}
