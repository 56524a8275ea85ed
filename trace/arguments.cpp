// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/arguments.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "champ/input.h"
#include "champ/language.h"
#include "trace/messages.h"
#include "trace/speeds.h"
#include "trace/summary.h"

namespace trace {

namespace {

struct OptionInfo {
    const char* name;
    const char* valueName; // null for a switch
    const char* description;
};

constexpr OptionInfo optionInfos[] = {
    //: orbline-trace --help, the description of the option --speed KM_PER_S, wrapped to the help's
    //: width (no limit of length). Keep 9.5 with its point: it is typed so.
    {"speed", "KM_PER_S",
     CP_TEXT("Horizontal launch speed 320 km above the Earth, km/s; negative values launch "
             "clockwise. Default: 9.5.")},
    //: orbline-trace --help, the description of the option --duration S, wrapped to the help's
    //: width (no limit of length). --one-revolution stays as it is.
    {"duration", "S",
     CP_TEXT("Duration of the run in simulated time, s; not used with --one-revolution. "
             "Default: 16000.")},
    //: orbline-trace --help, the description of the option --one-revolution, wrapped to the help's
    //: width (no limit of length). One revolution: once round the Earth, as the menu item Options >
    //: One revolution.
    {"one-revolution", nullptr,
     CP_TEXT("End the run after one revolution instead of after the duration.")},
    //: orbline-trace --help, the description of the option --large-scale, wrapped to the help's
    //: width (no limit of length). The large scale shows ten times more area, so it is coarser
    //: (less detailed), as the menu item Options > Large scale.
    {"large-scale", nullptr, CP_TEXT("Use the large scale, ten times coarser than the small one.")},
    //: orbline-trace --help, the description of the option --ticks, wrapped to the help's width (no
    //: limit of length). A tick mark as the menu item Options > Ticks draws.
    {"ticks", nullptr, CP_TEXT("Draw a tick mark across the path every 500 s of simulated time.")},
    //: orbline-trace --help, the description of the option --picture FILE.png, wrapped to the
    //: help's width (no limit of length). --speeds stays as it is.
    {"picture", "FILE.png",
     CP_TEXT("After the run, save the drawing area (720 x 540 pixels) as a PNG image. With "
             "several --speeds, every orbit is drawn over the same scene in a colour of its "
             "own, with a legend of the speeds. The file is replaced only once the whole "
             "picture is written; a device, a pipe or a folder of that name is refused.")},
    //: orbline-trace --help, the description of the option --plot FILE.png, wrapped to the help's
    //: width (no limit of length). --speeds and --picture stay as they are.
    {"plot", "FILE.png",
     CP_TEXT("After a single run (not with --speeds), save a figure of the altitude, the speed "
             "and the specific orbital energy over the simulated time, as three panels over "
             "one time axis, as a PNG image of 1200 x 900 pixels. Written and refused as "
             "--picture is.")},
    //: orbline-trace --help, the description of the option --kepler-picture FILE.png, wrapped to
    //: the help's width (no limit of length). --speeds, period_s and --picture stay as they are;
    //: T^2, a^3, r_min, r_max and 4 pi^2 a^3 / G M are formulas.
    {"kepler-picture", "FILE.png",
     CP_TEXT("With --speeds, save Kepler's third law as a PNG image of 1200 x 900 pixels: T^2 "
             "against a^3 for every run whose period_s was measured, a = (r_min + r_max) / 2, "
             "with the line T^2 = 4 pi^2 a^3 / G M of the program's G and M. Without such a "
             "run the figure says so. Written and refused as --picture is.")},
    //: orbline-trace --help, the description of the option --max-calls N, wrapped to the help's
    //: width (no limit of length). Stop is the menu item Simulate > Stop: write its name as the
    //: menu does; the run is stopped the same way.
    {"max-calls", "N",
     CP_TEXT("Stop a run that has not ended after N calls of the step, as Stop does. "
             "Default: 10000000.")},
    //: orbline-trace --help, the description of the option --every K, wrapped to the help's width
    //: (no limit of length). A row is a line of the CSV output.
    {"every", "K", CP_TEXT("Write only every K-th row, and the last. Default: 1.")},
    //: orbline-trace --help, the description of the option --summary, wrapped to the help's width
    //: (no limit of length). Summary is the heading of the part of the help below: use the same
    //: word.
    {"summary", nullptr,
     CP_TEXT("Write one summary row for the run instead of a row per call (see Summary "
             "below).")},
    //: orbline-trace --help, the description of the option --speeds LIST, wrapped to the help's
    //: width (no limit of length). LIST, --summary and --speed stay as they are.
    //: FROM, TO and STEP name the parts of the range that the user types, as LIST does.
    {"speeds", "LIST",
     CP_TEXT("Run a family of launch speeds, each as a run of its own with the other options, "
             "and write one summary row per speed in the order of LIST. LIST is a comma list "
             "(7.715,8.3,9.5) or a range FROM:TO:STEP with both ends included (6:12:0.5); at "
             "most 10000 runs. Implies --summary; not together with --speed.")},
    //: orbline-trace --help, the description of the option --jobs N, wrapped to the help's width
    //: (no limit of length). --speeds stays as it is.
    {"jobs", "N",
     CP_TEXT("Run at most N runs of --speeds at once, each on a thread of its own. Default: "
             "the number of processor cores. At most 256.")},
    //: orbline-trace --help, the description of the option --help, wrapped to the help's width (no
    //: limit of length).
    {"help", nullptr, CP_TEXT("Show this text.")},
    //: orbline-trace --help, the description of the option --version, wrapped to the help's width
    //: (no limit of length).
    {"version", nullptr, CP_TEXT("Show the program's name and version.")},
};

// The forms of the command line that the synopsis shows, each as its groups of options.
constexpr const char* commandForms[][9] = {
    {"[--speed KM_PER_S]", "[--duration S]", "[--one-revolution]", "[--large-scale]", "[--ticks]",
     "[--picture FILE.png]", "[--plot FILE.png]", "[--max-calls N]", "[--every K]"},
    {"[--speed KM_PER_S | --speeds LIST [--jobs N]]", "[--kepler-picture FILE.png]", "--summary",
     "..."},
};

// A term of the help (names of columns, which the program writes as they are) and what
// it means.
struct Term {
    const char* name;
    const char* text;
};

// The columns of the rows of the calls.
constexpr Term rowColumns[] = {
    //: orbline-trace --help, the meaning of the column call of the CSV rows, after the column's
    //: name. A call is one call of the integration step.
    {"call", CP_TEXT("number of the call, from 1")},
    //: orbline-trace --help, the meaning of the column t of the CSV rows, after the column's name.
    {"t", CP_TEXT("simulated time, s (the time display shows it rounded)")},
    //: orbline-trace --help, the meaning of the column x, y of the CSV rows, after the column's
    //: name. The line break is the English layout only.
    {"x, y", CP_TEXT("position, m; the Earth's centre is the origin, the launch point lies on\n"
                     "the positive x axis")},
    //: orbline-trace --help, the meaning of the column vx, vy of the CSV rows, after the column's
    //: name. Leapfrog is the name of the integration method.
    {"vx, vy",
     CP_TEXT("velocity, m/s: the leapfrog velocity, half a step (5 s) behind the position")},
    //: orbline-trace --help, the meaning of the column state of the CSV rows, after the column's
    //: name.
    //: The words running, closed, finished and stopped are the values of the column, which
    //: stay as they are.
    {"state", CP_TEXT("the run state: running, closed (the orbit has closed; the next call ends\n"
                      "the run), finished (this call ended the run), or stopped (--max-calls\n"
                      "stopped the run after this call)")},
    //: orbline-trace --help, the meaning of the column r of the CSV rows, after the column's name.
    {"r", CP_TEXT("distance from the Earth's centre, km")},
    //: orbline-trace --help, the meaning of the column v of the CSV rows, after the column's name.
    //: The magnitude of the velocity.
    {"v", CP_TEXT("speed from vx and vy, m/s")},
    //: orbline-trace --help, the meaning of the column energy of the CSV rows, after the column's
    //: name. Energy per kilogram of the satellite.
    {"energy",
     CP_TEXT("specific orbital energy v^2/2 - G M / r, J/kg (with v half a step behind)")},
};

// The columns of the summary rows.
constexpr Term summaryColumns[] = {
    //: orbline-trace --help, the meaning of the column speed of the summary rows, after the
    //: column's name.
    {"speed", CP_TEXT("launch speed, km/s, with the fewest digits that read back")},
    //: orbline-trace --help, the meaning of the column outcome of the summary rows, after the
    //: column's name. The end line is the last line on standard error, described at the end of the
    //: help.
    {"outcome", CP_TEXT("why the run ended, as the end line says it, in quotes")},
    //: orbline-trace --help, the meaning of the column calls, t_end of the summary rows, after the
    //: column's name.
    {"calls, t_end", CP_TEXT("calls of the step, and the time after the last one, s")},
    //: orbline-trace --help, the meaning of the column r_min_km, r_max_km of the summary rows,
    //: after the column's name. perigee_alt_km and apogee_alt_km are column names and stay as they
    //: are; the line breaks are the English layout only.
    {"r_min_km, r_max_km", CP_TEXT("least and greatest distance from the Earth's centre over the\n"
                                   "calls, km; perigee_alt_km, apogee_alt_km the same above the\n"
                                   "Earth's radius of 6370 km")},
    //: orbline-trace --help, the meaning of the column period_s of the summary rows, after the
    //: column's name. The launch ray is the half-line from the Earth's centre through the launch
    //: point.
    {"period_s", CP_TEXT("time of the first return to the launch ray (the positive x axis,\n"
                         "crossed in the direction of motion), interpolated linearly between\n"
                         "the two calls around it, s; empty when the run ends before")},
    //: orbline-trace --help, the meaning of the column kepler_period_s of the summary rows, after
    //: the column's name. The formula stays as it is.
    {"kepler_period_s", CP_TEXT("2 pi sqrt(a^3 / G M), a = 1 / (2 / r0 - v0^2 / G M), from the\n"
                                "launch at r0 = 6690 km, s; empty when the launch energy is not\n"
                                "negative")},
    //: orbline-trace --help, the meaning of the column eccentricity of the summary rows, after the
    //: column's name. Completes the column's name: the eccentricity of the Kepler orbit that the
    //: launch gives.
    {"eccentricity", CP_TEXT("of the Kepler orbit of the launch")},
    //: orbline-trace --help, the meaning of the column energy_drift, momentum_drift of the summary
    //: rows, after the column's name. (max - min), v0^2 / 2, x vy - y vx and r0 v0 stay as they
    //: are; the line breaks are the English layout only.
    {"energy_drift, momentum_drift",
     CP_TEXT("(max - min) over the calls of the specific orbital\n"
             "energy divided by the launch's kinetic energy v0^2 / 2, and of the\n"
             "specific angular momentum x vy - y vx divided by its launch value\n"
             "r0 v0; both from the position and the leapfrog velocity of the rows,\n"
             "which is half a step (5 s) behind; empty for a launch speed of 0,\n"
             "which has neither")},
};

// The widths of the help: the option table's lines and the translated paragraphs end by
// column 88; the synopsis's first English line is one longer.
constexpr size_t helpWidth = 88;
constexpr size_t synopsisWidth = 89;
constexpr size_t optionColumn = 26;
constexpr size_t rowColumn = 10;
constexpr size_t summaryColumn = 19;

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
            //: A message of orbline-trace on standard error, after "orbline-trace: "; one line.
            //: %1 is the option's name as typed, without its dashes.
            given.fault = message(TRACE_MESSAGE("Unknown option '%1'."), {typedText(name)});
            return given;
        }
        if (!info->valueName) {
            if (equals != std::string::npos) {
                //: A message of orbline-trace on standard error, after "orbline-trace: "; one line.
                //: %1 is an option that takes no value, as typed.
                given.fault = message(TRACE_MESSAGE("Unexpected value after '%1'."),
                                      {typedText(argument.substr(0, argument.find('=')))});
                return given;
            }
            given.values[name] = {};
        } else if (equals != std::string::npos) {
            given.values[name] = body.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            given.values[name] = arguments[++i];
        } else {
            //: A message of orbline-trace on standard error, after "orbline-trace: "; one line.
            //: %1 is an option that needs a value, as typed.
            given.fault =
                message(TRACE_MESSAGE("Missing value after '%1'."), {typedText(argument)});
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
    //: A message of orbline-trace on standard error, after "orbline-trace: "; one line. The value
    //: of an option that takes a number, such as 9,5 typed with a decimal comma: the brackets
    //: say that the number is written with a decimal point, whatever the language (keep 9.5).
    //: %1 is the option, %2 its value as typed.
    fault = message(TRACE_MESSAGE("%1: \"%2\" is not a number (use a point: 9.5)"),
                    {std::string("--") + name, typedText(text)});
    return false;
}

// Reads a count option, if given.
bool readCount(const Given& given, const char* name, int64_t& target, std::string& fault) {
    if (!given.isSet(name)) return true;
    const std::string& text = given.values.at(name);
    if (wholeNumber(text, target)) return true;
    //: A message of orbline-trace on standard error, after "orbline-trace: "; one line. The value
    //: must be an integer 1 or greater (--max-calls, --every, --jobs).
    //: %1 is the option, %2 its value as typed.
    fault = message(TRACE_MESSAGE("%1: \"%2\" is not a whole number of at least 1"),
                    {std::string("--") + name, typedText(text)});
    return false;
}

// Whether a terminal shows the character in two columns: the East Asian wide and
// full-width letters (Hangul, kana, ideographs, full-width forms).
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// The length of a UTF-8 text in the columns that a terminal gives it.
size_t length(const std::string& text) {
    size_t columns = 0;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = bytes == 1 ? lead : lead & (0x7F >> bytes);
        for (size_t k = 1; k < bytes && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        columns += isWide(c) ? 2 : 1;
        i += bytes;
    }
    return columns;
}

// Breaks a text into lines of at most firstWidth characters for the first line and width
// for the others, at blanks and line breaks.
std::vector<std::string> wrapped(const std::string& text, size_t firstWidth, size_t width) {
    std::vector<std::string> lines;
    std::string line;
    std::string::size_type begin = 0;
    while (begin < text.size()) {
        const std::string::size_type end = std::min(text.find_first_of(" \n", begin), text.size());
        const std::string word = text.substr(begin, end - begin);
        begin = end + 1;
        if (word.empty()) continue;
        const size_t room = lines.empty() ? firstWidth : width;
        if (!line.empty() && length(line) + 1 + length(word) > room) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// The lines of a paragraph after `start`, each following line indented to `column`;
// start is padded to column when it is shorter.
std::string hanging(const std::string& start, size_t column,
                    const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string begin = i == 0 ? start : std::string();
        text +=
            begin + std::string(column - std::min(column, length(begin)), ' ') + lines[i] + '\n';
    }
    return text;
}

// A text of --help in the chosen language.
std::string helpText(const char* text) { return CP::translate("orbline-trace", text); }

// A paragraph of the help after `start`, its following lines indented to `column`. The
// English text keeps its own line breaks; a translation is wrapped to the help's width.
std::string paragraph(const std::string& start, size_t column, const char* source) {
    const std::string text = helpText(source);
    const size_t first = std::max(length(start), column);
    if (text != source)
        return hanging(start, column, wrapped(text, helpWidth - first, helpWidth - column));
    std::vector<std::string> lines;
    for (std::string::size_type begin = 0; begin <= text.size();) {
        const std::string::size_type end = std::min(text.find('\n', begin), text.size());
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return hanging(start, column, lines);
}

// A term at two blanks' indent and its meaning from `column`, or two blanks after a
// longer term.
std::string term(const Term& entry, size_t column) {
    std::string start = std::string("  ") + entry.name;
    if (start.size() + 2 > column) start += "  ";
    return paragraph(start, column, entry.text);
}

// "Usage:" and the forms of the command line, their groups of options wrapped under the
// first group.
std::string synopsis() {
    //: orbline-trace --help, the word before the command lines at its start. One word.
    const std::string usageWord = helpText(CP_TEXT("Usage:"));
    std::string text;
    for (size_t f = 0; f < std::size(commandForms); ++f) {
        const std::string start =
            (f == 0 ? usageWord : std::string(length(usageWord), ' ')) + " orbline-trace ";
        std::string line = start;
        for (const char* group : commandForms[f]) {
            if (!group) break;
            const bool empty = line.size() == start.size();
            if (!empty && length(line) + 1 + length(group) > synopsisWidth) {
                text += line + '\n';
                line = std::string(length(start), ' ');
            } else if (!empty) {
                line += ' ';
            }
            line += group;
        }
        text += line + '\n';
    }
    return text;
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
        //: A message of orbline-trace on standard error, after "orbline-trace: "; one line.
        //: %1 is an argument that is no option, as typed.
        return refuse(message(TRACE_MESSAGE("unexpected argument \"%1\""),
                              {typedText(given.positional.front())}));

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
        if (o.picture.empty())
            //: A message of orbline-trace on standard error, after "orbline-trace: "; one line.
            //: --picture stays as it is.
            return refuse(message(TRACE_MESSAGE("--picture: the file name is empty")));
    }
    for (const auto& [name, file] :
         {std::pair{"plot", &o.plot}, {"kepler-picture", &o.keplerPicture}})
        if (given.isSet(name)) {
            *file = given.values.at(name);
            if (file->empty())
                //: A message of orbline-trace on standard error, after "orbline-trace: "; one line.
                //: %1 is the option (--plot, --kepler-picture).
                return refuse(message(TRACE_MESSAGE("%1: the file name is empty"),
                                      {std::string("--") + name}));
        }
    if (given.isSet("kepler-picture") && !given.isSet("speeds"))
        //: A message of orbline-trace on standard error, after "orbline-trace: "; one line.
        //: %1 and %2 are options, which stay as they are: the first is only given with the second.
        return refuse(message(TRACE_MESSAGE("%1 needs %2"), {"--kepler-picture", "--speeds"}));
    if (given.isSet("plot") && given.isSet("speeds"))
        //: A message of orbline-trace on standard error, after "orbline-trace: "; one line.
        //: %1 and %2 are options, which stay as they are.
        return refuse(
            message(TRACE_MESSAGE("%1 and %2 cannot be used together"), {"--plot", "--speeds"}));
    if (given.isSet("speeds")) {
        if (given.isSet("speed"))
            //: A message of orbline-trace on standard error, after "orbline-trace: "; one line. The
            //: option names stay as they are.
            return refuse(message(TRACE_MESSAGE("--speed and --speeds cannot be used together")));
        const SpeedList list = readSpeeds(given.values.at("speeds"));
        if (!list.fault.empty()) return refuse("--speeds: " + list.fault);
        o.speeds = list.speeds;
        o.summary = true;
    }
    return result;
}

std::string usage() {
    std::string text = synopsis() + '\n';
    text += paragraph("", 0,
                      //: orbline-trace --help, the first paragraph, after the command lines. Start
                      //: is the menu item Simulate > Start. The line break is the English layout
                      //: only.
                      CP_TEXT("Runs the orbit of ORBLINE without a window, exactly as the program "
                              "runs it after\nStart, and writes one CSV row per integration step "
                              "to standard output."));
    //: orbline-trace --help, the heading of the list of options.
    text += '\n' + helpText(CP_TEXT("Options:")) + '\n';
    for (const OptionInfo& info : optionInfos) {
        std::string left = std::string("  --") + info.name;
        if (info.valueName) left += std::string(" ") + info.valueName;
        const size_t width = helpWidth - optionColumn;
        text += hanging(left, optionColumn, wrapped(helpText(info.description), width, width));
    }

    text += '\n';
    text += paragraph("", 0,
                      //: orbline-trace --help, the paragraph before the columns of the rows; the
                      //: header's column names stay as they are.
                      CP_TEXT("Columns (header call,t,x,y,vx,vy,state,r,v,energy), one row per "
                              "call of the step,\nwith the values when the call returns:"));
    for (const Term& column : rowColumns) text += term(column, rowColumn);
    text += paragraph(
        "", 0,
        //: orbline-trace --help, the paragraph after the columns of the rows; float is the C++ type
        //: and stays as it is.
        CP_TEXT("t, x, y, vx and vy have 9 significant digits and read back to the same float."));

    text += '\n';
    text += paragraph("", 0,
                      //: orbline-trace --help, the heading of the part on the summary rows,
                      //: followed on the next line by their header.
                      CP_TEXT("Summary (--summary, --speeds): one row per run, with the header"));
    text += std::string(summaryHeader) + '\n';
    for (const Term& column : summaryColumns) text += term(column, summaryColumn);
    text += paragraph("", 0,
                      //: orbline-trace --help, the paragraph after the columns of the summary rows.
                      CP_TEXT("Numbers have 9 significant digits. A run of --speeds that fails is "
                              "reported on\nstandard error with its speed, and the exit code is "
                              "1."));
    //: orbline-trace --help, the word before an example command line. One word.
    text += helpText(CP_TEXT("Example:")) +
            " orbline-trace --speeds 6:12:0.5 --picture family.png > family.csv\n";

    text += '\n';
    //: orbline-trace --help, followed on the next line by the end line, which stays English: end:
    //: REASON after N calls, time display T.
    text += paragraph("", 0, CP_TEXT("The last line on standard error is"));
    text += "  end: REASON after N calls, time display T\n";
    //: orbline-trace --help, the sentence after the end line.
    //: The reasons are the words of the end line, which stay as they are.
    text += paragraph("", 0,
                      CP_TEXT("with REASON one of duration, one revolution, left the plot, hit the "
                              "Earth, stopped."));

    text += '\n';
    text += paragraph("", 0,
                      //: orbline-trace --help, the last paragraph.
                      CP_TEXT("Exit code: 0 after a run, 1 when the rows or the picture cannot "
                              "be written, 2 for bad\narguments, a --picture that is not a regular "
                              "file or a closed standard output."));
    return text;
}

std::string versionLine() { return "orbline-trace " ORBLINE_VERSION; }

} // namespace trace
