// SPDX-License-Identifier: GPL-3.0-or-later
// Links the picture's facts to what assistive technology reads: the drawing area named
// "Orbit" with the description of the picture, and the time display as one element named
// "Elapsed time" whose value is the elapsed time; both names in the chosen language.
#pragma once

#include "app/picture.h"

class CPDialog;
class CPWindow;

class ScreenReaderLink : public PictureObserver {
public:
    // Names the drawing area and the time display; call it before the display is shown.
    ScreenReaderLink(CPWindow& wnd, CPDialog& timeDisplay);
    ~ScreenReaderLink() override;
    ScreenReaderLink(const ScreenReaderLink&) = delete;
    ScreenReaderLink& operator=(const ScreenReaderLink&) = delete;

    void pictureChanged(const std::string& description) override;
    void timeChanged(const std::string& elapsed) override;

private:
    CPWindow& wnd_;
    CPDialog& timeDisplay_;
};
