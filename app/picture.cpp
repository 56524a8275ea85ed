// SPDX-License-Identifier: GPL-3.0-or-later
// The facts follow the run from the run controller: each step, Stop, Reset and Clear
// Screen. After a step has moved on, its previous position is the point that its segment
// ended at, the closing point of an orbit included.
#include "app/picture.h"

#include <algorithm>
#include <cmath>

#include "champ/message.h"

namespace {

PictureFacts facts;
PictureObserver* observer = nullptr;
AnnouncementPacer pacer;
using Run = PictureFacts::Run;

// Distance of a point from the Earth's surface, km.
double altitude(float px, float py) {
    return std::hypot(double(px), double(py)) / 1000.0 - double(RE);
}

// The square of a point's distance from the centre, m^2: exact but for the last bit of a
// double, far closer than the margin below.
double squaredNorm(float px, float py) { return double(px) * px + double(py) * py; }

// The squared distances of the points that gave the nearest and the farthest altitude.
// A point whose square lies clearly between them, by more than this relative margin,
// lies strictly between them by hypot too, whose error is a few ulps at most: neither
// extreme can change, and the step skips the square root and the division. Altitude
// grows with the distance, so the extremes are those that every point's altitude gives.
double nearestSquare = 0.0, farthestSquare = 0.0;
constexpr double margin = 1e-9;

void describe() {
    if (observer) observer->pictureChanged(describePicture(facts));
}

// The announcement of the step in progress, made once the time display shows its time.
struct Pending {
    bool due = false;
    float time = 0.0f;
    bool final = false;
} pending;

void announce(float time, bool final) {
    // While no message is processed nothing is shown (orbline-trace): only the final
    // time is told, and the clock is not read at every step.
    if (!observer || (!final && !CP::messageProcessing())) return;
    if (pacer.due(AnnouncementPacer::Clock::now(), final))
        observer->timeChanged(elapsedTimeText(time));
}

} // namespace

bool AnnouncementPacer::due(Clock::time_point now, bool final) {
    if (!final && announced_ && now - last_ < spacing) return false;
    announced_ = true;
    last_ = now;
    return true;
}

void observePicture(PictureObserver* o) { observer = o; }

const PictureFacts& pictureFacts() { return facts; }

void noteStep(const Orbit& orbit, const StepResult& result) {
    const float time = orbit.time;
    const float px = orbit.xPrevious, py = orbit.yPrevious;
    const double square = squaredNorm(px, py);
    const bool firstStep = time == delta;
    if (firstStep) {
        if (facts.run != Run::none) ++facts.earlierPaths;
        facts.run = Run::running;
        // The half kick at the launch leaves vy alone: the launch point lies on the x axis.
        facts.launchSpeed = float(double(orbit.vy) / 1000.0);
        facts.nearest = facts.farthest = altitude(px, py);
        nearestSquare = farthestSquare = square;
    } else if (!(square > nearestSquare * (1.0 + margin) &&
                 square < farthestSquare * (1.0 - margin))) {
        // Near an extreme or beyond it (or not a number): as std::min and std::max take it.
        const double here = altitude(px, py);
        if (here < facts.nearest) {
            facts.nearest = here;
            nearestSquare = square;
        }
        if (facts.farthest < here) {
            facts.farthest = here;
            farthestSquare = square;
        }
    }
    facts.elapsed = time;

    if (orbit.run == finished) {
        facts.run = Run::ended;
        facts.ending = result.ended;
        facts.endedAbove = orbit.yPrevious > 0.0f;
        pending = {true, time, true};
        describe();
    } else if (firstStep || facts.run == Run::stopped) {
        facts.run = Run::running;
        pending = {true, time, false};
        describe();
    } else {
        pending = {true, time, false};
    }
}

void noteTimeShown() {
    if (!pending.due) return;
    pending.due = false;
    announce(pending.time, pending.final);
}

void noteStopped() {
    if (facts.run != Run::running) return;
    facts.run = Run::stopped;
    announce(facts.elapsed, true);
    describe();
}

void noteReset() {
    if (facts.run != Run::none) facts.run = Run::reset;
    announce(0.0f, true);
    describe();
}

void notePictureCleared(bool largeScale, const Frame& frame) {
    facts.largeScale = largeScale;
    facts.xminframe = frame.left;
    facts.xmaxframe = frame.right;
    facts.ymaxframe = frame.top;
    facts.run = Run::none;
    facts.ending = EndTest::none;
    facts.earlierPaths = 0;
    describe();
}
