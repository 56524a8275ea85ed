// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/csv.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "sim/sim.h"
#include "trace/magnitude.h"

namespace trace {

namespace {

const char* stateName(RunState s) {
    switch (s) {
    case finished: return "finished";
    case closed: return "closed";
    case stopped: return "stopped";
    case running: return "running";
    }
    return "unknown";
}

char* put(char* at, const char* text) {
    const size_t n = std::strlen(text);
    std::memcpy(at, text, n);
    return at + n;
}

} // namespace

namespace {

constexpr uint64_t pow10[] = {1ull,
                              10ull,
                              100ull,
                              1000ull,
                              10000ull,
                              100000ull,
                              1000000ull,
                              10000000ull,
                              100000000ull,
                              1000000000ull,
                              10000000000ull,
                              100000000000ull,
                              1000000000000ull,
                              10000000000000ull,
                              100000000000000ull,
                              1000000000000000ull,
                              10000000000000000ull,
                              100000000000000000ull,
                              1000000000000000000ull,
                              10000000000000000000ull};

// The nine significant digits of a magnitude m x 2^-shift (m < 2^53, 1e-10 <= value < 1e9)
// rounded as printf rounds them (to nearest, ties to even), and the decimal exponent of the
// first: value ~ digits x 10^(exponent - 8). The product value x 10^(8 - exponent) is
// formed exactly in 128 bits, so that the rounding sees every bit of the value.
void nineDigits(uint64_t m, int shift, uint64_t& digits, int& exponent) {
    __extension__ typedef unsigned __int128 u128;
    // First guess from the binary exponent (log10 2 ~ 78913 / 2^18): the exponent or one
    // less, so at least -11 (pow10 reaches 10^19); corrected below.
    const int binary = 63 - __builtin_clzll(m) - shift;
    exponent = (binary * 78913) >> 18;
    for (;;) {
        const u128 n = u128(m) * pow10[8 - exponent];
        const uint64_t q = uint64_t(n >> shift);
        if (q >= pow10[9]) {
            ++exponent;
            continue;
        }
        if (q < pow10[8]) {
            --exponent;
            continue;
        }
        const u128 rest = n & ((u128(1) << shift) - 1);
        const u128 half = u128(1) << (shift - 1);
        digits = q + ((rest > half || (rest == half && (q & 1))) ? 1 : 0);
        if (digits == pow10[9]) {
            digits = pow10[8];
            ++exponent;
        }
        return;
    }
}

} // namespace

char* formatNumber(char* at, double value) {
    // The magnitudes of a run take the exact path above; the rest, and zero, NaN and the
    // infinities, are written by printf itself.
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = int((bits >> 52) & 0x7ff);
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-10 && magnitude < 1e9))
        return at + std::snprintf(at, maxNumberLength, "%.9g", value);
    const uint64_t m = (bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
    const int shift = 1075 - biased; // value = m x 2^-shift, and shift > 0 below 1e9
    uint64_t digits;
    int exponent;
    nineDigits(m, shift, digits, exponent);

    if (value < 0) *at++ = '-';
    char d[9];
    for (int i = 8; i >= 0; --i, digits /= 10) d[i] = char('0' + digits % 10);
    int last = 8; // the last digit that is not a trailing zero
    while (last > 0 && d[last] == '0') --last;
    if (exponent < -4 || exponent >= 9) {
        // d.dddddddde-XX, as %.9g writes what %e would.
        *at++ = d[0];
        if (last > 0) {
            *at++ = '.';
            for (int i = 1; i <= last; ++i) *at++ = d[i];
        }
        *at++ = 'e';
        *at++ = exponent < 0 ? '-' : '+';
        const int e = exponent < 0 ? -exponent : exponent;
        if (e >= 100) *at++ = char('0' + e / 100);
        *at++ = char('0' + e / 10 % 10);
        *at++ = char('0' + e % 10);
    } else if (exponent >= 0) {
        for (int i = 0; i <= exponent; ++i) *at++ = d[i];
        if (last > exponent) {
            *at++ = '.';
            for (int i = exponent + 1; i <= last; ++i) *at++ = d[i];
        }
    } else {
        *at++ = '0';
        *at++ = '.';
        for (int i = exponent; i < -1; ++i) *at++ = '0';
        for (int i = 0; i <= last; ++i) *at++ = d[i];
    }
    return at;
}

size_t formatRow(char* row, int64_t call, const Orbit& orbit) {
    const float t = orbit.time, x = orbit.x, y = orbit.y, vx = orbit.vx, vy = orbit.vy;
    // Derived values in double from the stored floats; G M / r with r in metres.
    const double r = magnitude(double(x), double(y));
    const double v = magnitude(double(vx), double(vy));
    const double energy = v * v / 2.0 - double(G) * double(M) / r;
    char* at = std::to_chars(row, row + 20, call).ptr;
    for (const float value : {t, x, y, vx, vy}) {
        *at++ = ',';
        at = formatNumber(at, double(value));
    }
    *at++ = ',';
    at = put(at, stateName(orbit.run));
    for (const double value : {r / 1000.0, v, energy}) {
        *at++ = ',';
        at = formatNumber(at, value);
    }
    *at++ = '\n';
    return size_t(at - row);
}

void writeHeader(std::ostream& out) { out.write(csvHeader, sizeof csvHeader - 1); }

void writeRow(std::ostream& out, int64_t call, const Orbit& orbit) {
    char row[maxRowLength];
    out.write(row, std::streamsize(formatRow(row, call, orbit)));
}

} // namespace trace
