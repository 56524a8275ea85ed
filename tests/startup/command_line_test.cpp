// SPDX-License-Identifier: GPL-3.0-or-later
// --help and --version of both programs on a terminal without a desktop, and every other
// start of orbline there ending with one line and exit code 1.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Finished {
    int exitCode = -1;
    std::string out;
    std::vector<std::string> errors; // lines of standard error
};

Finished runWithoutDisplay(const char* binary, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromLocal8Bit(binary), arguments);
    Finished finished;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return finished;
    finished.exitCode = process.exitCode();
    finished.out = process.readAllStandardOutput().toStdString();
    std::istringstream err(process.readAllStandardError().toStdString());
    for (std::string line; std::getline(err, line);) finished.errors.push_back(line);
    return finished;
}

struct Answered {
    const char* name;
    const char* binary;
    QStringList arguments;
    std::string outBegins;              // the first line(s) of standard output
    std::vector<std::string> mentioned; // further texts that standard output holds
};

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

std::vector<std::string> withToolkitOptions(std::vector<std::string> texts) {
    texts.insert(texts.end(), toolkitOptions.begin(), toolkitOptions.end());
    return texts;
}

const std::vector<Answered> answered = {
    {"Version", ORBLINE_BINARY, {"--version"}, "orbline 2.05\n", {}},
    {"ShortVersion", ORBLINE_BINARY, {"-v"}, "orbline 2.05\n", {}},
    {"VersionAfterAToolkitOptionWithItsValue",
     ORBLINE_BINARY,
     {"-platform", "xcb", "--version"},
     "orbline 2.05\n",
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
    {"TraceVersion", ORBLINE_TRACE_BINARY, {"--version"}, "orbline-trace 2.05\n", {}},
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
    EXPECT_TRUE(finished.errors.empty()) << finished.errors.front();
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
    ASSERT_EQ(finished.errors.size(), 1u);
    EXPECT_EQ(finished.errors[0].rfind("orbline: cannot open a display", 0), 0u)
        << finished.errors[0];
}

INSTANTIATE_TEST_SUITE_P(CommandLine, RefusedWithoutDisplay, ::testing::ValuesIn(refused),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
