// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/speeds.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "champ/input.h"

namespace trace {

namespace {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type begin = 0;
    for (;;) {
        const std::string::size_type end = text.find(separator, begin);
        parts.push_back(text.substr(begin, end - begin));
        if (end == std::string::npos) return parts;
        begin = end + 1;
    }
}

std::string quoted(const std::string& text) { return '"' + text + '"'; }

// A number as the input dialog accepts it, read in double precision, so that a range
// such as 7:8.5:0.1 counts its steps from 0.1 and not from the float nearest to it.
bool readExact(const std::string& text, double& value) {
    float accepted = 0;
    if (!CP::validateNumber<float>(text, true, accepted)) return false;
    value = std::strtod(text.c_str(), nullptr);
    return std::isfinite(value);
}

SpeedList refused(std::string fault) { return {{}, std::move(fault)}; }

SpeedList readRange(const std::string& list, const std::vector<std::string>& parts) {
    if (parts.size() != 3)
        return refused(quoted(list) + " is not a comma list of speeds or a range FROM:TO:STEP");
    double from = 0, to = 0, step = 0;
    const char* names[] = {"FROM", "TO", "STEP"};
    double* values[] = {&from, &to, &step};
    for (int i = 0; i < 3; ++i)
        if (!readExact(parts[size_t(i)], *values[i]))
            return refused(std::string(names[i]) + " " + quoted(parts[size_t(i)]) + " of " +
                           quoted(list) + " is not a number");
    if (step == 0) return refused("the STEP of " + quoted(list) + " is 0");
    // Steps from FROM to TO; a little slack lets TO count although FROM + k STEP misses
    // it by rounding.
    const double steps = (to - from) / step;
    if (steps < -1e-9) return refused("the STEP of " + quoted(list) + " leads away from TO");
    if (!(steps < maxFamilyRuns))
        return refused(quoted(list) + " makes more than " + std::to_string(maxFamilyRuns) +
                       " runs");
    const int count = int(std::floor(steps + 1e-9)) + 1;
    if (count > maxFamilyRuns)
        return refused(quoted(list) + " makes more than " + std::to_string(maxFamilyRuns) +
                       " runs");
    SpeedList result;
    for (int k = 0; k < count; ++k) result.speeds.push_back(float(from + k * step));
    return result;
}

} // namespace

SpeedList readSpeeds(const std::string& list) {
    const std::vector<std::string> range = split(list, ':');
    if (range.size() > 1) return readRange(list, range);
    const std::vector<std::string> items = split(list, ',');
    if (int(items.size()) > maxFamilyRuns)
        return refused(quoted(list) + " makes more than " + std::to_string(maxFamilyRuns) +
                       " runs");
    SpeedList result;
    for (const std::string& item : items) {
        float speed = 0;
        if (!CP::validateNumber<float>(item, true, speed))
            return refused(quoted(item) + " in " + quoted(list) + " is not a number");
        result.speeds.push_back(speed);
    }
    return result;
}

#ifdef __EMSCRIPTEN__
// Emscripten's C++ library writes no float with to_chars: the same text from printf. The
// fewest significant digits that read back as value, then the shorter of the fixed and
// the exponent form, the fixed one on a tie.
std::string shortestText(float value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    char text[64];
    int digits = 1;
    for (; digits < 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, double(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    std::snprintf(text, sizeof text, "%.*e", digits - 1, double(value));
    const std::string exponentForm = text;
    const int exponent = std::atoi(std::strchr(text, 'e') + 1);
    std::string fixedForm;
    if (exponent >= digits - 1)
        std::snprintf(text, sizeof text, "%.0f", double(value));
    else
        std::snprintf(text, sizeof text, "%.*f", digits - 1 - exponent, double(value));
    fixedForm = text;
    return fixedForm.size() <= exponentForm.size() ? fixedForm : exponentForm;
}
#else
std::string shortestText(float value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, ec == std::errc() ? end : text);
}
#endif

} // namespace trace
