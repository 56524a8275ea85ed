// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended type against the x87 type that it stands in for: the same
// significand and exponent range, and every operation that the integration uses rounds
// to the same bits, including the reductions to float and double (rounded once, from 64
// bits directly, never through double).
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "app/ids.h"
#include "app/run.h"
#include "sim/soft_extended.h"

namespace {

using Software = SoftExtended;

static_assert(std::numeric_limits<extended>::digits == 64);
static_assert(std::numeric_limits<Software>::digits == 64);

#if LDBL_MANT_DIG == 64

// A value m * 2^e of both types, built from the same integer significand.
struct Pair {
    long double hw;
    Software sw;
};

Pair make(uint64_t m, int e) {
    return {std::ldexp(static_cast<long double>(m), e), ldexp(Software::Value(m), e)};
}

// The 64-bit significand and the exponent of an x87 value, for exact comparison and
// readable failures.
struct Bits {
    uint64_t significand;
    uint16_t signAndExponent;
    bool operator==(const Bits&) const = default;
};

Bits bitsOf(long double v) {
    Bits b{};
    std::memcpy(&b.significand, &v, 8);
    std::memcpy(&b.signAndExponent, reinterpret_cast<const char*>(&v) + 8, 2);
    return b;
}

std::ostream& operator<<(std::ostream& out, const Bits& b) {
    return out << std::hex << b.signAndExponent << ':' << b.significand << std::dec;
}

// The software result carried back to long double: with 64 bits on both sides the
// conversion is exact, which the round trips of the first test check.
Bits bitsOf(const Software& v) { return bitsOf(static_cast<long double>(v)); }

// A random significand with its top bit set, and a random exponent in a range that keeps
// products and quotients of two such values normal.
class Values {
public:
    explicit Values(uint64_t seed) : gen_(seed) {}
    Pair next(int lowExponent, int highExponent) {
        const uint64_t m = gen_() | (uint64_t(1) << 63);
        std::uniform_int_distribution<int> e(lowExponent, highExponent);
        return (gen_() & 1) ? make(m, e(gen_)) : negate(make(m, e(gen_)));
    }
    uint64_t raw() { return gen_(); }

private:
    static Pair negate(const Pair& p) { return {-p.hw, -p.sw}; }
    std::mt19937_64 gen_;
};

// The same largest and smallest normal values, and overflow to infinity beyond them.
// (No expression of the integration comes within 10^4000 of either end; the subnormals
// are checked below all the same.)
TEST(ExtendedTest, SameExponentRange) {
    using hwLimits = std::numeric_limits<long double>;
    using swLimits = std::numeric_limits<Software>;
    EXPECT_EQ(bitsOf(swLimits::max()), bitsOf(hwLimits::max()));
    EXPECT_EQ(bitsOf(swLimits::min()), bitsOf(hwLimits::min()));
    EXPECT_EQ(bitsOf(swLimits::max() * 2), bitsOf(hwLimits::max() * 2));
    EXPECT_EQ(bitsOf(-swLimits::max() * 2), bitsOf(-hwLimits::max() * 2));
}

TEST(ExtendedTest, ValuesRoundTripExactly) {
    Values values(1);
    for (int i = 0; i < 20000; ++i) {
        const Pair p = values.next(-200, 200);
        ASSERT_EQ(bitsOf(p.sw), bitsOf(p.hw)) << "case " << i;
        ASSERT_EQ(bitsOf(Software(p.hw)), bitsOf(p.hw)) << "case " << i;
    }
}

// Reductions to float and double near their halfway points: a significand whose bits
// below the target precision are exactly half, just above or just below half, with the
// last kept bit even or odd. Going through double first would turn "just above half" of
// float into a tie and round it down; this table catches that.
TEST(ExtendedTest, ReductionsToFloatAndDoubleRoundOnce) {
    Values values(2);
    const uint64_t half24 = uint64_t(1) << 39, half53 = uint64_t(1) << 10;
    for (int i = 0; i < 4000; ++i) {
        const uint64_t top = values.raw() | (uint64_t(1) << 63);
        const uint64_t keep24 = top & ~((uint64_t(1) << 40) - 1);
        const uint64_t keep53 = top & ~((uint64_t(1) << 11) - 1);
        const uint64_t cases[] = {
            keep24 | half24,     keep24 | half24 | 1,   keep24 | (half24 - 1),   keep53 | half53,
            keep53 | half53 | 1, keep53 | (half53 - 1), keep24 | half24 | half53};
        for (uint64_t m : cases)
            for (int e : {-150, -140, -126, -90, 0, 40, 64, 127}) {
                const Pair p = make(m, e - 63);
                const float hf = static_cast<float>(p.hw), sf = static_cast<float>(p.sw);
                ASSERT_EQ(std::bit_cast<uint32_t>(sf), std::bit_cast<uint32_t>(hf))
                    << std::hex << "significand " << m << std::dec << " exponent " << e;
                const double hd = static_cast<double>(p.hw), sd = static_cast<double>(p.sw);
                ASSERT_EQ(std::bit_cast<uint64_t>(sd), std::bit_cast<uint64_t>(hd))
                    << std::hex << "significand " << m << std::dec << " exponent " << e;
            }
    }
    // The case above in one line: 1 + 2^-24 + 2^-63 lies just above a halfway point of
    // float; through double it becomes the halfway point and rounds down to even.
    const Pair p = make((uint64_t(1) << 63) | half24 | 1, -63);
    EXPECT_EQ(static_cast<float>(p.sw), std::nextafter(1.0f, 2.0f));
    EXPECT_EQ(static_cast<float>(p.hw), std::nextafter(1.0f, 2.0f));
    EXPECT_EQ(static_cast<float>(static_cast<double>(p.hw)), 1.0f);
}

// Float results beyond the range: overflow to infinity, gradual underflow to subnormals.
TEST(ExtendedTest, ReductionsAtTheEndsOfTheFloatRange) {
    const long double ends[] = {
        std::numeric_limits<float>::max(),
        std::nextafter(static_cast<long double>(std::numeric_limits<float>::max()), 1e39L),
        std::ldexp(1.0L, 128) - std::ldexp(1.0L, 103),
        std::ldexp(1.0L, 128) - std::ldexp(1.0L, 104),
        1e39L,
        std::numeric_limits<float>::denorm_min() * 0.5L,
        std::numeric_limits<float>::denorm_min() * 0.5000001L,
        std::numeric_limits<float>::denorm_min() * 1.5L,
        std::numeric_limits<float>::min() * 0.75L,
        1e-50L,
    };
    for (long double v : ends)
        for (long double s : {v, -v}) {
            EXPECT_EQ(std::bit_cast<uint32_t>(static_cast<float>(Software(s))),
                      std::bit_cast<uint32_t>(static_cast<float>(s)))
                << static_cast<double>(s);
        }
}

struct Operation {
    const char* name;
    long double (*hw)(long double, long double);
    Software (*sw)(const Software&, const Software&);
    int lowExponent, highExponent;
};

class OperationTest : public ::testing::TestWithParam<Operation> {};

// Random operands of the full 64-bit significand, plus operands that are floats and
// doubles as in the integration, where sums cancel and products are exact or nearly so.
TEST_P(OperationTest, RoundsLikeTheX87) {
    const Operation& op = GetParam();
    Values values(3);
    std::mt19937 gen(4);
    std::uniform_real_distribution<float> floats(-1e7f, 1e7f);
    for (int i = 0; i < 200000; ++i) {
        Pair a = values.next(op.lowExponent, op.highExponent);
        Pair b = values.next(op.lowExponent, op.highExponent);
        if (i % 4 == 1) {
            const float fa = floats(gen), fb = floats(gen);
            a = {fa, Software(fa)};
            b = {fb, Software(fb)};
        } else if (i % 4 == 2) {
            b = {static_cast<long double>(static_cast<double>(a.hw) + 1.0),
                 Software(static_cast<double>(a.hw) + 1.0)};
        }
        ASSERT_EQ(bitsOf(op.sw(a.sw, b.sw)), bitsOf(op.hw(a.hw, b.hw)))
            << op.name << " of " << bitsOf(a.hw) << " and " << bitsOf(b.hw);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, OperationTest,
    ::testing::Values(
        Operation{"sum", [](long double a, long double b) { return a + b; },
                  [](const Software& a, const Software& b) { return a + b; }, -70, 70},
        Operation{"difference", [](long double a, long double b) { return a - b; },
                  [](const Software& a, const Software& b) { return a - b; }, -3, 3},
        Operation{"product", [](long double a, long double b) { return a * b; },
                  [](const Software& a, const Software& b) { return a * b; }, -300, 300},
        Operation{"quotient", [](long double a, long double b) { return a / b; },
                  [](const Software& a, const Software& b) { return a / b; }, -300, 300},
        Operation{"squareRoot", [](long double a, long double) { return std::sqrt(std::fabs(a)); },
                  [](const Software& a, const Software&) { return sqrt(a < 0 ? -a : a); }, -300,
                  300}),
    [](const auto& info) { return std::string(info.param.name); });

// Differences of magnitudes whose exponents are 65 apart, where the smaller one is less
// than half a unit in the last place of the larger: the result is the larger one, except
// below a power of two, where the next value down can be nearer.
TEST(ExtendedTest, DifferencesAcross65Binades) {
    const uint64_t top = uint64_t(1) << 63;
    const uint64_t largers[] = {top, top | 1, top | 2, ~uint64_t(0)};
    const uint64_t smallers[] = {top, top | 1, top | (top >> 1), ~uint64_t(0)};
    for (uint64_t l : largers)
        for (uint64_t s : smallers)
            for (int sign : {1, -1}) {
                const Pair a = make(l, 0), b = make(s, -65);
                const Pair sa = {sign * a.hw, sign * a.sw}, sb = {sign * b.hw, sign * b.sw};
                EXPECT_EQ(bitsOf(sa.sw - sb.sw), bitsOf(sa.hw - sb.hw))
                    << std::hex << l << " - " << s << " sign " << sign;
                EXPECT_EQ(bitsOf(sb.sw - sa.sw), bitsOf(sb.hw - sa.hw))
                    << std::hex << s << " - " << l << " sign " << sign;
                EXPECT_EQ(bitsOf(sa.sw + -sb.sw), bitsOf(sa.hw + -sb.hw))
                    << std::hex << l << " + -" << s << " sign " << sign;
            }
}

// The square root of the integration: of a double, exact squares and their neighbours.
TEST(ExtendedTest, SquareRootOfADouble) {
    std::mt19937_64 gen(5);
    for (int i = 0; i < 200000; ++i) {
        const double root = double(gen() >> 38);
        for (double v :
             {root * root, root * root + 1, root * root - 1, std::bit_cast<double>(gen() >> 2)}) {
            ASSERT_EQ(bitsOf(sqrt(Software(v))), bitsOf(std::sqrt(static_cast<long double>(v))))
                << "square root of " << v;
        }
    }
}

// Operands built to hit the hard cases of rounding: significands of few bits (exact
// products, ties), runs of ones (carries on rounding), powers of two and their neighbours
// (cancellation below a binade boundary), with exponents apart by the amounts where a sum
// turns from exact to sticky (63 to 66 and the ends of the 128-bit sum).
class HardValues {
public:
    explicit HardValues(uint64_t seed) : gen_(seed) {}
    uint64_t significand() {
        const uint64_t top = uint64_t(1) << 63;
        switch (gen_() % 8) {
        case 0: return top;
        case 1: return top | 1;
        case 2: return ~uint64_t(0);
        case 3: return top | (uint64_t(1) << (gen_() % 63));
        case 4: return ~uint64_t(0) << (gen_() % 64);                          // ones, then zeros
        case 5: return (gen_() | top) & ~((uint64_t(1) << (gen_() % 64)) - 1); // few bits
        case 6: return top | (gen_() >> (1 + gen_() % 63)); // zeros after the top
        default: return gen_() | top;
        }
    }
    int apart() {
        static constexpr int amounts[] = {0,  1,  2,  3,  31,  32,  33,  62,  63,
                                          64, 65, 66, 67, 125, 126, 127, 128, 200};
        return amounts[gen_() % std::size(amounts)];
    }
    bool coin() { return (gen_() & 1) != 0; }
    Pair signed_(uint64_t m, int e) {
        const Pair p = make(m, e);
        return coin() ? p : Pair{-p.hw, -p.sw};
    }

private:
    std::mt19937_64 gen_;
};

struct HardOperation {
    const char* name;
    long double (*hw)(long double, long double);
    Software (*sw)(const Software&, const Software&);
};

class HardOperationTest : public ::testing::TestWithParam<HardOperation> {};

// A million operand pairs of each operation from the hard cases above.
TEST_P(HardOperationTest, RoundsLikeTheX87) {
    const HardOperation& op = GetParam();
    HardValues values(6);
    for (int i = 0; i < 1000000; ++i) {
        const int e = int(values.significand() % 200) - 100;
        const Pair a = values.signed_(values.significand(), e);
        const Pair b = values.signed_(values.significand(),
                                      values.coin() ? e - values.apart() : e + values.apart());
        ASSERT_EQ(bitsOf(op.sw(a.sw, b.sw)), bitsOf(op.hw(a.hw, b.hw)))
            << op.name << " of " << bitsOf(a.hw) << " and " << bitsOf(b.hw);
        ASSERT_EQ(bitsOf(op.sw(b.sw, a.sw)), bitsOf(op.hw(b.hw, a.hw)))
            << op.name << " of " << bitsOf(b.hw) << " and " << bitsOf(a.hw);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, HardOperationTest,
    ::testing::Values(HardOperation{"sum", [](long double a, long double b) { return a + b; },
                                    [](const Software& a, const Software& b) { return a + b; }},
                      HardOperation{"difference",
                                    [](long double a, long double b) { return a - b; },
                                    [](const Software& a, const Software& b) { return a - b; }},
                      HardOperation{"product", [](long double a, long double b) { return a * b; },
                                    [](const Software& a, const Software& b) { return a * b; }},
                      HardOperation{"quotient", [](long double a, long double b) { return a / b; },
                                    [](const Software& a, const Software& b) { return a / b; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Quotients that are exact, and a unit in the last place either side of exact: the
// dividend is a product of two 32-bit integers, rounded or not.
TEST(ExtendedTest, QuotientsOfProducts) {
    std::mt19937_64 gen(7);
    for (int i = 0; i < 1000000; ++i) {
        const uint64_t p = (gen() >> 32) | 1, q = (gen() >> 32) | 1;
        const Pair a = make(p * q + (gen() % 3) - 1, int(gen() % 40) - 20);
        const Pair b = make(q, int(gen() % 40) - 20);
        ASSERT_EQ(bitsOf(a.sw / b.sw), bitsOf(a.hw / b.hw)) << p << " x " << q;
        ASSERT_EQ(bitsOf(b.sw / a.sw), bitsOf(b.hw / a.hw)) << p << " x " << q;
    }
}

// Square roots of exact squares of 32- and 64-bit roots (the latter rounded to 64 bits),
// their neighbours a unit in the last place away, and of hard significands at both
// exponent parities.
TEST(ExtendedTest, SquareRootsOfSquaresAndNeighbours) {
    std::mt19937_64 gen(8);
    HardValues values(9);
    for (int i = 0; i < 1000000; ++i) {
        const uint64_t root = (i % 2 == 0) ? (gen() >> 32) | 1 : gen() | 1;
        const long double square = static_cast<long double>(root) * root;
        const int e = 2 * (int(gen() % 100) - 50) + int(gen() % 2);
        for (long double v :
             {square, std::nextafter(square, 0.0L), std::nextafter(square, INFINITY)}) {
            const long double scaled = std::ldexp(v, e);
            ASSERT_EQ(bitsOf(sqrt(Software(scaled))), bitsOf(std::sqrt(scaled))) << root;
        }
        const Pair hard = make(values.significand(), e);
        ASSERT_EQ(bitsOf(sqrt(hard.sw)), bitsOf(std::sqrt(hard.hw))) << bitsOf(hard.hw);
    }
}

// Reductions to float and double of hard significands over exponents that reach their
// subnormal ranges and beyond their largest values.
TEST(ExtendedTest, ReductionsOfHardSignificands) {
    HardValues values(10);
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> exponent(-1200, 1100);
    for (int i = 0; i < 1000000; ++i) {
        const int e = (i % 2 == 0) ? exponent(gen) : int(gen() % 320) - 170;
        const Pair p = values.signed_(values.significand(), e - 63);
        ASSERT_EQ(std::bit_cast<uint32_t>(static_cast<float>(p.sw)),
                  std::bit_cast<uint32_t>(static_cast<float>(p.hw)))
            << bitsOf(p.hw);
        ASSERT_EQ(std::bit_cast<uint64_t>(static_cast<double>(p.sw)),
                  std::bit_cast<uint64_t>(static_cast<double>(p.hw)))
            << bitsOf(p.hw);
    }
}

// Exact conversions from float, double and the integers of every width.
TEST(ExtendedTest, ConversionsInAreExact) {
    std::mt19937_64 gen(12);
    for (int i = 0; i < 200000; ++i) {
        const uint64_t r = gen();
        const float f = std::bit_cast<float>(uint32_t(r));
        const double d = std::bit_cast<double>(r);
        if (!std::isnan(f)) {
            ASSERT_EQ(bitsOf(Software(f)), bitsOf(static_cast<long double>(f))) << f;
        }
        if (!std::isnan(d)) {
            ASSERT_EQ(bitsOf(Software(d)), bitsOf(static_cast<long double>(d))) << d;
        }
        ASSERT_EQ(bitsOf(Software(r)), bitsOf(static_cast<long double>(r))) << r;
        ASSERT_EQ(bitsOf(Software(int64_t(r))), bitsOf(static_cast<long double>(int64_t(r))));
        ASSERT_EQ(bitsOf(Software(int32_t(r))), bitsOf(static_cast<long double>(int32_t(r))));
        ASSERT_EQ(bitsOf(Software(int16_t(r))), bitsOf(static_cast<long double>(int16_t(r))));
    }
    const int64_t ends[] = {std::numeric_limits<int64_t>::min(), -1, 0,
                            std::numeric_limits<int64_t>::max()};
    for (int64_t v : ends) EXPECT_EQ(bitsOf(Software(v)), bitsOf(static_cast<long double>(v)));
}

// Zeros, infinities, NaN of either sign and the ends of the range as operands of every
// operation and comparison: the same bits, signs of zero and of NaN included (the x87
// unit's invalid operations give a negative NaN, which the rows then show as "-nan").
TEST(ExtendedTest, SpecialOperands) {
    using hwLimits = std::numeric_limits<long double>;
    // volatile, so that the compiler computes none of the results itself
    volatile long double specials[] = {0.0L,
                                       -0.0L,
                                       1.0L,
                                       -1.0L,
                                       hwLimits::infinity(),
                                       -hwLimits::infinity(),
                                       hwLimits::quiet_NaN(),
                                       -hwLimits::quiet_NaN(),
                                       hwLimits::max(),
                                       -hwLimits::max(),
                                       hwLimits::min(),
                                       -hwLimits::min(),
                                       3.0L,
                                       0.1L};
    const auto same = [](const Software& sw, long double hw) { return bitsOf(sw) == bitsOf(hw); };
    for (const long double a : specials) {
        const Software sa(a);
        EXPECT_TRUE(same(sqrt(sa), std::sqrt(a))) << "square root of " << double(a);
        EXPECT_TRUE(same(-sa, -a)) << "negation of " << double(a);
        EXPECT_EQ(std::bit_cast<uint64_t>(static_cast<double>(sa)),
                  std::bit_cast<uint64_t>(static_cast<double>(a)))
            << double(a);
        EXPECT_EQ(std::bit_cast<uint32_t>(static_cast<float>(sa)),
                  std::bit_cast<uint32_t>(static_cast<float>(a)))
            << double(a);
        EXPECT_EQ(std::bit_cast<uint64_t>(static_cast<double>(Software(double(a)))),
                  std::bit_cast<uint64_t>(static_cast<double>(a)))
            << "through double: " << double(a);
        for (const long double b : specials) {
            const Software sb(b);
            EXPECT_TRUE(same(sa + sb, a + b)) << double(a) << " + " << double(b);
            EXPECT_TRUE(same(sa - sb, a - b)) << double(a) << " - " << double(b);
            EXPECT_TRUE(same(sa * sb, a * b)) << double(a) << " * " << double(b);
            EXPECT_TRUE(same(sa / sb, a / b)) << double(a) << " / " << double(b);
            EXPECT_EQ(sa < sb, a < b) << double(a) << " < " << double(b);
            EXPECT_EQ(sa > sb, a > b) << double(a) << " > " << double(b);
            EXPECT_EQ(sa == sb, a == b) << double(a) << " == " << double(b);
            EXPECT_EQ(sa <= sb, a <= b) << double(a) << " <= " << double(b);
        }
    }
}

// Results below the smallest normal magnitude round onto the x87 subnormal grid: products
// and quotients that fall there, subnormal values converted in, their sums and roots.
TEST(ExtendedTest, SubnormalResults) {
    HardValues values(14);
    std::mt19937_64 gen(15);
    for (int i = 0; i < 300000; ++i) {
        const Pair a = values.signed_(values.significand(), -8200 + int(gen() % 40));
        const Pair b = values.signed_(values.significand(), -8140 - int(gen() % 120));
        ASSERT_EQ(bitsOf(a.sw * b.sw), bitsOf(a.hw * b.hw)) << bitsOf(a.hw) << " " << bitsOf(b.hw);
        ASSERT_EQ(bitsOf(a.sw / (1 / b.sw)), bitsOf(a.hw / (1 / b.hw))) << bitsOf(b.hw);
        const long double tiny =
            std::ldexp(static_cast<long double>(values.significand()), -16445 - int(gen() % 70));
        const Software soft(tiny);
        ASSERT_EQ(bitsOf(soft), bitsOf(tiny));
        ASSERT_EQ(bitsOf(soft + soft * 3), bitsOf(tiny + tiny * 3)) << bitsOf(tiny);
        ASSERT_EQ(bitsOf(sqrt(soft)), bitsOf(std::sqrt(tiny))) << bitsOf(tiny);
    }
}

// Comparisons of random values that are often equal or neighbours.
TEST(ExtendedTest, ComparisonsAgree) {
    HardValues values(13);
    for (int i = 0; i < 1000000; ++i) {
        const int e = int(values.significand() % 20) - 10;
        const Pair a = values.signed_(values.significand(), e);
        const Pair b = values.coin() ? a : values.signed_(values.significand(), e + i % 2);
        ASSERT_EQ(a.sw < b.sw, a.hw < b.hw) << bitsOf(a.hw) << " " << bitsOf(b.hw);
        ASSERT_EQ(a.sw == b.sw, a.hw == b.hw) << bitsOf(a.hw) << " " << bitsOf(b.hw);
        ASSERT_EQ(a.sw >= b.sw, a.hw >= b.hw) << bitsOf(a.hw) << " " << bitsOf(b.hw);
    }
}

#else

TEST(ExtendedTest, ValuesRoundTripExactly) {
    GTEST_SKIP() << "long double is not the x87 type here: nothing to compare with";
}

#endif

} // namespace
