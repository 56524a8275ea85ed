// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/time_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>

void formatTime(float time, char (&field)[20]) {
    // The times of a run are whole seconds, whose "%.0f" is their integer's digits, written
    // at a fraction of printf's cost; any other time goes through printf itself.
    if (std::signbit(time) || !(time < 1e9f) || time != std::trunc(time)) {
        std::snprintf(field, sizeof field, "%10.0f", double(time));
        return;
    }
    char digits[sizeof field];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits - 1, int32_t(time));
    const size_t n = size_t(r.ptr - digits);
    const size_t blanks = n < 10 ? 10 - n : 0;
    std::memset(field, ' ', blanks);
    std::memcpy(field + blanks, digits, n);
    field[blanks + n] = '\0';
}
