// SPDX-License-Identifier: GPL-3.0-or-later
#include "bridge.h"

#include <emscripten.h>

#include <vector>

// clang-format off
EM_JS(int, champ_has_page, (), { return Module.champ.hasDom ? 1 : 0; });
// The event's text is taken in a second call, into a buffer of its length: the whole
// text, NUL characters included.
EM_JS(int, champ_next_event, (int* out), {
    const e = Module.champ.next();
    if (!e) return 0;
    Module.champ.takenText = e.text || "";
    const numbers = Module.champ.eventNumbers;
    numbers.forEach((name, i) => { HEAP32[(out >> 2) + i] = e[name] || 0; });
    HEAP32[(out >> 2) + numbers.length] = lengthBytesUTF8(Module.champ.takenText);
    return e.kind;
});
// size must count the terminating NUL, since stringToUTF8 writes at most size bytes with the NUL
// among them. Call this before the next champ_next_event, which overwrites takenText.
EM_JS(void, champ_taken_text, (char* text, int size), {
    stringToUTF8(Module.champ.takenText, text, size);
    Module.champ.takenText = "";
});
// The event carries only these three fields; champ_next_event reads the absent numbers as 0 and
// the absent text as empty.
EM_JS(void, champ_post, (int target, int kind, int control), {
    Module.champ.post({kind: kind, target: target, control: control});
});
// EM_ASYNC_JS suspends the program until the awaited promise settles, with its C++ stack kept, so
// the caller sees an ordinary blocking call. Page events can arrive in the meantime.
EM_ASYNC_JS(void, champ_tick, (), { await Module.champ.tick(); });
EM_ASYNC_JS(void, champ_wait, (), { await Module.champ.waitForEvent(); });
EM_ASYNC_JS(void, champ_sleep_until, (double due), { await Module.champ.sleepUntil(due); });
EM_JS(void, champ_beep, (), { Module.champ.beep(); });
// Without a page the exit code is not passed on; only the channel is closed.
EM_JS(void, champ_ended, (int code), {
    if (Module.champ.hasDom) Module.champ.ended(code); else Module.champ.closeChannel();
});
// out is a byte address, and HEAP32 counts in 4-byte units, hence the shift by 2. Two ints are
// written in either case, 6 and 15 without a page.
EM_JS(void, champ_base_units, (int* out), {
    const u = Module.champ.hasDom ? Module.champ.baseUnits() : {x: 6, y: 15};
    HEAP32[out >> 2] = u.x;
    HEAP32[(out >> 2) + 1] = u.y;
});
// UTF8ToString makes a JavaScript string of the bytes, so the C++ text needs to live only for the
// length of the call.
EM_JS(void, champ_add_menu, (const char* text), {
    if (Module.champ.hasDom) Module.champ.addMenu(UTF8ToString(text));
});
EM_JS(void, champ_add_item, (unsigned id, const char* text), {
    if (Module.champ.hasDom) Module.champ.addItem(id, UTF8ToString(text));
});
EM_JS(void, champ_add_separator, (), { if (Module.champ.hasDom) Module.champ.addSeparator(); });
EM_JS(void, champ_set_item, (unsigned id, int enabled, int checkable, int checked), {
    if (Module.champ.hasDom) Module.champ.setItem(id, enabled, checkable, checked);
});
// Rounded up because the int result would drop a fraction: a bar 23.4 high counts as 24, not 23.
EM_JS(int, champ_menu_bar_height, (), {
    return Module.champ.hasDom ? Math.ceil(Module.champ.menuBarHeight()) : 0;
});
// The layout viewport, which content wider than the window does not widen on a phone.
EM_JS(int, champ_inner_width, (), {
    return typeof document !== "undefined" ? document.documentElement.clientWidth : 800;
});
// The test is for a document, not for hasDom, as with the width; 800 x 600 serves where there is
// none.
EM_JS(int, champ_inner_height, (), {
    return typeof document !== "undefined" ? document.documentElement.clientHeight : 600;
});
// A missing or zero ratio becomes 1, so the result is above zero and can be used as a divisor.
EM_JS(double, champ_pixel_ratio, (), {
    return typeof window !== "undefined" && window.devicePixelRatio > 0 ? window.devicePixelRatio : 1;
});
EM_JS(void, champ_create_area, (const char* title, int width, int height, int deviceWidth,
                                int deviceHeight), {
    if (Module.champ.hasDom)
        Module.champ.createArea(UTF8ToString(title), width, height, deviceWidth, deviceHeight);
});
// The second test lets a page half that lacks setPrintFrame ignore the call instead of failing.
EM_JS(void, champ_set_print_frame, (const char* frame, const char* fill, const char* caption), {
    if (Module.champ.hasDom && Module.champ.setPrintFrame)
        Module.champ.setPrintFrame(UTF8ToString(frame), UTF8ToString(fill), UTF8ToString(caption));
});
EM_JS(void, champ_describe_area, (const char* name, const char* description), {
    if (Module.champ.hasDom) Module.champ.describeArea(UTF8ToString(name), UTF8ToString(description));
});
EM_JS(void, champ_set_dialog_accessible, (int handle, const char* name, int asOne,
                                          const char* value), {
    if (Module.champ.hasDom)
        Module.champ.setDialogAccessible(handle, UTF8ToString(name), asOne, UTF8ToString(value));
});
// pixels is handed over as an address in the program's memory; nothing is copied on this side.
EM_JS(void, champ_present, (const uint32_t* pixels, int width, int height, int left, int top,
                            int right, int bottom), {
    if (Module.champ.hasDom) Module.champ.present(pixels, width, height, left, top, right, bottom);
});
// out must have room for three ints. Storing into HEAP32 drops any fraction, and without a page
// all three extents are 0.
EM_JS(void, champ_measure_text, (const char* text, double scale, int* out), {
    const m = Module.champ.hasDom ? Module.champ.measureText(UTF8ToString(text), scale)
                                  : {advance: 0, ascent: 0, descent: 0};
    HEAP32[out >> 2] = m.advance;
    HEAP32[(out >> 2) + 1] = m.ascent;
    HEAP32[(out >> 2) + 2] = m.descent;
});
EM_JS(void, champ_draw_text, (uint32_t* pixels, int width, int height, int x, int y,
                              const char* text, double scale), {
    if (Module.champ.hasDom)
        Module.champ.drawText(pixels, width, height, x, y, UTF8ToString(text), scale);
});
// Only the size is given here; the position follows in champ_show_dialog. The flags arrive as 0 or
// 1, and !! makes JavaScript booleans of them.
EM_JS(void, champ_create_dialog, (int handle, int modal, const char* title, int width, int height,
                                  int caption), {
    if (Module.champ.hasDom)
        Module.champ.createDialog(handle, !!modal, UTF8ToString(title), 0, 0, width, height, !!caption);
});
EM_JS(void, champ_add_control, (int handle, const void* record), {
    if (Module.champ.hasDom) Module.champ.addControl(handle, Module.champ.readControl(record));
});
EM_JS(void, champ_show_dialog, (int handle, int x, int y), {
    if (Module.champ.hasDom) Module.champ.showDialog(handle, x, y);
});
EM_JS(void, champ_destroy_dialog, (int handle), {
    if (Module.champ.hasDom) Module.champ.destroyDialog(handle);
});
EM_JS(void, champ_set_title, (int handle, const char* title), {
    if (Module.champ.hasDom) Module.champ.setTitle(handle, UTF8ToString(title));
});
EM_JS(void, champ_set_control_text, (int handle, int id, const char* text, int caret), {
    if (Module.champ.hasDom) Module.champ.setControlText(handle, id, UTF8ToString(text), caret);
});
EM_JS(void, champ_set_input_mode, (int handle, int id, const char* mode), {
    if (Module.champ.hasDom) Module.champ.setInputMode(handle, id, UTF8ToString(mode));
});
EM_JS(void, champ_focus_control, (int handle, int id), {
    if (Module.champ.hasDom) Module.champ.focusControl(handle, id);
});
// Without a page nobody can press a button, so an event for button 1 is queued at once. The loop
// in the backend's messageBox then takes control 1 as its answer and ends instead of waiting
// forever.
EM_JS(void, champ_message_box, (int handle, const char* caption, const char* text, int withCancel), {
    if (Module.champ.hasDom)
        Module.champ.messageBox(handle, UTF8ToString(caption), UTF8ToString(text), !!withCancel);
    else
        Module.champ.post({kind: Module.champ.Kind.button, target: handle, control: 1});
});
// Returns the number of languages, not of bytes. Without a page it returns 0 and leaves out
// untouched, so the caller must check the result before reading the buffer.
EM_JS(int, champ_wanted_languages, (char* out, int size), {
    if (!Module.champ.hasDom) return 0;
    const list = Module.champ.wantedLanguages();
    stringToUTF8(list.join("\n"), out, size);
    return list.length;
});
EM_JS(int, champ_set_page_language, (const char* code), {
    return Module.champ.hasDom ? Module.champ.setLanguage(UTF8ToString(code)) : 0;
});
// Being 0 without a page, the count also guards the three functions below, which do not test
// hasDom: a loop over the indexes never reaches them.
EM_JS(int, champ_page_text_count, (), {
    return Module.champ.hasDom ? Module.champ.pageTextCount() : 0;
});
EM_JS(void, champ_page_text_source, (int index, char* out, int size), {
    stringToUTF8(Module.champ.pageTextSource(index), out, size);
});
EM_JS(void, champ_page_text_context, (int index, char* out, int size), {
    stringToUTF8(Module.champ.pageTextContext(index), out, size);
});
EM_JS(void, champ_set_page_text, (int index, const char* text), {
    Module.champ.setPageText(index, UTF8ToString(text));
});
// clang-format on

namespace champ::web {

bool hasPage() { return champ_has_page() != 0; }

void post(int target, int kind, int control) { champ_post(target, kind, control); }

bool nextEvent(Event& event) {
    // The event's numbers, then the length of its text.
    int fields[eventNumberCount + 1];
    // fields is filled only when an event was taken, so nothing may be read from it before the
    // check for none.
    const int kind = champ_next_event(fields);
    if (kind == Event::none) return false;
    event.kind = kind;
    setEventNumbers(event, fields);
    // The length is in UTF-8 bytes, not characters: "é" counts as 2, which makes a buffer of 3
    // with the NUL.
    const auto length = std::size_t(fields[eventNumberCount]);
    std::vector<char> text(length + 1);
    champ_taken_text(text.data(), int(text.size()));
    // Assigned by length, because a plain C string would end at the first NUL inside the text.
    event.text.assign(text.data(), length);
    return true;
}

namespace {

// Starts far in the past so that the first tick is sure to return to the event loop.
double backMs = -1e9;        // when the program last came back from the event loop, ms
constexpr double turnMs = 1; // the least time between two ticks that return to it, ms
int waits = 0;               // waits for an event

// Calls wait, which returns to the event loop, and notes when the program came back.
template <class Wait> void away(Wait wait) {
    // The time is noted after the wait, so the time spent away does not count. tick, waitForEvent
    // and sleepUntil all pass through here, so a tick just after any of them is skipped.
    wait();
    backMs = emscripten_get_now();
}

} // namespace

// A turn of the event loop costs far more than the work between two yields of a run,
// which yields at every line it draws while the steps due at a display frame run
// together: a tick within a millisecond of the last turn only takes the events pending.
void tick() {
    // Example: back at 100.0 ms, a tick at 100.6 returns here, while one at 101.2 goes to the
    // event loop. Pending events are not lost, because the backend's processEvents dispatches them
    // both before and after the tick.
    if (emscripten_get_now() - backMs < turnMs) return;
    away(champ_tick);
}
void waitForEvent() {
    // Counted before leaving, so eventWaits already includes a wait that is still going on.
    ++waits;
    away(champ_wait);
}
int eventWaits() { return waits; }
void sleepUntil(double due) {
    // away calls its argument without parameters, so due travels in the lambda.
    away([due] { champ_sleep_until(due); });
}
void beep() { champ_beep(); }
// Only reports the end; control comes back to the caller.
void ended(int code) { champ_ended(code); }

BaseUnits dialogBaseUnits() {
    int u[2];
    champ_base_units(u);
    return {u[0], u[1]};
}

void addMenu(const std::string& text) { champ_add_menu(text.c_str()); }
void addMenuItem(unsigned id, const std::string& text) { champ_add_item(id, text.c_str()); }
void addMenuSeparator() { champ_add_separator(); }
void setMenuItem(unsigned id, bool enabled, bool checkable, bool checked) {
    champ_set_item(id, enabled, checkable, checked);
}
int menuBarHeight() { return champ_menu_bar_height(); }
int innerWidth() { return champ_inner_width(); }
int innerHeight() { return champ_inner_height(); }

double pixelRatio() { return champ_pixel_ratio(); }

void createArea(const std::string& title, int width, int height, int deviceWidth,
                int deviceHeight) {
    champ_create_area(title.c_str(), width, height, deviceWidth, deviceHeight);
}

void setPrintFrame(const std::string& frame, const std::string& fill, const std::string& caption) {
    champ_set_print_frame(frame.c_str(), fill.c_str(), caption.c_str());
}

void present(const uint32_t* pixels, int width, int height, int left, int top, int right,
             int bottom) {
    champ_present(pixels, width, height, left, top, right, bottom);
}

// The order of m must stay that of champ_measure_text and of the fields of TextMetrics: advance,
// ascent, descent.
TextMetrics measureText(const std::string& text, double fontScale) {
    int m[3];
    champ_measure_text(text.c_str(), fontScale, m);
    return {m[0], m[1], m[2]};
}

void drawText(uint32_t* pixels, int width, int height, int x, int y, const std::string& text,
              double fontScale) {
    champ_draw_text(pixels, width, height, x, y, text.c_str(), fontScale);
}

void createDialog(int handle, bool modal, const std::string& title, int width, int height,
                  bool caption) {
    champ_create_dialog(handle, modal, title.c_str(), width, height, caption);
}

// The page's half decodes the record from its address, so the layout of ControlRecord must match
// what readControl expects.
void addControl(int handle, const ControlRecord& control) { champ_add_control(handle, &control); }

void showDialog(int handle, int x, int y) { champ_show_dialog(handle, x, y); }
void destroyDialog(int handle) { champ_destroy_dialog(handle); }
void setDialogTitle(int handle, const std::string& title) {
    champ_set_title(handle, title.c_str());
}
void describeArea(const std::string& name, const std::string& description) {
    champ_describe_area(name.c_str(), description.c_str());
}
void setDialogAccessible(int handle, const std::string& name, bool asOne,
                         const std::string& value) {
    champ_set_dialog_accessible(handle, name.c_str(), asOne, value.c_str());
}
void setControlText(int handle, int id, const std::string& text, int caret) {
    champ_set_control_text(handle, id, text.c_str(), caret);
}
void setInputMode(int handle, int id, const std::string& mode) {
    champ_set_input_mode(handle, id, mode.c_str());
}
void focusControl(int handle, int id) { champ_focus_control(handle, id); }
// Does not return the answer: that arrives later as an event for handle, so the caller needs a
// target registered under it and must keep taking events.
void messageBox(int handle, const std::string& caption, const std::string& text, bool withCancel) {
    champ_message_box(handle, caption.c_str(), text.c_str(), withCancel);
}

std::vector<std::string> wantedLanguages() {
    std::vector<char> buffer(1024);
    std::vector<std::string> list;
    // Without this return, the push after the loop would turn an empty answer into a list of one
    // empty string.
    if (champ_wanted_languages(buffer.data(), int(buffer.size())) == 0) return list;
    std::string line;
    // The newlines only separate, so the last language is added after the loop: "de\nen" gives
    // "de" at the newline and "en" at the end. The buffer holds 1023 bytes of text at most;
    // anything longer is cut.
    for (const char* c = buffer.data(); *c; ++c) {
        if (*c != '\n') {
            line += *c;
        } else {
            list.push_back(line);
            line.clear();
        }
    }
    list.push_back(line);
    return list;
}

DecimalSigns setPageLanguage(const std::string& code) {
    // Bit 1 says that the texts write a comma, bit 2 that a typed comma is accepted: 3 sets both,
    // 2 only the second.
    const int signs = champ_set_page_language(code.c_str());
    return {(signs & 1) != 0, (signs & 2) != 0};
}

int pageTextCount() { return champ_page_text_count(); }

// index must be from 0 to pageTextCount() - 1. At most 1023 bytes of the text are returned.
std::string pageTextSource(int index) {
    std::vector<char> buffer(1024);
    champ_page_text_source(index, buffer.data(), int(buffer.size()));
    return buffer.data();
}

// As pageTextSource, but limited to 255 bytes.
std::string pageTextContext(int index) {
    std::vector<char> buffer(256);
    champ_page_text_context(index, buffer.data(), int(buffer.size()));
    return buffer.data();
}

// Uses the same indexes as pageTextSource, and needs a page just as it does.
void setPageText(int index, const std::string& text) { champ_set_page_text(index, text.c_str()); }

} // namespace champ::web
