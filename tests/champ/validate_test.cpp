// SPDX-License-Identifier: GPL-3.0-or-later
// The acceptance test of the numeric input dialog, for int and float, while typing and
// at OK, with the number that OK stores.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <ostream>
#include <string>

#include "champ/input.h"

namespace {

constexpr bool P = true;  // the text passes
constexpr bool R = false; // the text is refused

// A row written {P, R} or {R, R} leaves stored at 0, and the test never reads it because atOk is
// false. A double holds each int16_t and float exactly, so one type serves both dialogs.
struct Verdict {
    bool typing;
    bool atOk;
    double stored = 0; // the number stored at OK, when atOk passes
};

// One text goes to both dialogs, each with its own verdict: " 42" is refused for int but stored as
// 42 for float. The name becomes part of the test's name, so it must be unique within its suite
// and free of blanks and punctuation.
struct Case {
    const char* name;
    std::string text;
    Verdict asInt;
    Verdict asFloat;
};

// GoogleTest prints the parameter with this when a check fails; the quotes make blanks and the
// empty text visible.
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << '"' << c.text << '"'; }

// Values the variables hold before each check; a check that stores nothing leaves them.
constexpr int16_t intBefore = 7777;
// No row stores this number or intBefore, so an unwanted store cannot go unnoticed. The half is
// exact in binary, which lets the comparison be exact too.
constexpr float floatBefore = -7777.5f;

class ValidateTest : public ::testing::TestWithParam<Case> {
protected:
    // The variables stand before the dialogs because members are initialised in order of
    // declaration and the dialogs are built on them. Each row gets a new fixture, so no stored
    // number carries over to the next.
    int16_t intValue = intBefore;
    float floatValue = floatBefore;
    CPInputInt intDialog{"int", "\nint", intValue};
    CPInputFloat floatDialog{"float", "\nfloat", floatValue};
};

TEST_P(ValidateTest, PassesOrRefusesAndStoresOnlyAtOk) {
    const Case& c = GetParam();

    // The typing check comes first, while the variable still holds its starting value; after an
    // accepted OK, that could no longer be tested.
    EXPECT_EQ(intDialog.validate(c.text, false), c.asInt.typing) << "int, while typing";
    EXPECT_EQ(intValue, intBefore) << "int, nothing is stored while typing";
    // The range counts, not just the digits: 65578 is 65536 + 42 and would become 42 in 16 bits,
    // yet its row expects a refusal.
    EXPECT_EQ(intDialog.validate(c.text, true), c.asInt.atOk) << "int, at OK";
    EXPECT_EQ(intValue, c.asInt.atOk ? int16_t(c.asInt.stored) : intBefore) << "int, stored";

    EXPECT_EQ(floatDialog.validate(c.text, false), c.asFloat.typing) << "float, while typing";
    EXPECT_EQ(floatValue, floatBefore) << "float, nothing is stored while typing";
    // The answer may differ from the one while typing: "1e" passes there as the start of an
    // exponent but is refused here, as no digit follows.
    EXPECT_EQ(floatDialog.validate(c.text, true), c.asFloat.atOk) << "float, at OK";
    // The comparison is exact, so rows give the rounded float: "0.1" expects double(0.1f), and
    // "1e50" expects FLT_MAX rather than infinity. Zeros of either sign compare equal, so "-0"
    // matches 0.
    EXPECT_EQ(floatValue, c.asFloat.atOk ? float(c.asFloat.stored) : floatBefore)
        << "float, stored";
}

// The worked cases, one text per row.
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, ValidateTest,
    ::testing::Values(
        Case{"Nothing", "", {P, R}, {P, R}}, Case{"Blanks", "   ", {P, R}, {P, R}},
        Case{"Minus", "-", {P, R}, {P, R}}, Case{"Plus", "+", {P, R}, {P, R}},
        Case{"MinusAfterBlanks", "  -", {P, R}, {P, R}},
        Case{"PlusAfterBlank", " +", {P, R}, {P, R}},
        Case{"FortyTwo", "42", {P, P, 42}, {P, P, 42}},
        Case{"BlankBefore42", " 42", {R, R}, {P, P, 42}},
        Case{"BlankAfter42", "42 ", {R, R}, {P, P, 42}}, Case{"Plus42", "+42", {R, R}, {P, P, 42}},
        Case{"LeadingZero42", "042", {R, R}, {P, P, 42}}, Case{"Zero", "0", {P, P, 0}, {P, P, 0}},
        Case{"ZeroZero", "00", {R, R}, {P, P, 0}}, Case{"MinusZero", "-0", {R, R}, {P, P, 0}},
        Case{"Largest", "32767", {P, P, 32767}, {P, P, 32767}},
        Case{"Smallest", "-32768", {P, P, -32768}, {P, P, -32768}},
        Case{"OneAboveLargest", "32768", {R, R}, {P, P, 32768}},
        Case{"FortyThousand", "40000", {R, R}, {P, P, 40000}},
        Case{"TrailingPoint", "5.", {R, R}, {P, P, 5}},
        Case{"LeadingPoint", ".5", {R, R}, {P, P, 0.5}}, Case{"Point", ".", {R, R}, {R, R}},
        Case{"MinusPoint", "-.", {R, R}, {R, R}}, Case{"ExponentLetter", "1e", {R, R}, {P, R}},
        Case{"ExponentPlus", "1e+", {R, R}, {P, R}},
        Case{"CapitalExponentMinus", "1E-", {R, R}, {P, R}},
        Case{"Thousand", "1e3", {R, R}, {P, P, 1000}},
        Case{"BeyondFloat", "1e50", {R, R}, {P, P, FLT_MAX}},
        Case{"Hexadecimal", "0x10", {R, R}, {R, R}},
        Case{"TrailingLetter", "9.5x", {R, R}, {R, R}}),
    [](const auto& info) { return std::string(info.param.name); });

// Edges of the reading beyond the worked cases.
INSTANTIATE_TEST_SUITE_P(
    Edges, ValidateTest,
    ::testing::Values(Case{"NegativeBeyondFloat", "-1e50", {R, R}, {P, P, -FLT_MAX}},
                      Case{"BeyondDouble", "1e400", {R, R}, {P, P, FLT_MAX}},
                      Case{"BelowDouble", "-1e-400", {R, R}, {P, P, 0}},
                      Case{"RoundsToLargestFloat", "3.4028235e38", {R, R}, {P, P, FLT_MAX}},
                      Case{"RoundedToFloat", "0.1", {R, R}, {P, P, double(0.1f)}},
                      Case{"SmallExponent", "1.5e-3", {R, R}, {P, P, double(1.5e-3f)}},
                      Case{"TabAndNewline", "\t42\n", {R, R}, {P, P, 42}},
                      Case{"OneBelowSmallest", "-32769", {R, R}, {P, P, -32769}},
                      Case{"WrapsToFortyTwo", "65578", {R, R}, {P, P, 65578}},
                      Case{"OctalForInt", "010", {R, R}, {P, P, 10}},
                      Case{"HexadecimalPrefixOnly", "0x", {R, R}, {R, R}},
                      Case{"LetterAfterExponent", "1ex", {R, R}, {R, R}},
                      Case{"LetterAfterExponentSign", "1e+x", {R, R}, {R, R}},
                      Case{"BlankAfterSign", "- 5", {R, R}, {R, R}},
                      Case{"SignAfterNumber", "5-", {R, R}, {R, R}},
                      Case{"ExponentWithoutMantissa", "e5", {R, R}, {R, R}},
                      Case{"Infinity", "inf", {R, R}, {R, R}},
                      Case{"NotANumber", "nan", {R, R}, {R, R}}),
    [](const auto& info) { return std::string(info.param.name); });

// The free function is the same check, for programs that read numbers as OK does.
TEST(ValidateNumber, StoresOnlyAtOkAndOnlyWhenTheTextPasses) {
    // Differs from the 2.5 in the texts, so that a store shows.
    float value = 1.0f;
    EXPECT_TRUE(CP::validateNumber<float>("2.5", false, value));
    EXPECT_EQ(value, 1.0f);
    // The trailing letter refuses the whole text; the leading 2.5 must not be stored.
    EXPECT_FALSE(CP::validateNumber<float>("2.5x", true, value));
    EXPECT_EQ(value, 1.0f);
    // Same text as in the first call; only the flag differs, so the store must come from it.
    EXPECT_TRUE(CP::validateNumber<float>("2.5", true, value));
    EXPECT_EQ(value, 2.5f);
}

} // namespace
