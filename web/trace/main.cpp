// SPDX-License-Identifier: GPL-3.0-or-later
// orbline-trace for Node: the run of orbline-trace, compiled to WebAssembly, on champ's
// browser backend without a page. It writes the same CSV rows (trace/csv.cpp) and the
// same end line as the desktop's orbline-trace for the options of a single run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/interface.h"
#include "champ/input.h"
#include "champ/web/headless.h"
#include "champ/window.h"
#include "sim/sim.h"
#include "trace/csv.h"

namespace {

// Drives the windowed program's own commands from command-line options: parse fills Options or
// refuses, and main sets the scale, ticks and one-revolution modes, hands over the dialog answers,
// then calls step until the run ends. The run itself lives in the program's shared state, not
// here, so main learns of its end by looking at state after each call. Rows go to standard output,
// messages and the end line to standard error.
struct Options {
    std::string speed = "9.5";      // the speed dialog's answer, km/s
    std::string duration = "16000"; // the duration dialog's answer, s
    bool oneRevolution = false;
    bool largeScale = false;
    bool ticks = false;
    int64_t maxCalls = 10'000'000;
    int64_t every = 1;
};

// Exits with code 2; being noreturn, it lets callers go on without an error path of their own.
[[noreturn]] void refuse(const std::string& message) {
    std::fprintf(stderr, "orbline-trace: %s\n", message.c_str());
    std::exit(2);
}

// strtoll leaves end at the first character it did not use, so "12x" is refused at the x and "abc"
// at its first letter. A number too large for long long is clamped to the maximum and accepted.
int64_t count(const std::string& name, const std::string& text) {
    char* end = nullptr;
    const long long n = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || n < 1) refuse(name + ": not a whole number of at least 1");
    return n;
}

// A number as the numeric input dialog accepts it at OK.
std::string number(const std::string& name, const std::string& text) {
    float value = 0;
    // The parsed value serves only as the check: the text itself is returned, because the dialog
    // is answered with text.
    if (!CP::validateNumber(text, true, value)) refuse(name + ": not a number");
    return text;
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Taking a value moves i on, so the loop does not read it as an option. When an option is
        // repeated, the last value stands.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) refuse(a + ": the value is missing");
            return argv[++i];
        };
        if (a == "--speed") o.speed = number(a, value());
        else if (a == "--duration") o.duration = number(a, value());
        else if (a == "--one-revolution") o.oneRevolution = true;
        else if (a == "--large-scale") o.largeScale = true;
        else if (a == "--ticks") o.ticks = true;
        else if (a == "--max-calls") o.maxCalls = count(a, value());
        else if (a == "--every") o.every = count(a, value());
        else refuse(a + ": not an option of this build (--speed, --duration, --one-revolution, "
                        "--large-scale, --ticks, --max-calls, --every)");
    }
    return o;
}

const char* reasonOf(EndTest test) {
    switch (test) {
    case EndTest::duration: return "duration";
    case EndTest::revolution: return "one revolution";
    case EndTest::leftOfFrame:
    case EndTest::outsideBand: return "left the plot";
    case EndTest::insideEarth: return "hit the Earth";
    case EndTest::none: break;
    }
    return "stopped";
}

} // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    std::ios::sync_with_stdio(false);
    int64_t calls = 0;
    const char* reason = "stopped";
    {
        ProgramInterface ui;
        CPWindow& wnd = ui.window();
        if (options.largeScale) large(wnd);
        if (options.ticks) ticks(wnd);
        if (options.oneRevolution) rev(wnd);
        // Handed over before start, speed first and duration second.
        champ::web::answerDialogs({options.speed, options.duration});
        start(wnd);

        trace::writeHeader(std::cout);
        for (bool over = false; !over;) {
            // The end test that holds now is the one that this call acts on.
            const EndTest test = endTest();
            step(wnd);
            ++calls;
            if (state != running && state != closed) {
                reason = reasonOf(test);
                // A run that ends by itself on call maxCalls keeps its own reason, since the limit
                // is tested only in the other branch.
                over = true;
            } else if (calls >= options.maxCalls) {
                stop(wnd);
                over = true;
            }
            // The last call gets a row whatever every is: with every 100 and an end at call 250,
            // rows follow calls 100, 200 and 250.
            if (over || calls % options.every == 0) trace::writeRow(std::cout, calls);
        }
        std::cout.flush();
        const std::string text = pEdit->getText();
        // For a text that is all blanks the search gives npos, and substr would throw; min turns
        // that into an empty string.
        const std::string shown = text.substr(std::min(text.find_first_not_of(' '), text.size()));
        if (std::string(reason) == "stopped")
            std::cerr << "orbline-trace: the run had not ended after " << calls
                      << " calls (--max-calls) and was stopped\n";
        std::cerr << "end: " << reason << " after " << calls << " calls, time display " << shown
                  << "\n";
    }
    champ::web::endHeadless();
    return 0;
}
