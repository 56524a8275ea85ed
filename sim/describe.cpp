// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/describe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>

namespace {

// A number of kilometres or seconds, rounded to a whole number.
std::string whole(double v) {
    // Ample for distances and times; a longer number would be cut off by snprintf, not written
    // past the end.
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", v);
    return text;
}

// A speed as the input dialog shows it: six significant digits, no trailing zeros.
std::string speedText(float v) {
    std::ostringstream out;
    // The classic locale keeps the decimal point a point, whatever the global locale. The default
    // precision hides the float's rounding: 7.9f prints as 7.9.
    out.imbue(std::locale::classic());
    out << double(v);
    return out.str();
}

// Meaningful only for a run that has ended. An ending of none leaves the switch and reads as an
// interruption; endedAbove counts only for outsideBand.
std::string endingText(const PictureFacts& f) {
    switch (f.ending) {
    case EndTest::duration: return "the time was up";
    case EndTest::revolution: return "one revolution closed";
    case EndTest::leftOfFrame: return "it left the plot on the left";
    case EndTest::outsideBand:
        return f.endedAbove ? "it left the plot at the top" : "it left the plot at the bottom";
    case EndTest::insideEarth: return "it hit the Earth";
    case EndTest::none: break;
    }
    return "it was interrupted";
}

std::string distances(const PictureFacts& f) {
    // The point that ends a fall lies inside the Earth's disc: the satellite reached the
    // surface there, at 0 km.
    return " Nearest to the Earth's surface " + whole(std::max(0.0, f.nearest)) + " km, farthest " +
           whole(std::max(0.0, f.farthest)) + " km.";
}

} // namespace

// Builds the text from whole sentences: the plot, the run, the earlier paths. Each added piece
// begins with its own space, so any of them can be left out.
std::string describePicture(const PictureFacts& f) {
    // The left edge is negative and is told as a distance: -30000 becomes "30000 km left".
    std::string text = std::string("Orbit plot at the ") + (f.largeScale ? "large" : "small") +
                       " scale, from " + whole(-double(f.xminframe)) +
                       " km left of the Earth's centre to " + whole(f.xmaxframe) +
                       " km right of it and " + whole(f.ymaxframe) + " km above and below.";
    // Ends in a colon, which each state with a path completes below.
    const std::string launch = " Path of a satellite launched at " + speedText(f.launchSpeed) +
                               " km/s, " + whole(h) + " km above the surface:";
    switch (f.run) {
    // Leaves at once, without launch data or earlier paths; clearing the picture sets their count
    // to 0 along with this state.
    case PictureFacts::Run::none: return text + " No path is drawn.";
    // Gives no time or distances, since noteTimeWritten does not renew the description at every
    // step and they would go stale.
    case PictureFacts::Run::running: text += launch + " the run is in progress."; break;
    case PictureFacts::Run::stopped:
        text += launch + " the run is stopped after " + whole(f.elapsed) + " s." + distances(f);
        break;
    case PictureFacts::Run::ended:
        text += launch + " the run ended after " + whole(f.elapsed) + " s: " + endingText(f) + "." +
                distances(f);
        break;
    case PictureFacts::Run::reset:
        text += launch + " the run was reset after " + whole(f.elapsed) + " s." + distances(f);
        break;
    }
    // A count of 0 adds nothing; 1 needs the singular sentence.
    if (f.earlierPaths == 1)
        text += " The path of an earlier run is also drawn.";
    else if (f.earlierPaths > 1)
        text += " The paths of " + std::to_string(f.earlierPaths) + " earlier runs are also drawn.";
    return text;
}

// Rounds like the description does, so both tell the same time: 10.0f gives "10 s".
std::string elapsedTimeText(float time) { return whole(double(time)) + " s"; }
