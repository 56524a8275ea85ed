// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the facts of the picture as the runs draw it, and tells an observer, such as a
// screen reader's link, when the description or the time display's value changes.
#pragma once

#include <chrono>
#include <string>

#include "sim/describe.h"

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

// The hooks that keep the facts. writeEdit calls the first before it shows a time and the
// second once the time is shown and its messages are processed; clearScreen calls the
// third when it has drawn the scene anew.
void noteTimeWritten(float time);
void noteTimeShown();
void notePictureCleared(bool largeScale);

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
