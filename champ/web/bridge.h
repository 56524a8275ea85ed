// SPDX-License-Identifier: GPL-3.0-or-later
// The calls between champ's browser backend and its page's half (champ/web/page/), in the
// messages of messages.json (messages.h, written by the build).
// Every DOM element, canvas and sound is reached through these functions and nowhere
// else. Without a document (under Node) the page functions do nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "messages.h"

namespace champ::web {

bool hasPage();
// Queues an event as the page does.
void post(int target, int kind, int control);
// Takes the oldest pending event; false when none is pending.
bool nextEvent(Event& event);
// Returns to the browser's event loop once, for as short a time as it allows, unless the
// program came back from it less than a millisecond ago.
void tick();
// Returns to the event loop until an event is pending.
void waitForEvent();
// Returns to the event loop until the clock (emscripten_get_now, ms) reaches due: at the
// next animation frame, or at due where that comes later.
void sleepUntil(double due);
// How many times the program has waited for an event: a modal dialog or message box.
int eventWaits();
void beep();
// The program has ended with the exit code: the page says so.
void ended(int code);

struct BaseUnits {
    int x; // average character width of the dialog font, px
    int y; // its character height, px
};
BaseUnits dialogBaseUnits();

void addMenu(const std::string& text);
void addMenuItem(unsigned id, const std::string& text);
void addMenuSeparator();
// A checkable item shows its check mark state; others have none.
void setMenuItem(unsigned id, bool enabled, bool checkable, bool checked);
int menuBarHeight();
int innerWidth();
int innerHeight();

// Device pixels per CSS pixel of the page's screen, at its present zoom.
double pixelRatio();
// The drawing area, width x height CSS pixels, whose canvas has deviceWidth x deviceHeight
// pixels.
void createArea(const std::string& title, int width, int height, int deviceWidth, int deviceHeight);
// The picture's name and description for assistive technology.
void describeArea(const std::string& name, const std::string& description);
void present(const uint32_t* pixels, int width, int height, int left, int top, int right,
             int bottom);
// How the page prints the picture: frame and fill colours (CSS, empty for none) and the
// caption above it (empty for none).
void setPrintFrame(const std::string& frame, const std::string& fill, const std::string& caption);
struct TextMetrics {
    int advance = 0;
    int ascent = 0;
    int descent = 0;
};
// The extent of the text in the page's display font, scaled by fontScale.
TextMetrics measureText(const std::string& text, double fontScale);
// Draws the text, black on an opaque white box, with its baseline's left end at (x, y)
// into the pixels (0xAARRGGBB, width x height).
void drawText(uint32_t* pixels, int width, int height, int x, int y, const std::string& text,
              double fontScale);

void createDialog(int handle, bool modal, const std::string& title, int width, int height,
                  bool caption);
void addControl(int handle, const ControlRecord& control);
void showDialog(int handle, int x, int y);
void destroyDialog(int handle);
void setDialogTitle(int handle, const std::string& title);
// The dialog's name for assistive technology; presented as one element, it is a status
// whose text is value and whose controls are not read.
void setDialogAccessible(int handle, const std::string& name, bool asOne, const std::string& value);
// caret < 0 leaves the caret where the browser puts it.
void setControlText(int handle, int id, const std::string& text, int caret);
// The keyboard that a phone shows for the edit field: "decimal" or "numeric".
void setInputMode(int handle, int id, const std::string& mode);
void focusControl(int handle, int id);
void messageBox(int handle, const std::string& caption, const std::string& text, bool withCancel);

// The languages that the page asks for, the most wanted first: the address's ?lang=CODE
// alone when it has one, otherwise the browser's preferred languages. None without a page.
std::vector<std::string> wantedLanguages();
// Tells the page the language of its texts (a code such as "de"), for its lang attribute;
// returns how the page writes and reads decimal numbers: whether the language of the
// texts writes a decimal comma, and whether a typed comma stands for the point (also
// where only the browser's languages write a comma). Both false without a page.
struct DecimalSigns {
    bool textsWriteComma;
    bool commaAccepted;
};
DecimalSigns setPageLanguage(const std::string& code);
// The page's own texts (its English source texts, each in its context) and their
// replacement by translations.
int pageTextCount();
std::string pageTextSource(int index);
std::string pageTextContext(int index);
void setPageText(int index, const std::string& text);

} // namespace champ::web
