// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/describe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <locale>
#include <sstream>

#include "champ/language.h"
#include "champ/numbers.h"

namespace {

// A number of kilometres or seconds, rounded to a whole number.
std::string whole(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", v);
    return text;
}

// A speed as the input dialog shows it: six significant digits, no trailing zeros, and
// the decimal sign of the language of the texts.
std::string speedText(float v) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << double(v);
    return CP::withDecimalSign(out.str());
}

// A text of the description in the chosen language, its %1, %2, ... replaced by values.
std::string said(const char* source, std::initializer_list<std::string> values) {
    return CP::fillIn(CP::translate("program", source), values);
}

// The same for a text with a count: the form that the language takes for n, n in place of
// its %n, isolated as the other values are.
std::string saidCount(const char* source, std::uint64_t n) {
    std::string form = CP::translate("program", source, n);
    for (size_t i = form.find("%n"); i != std::string::npos; i = form.find("%n", i))
        form[i + 1] = '1';
    return CP::fillIn(form, {std::to_string(n)});
}

std::string endingText(const PictureFacts& f) {
    switch (f.ending) {
    //: Why the run ended, in the picture's description for screen readers, after "the run ended
    //: after %3 s:"; a clause in lower case. The duration asked at Start has been simulated.
    case EndTest::duration: return said(CP_TEXT("the time was up"), {});
    //: Why the run ended, in the picture's description for screen readers, after "the run ended
    //: after %3 s:"; a clause in lower case. The satellite has gone once round the Earth (Options >
    //: One revolution).
    case EndTest::revolution: return said(CP_TEXT("one revolution closed"), {});
    //: Why the run ended, in the picture's description for screen readers, after "the run ended
    //: after %3 s:"; a clause in lower case. The satellite flew out of the plot on the left.
    case EndTest::leftOfFrame: return said(CP_TEXT("it left the plot on the left"), {});
    case EndTest::outsideBand:
        //: Why the run ended, in the picture's description for screen readers, after "the run ended
        //: after %3 s:"; a clause in lower case. The satellite flew out of the plot at the top.
        //:
        //: Why the run ended, in the picture's description for screen readers, after "the run ended
        //: after %3 s:"; a clause in lower case. The satellite flew out of the plot at the bottom.
        return f.endedAbove ? said(CP_TEXT("it left the plot at the top"), {})
                            : said(CP_TEXT("it left the plot at the bottom"), {});
    //: Why the run ended, in the picture's description for screen readers, after "the run ended
    //: after %3 s:"; a clause in lower case. The satellite fell back onto the Earth's surface.
    case EndTest::insideEarth: return said(CP_TEXT("it hit the Earth"), {});
    case EndTest::none: break;
    }
    //: Why the run ended, in the picture's description for screen readers, after "the run ended
    //: after %3 s:"; a clause in lower case. The run ended for none of the reasons above.
    return said(CP_TEXT("it was interrupted"), {});
}

std::string distances(const PictureFacts& f) {
    // The point that ends a fall lies inside the Earth's disc: the satellite reached the
    // surface there, at 0 km.
    //: Last sentence of the picture's description for screen readers after a run: %1 is the least
    //: and %2 the greatest height of the path above the Earth's surface, in km.
    return " " + said(CP_TEXT("Nearest to the Earth's surface %1 km, farthest %2 km."),
                      {whole(std::max(0.0, f.nearest)), whole(std::max(0.0, f.farthest))});
}

} // namespace

// The sentences of the description, each one text to translate; the speed is written as
// the dialogs show it, with the language's decimal sign.
std::string describePicture(const PictureFacts& f) {
    //: First sentence of the picture's description for screen readers at the large scale, which
    //: shows ten times more area than the small one.
    //: %1, %2 and %3 are distances in km from the Earth's centre.
    const char* const large = CP_TEXT("Orbit plot at the large scale, from %1 km left of the "
                                      "Earth's centre to %2 km right of it and %3 km above and "
                                      "below.");
    //: First sentence of the picture's description for screen readers at the small scale.
    //: %1, %2 and %3 are distances in km from the Earth's centre.
    const char* const small = CP_TEXT("Orbit plot at the small scale, from %1 km left of the "
                                      "Earth's centre to %2 km right of it and %3 km above and "
                                      "below.");
    std::string text = said(f.largeScale ? large : small,
                            {whole(-double(f.xminframe)), whole(f.xmaxframe), whole(f.ymaxframe)});
    // The launch speed, the height of the launch and the simulated time of the run.
    const std::initializer_list<std::string> run = {speedText(f.launchSpeed), whole(h),
                                                    whole(f.elapsed)};
    switch (f.run) {
    //: Sentence of the picture's description for screen readers when no path has been drawn.
    case PictureFacts::Run::none: return text + " " + said(CP_TEXT("No path is drawn."), {});
    case PictureFacts::Run::running:
        //: Sentence of the picture's description for screen readers while a run is in progress.
        //: %1 is the launch speed in km/s, %2 the height of the launch above the surface.
        text += " " + said(CP_TEXT("Path of a satellite launched at %1 km/s, %2 km above the "
                                   "surface: the run is in progress."),
                           run);
        break;
    case PictureFacts::Run::stopped:
        //: Sentence of the picture's description for screen readers while the run is stopped
        //: (Simulate > Stop).
        //: %1 is the launch speed in km/s, %2 the height of the launch above the surface,
        //: %3 the simulated time of the run.
        text += " " +
                said(CP_TEXT("Path of a satellite launched at %1 km/s, %2 km above the surface: "
                             "the run is stopped after %3 s."),
                     run) +
                distances(f);
        break;
    case PictureFacts::Run::ended:
        //: Sentence of the picture's description for screen readers after the run has ended.
        //: %1 is the launch speed in km/s, %2 the height of the launch above the surface,
        //: %3 the simulated time of the run, %4 why it ended ("the time was up", ...).
        text += " " +
                said(CP_TEXT("Path of a satellite launched at %1 km/s, %2 km above the surface: "
                             "the run ended after %3 s: %4."),
                     {speedText(f.launchSpeed), whole(h), whole(f.elapsed), endingText(f)}) +
                distances(f);
        break;
    case PictureFacts::Run::reset:
        //: Sentence of the picture's description for screen readers after Simulate > Reset.
        //: %1 is the launch speed in km/s, %2 the height of the launch above the surface,
        //: %3 the simulated time of the run.
        text += " " +
                said(CP_TEXT("Path of a satellite launched at %1 km/s, %2 km above the surface: "
                             "the run was reset after %3 s."),
                     run) +
                distances(f);
        break;
    }
    if (f.earlierPaths == 1)
        //: Sentence of the picture's description for screen readers when exactly one path of an
        //: earlier run is drawn as well.
        text += " " + said(CP_TEXT("The path of an earlier run is also drawn."), {});
    else if (f.earlierPaths > 1)
        //: Sentence of the picture's description for screen readers when paths of earlier runs are
        //: drawn as well. %n is the number of earlier runs, 2 or more (one has a sentence of its
        //: own); give each plural form that your language takes for such counts.
        text += " " + saidCount(CP_COUNT_TEXT("The paths of %n earlier runs are also drawn."),
                                std::uint64_t(f.earlierPaths));
    return text;
}

std::string elapsedTimeText(float time) { return whole(double(time)) + " s"; }
