// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the acceptance test of the numeric input dialog with both number types. Every
// input is one text of the edit field; a broken property prints the text and aborts.
//
// Properties, besides running without a sanitizer report:
//   - a refused text, and any text while typing, leaves the variable alone;
//   - a text that passes at OK also passes while typing;
//   - int: a text that passes at OK is the exact decimal form of the stored value and
//     reads back to it;
//   - float: a text that passes at OK is taken whole by std::strtod (trailing blanks
//     aside), and the stored value is that double rounded to float, the largest finite
//     float in place of an overflow.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "champ/input.h"

namespace {

[[noreturn]] void broken(const char* property, const std::string& text) {
    std::fprintf(stderr, "property broken: %s\ntext (%zu bytes): \"", property, text.size());
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02x", c);
    }
    std::fprintf(stderr, "\"\n");
    std::abort();
}

void check(bool holds, const char* property, const std::string& text) {
    if (!holds) broken(property, text);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void checkInt(const std::string& text) {
    const int16_t sentinel = 12345;
    int16_t value = sentinel;
    const bool typing = CP::validateNumber<int16_t>(text, false, value);
    check(value == sentinel, "int: the check while typing stores nothing", text);
    const bool atOk = CP::validateNumber<int16_t>(text, true, value);
    if (!atOk) {
        check(value == sentinel, "int: a refused text stores nothing", text);
        return;
    }
    check(typing, "int: a text that passes at OK passes while typing", text);
    check(text == std::to_string(value), "int: the text is the stored value's decimal form", text);
    errno = 0;
    char* end = nullptr;
    const long back = std::strtol(text.c_str(), &end, 10);
    check(errno == 0 && end == text.c_str() + text.size() && back == value,
          "int: the text reads back to the value", text);
}

void checkFloat(const std::string& text) {
    const float sentinel = -123.25f;
    float value = sentinel;
    const bool typing = CP::validateNumber<float>(text, false, value);
    check(value == sentinel, "float: the check while typing stores nothing", text);
    const bool atOk = CP::validateNumber<float>(text, true, value);
    if (!atOk) {
        check(value == sentinel, "float: a refused text stores nothing", text);
        return;
    }
    check(typing, "float: a text that passes at OK passes while typing", text);
    const char* const begin = text.c_str();
    const char* const stop = begin + text.size();
    char* end = nullptr;
    const double read = std::strtod(begin, &end);
    check(end != begin, "float: std::strtod reads a number", text);
    while (end < stop && isBlank(*end)) ++end;
    check(end == stop, "float: std::strtod takes the whole text", text);
    float expected = static_cast<float>(read);
    if (std::isinf(expected)) expected = std::copysign(FLT_MAX, expected);
    check(value == expected, "float: the stored value is the double read, rounded to float", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkInt(text);
    checkFloat(text);
    return 0;
}
