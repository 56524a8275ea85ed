// SPDX-License-Identifier: GPL-3.0-or-later
// Message processing, message boxes, resources and text in the browser. The program
// returns to the browser's event loop where the desktop processes messages, and takes
// the page's events that arrived meanwhile.
#include "backend.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bridge.h"
#include "champ/message.h"
#include "events.h"

namespace champ::backend {

void processEvents() {
    web::dispatchPending();
    web::tick();
    web::dispatchPending();
}

// Waits only when nothing was pending: an event taken now may be the one waited for.
void waitForEvents() {
    if (web::dispatchPending() > 0) return;
    web::waitForEvent();
    web::dispatchPending();
}

void beep() { web::beep(); }

int messageBox(const std::string& caption, unsigned flags, const std::string& text) {
    const bool withCancel = (flags & 0x0f) == CP::okCancel;
    const int handle = web::newHandle();
    int answer = 0;
    web::addTarget(handle, [&answer](const web::Event& e) {
        if (e.kind == web::Event::button) answer = e.control;
        if (e.kind == web::Event::closeRequest) answer = 2;
    });
    web::messageBox(handle, caption, text, withCancel);
    while (answer == 0) waitForEvents();
    web::removeTarget(handle);
    web::destroyDialog(handle);
    // Escape in a box with OK alone answers OK.
    return answer == 2 && !withCancel ? 1 : answer;
}

void reportFatal(const std::string& text) {
    if (web::hasPage()) {
        beep();
        messageBox("Error", CP::iconError, text);
    }
    web::ended(1);
}

std::optional<std::string> resourceBytes(const char* type, const std::string& name) {
    const auto same = [](const std::string& a, const std::string& b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path("/resources") / type, ec)) {
        if (!entry.is_regular_file(ec) || !same(entry.path().stem().string(), name)) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
    return std::nullopt;
}

TextExtent measureText(const std::string& text, double fontScale) {
    const web::TextMetrics m = web::measureText(text, fontScale);
    return {m.advance, m.ascent, m.descent};
}

void drawText(CPBitmap& target, int x, int y, const std::string& text, double fontScale) {
    web::drawText(target.data(), target.width(), target.height(), x, y, text, fontScale);
}

} // namespace champ::backend
