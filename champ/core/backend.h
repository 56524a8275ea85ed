// SPDX-License-Identifier: GPL-3.0-or-later
// What a backend provides to champ's backend-neutral core. The core keeps the state and
// the pixels; a backend shows them and talks to its platform. Every function here is
// defined by exactly one backend (the Qt backend in champ/qt/, the browser backend in
// its own folder), chosen when the program is linked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "champ/bitmap.h"

namespace champ::backend {

// Message processing: dispatch every pending event and return at once, or block until
// one arrives and then dispatch all that are pending.
void processEvents();
void waitForEvents();

// The platform's beep, a task-modal message box that returns 1 (OK) or 2 (Cancel), and
// the report of a fatal error before the core ends the process.
void beep();
int messageBox(const std::string& caption, unsigned flags, const std::string& text);
void reportFatal(const std::string& text);

// The settings of the print command (CPWindow::setPrintFrame) have changed.
void printFrameChanged();

// The program's text in the chosen language, in UTF-8: the backend's translation for
// the context, or the text itself.
std::string translated(const char* context, const char* text);

// The bytes of the resource of the given type ("menu", "dialog", "icon") whose file name
// without its extension matches name regardless of case; nothing when there is none.
std::optional<std::string> resourceBytes(const char* type, const std::string& name);

// Text in the display's default font, scaled by fontScale device pixels per logical
// pixel: its advance and its extent above and below the baseline, in device pixels.
struct TextExtent {
    int advance = 0;
    int ascent = 0;
    int descent = 0;
};
TextExtent measureText(const std::string& text, double fontScale);
// Draws the text in black on an opaque white box with the left end of its baseline at
// (x, y) into the canvas's pixel buffer.
void drawText(CPBitmap& target, int x, int y, const std::string& text, double fontScale);

} // namespace champ::backend
