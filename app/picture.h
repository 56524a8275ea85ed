// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the facts of the picture as the runs draw it, and tells an observer, such as a
// screen reader's link, when the description or the time display's value changes.
#pragma once

#include <chrono>
#include <string>

#include "app/describe.h"

// Told of changes worth a listener's attention: never more than a few times a run.
class PictureObserver {
public:
    virtual ~PictureObserver() = default;
    virtual void pictureChanged(const std::string& description) = 0;
    virtual void timeChanged(const std::string& elapsed) = 0;
};

// The observer that is told from now on, or none.
void observePicture(PictureObserver* observer);

// The facts as they stand.
const PictureFacts& pictureFacts();

// What the run controller tells the facts: a step of the orbit as it left it, with what the
// step did; a stop (Simulate > Stop), a reset (Simulate > Reset) and the scene drawn anew.
void noteStep(const Orbit& orbit, const StepResult& result);
// The time display shows the time of the step that noteStep took: its announcement, if one
// is due, is made now, so that what is said and what is shown agree.
void noteTimeShown();
void noteStopped();
void noteReset();
void notePictureCleared(bool largeScale, const Frame& frame);

// Spaces the time display's announcements during a run: at most one every 5 s, except
// the final one of a run (its end, a stop, a reset), which goes out at once.
class AnnouncementPacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration spacing = std::chrono::seconds(5);
    // Whether an announcement at `now` goes out; one that does is remembered.
    bool due(Clock::time_point now, bool final);

private:
    bool announced_ = false;
    Clock::time_point last_{};
};
