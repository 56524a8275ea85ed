// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in the browser: the page's menu bar above a canvas that shows the pixel
// buffer. The drawing area gets its size by the desktop's rule, from the browser
// window's inner size.
#include "champ/window.h"

#include <algorithm>

#include "bridge.h"
#include "canvas_pixels.h"
#include "champ/menu.h"
#include "events.h"

namespace CP {

AreaSize drawingAreaSize(int screenWidth, int availWidth, int availHeight, int extraWidth,
                         int extraHeight) {
    int w;
    switch (screenWidth) {
    case 640: w = 600; break;
    case 800: w = 720; break;
    case 1024: w = 960; break;
    default: w = screenWidth - screenWidth / 10; break;
    }
    while (w > 4 && (w + extraWidth > availWidth || 3 * w / 4 + extraHeight > availHeight)) --w;
    return {w, 3 * w / 4};
}

} // namespace CP

namespace {

// The page's margins around the drawing area, px (web/page/orbline.css).
constexpr int pageMargin = 8;

CP::AreaSize areaForPage(CPMenu& menu) {
    // The menu bar exists once the menu is shown; it is built first to take its height.
    menu.attach(nullptr, nullptr);
    const int w = champ::web::innerWidth();
    const int h = champ::web::innerHeight();
    return CP::drawingAreaSize(w, w, h, 2 * pageMargin, 2 * pageMargin + champ::web::menuBarHeight());
}

CPColor printFrame{0, 0, 0};
CPColor printFill = CPColor::none();
bool printWithCaption = false;

} // namespace

struct CPWindow::Impl {
    CPMenu* menu = nullptr;
    void (*onClose)() = nullptr;
    bool held = false;
    CPRect dirty; // pixels changed and not yet shown
};

CPWindow::CPWindow(const char* title, CPMenu& menu, int, CPPosition position)
    : CPWindow(title, menu, areaForPage(menu), position) {}

CPWindow::CPWindow(const char* title, CPMenu& menu, CP::AreaSize area, CPPosition)
    : CPCanvas(area.width, area.height), w_(std::make_unique<Impl>()) {
    w_->menu = &menu;
    champ::web::createArea(title, area.width, area.height);
    menu.attach(this, nullptr);
    champ::web::setRepaintHook([this] {
        if (!w_->held) releaseRepaints();
    });
}

CPWindow::~CPWindow() {
    champ::web::setRepaintHook({});
    w_->menu->attach(nullptr, nullptr);
}

CPMenuBase& CPWindow::menu() { return *w_->menu; }
QWidget* CPWindow::nativeWindow() const { return nullptr; }
QWidget* CPWindow::drawingArea() const { return nullptr; }

// The browser has no close request that a page may refuse: closing or reloading the tab
// simply ends the page.
void CPWindow::registerClose(void (*onClose)()) { w_->onClose = onClose; }

void CPWindow::holdRepaints() { w_->held = true; }

void CPWindow::releaseRepaints() {
    w_->held = false;
    CPRect& d = w_->dirty;
    if (d.right < d.left) return;
    champ::web::present(champ::web::pixelsOf(*this), width(), height(), d.left, d.top, d.right,
                        d.bottom);
    d = CPRect{};
}

void CPWindow::changed(const CPRect& rect) {
    CPRect& d = w_->dirty;
    if (d.right < d.left) {
        d = rect;
    } else {
        d.left = std::min(d.left, rect.left);
        d.top = std::min(d.top, rect.top);
        d.right = std::max(d.right, rect.right);
        d.bottom = std::max(d.bottom, rect.bottom);
    }
}

void CPWindow::setPrintFrame(CPColor frame, CPColor fill, bool withCaption) {
    printFrame = frame;
    printFill = fill;
    printWithCaption = withCaption;
}
CPColor CPWindow::printFrameColor() { return printFrame; }
CPColor CPWindow::printFillColor() { return printFill; }
bool CPWindow::printCaption() { return printWithCaption; }
