// SPDX-License-Identifier: GPL-3.0-or-later
// The windowing system's request to close the main window while a modal dialog or message
// box blocks it, which Qt drops. champ carries it out as it carries out every other close
// request, once the modal loops have returned: the request closes the open modal windows
// as their own close button would, and then stands until the window goes: every modal
// window that opens later closes at once, and every processing of messages outside a
// modal loop calls the main window's close callback, so that the command that was under
// way (a Start whose dialogs were open) cannot undo it.
#pragma once

namespace champ::qt {

// Watches the X connection for such requests of the window; a close callback of null
// forgets the window. Nothing happens on other platforms.
void watchCloseRequests(unsigned long window, void (*onClose)());

// True while such a request stands.
bool closeRequestPending();

// Calls the close callback of a standing request when no modal loop is running; true when
// it did.
bool deliverCloseRequest();

} // namespace champ::qt
