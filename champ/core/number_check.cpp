// SPDX-License-Identifier: GPL-3.0-or-later
// The acceptance test of numbers as typed, apart from the dialog that uses it, so that a
// program without windows can read numbers as the dialogs do.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

#include "champ/input.h"

namespace {

// White space as the stream extraction skips it.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isSign(char c) { return c == '+' || c == '-'; }

std::size_t skipBlanks(const std::string& s, std::size_t p) {
    while (p < s.size() && isBlank(s[p])) ++p;
    return p;
}

std::size_t skipOptionalSign(const std::string& s, std::size_t p) {
    return p < s.size() && isSign(s[p]) ? p + 1 : p;
}

bool isExponentLetter(char c) { return c == 'e' || c == 'E'; }

// An exponent letter at p that no digit follows yet: skip it and then its sign, if any.
std::size_t skipPartialExponent(const std::string& s, std::size_t p) {
    return skipOptionalSign(s, p + 1);
}

// One number read from s at p: where reading stopped, and whether a number was read.
struct Reading {
    std::size_t stop;
    bool ok;
};

// The value of a digit in the given base, or -1.
int digitValue(char c, unsigned base) {
    int v = -1;
    if (isDigit(c))
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v >= 0 && unsigned(v) < base ? v : -1;
}

// An integer with an optional sign; "0x" or "0X" begins hexadecimal digits, any other
// leading "0" octal ones. It is read as a 32-bit integer and keeps its low 16 bits.
Reading readNumber(const std::string& s, std::size_t p, int16_t& number) {
    const bool negative = p < s.size() && s[p] == '-';
    p = skipOptionalSign(s, p);
    unsigned base = 10;
    if (p < s.size() && s[p] == '0') {
        if (p + 1 < s.size() && (s[p + 1] == 'x' || s[p + 1] == 'X')) {
            base = 16;
            p += 2;
        } else {
            base = 8;
        }
    }
    const std::size_t first = p;
    uint32_t magnitude = 0; // wraps like the 32-bit reading
    for (int d; p < s.size() && (d = digitValue(s[p], base)) >= 0; ++p)
        magnitude = magnitude * base + uint32_t(d);
    if (p == first) return {p, false};
    const uint32_t wide = negative ? 0u - magnitude : magnitude;
    number = static_cast<int16_t>(static_cast<uint16_t>(wide));
    return {p, true};
}

// Whether a decimal number outside the range of double is too large rather than too
// small: once its exponent is applied, its first significant digit stands before the point.
bool beyondLargest(const std::string& s, std::size_t p, std::size_t end) {
    long long magnitude = 0; // the first significant digit stands at 10^(magnitude - 1)
    bool significant = false;
    bool beforePoint = true;
    for (; p < end && !isExponentLetter(s[p]); ++p) {
        if (s[p] == '.') {
            beforePoint = false;
        } else if (s[p] != '0' || significant) {
            significant = true;
            if (beforePoint) ++magnitude;
        } else if (!beforePoint) {
            --magnitude;
        }
    }
    if (p < end) {
        const bool negative = s[++p] == '-';
        p = skipOptionalSign(s, p);
        long long exponent = 0;
        // Capped far beyond any double's exponent, so that it cannot overflow.
        for (; p < end; ++p) exponent = std::min(exponent * 10 + (s[p] - '0'), 1000000000LL);
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude > 0;
}

// Decimal digits with an optional decimal point, at least one digit in all, then
// optionally an exponent. It is read as a double and rounded to float; beyond the float
// range it becomes the largest finite float of the same sign.
Reading readNumber(const std::string& s, std::size_t p, float& number) {
    const bool negative = p < s.size() && s[p] == '-';
    p = skipOptionalSign(s, p);
    const std::size_t first = p;
    std::size_t digits = 0;
    for (; p < s.size() && isDigit(s[p]); ++p) ++digits;
    if (p < s.size() && s[p] == '.') ++p;
    for (; p < s.size() && isDigit(s[p]); ++p) ++digits;
    if (digits == 0) return {p, false};
    if (p < s.size() && isExponentLetter(s[p])) {
        const std::size_t exponent = skipOptionalSign(s, p + 1);
        if (exponent == s.size() || !isDigit(s[exponent])) return {exponent, false};
        p = exponent;
        while (p < s.size() && isDigit(s[p])) ++p;
    }

    double wide = 0.0;
#ifdef __EMSCRIPTEN__
    // Emscripten's C++ library reads no double with from_chars; strtod rounds alike.
    const std::string text = s.substr(first, p - first);
    errno = 0;
    wide = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE)
        wide = beyondLargest(s, first, p) ? std::numeric_limits<double>::infinity() : 0.0;
#else
    if (std::from_chars(s.data() + first, s.data() + p, wide).ec == std::errc::result_out_of_range)
        wide = beyondLargest(s, first, p) ? std::numeric_limits<double>::infinity() : 0.0;
#endif
    constexpr float largest = std::numeric_limits<float>::max();
    const double magnitude = std::fabs(wide);
    number = magnitude > double(largest) ? largest : float(magnitude);
    if (negative) number = -number;
    return {p, true};
}

// For int only the exact decimal text of the number passes: no sign "+", no leading
// zero, no blanks, and nothing out of range (its low 16 bits give another text).
bool tooManyDigits(const std::string& userEntry, int16_t number) {
    return std::to_string(number) != userEntry;
}

} // namespace

namespace CP {

template <class T> bool validateNumber(const std::string& userEntry, bool bFinal, T& value) {
    std::size_t p = skipBlanks(userEntry, 0);
    if (p == userEntry.size()) return !bFinal;

    T number{};
    const Reading reading = readNumber(userEntry, p, number);
    if (!reading.ok) {
        // A number cut short while it is typed: an exponent letter or a sign, at the end.
        if (reading.stop == 0) return false;
        const std::size_t last = reading.stop - 1;
        std::size_t rest = reading.stop;
        if (std::is_floating_point_v<T> && isExponentLetter(userEntry[last]))
            rest = skipPartialExponent(userEntry, last);
        else if (!isSign(userEntry[last]))
            return false;
        return rest == userEntry.size() && !bFinal;
    }

    if (skipBlanks(userEntry, reading.stop) != userEntry.size()) return false;
    if constexpr (std::is_integral_v<T>) {
        if (tooManyDigits(userEntry, number)) return false;
    }
    if (bFinal) value = number;
    return true;
}

template bool validateNumber<float>(const std::string&, bool, float&);
template bool validateNumber<int16_t>(const std::string&, bool, int16_t&);

} // namespace CP
