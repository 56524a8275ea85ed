// SPDX-License-Identifier: GPL-3.0-or-later
// The browser backend's side of champ's windows, dialogs and controls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "champ/dialog.h"
#include "champ/window.h"
#include "templates.h"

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

class DialogPeer {
public:
    DialogTemplate tmpl;
    std::string title;
    std::vector<CPControl*> controls;
    std::vector<std::unique_ptr<ControlPeer>> bound; // the peers of the bound controls
    int handle = 0;                                  // the page's element, 0 while none exists
    std::string accessibleName; // what assistive technology calls it, when not its title
    bool asOne = false;         // presented as one element whose value is accessibleValue
    std::string accessibleValue;
    bool closed = false;
    int code = 0;
    // Dialog units, in pixels: x per quarter of the average character width, y per
    // eighth of the character height.
    double unitX = 1.5;
    double unitY = 1.875;
};

// A template's text in the chosen language; the template's name in upper case is the
// context of its texts.
std::string templateText(const std::string& templateName, const std::string& text);

} // namespace champ
