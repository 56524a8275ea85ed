// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/number.h"

#include <charconv>

namespace trace {

std::string significant9(double value) {
    char text[40];
    const auto [end, ec] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 9);
    return std::string(text, ec == std::errc() ? end : text);
}

} // namespace trace
