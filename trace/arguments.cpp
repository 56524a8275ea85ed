#include "trace/arguments.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <algorithm>
#include <charconv>
#include <string>

#include "champ/input.h"
#include "champ/language.h"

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
     CP_TEXT("After the run, save the drawing area (720 x 540 pixels) as a PNG image.")},
    {"max-calls", "N",
     CP_TEXT("Stop a run that has not ended after N calls of the step, as Stop does. "
             "Default: 10000000.")},
    {"every", "K", CP_TEXT("Write only every K-th row, and the last. Default: 1.")},
    {"help", nullptr, CP_TEXT("Show this text.")},
};

constexpr const char* synopsis = CP_TEXT(
    "Usage: orbline-trace [--speed KM_PER_S] [--duration S] [--one-revolution] [--large-scale]\n"
    "                     [--ticks] [--picture FILE.png] [--max-calls N] [--every K]\n"
    "\n"
    "Runs the orbit of ORBLINE without a window, exactly as the program runs it after\n"
    "Start, and writes one CSV row per integration step to standard output.\n");

constexpr const char* columns = CP_TEXT(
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
    "The last line on standard error is\n"
    "  end: REASON after N calls, time display T\n"
    "with REASON one of duration, one revolution, left the plot, hit the Earth, stopped.\n"
    "\n"
    "Exit code: 0 after a run, 1 when the picture cannot be written, 2 for bad arguments.\n");

bool wholeNumber(const QString& text, int64_t& value) {
    const std::string s = text.toStdString();
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    int64_t number = 0;
    if (std::from_chars(s.data(), s.data() + s.size(), number).ec != std::errc()) return false;
    if (number < 1) return false;
    value = number;
    return true;
}

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Reads a float option, if given, as the input dialog does at OK.
bool readNumber(const QCommandLineParser& parser, const char* name, float& target,
                QString& fault) {
    const QString key = QString::fromLatin1(name);
    if (!parser.isSet(key)) return true;
    const QString text = parser.value(key);
    if (CP::validateNumber<float>(text.toStdString(), true, target)) return true;
    fault = QStringLiteral("--%1: %2 is not a number").arg(key, quoted(text));
    return false;
}

// Reads a count option, if given.
bool readCount(const QCommandLineParser& parser, const char* name, int64_t& target,
               QString& fault) {
    const QString key = QString::fromLatin1(name);
    if (!parser.isSet(key)) return true;
    const QString text = parser.value(key);
    if (wholeNumber(text, target)) return true;
    fault = QStringLiteral("--%1: %2 is not a whole number of at least 1").arg(key, quoted(text));
    return false;
}

// Breaks a text into lines of at most width characters, at blanks.
QStringList wrapped(const QString& text, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

} // namespace

Arguments parseArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionInfo& info : optionInfos) {
        QCommandLineOption option(QString::fromLatin1(info.name),
                                  QString::fromLatin1(info.description));
        if (info.valueName) option.setValueName(QString::fromLatin1(info.valueName));
        parser.addOption(option);
    }

    Arguments result;
    auto refuse = [&result](const QString& message) {
        result.kind = Arguments::refused;
        result.message = message;
        return result;
    };
    if (!parser.parse(arguments)) return refuse(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        result.kind = Arguments::help;
        return result;
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("unexpected argument %1")
                          .arg(quoted(parser.positionalArguments().constFirst())));

    Options& o = result.options;
    QString fault;
    if (!readNumber(parser, "speed", o.speed, fault) ||
        !readNumber(parser, "duration", o.duration, fault) ||
        !readCount(parser, "max-calls", o.maxCalls, fault) ||
        !readCount(parser, "every", o.every, fault))
        return refuse(fault);
    o.oneRevolution = parser.isSet(QStringLiteral("one-revolution"));
    o.largeScale = parser.isSet(QStringLiteral("large-scale"));
    o.ticks = parser.isSet(QStringLiteral("ticks"));
    if (parser.isSet(QStringLiteral("picture"))) {
        o.picture = parser.value(QStringLiteral("picture"));
        if (o.picture.isEmpty()) return refuse(QStringLiteral("--picture: the file name is empty"));
    }
    return result;
}

// A text of --help in the chosen language.
QString helpText(const char* text) {
    return QString::fromUtf8(CP::translate("orbline-trace", text));
}

QString usage() {
    QString text = helpText(synopsis);
    text += QLatin1Char('\n') + helpText(CP_TEXT("Options:")) + QLatin1Char('\n');
    constexpr int column = 26;
    for (const OptionInfo& info : optionInfos) {
        QString left = QStringLiteral("  --") + QString::fromLatin1(info.name);
        if (info.valueName) left += QLatin1Char(' ') + QString::fromLatin1(info.valueName);
        const QStringList lines = wrapped(helpText(info.description), 88 - column);
        for (qsizetype i = 0; i < lines.size(); ++i)
            text +=
                (i == 0 ? left : QString()).leftJustified(column) + lines[i] + QLatin1Char('\n');
    }
    text += helpText(columns);
    return text;
}

} // namespace trace
