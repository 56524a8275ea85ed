// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/arguments.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string>

#include "champ/input.h"
#include "champ/language.h"
#include "trace/speeds.h"

namespace trace {

namespace {

struct OptionInfo {
    const char* name;
    const char* valueName; // null for a switch
    const char* description;
};

constexpr OptionInfo optionInfos[] = {
    {"speed", "KM_PER_S",
     CP_TEXT("Horizontal launch speed 320 km above the Earth, km/s; negative values launch "
             "clockwise. Default: 9.5.")},
    {"duration", "S",
     CP_TEXT("Duration of the run in simulated time, s; not used with --one-revolution. "
             "Default: 16000.")},
    {"one-revolution", nullptr,
     CP_TEXT("End the run after one revolution instead of after the duration.")},
    {"large-scale", nullptr, CP_TEXT("Use the large scale, ten times coarser than the small one.")},
    {"ticks", nullptr, CP_TEXT("Draw a tick mark across the path every 500 s of simulated time.")},
    {"picture", "FILE.png",
     "After the run, save the drawing area (720 x 540 pixels) as a PNG image. With several "
     "--speeds, every orbit is drawn over the same scene in a colour of its own, with a "
     "legend of the speeds."},
    {"max-calls", "N",
     CP_TEXT("Stop a run that has not ended after N calls of the step, as Stop does. "
             "Default: 10000000.")},
    {"every", "K", CP_TEXT("Write only every K-th row, and the last. Default: 1.")},
    {"summary", nullptr,
     "Write one summary row for the run instead of a row per call (see Summary below)."},
    {"speeds", "LIST",
     "Run a family of launch speeds, each as a run of its own with the other options, and "
     "write one summary row per speed in the order of LIST. LIST is a comma list "
     "(7.715,8.3,9.5) or a range FROM:TO:STEP with both ends included (6:12:0.5); at most "
     "10000 runs. Implies --summary; not together with --speed."},
    {"jobs", "N",
     "Run at most N runs of --speeds at once, each in a process of its own. Default: the "
     "number of processor cores."},
    {"help", nullptr, CP_TEXT("Show this text.")},
    {"version", nullptr, "Show the program's name and version."},
};

constexpr const char* synopsis =
    "Usage: orbline-trace [--speed KM_PER_S] [--duration S] [--one-revolution] [--large-scale]\n"
    "                     [--ticks] [--picture FILE.png] [--max-calls N] [--every K]\n"
    "       orbline-trace [--speed KM_PER_S | --speeds LIST [--jobs N]] --summary ...\n"
    "\n"
    "Runs the orbit of ORBLINE without a window, exactly as the program runs it after\n"
    "Start, and writes one CSV row per integration step to standard output.\n";

constexpr const char* columns =
    "\n"
    "Columns (header call,t,x,y,vx,vy,state,r,v,energy), one row per call of the step,\n"
    "with the values when the call returns:\n"
    "  call    number of the call, from 1\n"
    "  t       simulated time, s (the time display shows it rounded)\n"
    "  x, y    position, m; the Earth's centre is the origin, the launch point lies on\n"
    "          the positive x axis\n"
    "  vx, vy  velocity, m/s: the leapfrog velocity, half a step (5 s) behind the position\n"
    "  state   the run state: running, closed (the orbit has closed; the next call ends\n"
    "          the run), finished (this call ended the run), or stopped (--max-calls\n"
    "          stopped the run after this call)\n"
    "  r       distance from the Earth's centre, km\n"
    "  v       speed from vx and vy, m/s\n"
    "  energy  specific orbital energy v^2/2 - G M / r, J/kg (with v half a step behind)\n"
    "t, x, y, vx and vy have 9 significant digits and read back to the same float.\n"
    "\n"
    "Summary (--summary, --speeds): one row per run, with the header\n"
    "speed,outcome,calls,t_end,r_min_km,r_max_km,perigee_alt_km,apogee_alt_km,period_s,"
    "kepler_period_s,eccentricity,energy_drift,momentum_drift\n"
    "  speed            launch speed, km/s, with the fewest digits that read back\n"
    "  outcome          why the run ended, as the end line says it, in quotes\n"
    "  calls, t_end     calls of the step, and the time after the last one, s\n"
    "  r_min_km, r_max_km  least and greatest distance from the Earth's centre over the\n"
    "                   calls, km; perigee_alt_km, apogee_alt_km the same above the\n"
    "                   Earth's radius of 6370 km\n"
    "  period_s         time of the first return to the launch ray (the positive x axis,\n"
    "                   crossed in the direction of motion), interpolated linearly between\n"
    "                   the two calls around it, s; empty when the run ends before\n"
    "  kepler_period_s  2 pi sqrt(a^3 / G M), a = 1 / (2 / r0 - v0^2 / G M), from the\n"
    "                   launch at r0 = 6690 km, s; empty when the launch energy is not\n"
    "                   negative\n"
    "  eccentricity     of the Kepler orbit of the launch\n"
    "  energy_drift, momentum_drift  (max - min) / |mean| over the calls of the specific\n"
    "                   orbital energy and of the specific angular momentum x vy - y vx,\n"
    "                   both from the position and the leapfrog velocity of the rows, which\n"
    "                   is half a step (5 s) behind; empty when the mean is 0\n"
    "Numbers have 9 significant digits. A run of --speeds that fails is reported on\n"
    "standard error with its speed, and the exit code is 1.\n"
    "Example: orbline-trace --speeds 6:12:0.5 --picture family.png > family.csv\n"
    "\n"
    "The last line on standard error is\n"
    "  end: REASON after N calls, time display T\n"
    "with REASON one of duration, one revolution, left the plot, hit the Earth, stopped.\n"
    "\n"
    "Exit code: 0 after a run, 1 when the picture cannot be written, 2 for bad arguments.\n";

const OptionInfo* findOption(const std::string& name) {
    for (const OptionInfo& info : optionInfos)
        if (name == info.name) return &info;
    return nullptr;
}

bool wholeNumber(const std::string& s, int64_t& value) {
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    int64_t number = 0;
    if (std::from_chars(s.data(), s.data() + s.size(), number).ec != std::errc()) return false;
    if (number < 1) return false;
    value = number;
    return true;
}

std::string quoted(const std::string& text) { return '"' + text + '"'; }

// The options as given on the command line: the last value of each, and the switches.
struct Given {
    std::map<std::string, std::string> values;
    std::vector<std::string> positional;
    std::string fault;

    bool isSet(const std::string& name) const { return values.count(name) != 0; }
};

// Splits the command line into options and other arguments. "--name value",
// "--name=value" and the same with one dash are an option; "--" ends the options.
Given split(const std::vector<std::string>& arguments) {
    Given given;
    bool optionsEnded = false;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            given.positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const std::string body = argument.substr(argument[1] == '-' ? 2 : 1);
        const std::string::size_type equals = body.find('=');
        const std::string name = body.substr(0, equals);
        const OptionInfo* info = findOption(name);
        if (!info) {
            given.fault = "Unknown option '" + name + "'.";
            return given;
        }
        if (!info->valueName) {
            if (equals != std::string::npos) {
                given.fault =
                    "Unexpected value after '" + argument.substr(0, argument.find('=')) + "'.";
                return given;
            }
            given.values[name] = {};
        } else if (equals != std::string::npos) {
            given.values[name] = body.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            given.values[name] = arguments[++i];
        } else {
            given.fault = "Missing value after '" + argument + "'.";
            return given;
        }
    }
    return given;
}

// Reads a float option, if given, as the input dialog does at OK.
bool readNumber(const Given& given, const char* name, float& target, std::string& fault) {
    if (!given.isSet(name)) return true;
    const std::string& text = given.values.at(name);
    if (CP::validateNumber<float>(text, true, target)) return true;
    fault = std::string("--") + name + ": " + quoted(text) + " is not a number";
    return false;
}

// Reads a count option, if given.
bool readCount(const Given& given, const char* name, int64_t& target, std::string& fault) {
    if (!given.isSet(name)) return true;
    const std::string& text = given.values.at(name);
    if (wholeNumber(text, target)) return true;
    fault = std::string("--") + name + ": " + quoted(text) + " is not a whole number of at least 1";
    return false;
}

// Breaks a text into lines of at most width characters, at blanks.
std::vector<std::string> wrapped(const std::string& text, size_t width) {
    std::vector<std::string> lines;
    std::string line;
    std::string::size_type begin = 0;
    while (begin < text.size()) {
        const std::string::size_type end = std::min(text.find(' ', begin), text.size());
        const std::string word = text.substr(begin, end - begin);
        begin = end + 1;
        if (word.empty()) continue;
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

} // namespace

Arguments parseArguments(const std::vector<std::string>& arguments) {
    Arguments result;
    auto refuse = [&result](const std::string& message) {
        result.kind = Arguments::refused;
        result.message = message;
        return result;
    };
    const Given given = split(arguments);
    if (!given.fault.empty()) return refuse(given.fault);
    if (given.isSet("help")) {
        result.kind = Arguments::help;
        return result;
    }
    if (given.isSet("version")) {
        result.kind = Arguments::version;
        return result;
    }
    if (!given.positional.empty())
        return refuse("unexpected argument " + quoted(given.positional.front()));

    Options& o = result.options;
    std::string fault;
    if (!readNumber(given, "speed", o.speed, fault) ||
        !readNumber(given, "duration", o.duration, fault) ||
        !readCount(given, "max-calls", o.maxCalls, fault) ||
        !readCount(given, "every", o.every, fault) || !readCount(given, "jobs", o.jobs, fault))
        return refuse(fault);
    o.oneRevolution = given.isSet("one-revolution");
    o.largeScale = given.isSet("large-scale");
    o.ticks = given.isSet("ticks");
    o.summary = given.isSet("summary");
    if (given.isSet("picture")) {
        o.picture = given.values.at("picture");
        if (o.picture.empty()) return refuse("--picture: the file name is empty");
    }
    if (given.isSet("speeds")) {
        if (given.isSet("speed")) return refuse("--speed and --speeds cannot be used together");
        const SpeedList list = readSpeeds(given.values.at("speeds"));
        if (!list.fault.empty()) return refuse("--speeds: " + list.fault);
        o.speeds = list.speeds;
        o.summary = true;
    }
    return result;
}

// A text of --help in the chosen language.
std::string helpText(const char* text) { return CP::translate("orbline-trace", text); }

std::string usage() {
    std::string text = synopsis;
    text += std::string("\n") + helpText(CP_TEXT("Options:")) + "\n";
    constexpr size_t column = 26;
    for (const OptionInfo& info : optionInfos) {
        std::string left = std::string("  --") + info.name;
        if (info.valueName) left += std::string(" ") + info.valueName;
        const std::vector<std::string> lines = wrapped(helpText(info.description), 88 - column);
        for (size_t i = 0; i < lines.size(); ++i) {
            std::string start = i == 0 ? left : std::string();
            start.resize(std::max(start.size(), column), ' ');
            text += start + lines[i] + '\n';
        }
    }
    text += columns;
    return text;
}

std::string versionLine() { return "orbline-trace " ORBLINE_VERSION; }

} // namespace trace
