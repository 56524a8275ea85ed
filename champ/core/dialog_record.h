// SPDX-License-Identifier: GPL-3.0-or-later
// What champ keeps of every dialog, whatever the backend: its template, what assistive
// technology is told of it and the controls attached to it. Each backend's DialogPeer is
// such a record with the platform's own fields added.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "champ/dialog.h"
#include "templates.h"

namespace champ {

struct DialogRecord {
    DialogTemplate tmpl;
    std::string accessibleName;  // for assistive technology, in place of the caption
    bool asOne = false;          // presented as one element named accessibleName
    std::string accessibleValue; // that element's value, UTF-8
    std::vector<CPControl*> controls;
    std::vector<std::unique_ptr<ControlPeer>> bound; // the peers of the bound controls
    // Dialog units, in pixels: x per quarter of the average character width, y per
    // eighth of the character height, measured from the dialog's font when its window is
    // made.
    double unitX = 0;
    double unitY = 0;
};

} // namespace champ
