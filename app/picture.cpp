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

void describe() {
    if (observer) observer->pictureChanged(describePicture(facts));
}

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
    const double here = altitude(orbit.xPrevious, orbit.yPrevious);
    const bool firstStep = time == delta;
    if (firstStep) {
        if (facts.run != Run::none) ++facts.earlierPaths;
        facts.run = Run::running;
        // The half kick at the launch leaves vy alone: the launch point lies on the x axis.
        facts.launchSpeed = float(double(orbit.vy) / 1000.0);
        facts.nearest = facts.farthest = here;
    } else {
        facts.nearest = std::min(facts.nearest, here);
        facts.farthest = std::max(facts.farthest, here);
    }
    facts.elapsed = time;

    if (orbit.run == finished) {
        facts.run = Run::ended;
        facts.ending = result.ended;
        facts.endedAbove = orbit.yPrevious > 0.0f;
        announce(time, true);
        describe();
    } else if (firstStep || facts.run == Run::stopped) {
        facts.run = Run::running;
        announce(time, false);
        describe();
    } else {
        announce(time, false);
    }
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
