// SPDX-License-Identifier: GPL-3.0-or-later
// Every float of a row reads back to the very float of the state, whatever its size.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "sim/sim.h"
#include "trace/csv.h"
#include "trace_process.h"

namespace {

using trace_testing::csvFields;

// Writes orbits filled with awkward floats through trace::writeRow, splits each row with csvFields
// and compares the parsed floats with the state by their bits.
TEST(TraceCsv, FloatsReadBackBitForBit) {
    // Both ends of the float range, a negative zero, and neighbours of round numbers: 16777215 is
    // 2^24 - 1, and nextafter gives the float just below 9500.
    const float values[] = {
        std::numeric_limits<float>::max(),
        -std::numeric_limits<float>::min(),
        std::numeric_limits<float>::denorm_min(),
        -0.0f,
        0.1f,
        1.0f / 3.0f,
        16777215.0f,
        268435456.0f,
        6689555.0f,
        -44.485443115234375f,
        std::nextafter(9500.0f, 0.0f),
        12005153.0f,
    };
    for (size_t i = 0; i < std::size(values); ++i) {
        // Each column gets another value of the table.
        Orbit orbit;
        float* columns[] = {&orbit.time, &orbit.x, &orbit.y, &orbit.vx, &orbit.vy};
        // The index wraps, so over the twelve rounds each value visits each of the five columns:
        // at i = 10, time takes values[10], x values[11] and y values[0].
        for (size_t c = 0; c < std::size(columns); ++c)
            *columns[c] = values[(i + c) % std::size(values)];
        orbit.run = running;
        std::ostringstream out;
        trace::writeRow(out, int64_t(i) + 1, orbit);
        const std::vector<std::string> f = csvFields(out.str().substr(0, out.str().size() - 1));
        // Must stop the test here, as the checks below index f up to 6.
        ASSERT_EQ(f.size(), 10u) << out.str();
        EXPECT_EQ(f[0], std::to_string(i + 1));
        EXPECT_EQ(f[6], "running");
        // Field 0 holds the call number, hence c + 1. Comparing bits tells -0.0f from 0.0f, which
        // == would not.
        for (size_t c = 0; c < std::size(columns); ++c)
            EXPECT_EQ(std::bit_cast<uint32_t>(std::strtof(f[c + 1].c_str(), nullptr)),
                      std::bit_cast<uint32_t>(*columns[c]))
                << "column " << c + 1 << " written as " << f[c + 1];
    }
}

} // namespace
