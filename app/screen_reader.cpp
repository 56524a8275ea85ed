// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_reader.h"

#include "champ/dialog.h"
#include "champ/language.h"
#include "champ/window.h"

ScreenReaderLink::ScreenReaderLink(CPWindow& wnd, CPDialog& timeDisplay)
    : wnd_(wnd), timeDisplay_(timeDisplay) {
    //: The name of the drawing area, the orbit plot, that screen readers say when it gets the
    //: focus, before its description. Use the words of the description (orbit plot) rather
    //: than one that alone could mean something else. One or two words.
    wnd_.setPictureName(CP::translate("program", CP_TEXT("Orbit")));
    //: The name of the time display that screen readers say before the simulated time in
    //: seconds. A few words.
    timeDisplay_.presentAsOne(CP::translate("program", CP_TEXT("Elapsed time")));
    observePicture(this);
}

ScreenReaderLink::~ScreenReaderLink() { observePicture(nullptr); }

void ScreenReaderLink::pictureChanged(const std::string& description) {
    wnd_.setPictureDescription(description);
}

void ScreenReaderLink::timeChanged(const std::string& elapsed) {
    timeDisplay_.setAccessibleValue(elapsed);
}
