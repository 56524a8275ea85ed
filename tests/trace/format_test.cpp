// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of the CSV rows and the text of the time display come from to_chars; they
// are the very texts that printf's "%.9g" and "%10.0f" give, over a sweep of every kind of
// float and double they can meet.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "app/ids.h"
#include "app/run.h"
#include "trace/csv.h"

namespace {

std::string viaPrintf(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string viaToChars(double value) {
    char text[trace::maxNumberLength];
    return std::string(text, trace::formatNumber(text, value));
}

// Every 1021st float bit pattern, both signs, NaN and infinity included, and the floats
// next to the powers of ten, where the digits carry over.
std::vector<float> floatSweep() {
    std::vector<float> values;
    for (uint64_t bits = 0; bits <= 0xffffffffu; bits += 1021)
        values.push_back(std::bit_cast<float>(uint32_t(bits)));
    for (float p = 1e-38f; p < 1e38f; p *= 10.0f)
        for (const float f : {p, std::nextafter(p, 0.0f),
                              std::nextafter(p, std::numeric_limits<float>::infinity())}) {
            values.push_back(f);
            values.push_back(-f);
        }
    return values;
}

TEST(NumberText, FloatsAsPrintfWritesThem) {
    int64_t checked = 0;
    for (const float f : floatSweep()) {
        const std::string expected = viaPrintf("%.9g", double(f));
        ASSERT_EQ(viaToChars(double(f)), expected) << "float bits " << std::bit_cast<uint32_t>(f);
        ++checked;
    }
    EXPECT_GT(checked, 4'000'000);
}

// The derived columns are doubles: random bit patterns and values of the orbit's scale.
TEST(NumberText, DoublesAsPrintfWritesThem) {
    std::mt19937_64 random(20261223);
    std::uniform_real_distribution<double> orbital(-1e8, 1e8);
    for (int i = 0; i < 1'000'000; ++i) {
        const double d = i % 2 ? std::bit_cast<double>(random()) : orbital(random);
        ASSERT_EQ(viaToChars(d), viaPrintf("%.9g", d))
            << "double bits " << std::bit_cast<uint64_t>(d);
    }
    for (const double d :
         {0.0, -0.0, std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
          -std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min(),
          std::numeric_limits<double>::max(), 999999999.5, 9999999995.0,
          // ties at the tenth digit, and the bounds of every way of writing
          100000000.5, 100000001.5, 12345678.25, 12345678.75, 0.0001, 0.00009999999999, 1e-10,
          9.9999999999e-11, 1e9, 999999999.0, 999999999.4, 99999999.95, 0.000123456789, 1.5e-7})
        EXPECT_EQ(viaToChars(d), viaPrintf("%.9g", d)) << d;
}

std::string timeText(float time) {
    char field[20];
    formatTime(time, field);
    return field;
}

TEST(TimeText, AsPrintfWritesIt) {
    // Every time of a run to the end of time, its first 1 000 000 steps whole ...
    float t = 0.0f;
    for (int i = 0; i < 1'000'000; ++i, t = float(10.0 + double(t)))
        ASSERT_EQ(timeText(t), viaPrintf("%10.0f", double(t))) << "time " << t;
    // ... and the rest sampled, with the halves that round to even and the times that
    // no run has (negative, fractions, beyond ten digits, not finite).
    std::vector<float> values;
    for (uint64_t bits = 0; bits <= 0xffffffffu; bits += 4099)
        values.push_back(std::bit_cast<float>(uint32_t(bits)));
    for (float f = 0.0f; f <= 64.0f; f += 0.25f) values.push_back(f);
    for (const float f :
         {0.4f, 0.5f, 1.5f, 2.5f, -0.0f, -0.5f, 268435456.0f, 999999936.0f, 1e9f, 1e10f, 3e38f,
          std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
        values.push_back(f);
    for (const float f : values) {
        const std::string expected = viaPrintf("%10.0f", double(f)).substr(0, 19);
        ASSERT_EQ(timeText(f), expected) << "float bits " << std::bit_cast<uint32_t>(f);
    }
}

} // namespace
