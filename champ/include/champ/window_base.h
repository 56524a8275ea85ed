// SPDX-License-Identifier: GPL-3.0-or-later
// The part of a window that its menu and dialogs talk to.
#pragma once

class CPMenuBase;

namespace champ {
// The platform's side of a window, defined by the backend.
class WindowPeer;
} // namespace champ

class CPWindowBase {
public:
    virtual ~CPWindowBase() = default;
    virtual CPMenuBase& menu() = 0;
    // The backend's window and drawing area, which dialogs are owned by and placed on.
    virtual champ::WindowPeer& peer() const = 0;
};
