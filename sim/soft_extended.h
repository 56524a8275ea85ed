// SPDX-License-Identifier: GPL-3.0-or-later
// A binary floating-point type in software with the x87 extended format's 64-bit
// significand and exponent range, rounding to nearest with ties to even: the stand-in for
// long double where that is not the 80-bit type.
#pragma once

#include <algorithm>
#include <bit> // countl_zero
#include <cfloat>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

// A finite nonzero value is sig * 2^(exp - 63) with the top bit of sig set, so exp is the
// binary exponent of its leading bit. Every operation forms the exact result (or enough of
// it: a 128-bit significand with the bits below folded into a sticky bit) and rounds once.
// Results below the smallest normal magnitude, 2^-16382, are rounded to the x87 subnormal
// grid (steps of 2^-16445) and kept normalised; the integration never comes near them.
// A NaN has a sign and no payload, and the signs come out as the x87 unit gives them: an
// invalid operation (inf - inf, 0 x inf, 0 / 0, inf / inf, the root of a negative number)
// gives the negative default NaN, a NaN operand is passed on with its sign, and of two NaN
// operands the negative one only when both are.
class SoftExtended {
    __extension__ typedef unsigned __int128 U128;

public:
    // The type itself: the values that it names are its own.
    using Value = SoftExtended;

    constexpr SoftExtended() = default;
    // Like long double, it takes every arithmetic value implicitly (exactly, for float,
    // double, long double of up to 64 significant bits and integers of up to 64 bits).
    template <class T>
    requires std::is_arithmetic_v<T>
    constexpr SoftExtended(T v) {
        if constexpr (std::is_same_v<T, bool>) {
            if (v) *this = fromMagnitude(false, 1);
        } else if constexpr (std::is_integral_v<T>) {
            if constexpr (std::is_signed_v<T>) {
                const bool negative = v < 0;
                const uint64_t u = static_cast<uint64_t>(static_cast<int64_t>(v));
                *this = fromMagnitude(negative, negative ? 0 - u : u);
            } else {
                *this = fromMagnitude(false, static_cast<uint64_t>(v));
            }
        } else if constexpr (std::is_same_v<T, float>) {
            *this = fromIeee<uint32_t, 23, 8>(castBits<uint32_t>(v));
        } else if constexpr (std::is_same_v<T, double>) {
            *this = fromIeee<uint64_t, 52, 11>(castBits<uint64_t>(v));
        } else {
            *this = fromLongDouble(v);
        }
    }

    // Reductions round once, directly from the 64-bit significand.
    constexpr explicit operator float() const { return castBits<float>(toIeee<uint32_t, 23, 8>()); }
    constexpr explicit operator double() const {
        return castBits<double>(toIeee<uint64_t, 52, 11>());
    }
    explicit operator long double() const;
    constexpr const Value& value() const { return *this; }

    friend constexpr SoftExtended operator-(const SoftExtended& a) {
        SoftExtended r = a;
        r.negative_ = !a.negative_;
        return r;
    }
    friend constexpr SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) {
        return sum(a, b, b.negative_);
    }
    friend constexpr SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) {
        return sum(a, b, !b.negative_);
    }
    friend constexpr SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) {
        return product(a, b);
    }
    friend constexpr SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) {
        return quotient(a, b);
    }
    friend constexpr SoftExtended sqrt(const SoftExtended& a) { return squareRoot(a); }
    // a * 2^e, rounded like every other result when it leaves the range.
    friend constexpr SoftExtended ldexp(const SoftExtended& a, int e) {
        if (a.kind_ != Kind::finite) return a;
        const int64_t exponent = int64_t(a.exp_) + e;
        if (exponent > maxExponent) return infinity(a.negative_);
        if (exponent < minExponent - 70) return zero(a.negative_);
        return pack(a.negative_, int32_t(exponent), U128(a.sig_) << 64, false);
    }

    friend constexpr bool isnan(const SoftExtended& a) { return a.kind_ == Kind::nan; }
    friend constexpr bool isinf(const SoftExtended& a) { return a.kind_ == Kind::infinite; }
    friend constexpr bool isfinite(const SoftExtended& a) {
        return a.kind_ == Kind::zero || a.kind_ == Kind::finite;
    }
    friend constexpr bool signbit(const SoftExtended& a) { return a.negative_; }

    friend constexpr bool operator==(const SoftExtended& a, const SoftExtended& b) {
        return (a <=> b) == 0;
    }
    friend constexpr std::partial_ordering operator<=>(const SoftExtended& a,
                                                       const SoftExtended& b) {
        if (a.kind_ == Kind::nan || b.kind_ == Kind::nan) return std::partial_ordering::unordered;
        const int sa = a.kind_ == Kind::zero ? 0 : a.negative_ ? -1 : 1;
        const int sb = b.kind_ == Kind::zero ? 0 : b.negative_ ? -1 : 1;
        if (sa != sb) return sa < sb ? std::partial_ordering::less : std::partial_ordering::greater;
        if (sa == 0) return std::partial_ordering::equivalent;
        const int m = compareMagnitudes(a, b);
        if (m == 0) return std::partial_ordering::equivalent;
        return (m < 0) != a.negative_ ? std::partial_ordering::less
                                      : std::partial_ordering::greater;
    }

    // The parts of the largest, smallest and special values, for numeric_limits.
    static constexpr SoftExtended make(bool negative, int32_t exponent, uint64_t significand) {
        SoftExtended r;
        r.kind_ = Kind::finite;
        r.negative_ = negative;
        r.exp_ = exponent;
        r.sig_ = significand;
        return r;
    }
    static constexpr SoftExtended infinity(bool negative) {
        SoftExtended r;
        r.kind_ = Kind::infinite;
        r.negative_ = negative;
        return r;
    }
    static constexpr SoftExtended notANumber(bool negative = false) {
        SoftExtended r;
        r.kind_ = Kind::nan;
        r.negative_ = negative;
        return r;
    }
    static constexpr int32_t maxExponent = 16383;
    static constexpr int32_t minExponent = -16382; // of the smallest normal magnitude

private:
    // std::bit_cast, which Emscripten 3.1's libc++ lacks; GCC and clang have the built-in.
    template <class To, class From> static constexpr To castBits(const From& from) {
        return __builtin_bit_cast(To, from);
    }

    enum class Kind : uint8_t { zero, finite, infinite, nan };

    static constexpr SoftExtended zero(bool negative) {
        SoftExtended r;
        r.negative_ = negative;
        return r;
    }

    static constexpr SoftExtended fromMagnitude(bool negative, uint64_t u) {
        if (u == 0) return zero(negative);
        const int shift = std::countl_zero(u);
        return make(negative, 63 - shift, u << shift);
    }

    template <class Bits, int fractionBits, int exponentBits>
    static constexpr SoftExtended fromIeee(Bits bits) {
        constexpr int bias = (1 << (exponentBits - 1)) - 1;
        constexpr Bits fractionMask = (Bits(1) << fractionBits) - 1;
        const bool negative = (bits >> (fractionBits + exponentBits)) != 0;
        const int biased = int((bits >> fractionBits) & ((Bits(1) << exponentBits) - 1));
        const Bits fraction = bits & fractionMask;
        if (biased == (1 << exponentBits) - 1)
            return fraction != 0 ? notANumber(negative) : infinity(negative);
        if (biased == 0) {
            if (fraction == 0) return zero(negative);
            SoftExtended r = fromMagnitude(negative, uint64_t(fraction));
            r.exp_ += 1 - bias - fractionBits;
            return r;
        }
        const uint64_t sig = (uint64_t(fraction) | (uint64_t(1) << fractionBits))
                             << (63 - fractionBits);
        return make(negative, biased - bias, sig);
    }

    static SoftExtended fromLongDouble(long double v) {
        if constexpr (LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384) {
            // The x87 layout: the significand with its explicit top bit, then the sign and
            // the biased exponent. Unnormal encodings are not produced by arithmetic.
            uint64_t sig = 0;
            uint16_t signAndExponent = 0;
            std::memcpy(&sig, &v, 8);
            std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&v) + 8, 2);
            const bool negative = (signAndExponent >> 15) != 0;
            const int biased = signAndExponent & 0x7fff;
            if (biased == 0x7fff)
                return (sig << 1) != 0 ? notANumber(negative) : infinity(negative);
            if (sig == 0) return zero(negative);
            SoftExtended r = fromMagnitude(negative, sig);
            r.exp_ += (biased == 0 ? 1 : biased) - 16383 - 63;
            return r;
        } else if constexpr (LDBL_MANT_DIG <= 53) {
            return SoftExtended(static_cast<double>(v));
        } else if constexpr (LDBL_MANT_DIG == 113 && LDBL_MAX_EXP == 16384 &&
                             sizeof(long double) == 16) {
            // The IEEE quadruple layout (WebAssembly's long double): sign, 15 exponent bits,
            // 112 fraction bits. Read from the bits, without the library's quadruple
            // arithmetic, a constant folds away where it is used.
            const U128 bits = castBits<U128>(v);
            const bool negative = (bits >> 127) != 0;
            const int biased = int(bits >> 112) & 0x7fff;
            const U128 fraction = bits & ((U128(1) << 112) - 1);
            if (biased == 0x7fff) return fraction != 0 ? notANumber(negative) : infinity(negative);
            if (biased == 0 && fraction == 0) return zero(negative);
            const U128 significand = biased == 0 ? fraction : fraction | (U128(1) << 112);
            // significand * 2^(e - 112) with the top bit moved to bit 127: exact.
            const int e = (biased == 0 ? 1 : biased) - 16383;
            const int shift = leadingZeros(significand);
            return pack(negative, e + 15 - shift, significand << shift, false);
        }
        if (std::isnan(v)) return notANumber(std::signbit(v));
        if (std::isinf(v)) return infinity(std::signbit(v));
        if (v == 0) return zero(std::signbit(v));
        int e = 0;
        const long double m = std::ldexp(std::fabs(std::frexp(v, &e)), 64); // in [2^63, 2^64)
        // The first 64 bits, the next 64 and whether anything is left (for a long double
        // with more than 64 significant bits; exact otherwise).
        const uint64_t high = static_cast<uint64_t>(m);
        const long double rest = std::ldexp(m - static_cast<long double>(high), 64);
        const uint64_t low = static_cast<uint64_t>(rest);
        const bool sticky = rest != static_cast<long double>(low);
        return pack(std::signbit(v), e - 1, (U128(high) << 64) | low, sticky);
    }

    static constexpr int leadingZeros(U128 x) {
        const uint64_t high = uint64_t(x >> 64);
        return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(uint64_t(x));
    }

    // x rounded to nearest even after dropping its lowest `drop` bits (drop >= 1); sticky
    // says that there are nonzero bits below x. The result may carry into one more bit.
    static constexpr U128 roundDropping(U128 x, int drop, bool sticky) {
        if (drop > 128) return 0;
        if (drop == 128) {
            const U128 half = U128(1) << 127;
            return (x > half || (x == half && sticky)) ? 1 : 0;
        }
        const U128 keep = x >> drop;
        const U128 rest = x & ((U128(1) << drop) - 1);
        const U128 half = U128(1) << (drop - 1);
        const bool up = rest > half || (rest == half && (sticky || (keep & 1) != 0));
        return keep + (up ? 1 : 0);
    }

    // The value x * 2^(exponent - 127), x with its top bit set, rounded to the format.
    static constexpr SoftExtended pack(bool negative, int32_t exponent, U128 x, bool sticky) {
        if (exponent >= minExponent) {
            const U128 keep = roundDropping(x, 64, sticky);
            const bool carry = (keep >> 64) != 0;
            if (carry) ++exponent;
            if (exponent > maxExponent) return infinity(negative);
            return make(negative, exponent, carry ? uint64_t(1) << 63 : uint64_t(keep));
        }
        // Below the normal range fewer bits are kept: the grid of 2^(minExponent - 63).
        const int drop = 64 + (minExponent - exponent);
        const U128 keep = roundDropping(x, drop, sticky);
        if (keep == 0) return zero(negative);
        const uint64_t k = uint64_t(keep); // at most 2^63
        const int shift = std::countl_zero(k);
        return make(negative, minExponent - shift, k << shift);
    }

    static constexpr int compareMagnitudes(const SoftExtended& a, const SoftExtended& b) {
        if (a.kind_ != b.kind_) return a.kind_ < b.kind_ ? -1 : 1; // zero < finite < infinite
        if (a.kind_ != Kind::finite) return 0;
        if (a.exp_ != b.exp_) return a.exp_ < b.exp_ ? -1 : 1;
        if (a.sig_ != b.sig_) return a.sig_ < b.sig_ ? -1 : 1;
        return 0;
    }

    // The result of an operation with a NaN operand: that NaN, or of two the positive one
    // unless both are negative.
    static constexpr SoftExtended passedOn(const SoftExtended& a, const SoftExtended& b) {
        if (a.kind_ != Kind::nan) return b;
        if (b.kind_ != Kind::nan) return a;
        return notANumber(a.negative_ && b.negative_);
    }

    // The result of an invalid operation.
    static constexpr SoftExtended invalid() { return notANumber(true); }

    // a + b with b's sign replaced by bNegative (a NaN b keeps its own).
    static constexpr SoftExtended sum(const SoftExtended& a, SoftExtended b, bool bNegative) {
        if (a.kind_ == Kind::nan || b.kind_ == Kind::nan) return passedOn(a, b);
        b.negative_ = bNegative;
        if (a.kind_ == Kind::infinite || b.kind_ == Kind::infinite) {
            if (a.kind_ == Kind::infinite && b.kind_ == Kind::infinite &&
                a.negative_ != b.negative_)
                return invalid();
            return a.kind_ == Kind::infinite ? a : b;
        }
        if (b.kind_ == Kind::zero) {
            if (a.kind_ != Kind::zero) return a;
            return zero(a.negative_ && b.negative_);
        }
        if (a.kind_ == Kind::zero) return b;

        const bool aLarger = compareMagnitudes(a, b) >= 0;
        const SoftExtended& l = aLarger ? a : b;
        const SoftExtended& s = aLarger ? b : a;
        // The larger significand at bits 62..125, two bits of headroom above it and 62
        // below; the smaller one shifted into place, what falls off kept as a sticky bit.
        const U128 large = U128(l.sig_) << 62;
        U128 small = U128(s.sig_) << 62;
        const int64_t apart = int64_t(l.exp_) - s.exp_;
        if (apart >= 126) {
            small = 1;
        } else if (apart > 0) {
            const bool lost = (small & ((U128(1) << apart) - 1)) != 0;
            small = (small >> apart) | (lost ? 1 : 0);
        }
        U128 total;
        if (l.negative_ == s.negative_) {
            total = large + small;
        } else {
            total = large - small;
            if (total == 0) return zero(false);
        }
        // Large cancellations happen only when the operands are at most one binade apart,
        // and then no bit has been folded into the sticky one: the shift is exact.
        const int shift = leadingZeros(total);
        return pack(l.negative_, l.exp_ + 2 - shift, total << shift, false);
    }

    static constexpr SoftExtended product(const SoftExtended& a, const SoftExtended& b) {
        const bool negative = a.negative_ != b.negative_;
        if (a.kind_ == Kind::nan || b.kind_ == Kind::nan) return passedOn(a, b);
        if (a.kind_ == Kind::infinite || b.kind_ == Kind::infinite) {
            if (a.kind_ == Kind::zero || b.kind_ == Kind::zero) return invalid();
            return infinity(negative);
        }
        if (a.kind_ == Kind::zero || b.kind_ == Kind::zero) return zero(negative);
        const U128 p = U128(a.sig_) * b.sig_; // in [2^126, 2^128)
        const int shift = std::countl_zero(uint64_t(p >> 64));
        const int64_t exponent = int64_t(a.exp_) + b.exp_ + 1 - shift;
        if (exponent > maxExponent) return infinity(negative);
        if (exponent < minExponent - 70) return zero(negative);
        return pack(negative, int32_t(exponent), p << shift, false);
    }

    static constexpr SoftExtended quotient(const SoftExtended& a, const SoftExtended& b) {
        const bool negative = a.negative_ != b.negative_;
        if (a.kind_ == Kind::nan || b.kind_ == Kind::nan) return passedOn(a, b);
        if (a.kind_ == Kind::infinite)
            return b.kind_ == Kind::infinite ? invalid() : infinity(negative);
        if (b.kind_ == Kind::infinite) return zero(negative);
        if (b.kind_ == Kind::zero) return a.kind_ == Kind::zero ? invalid() : infinity(negative);
        if (a.kind_ == Kind::zero) return zero(negative);
        // a.sig / b.sig in (1/2, 2) to 128 bits in two long-division steps whose partial
        // remainders stay below the divisor, and whether anything is left over.
        const uint64_t d = b.sig_;
        const bool atLeastOne = a.sig_ >= d;
        const uint64_t r0 = atLeastOne ? a.sig_ - d : a.sig_;
        const U128 n1 = U128(r0) << 64;
        // (The remainders come from the quotients: one library division per step.)
        const uint64_t q1 = uint64_t(n1 / d), r1 = uint64_t(n1 - U128(q1) * d);
        const U128 n2 = U128(r1) << 64;
        const uint64_t q2 = uint64_t(n2 / d), r2 = uint64_t(n2 - U128(q2) * d);
        U128 x;
        bool sticky = r2 != 0;
        int64_t exponent = int64_t(a.exp_) - b.exp_;
        if (atLeastOne) {
            x = (U128(1) << 127) | (U128(q1) << 63) | (q2 >> 1);
            sticky = sticky || (q2 & 1) != 0;
        } else {
            x = (U128(q1) << 64) | q2;
            exponent -= 1;
        }
        if (exponent > maxExponent) return infinity(negative);
        if (exponent < minExponent - 70) return zero(negative);
        return pack(negative, int32_t(exponent), x, sticky);
    }

    static constexpr SoftExtended squareRoot(const SoftExtended& a) {
        if (a.kind_ == Kind::nan || a.kind_ == Kind::zero) return a;
        if (a.negative_) return invalid();
        if (a.kind_ == Kind::infinite) return a;
        // a = n * 2^(2k) with n the significand shifted by 63 or 64 places.
        const int shift = (a.exp_ & 1) != 0 ? 64 : 63;
        const U128 n = U128(a.sig_) << shift;
        const int32_t k = (a.exp_ - 63 - shift) / 2;
        // floor(sqrt(n)) in [2^63, 2^64): an estimate in double, good to about 2^11 units,
        // one Newton step from the exact residue, and the last unit by exact comparison.
        // The step's correction is small: it is computed in double and added to the
        // integer, since r itself has more bits than a double holds.
        constexpr uint64_t top = ~uint64_t(0);
        constexpr uint64_t bottom = uint64_t(1) << 63;
        const double estimate = std::sqrt(double(n));
        uint64_t r = estimate >= 18446744073709551616.0 ? top : uint64_t(estimate);
        {
            const U128 square = U128(r) * r;
            const double residue = square <= n ? double(n - square) : -double(square - n);
            const double correction = std::clamp(residue / (2.0 * double(r)), -0x1p62, 0x1p62);
            if (correction >= 0.0) {
                const uint64_t up = uint64_t(correction);
                r = top - r < up ? top : r + up;
            } else {
                const uint64_t down = uint64_t(-correction);
                r = r - bottom < down ? bottom : r - down;
            }
        }
        while (U128(r) * r > n) --r;
        while (r != top && U128(r + 1) * (r + 1) <= n) ++r;
        // sqrt(n) is never exactly r + 1/2; it lies above it when n - r^2 > r.
        const bool up = n - U128(r) * r > r;
        if (up && r == top) return make(false, 64 + k, uint64_t(1) << 63);
        return make(false, 63 + k, r + (up ? 1 : 0));
    }

    // The value rounded once to an IEEE binary format, subnormals and overflow included.
    template <class Bits, int fractionBits, int exponentBits> constexpr Bits toIeee() const {
        constexpr int bias = (1 << (exponentBits - 1)) - 1;
        constexpr int maxBiased = (1 << exponentBits) - 1;
        const Bits sign = negative_ ? Bits(1) << (fractionBits + exponentBits) : Bits(0);
        const Bits infinite = sign | (Bits(maxBiased) << fractionBits);
        if (kind_ == Kind::nan) return infinite | (Bits(1) << (fractionBits - 1));
        if (kind_ == Kind::infinite) return infinite;
        if (kind_ == Kind::zero) return sign;
        if (exp_ > bias) return infinite;
        // A subnormal result keeps fewer bits; a carry out of the kept bits steps into the
        // exponent field, as the encoding is built by addition.
        const int drop = 63 - fractionBits + (exp_ < 1 - bias ? (1 - bias) - exp_ : 0);
        if (drop > 70) return sign;
        const Bits keep = Bits(roundDropping(U128(sig_), drop, false));
        if (exp_ < 1 - bias) return sign | keep;
        const Bits encoded = (Bits(exp_ + bias - 1) << fractionBits) + keep;
        if ((encoded >> fractionBits) >= Bits(maxBiased)) return infinite;
        return sign | encoded;
    }

    uint64_t sig_ = 0;
    int32_t exp_ = 0;
    Kind kind_ = Kind::zero;
    bool negative_ = false;
};

inline SoftExtended::operator long double() const {
    switch (kind_) {
    case Kind::nan:
        return negative_ ? -std::numeric_limits<long double>::quiet_NaN()
                         : std::numeric_limits<long double>::quiet_NaN();
    case Kind::infinite:
        return negative_ ? -std::numeric_limits<long double>::infinity()
                         : std::numeric_limits<long double>::infinity();
    case Kind::zero: return negative_ ? -0.0L : 0.0L;
    case Kind::finite: break;
    }
    const long double m = std::ldexp(static_cast<long double>(sig_), exp_ - 63);
    return negative_ ? -m : m;
}

template <> struct std::numeric_limits<SoftExtended> {
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = false;
    static constexpr bool has_denorm_loss = false;
    static constexpr bool is_iec559 = false;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = false;
    static constexpr bool traps = false;
    static constexpr bool tinyness_before = false;
    static constexpr std::float_round_style round_style = std::round_to_nearest;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int radix = 2;
    static constexpr int min_exponent = -16381;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent = 16384;
    static constexpr int max_exponent10 = 4932;

    static constexpr SoftExtended min() {
        return SoftExtended::make(false, SoftExtended::minExponent, uint64_t(1) << 63);
    }
    static constexpr SoftExtended max() {
        return SoftExtended::make(false, SoftExtended::maxExponent, ~uint64_t(0));
    }
    static constexpr SoftExtended lowest() { return -max(); }
    static constexpr SoftExtended epsilon() {
        return SoftExtended::make(false, -63, uint64_t(1) << 63);
    }
    static constexpr SoftExtended round_error() {
        return SoftExtended::make(false, -1, uint64_t(1) << 63);
    }
    static constexpr SoftExtended infinity() { return SoftExtended::infinity(false); }
    static constexpr SoftExtended quiet_NaN() { return SoftExtended::notANumber(); }
    static constexpr SoftExtended denorm_min() {
        return SoftExtended::make(false, SoftExtended::minExponent - 63, uint64_t(1) << 63);
    }
};
