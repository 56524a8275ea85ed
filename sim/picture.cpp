// SPDX-License-Identifier: GPL-3.0-or-later
// The facts follow the run from writeEdit, which runs once per step and at Reset, and from
// clearScreen, so that the integration step itself stays as it is. After a step has
// drawn its segment and moved on, (xold, yold) is the point that the segment ended at,
// the closing point of an orbit included.
#include "sim/picture.h"

#include <algorithm>
#include <cmath>

#include "champ/message.h"

namespace {

PictureFacts facts;
PictureObserver* observer = nullptr;
AnnouncementPacer pacer;
// What the end tests of the next step will find, as the last shown time left the state.
EndTest pending = EndTest::none;

using Run = PictureFacts::Run;

// Distance of a point from the Earth's surface, km.
double altitude(float px, float py) {
    return std::hypot(double(px), double(py)) / 1000.0 - double(RE);
}

// The end tests as the first step of a run finds them: at the launch point, at time 0.
// They are the step's own, evaluated on the launch state and undone at once.
EndTest endTestAtLaunch() {
    const float savedT = t, savedX = x, savedY = y;
    const RunState savedState = state;
    t = 0.0f;
    x = xold;
    y = yold;
    state = running;
    const EndTest test = endTest();
    t = savedT;
    x = savedX;
    y = savedY;
    state = savedState;
    return test;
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

void noteTimeWritten(float time) {
    // Only Reset shows 0: every step adds its 10 s to a time that starts at 0.
    if (time == 0.0f) {
        if (facts.run != Run::none) facts.run = Run::reset;
        announce(time, true);
        describe();
        return;
    }
    const double here = altitude(xold, yold);
    const bool firstStep = time == delta;
    if (firstStep) {
        if (facts.run != Run::none) ++facts.earlierPaths;
        facts.run = Run::running;
        // The half kick at the launch leaves vy alone: the launch point lies on the x axis.
        facts.launchSpeed = float(double(vy) / 1000.0);
        facts.nearest = facts.farthest = here;
        pending = endTestAtLaunch();
    } else {
        facts.nearest = std::min(facts.nearest, here);
        facts.farthest = std::max(facts.farthest, here);
    }
    facts.elapsed = time;

    if (state == finished) {
        facts.run = Run::ended;
        facts.ending = pending;
        facts.endedAbove = yold > 0.0f;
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

void noteTimeShown() {
    // Stop comes from the menu, and during a run the menu is served only inside a step.
    if (state == stopped && facts.run == Run::running) {
        facts.run = Run::stopped;
        announce(facts.elapsed, true);
        describe();
    }
    pending = endTest();
}

void notePictureCleared(bool largeScale) {
    facts.largeScale = largeScale;
    facts.xminframe = xminframe;
    facts.xmaxframe = xmaxframe;
    facts.ymaxframe = ymaxframe;
    facts.run = Run::none;
    facts.ending = EndTest::none;
    facts.earlierPaths = 0;
    describe();
}
