// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/speeds.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "champ/input.h"
#include "trace/messages.h"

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

// A number as the input dialog accepts it, read in double precision, so that a range
// such as 7:8.5:0.1 counts its steps from 0.1 and not from the float nearest to it.
bool readExact(const std::string& text, double& value) {
    float accepted = 0;
    if (!CP::validateNumber<float>(text, true, accepted)) return false;
    value = std::strtod(text.c_str(), nullptr);
    return std::isfinite(value);
}

SpeedList refused(std::string fault) { return {{}, std::move(fault)}; }

SpeedList tooMany(const std::string& list) {
    //: A message of orbline-trace on standard error, after "orbline-trace: "; one line. About the
    //: value of --speeds.
    //: %1 is the list as typed, %2 the greatest number of runs.
    return refused(message(TRACE_MESSAGE("\"%1\" makes more than %2 runs"),
                           {typedText(list), std::to_string(maxFamilyRuns)}));
}

SpeedList readRange(const std::string& list, const std::vector<std::string>& parts) {
    if (parts.size() != 3)
        //: A message of orbline-trace on standard error, after "orbline-trace: "; one line. About
        //: the value of --speeds.
        //: %1 is the list as typed; FROM, TO and STEP stay as they are, as in the help.
        return refused(
            message(TRACE_MESSAGE("\"%1\" is not a comma list of speeds or a range FROM:TO:STEP"),
                    {typedText(list)}));
    double from = 0, to = 0, step = 0;
    const char* names[] = {"FROM", "TO", "STEP"};
    double* values[] = {&from, &to, &step};
    for (int i = 0; i < 3; ++i)
        if (!readExact(parts[size_t(i)], *values[i]))
            //: A message of orbline-trace on standard error, after "orbline-trace: "; one line.
            //: About the value of --speeds.
            //: %1 is FROM, TO or STEP, which stay as they are; %2 that part as typed, %3
            //: the range as typed.
            return refused(message(TRACE_MESSAGE("%1 \"%2\" of \"%3\" is not a number"),
                                   {names[i], typedText(parts[size_t(i)]), typedText(list)}));
    //: A message of orbline-trace on standard error, after "orbline-trace: "; one line. About the
    //: value of --speeds.
    //: %1 is the range as typed; STEP stays as it is.
    if (step == 0)
        return refused(message(TRACE_MESSAGE("the STEP of \"%1\" is 0"), {typedText(list)}));
    // Steps from FROM to TO; a little slack lets TO count although FROM + k STEP misses
    // it by rounding.
    const double steps = (to - from) / step;
    //: A message of orbline-trace on standard error, after "orbline-trace: "; one line. About the
    //: value of --speeds.
    //: %1 is the range as typed; STEP and TO stay as they are.
    if (steps < -1e-9)
        return refused(
            message(TRACE_MESSAGE("the STEP of \"%1\" leads away from TO"), {typedText(list)}));
    if (!(steps < maxFamilyRuns)) return tooMany(list);
    const int count = int(std::floor(steps + 1e-9)) + 1;
    if (count > maxFamilyRuns) return tooMany(list);
    SpeedList result;
    for (int k = 0; k < count; ++k) result.speeds.push_back(float(from + k * step));
    return result;
}

} // namespace

SpeedList readSpeeds(const std::string& list) {
    const std::vector<std::string> range = split(list, ':');
    if (range.size() > 1) return readRange(list, range);
    const std::vector<std::string> items = split(list, ',');
    if (int(items.size()) > maxFamilyRuns) return tooMany(list);
    SpeedList result;
    for (const std::string& item : items) {
        float speed = 0;
        if (!CP::validateNumber<float>(item, true, speed))
            //: A message of orbline-trace on standard error, after "orbline-trace: "; one line.
            //: About the value of --speeds.
            //: %1 is one speed of the list as typed, %2 the list as typed.
            return refused(message(TRACE_MESSAGE("\"%1\" in \"%2\" is not a number"),
                                   {typedText(item), typedText(list)}));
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
