// SPDX-License-Identifier: GPL-3.0-or-later
// The browser backend's side of champ's windows, dialogs and controls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "champ/dialog.h"
#include "champ/window.h"
#include "dialog_record.h"

namespace champ {

class WindowPeer {
public:
    CPMenu* menu = nullptr;
    void (*onClose)() = nullptr;
    double pixelRatio = 1.0;       // bitmap pixels per CSS pixel of the area as laid out
    bool held = false;             // a stepping pass holds the repaints back
    CPRect dirty;                  // pixels changed and not yet shown
    std::vector<uint32_t> staging; // the shown pixels as the canvas takes them (R, G, B, A)
    std::string pictureName, pictureDescription; // for assistive technology
};

class ControlPeer {
public:
    int id = 0;
    std::string text;     // the text the element shows
    std::string lastGood; // an edit field's last text that passed its check
};

class DialogPeer : public DialogRecord {
public:
    std::string title;
    int handle = 0; // the page's element, 0 while none exists
    bool closed = false;
    int code = 0;
};

// A template's text in the chosen language; the template's name in upper case is the
// context of its texts.
std::string templateText(const std::string& templateName, const std::string& text);

} // namespace champ
