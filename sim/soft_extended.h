// A binary floating-point type in software with the x87 extended format's 64-bit
// significand and exponent range, rounding to nearest with ties to even: the stand-in for
// long double where that is not the 80-bit type.
#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <compare>
#include <cstdlib>
#include <limits>
#include <type_traits>

// Boost.Multiprecision's cpp_bin_float with one correction. Boost 1.74 rounds a
// difference of magnitudes whose binary exponents are exactly 65 apart as if the smaller
// one were exactly half a unit in the last place of the larger; sum() rounds that case
// correctly.
class SoftExtended {
public:
    using Value = boost::multiprecision::cpp_bin_float_double_extended;

    SoftExtended() = default;
    // Like long double, it takes every arithmetic value implicitly (exactly, for float,
    // double and integers of up to 64 bits).
    template <class T>
        requires std::is_arithmetic_v<T>
    SoftExtended(T v) : v_(v) {}
    SoftExtended(const Value& v) : v_(v) {}

    // Reductions round once, directly from the 64-bit significand.
    explicit operator float() const { return static_cast<float>(v_); }
    explicit operator double() const { return static_cast<double>(v_); }
    explicit operator long double() const { return static_cast<long double>(v_); }
    const Value& value() const { return v_; }

    friend SoftExtended operator-(const SoftExtended& a) { return Value(-a.v_); }
    friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) {
        return sum(a.v_, b.v_);
    }
    friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) {
        return sum(a.v_, -b.v_);
    }
    friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) {
        return Value(a.v_ * b.v_);
    }
    friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) {
        return Value(a.v_ / b.v_);
    }
    friend SoftExtended sqrt(const SoftExtended& a) { return Value(sqrt(a.v_)); }

    friend bool operator==(const SoftExtended& a, const SoftExtended& b) { return a.v_ == b.v_; }
    friend std::partial_ordering operator<=>(const SoftExtended& a, const SoftExtended& b) {
        if (a.v_ < b.v_) return std::partial_ordering::less;
        if (a.v_ > b.v_) return std::partial_ordering::greater;
        if (a.v_ == b.v_) return std::partial_ordering::equivalent;
        return std::partial_ordering::unordered;
    }

private:
    static Value sum(const Value& a, const Value& b) {
        const Value rounded = a + b;
        if (a.is_zero() || b.is_zero() || !isfinite(a) || !isfinite(b) || (a < 0) == (b < 0))
            return rounded;
        int ea = 0, eb = 0;
        const Value ma = frexp(a, &ea), mb = frexp(b, &eb);
        if (std::abs(ea - eb) != 65) return rounded;
        const bool aIsLarger = ea > eb;
        const Value& larger = aIsLarger ? a : b;
        const int exponent = aIsLarger ? ea : eb;
        const bool largerIsPowerOfTwo = abs(aIsLarger ? ma : mb) == 0.5;
        const bool smallerIsPowerOfTwo = abs(aIsLarger ? mb : ma) == 0.5;
        // The exact difference lies less than half a unit in the last place below the
        // larger magnitude; only below a power of two, where the units are half as large
        // and the smaller magnitude is more than half of one, is the next value down nearer.
        if (!largerIsPowerOfTwo || smallerIsPowerOfTwo) return larger;
        return larger - ldexp(Value(larger < 0 ? -1 : 1), exponent - 65);
    }

    Value v_;
};

template <>
struct std::numeric_limits<SoftExtended> : std::numeric_limits<SoftExtended::Value> {};
