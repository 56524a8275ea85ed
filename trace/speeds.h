// SPDX-License-Identifier: GPL-3.0-or-later
// The launch speeds of a family: a comma list or a range FROM:TO:STEP.
#pragma once

#include <string>
#include <vector>

namespace trace {

// The most runs that one family may have.
inline constexpr int maxFamilyRuns = 10000;

struct SpeedList {
    std::vector<float> speeds; // km/s, in the order of the list
    std::string fault;         // why the list was refused; empty when it was read
};

// Reads "7.715,8.3,9.5" (each number as the input dialog accepts it at OK) or
// "FROM:TO:STEP", both ends included, the k-th value FROM + k STEP.
SpeedList readSpeeds(const std::string& list);

// The fewest digits that read back to the same float ("6.5", "7.715").
std::string shortestText(float value);

} // namespace trace
