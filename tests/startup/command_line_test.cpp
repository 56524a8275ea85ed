// SPDX-License-Identifier: GPL-3.0-or-later
// --help and --version of both programs on a terminal without a desktop, and every other
// start of orbline there, or with a platform plugin that does not exist, ending with one
// line and exit code 1.
#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <ostream>
#include <string>
#include <vector>

#include "support/process_run.h"

namespace {

using testing_support::Finished;

// Runs the program without a display, with the variables given set ("NAME=VALUE").
Finished runWithoutDisplay(const char* binary, const QStringList& arguments,
                           const QStringList& variables = {}) {
    // The copy of the system environment keeps what the program may need to start, such as library
    // paths, and only the three names that select a display or a platform plugin are taken out.
    // Without that, a test run from a desktop session would hand its own display to the child. The
    // removal has to come before the insertion below, so that a case can put one of the three
    // back, as QT_QPA_PLATFORM=bogus does.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // The text is cut at the first equals sign only: "DISPLAY=:4711" gives the name DISPLAY and
    // the value ":4711", and a value may itself hold further equals signs.
    for (const QString& v : variables) environment.insert(v.section('=', 0, 0), v.section('=', 1));
    return testing_support::runProgram(QString::fromLocal8Bit(binary), arguments, environment,
                                       60000);
}

struct Answered {
    // Becomes the last part of the test's name, so it has to be unique within the table and made
    // of letters, digits and underscores, as GoogleTest demands.
    const char* name;
    const char* binary;
    QStringList arguments;
    std::string outBegins;              // the first line(s) of standard output
    std::vector<std::string> mentioned; // further texts that standard output holds
};

// GoogleTest finds this overload through the argument's namespace, so it must stay in the same
// namespace as the type. Without it a failure would show the parameter as raw bytes instead of the
// case's name.
void PrintTo(const Answered& c, std::ostream* os) { *os << c.name; }

// The toolkit's options that orbline's --help lists; each is one the application object
// reads from the command line.
const std::vector<std::string> toolkitOptions = {"--platform <",        "--platformpluginpath <",
                                                 "--platformtheme <",   "--plugin <",
                                                 "--display <",         "--geometry <",
                                                 "--qwindowgeometry <", "--qwindowicon <",
                                                 "--qwindowtitle <",    "--reverse",
                                                 "--session <",         "--style <",
                                                 "--stylesheet <",      "--widgetcount"};

// Takes the texts by value, so that a case can pass a braced list and get it back with the
// toolkit's options appended. It reads toolkitOptions while the table below is being initialized.
// Objects of one source file are initialized in the order of their definition, so toolkitOptions
// has to stay above that table.
std::vector<std::string> withToolkitOptions(std::vector<std::string> texts) {
    texts.insert(texts.end(), toolkitOptions.begin(), toolkitOptions.end());
    return texts;
}

// The version macro is joined to its neighbours as a string literal. The newline after it makes
// the comparison cover the whole first line, so a longer version with the same beginning would not
// pass.
const std::vector<Answered> answered = {
    {"Version", ORBLINE_BINARY, {"--version"}, "orbline " ORBLINE_VERSION "\n", {}},
    {"ShortVersion", ORBLINE_BINARY, {"-v"}, "orbline " ORBLINE_VERSION "\n", {}},
    {"VersionAfterAToolkitOptionWithItsValue",
     ORBLINE_BINARY,
     {"-platform", "xcb", "--version"},
     "orbline " ORBLINE_VERSION "\n",
     {}},
    {"Help",
     ORBLINE_BINARY,
     {"--help"},
     "Usage: orbline [options]\n",
     withToolkitOptions({"-h, --help", "-v, --version", "Exit code"})},
    {"ShortHelp", ORBLINE_BINARY, {"-h"}, "Usage: orbline [options]\n", withToolkitOptions({})},
    {"HelpAll",
     ORBLINE_BINARY,
     {"--help-all"},
     "Usage: orbline [options]\n",
     withToolkitOptions({})},
    {"HelpAmongOtherArguments",
     ORBLINE_BINARY,
     {"-style", "Fusion", "stray", "--help"},
     "Usage: orbline [options]\n",
     {}},
    {"TraceVersion",
     ORBLINE_TRACE_BINARY,
     {"--version"},
     "orbline-trace " ORBLINE_VERSION "\n",
     {}},
    {"TraceHelp",
     ORBLINE_TRACE_BINARY,
     {"--help"},
     "Usage: orbline-trace ",
     {"--version", "Exit code"}},
};

class AnsweredWithoutDisplay : public ::testing::TestWithParam<Answered> {};

TEST_P(AnsweredWithoutDisplay, PrintsOnStandardOutputAndExitsWithCode0) {
    const Answered& c = GetParam();
    const Finished finished = runWithoutDisplay(c.binary, c.arguments);
    EXPECT_EQ(finished.exitCode, 0);
    // The text after the assertion is evaluated only when the assertion fails, which means errors
    // holds a line by then and front() has something to return.
    EXPECT_TRUE(finished.errors.empty()) << finished.errors.front();
    // Compares only the beginning. Output shorter than the expected text is taken whole and fails
    // the comparison, since substr merely shortens its count at the end of the string.
    EXPECT_EQ(finished.out.substr(0, c.outBegins.size()), c.outBegins) << finished.out;
    for (const std::string& text : c.mentioned)
        EXPECT_NE(finished.out.find(text), std::string::npos) << "no " << text << " in\n"
                                                              << finished.out;
}

INSTANTIATE_TEST_SUITE_P(CommandLine, AnsweredWithoutDisplay, ::testing::ValuesIn(answered),
                         [](const auto& info) { return std::string(info.param.name); });

struct Refused {
    const char* name;
    QStringList arguments;
};

void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

// Even an unknown option or a stray argument must lead to the same line about the display as a
// start without arguments, not to a complaint about the argument itself.
const std::vector<Refused> refused = {
    {"NoArguments", {}},
    {"AnUnknownOption", {"--bogus"}},
    {"AToolkitOption", {"-style", "Fusion"}},
    {"AStrayArgument", {"orbit.csv"}},
    {"AQuestionMark", {"-?"}},
};

class RefusedWithoutDisplay : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedWithoutDisplay, EndsWithOneLineAndExitCode1) {
    const Finished finished = runWithoutDisplay(ORBLINE_BINARY, GetParam().arguments);
    EXPECT_EQ(finished.exitCode, 1);
    EXPECT_EQ(finished.out, "");
    // An ASSERT, because the next expectation indexes the first line and must not run when there
    // is none.
    ASSERT_EQ(finished.errors.size(), 1u);
    // Searching backwards from position 0 can match only at the very beginning, so a result of 0
    // means that the line starts with this text.
    EXPECT_EQ(finished.errors[0].rfind("orbline: cannot open a display", 0), 0u)
        << finished.errors[0];
}

INSTANTIATE_TEST_SUITE_P(CommandLine, RefusedWithoutDisplay, ::testing::ValuesIn(refused),
                         [](const auto& info) { return std::string(info.param.name); });

// A windowing system that cannot be had: the line names the platform plugin, and says
// which display it looked for where that is what it lacks.
struct PlatformCase {
    const char* name;
    QStringList arguments;
    QStringList variables;
    std::string begins;               // the line's beginning
    // The default lets a case leave the field out, and the loop over it then checks nothing.
    std::vector<std::string> holds{}; // further texts of the line
};

void PrintTo(const PlatformCase& c, std::ostream* os) { *os << c.name; }

// Stops after the opening of the list, because the plugins available differ between installations.
// Only the first case goes on to look for two names in it.
const std::string noBogus =
    "orbline: cannot load the platform plugin \"bogus\": there is no plugin of that name "
    "(available: ";
// "unset" is what the line must show for a variable that runWithoutDisplay has removed and the
// case has not set again.
const std::string xcbWithoutDisplay =
    "orbline: cannot open a display with the platform plugin \"xcb\" (DISPLAY=unset); it "
    "needs a desktop to show its window";

// In "bogus:size=1" the part after the colon holds the plugin's options, and the line must name
// "bogus" alone. Where the environment says offscreen and the command line bogus, the complaint
// about bogus proves which of the two was used.
const std::vector<PlatformCase> platforms = {
    {"NoSuchPluginOnTheCommandLine", {"-platform", "bogus"}, {}, noBogus, {"xcb", "offscreen"}},
    {"NoSuchPluginWithOptions", {"--platform", "bogus:size=1"}, {}, noBogus},
    {"NoSuchPluginInTheEnvironment", {}, {"QT_QPA_PLATFORM=bogus"}, noBogus},
    {"TheCommandLineOverTheEnvironment",
     {"-platform", "bogus"},
     {"QT_QPA_PLATFORM=offscreen"},
     noBogus},
    {"NoSuchPluginInGerman",
     {"--lang", "de", "-platform", "bogus"},
     {},
     "orbline: das Plattform-Plugin „bogus“ kann nicht geladen werden"},
    {"XcbByDefault", {}, {}, xcbWithoutDisplay},
    {"XcbAsked", {"-platform", "xcb"}, {}, xcbWithoutDisplay},
    {"XcbWithADisplayThatIsNotThere",
     {"-platform", "xcb"},
     {"DISPLAY=:4711"},
     "orbline: cannot open a display with the platform plugin \"xcb\" (DISPLAY=:4711)"},
};

class PlatformRefused : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformRefused, EndsWithOneLineNamingThePluginAndExitCode1) {
    const PlatformCase& c = GetParam();
    const Finished finished = runWithoutDisplay(ORBLINE_BINARY, c.arguments, c.variables);
    EXPECT_EQ(finished.exitCode, 1);
    EXPECT_EQ(finished.out, "");
    ASSERT_EQ(finished.errors.size(), 1u);
    const std::string& line = finished.errors[0];
    EXPECT_EQ(line.substr(0, c.begins.size()), c.begins) << line;
    for (const std::string& text : c.holds)
        EXPECT_NE(line.find(text), std::string::npos) << text << " in " << line;
}

INSTANTIATE_TEST_SUITE_P(CommandLine, PlatformRefused, ::testing::ValuesIn(platforms),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
