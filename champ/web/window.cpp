// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in the browser: the page's menu bar above a canvas that shows the
// core's bitmap. The drawing area gets its size by the desktop's rule, from the browser
// window's inner size; as on the desktop's high-density screens, the bitmap has the
// device's pixels of that area, so that a line is one device pixel wide.
#include "champ/window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "bridge.h"
#include "champ/language.h"
#include "champ/menu.h"
#include "events.h"
#include "menu_model.h"
#include "web_backend.h"

namespace {

// The page's margins around the drawing area, px (web/page/orbline.css).
constexpr int pageMargin = 8;

CPColor printFrame{0, 0, 0};
CPColor printFill = CPColor::none();
bool printWithCaption = false;
std::string shownTitle; // the title of the window on the page, once there is one

// A colour as CSS writes it, or an empty text for none.
std::string cssColor(CPColor c) {
    if (c.isNone()) return {};
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", unsigned(c.argb() & 0xffffffu));
    return text;
}

// The page's print style sheet frames and captions the picture as these settings say.
void showPrintFrame() {
    if (shownTitle.empty()) return;
    champ::web::setPrintFrame(cssColor(printFrame), cssColor(printFill),
                              printWithCaption ? shownTitle : std::string());
}

// Shows the menu's model in the page's menu bar, once; item changes follow it there.
void showMenu(CPMenu& menu) {
    champ::MenuModel& model = menu.model();
    if (model.changed) return;
    for (const champ::MenuModel::Menu& m : model.menus) {
        champ::web::addMenu(champ::templateText(model.name, m.text));
        for (unsigned id : m.ids) {
            if (id == 0)
                champ::web::addMenuSeparator();
            else
                champ::web::addMenuItem(id, champ::templateText(model.name, model.item(id).text));
        }
    }
    const auto update = [&model](unsigned id) {
        const champ::MenuModel::Item& item = model.item(id);
        champ::web::setMenuItem(id, item.enabled, item.checkable, item.checked);
    };
    for (const auto& [id, item] : model.items) update(id);
    model.changed = update;
}

CP::AreaSize areaForPage(CPMenu& menu) {
    // The menu bar comes first, so that its height is known.
    showMenu(menu);
    const int w = champ::web::innerWidth();
    const int h = champ::web::innerHeight();
    return CP::drawingAreaSize(w, w, h, 2 * pageMargin, pageMargin + champ::web::menuBarHeight());
}

// 0xAARRGGBB as the bytes R, G, B, A of the canvas's image data.
uint32_t canvasOrder(uint32_t argb) {
    return (argb & 0xff00ff00u) | ((argb >> 16) & 0xffu) | ((argb & 0xffu) << 16);
}

} // namespace

CPWindow::CPWindow(const char* title, CPMenu& menu, int, CPPosition position)
    : CPWindow(title, menu, areaForPage(menu), champ::web::pixelRatio(), position) {}

CPWindow::CPWindow(const char* title, CPMenu& menu, CP::AreaSize area, double pixelRatio,
                   CPPosition)
    : CPCanvas(int(std::lround(area.width * pixelRatio)),
               int(std::lround(area.height * pixelRatio)), pixelRatio),
      w_(std::make_unique<champ::WindowPeer>()) {
    w_->menu = &menu;
    w_->pixelRatio = pixelRatio;
    w_->staging.resize(std::size_t(width()) * std::size_t(height()));
    menu.model().owner = this;
    champ::web::createArea(CP::translate("program", title), area.width, area.height, width(),
                           height());
    shownTitle = CP::translate("program", title);
    showPrintFrame();
    champ::web::setMenuHandler(
        [&menu](const champ::web::Event& e) { menu.choose(unsigned(e.target)); });
    champ::web::setRepaintHook([this] {
        if (!w_->held) releaseRepaints();
    });
    changed({0, 0, width() - 1, height() - 1});
}

CPWindow::~CPWindow() {
    champ::web::setRepaintHook({});
    champ::web::setMenuHandler({});
    w_->menu->model().owner = nullptr;
}

CPMenuBase& CPWindow::menu() { return *w_->menu; }
champ::WindowPeer& CPWindow::peer() const { return *w_; }

// A page cannot refuse its closing: closing or reloading the tab simply ends the page,
// and the callback is never called.
void CPWindow::registerClose(void (*onClose)()) { w_->onClose = onClose; }

void CPWindow::setPictureName(const std::string& name) {
    w_->pictureName = name;
    champ::web::describeArea(w_->pictureName, w_->pictureDescription);
}

void CPWindow::setPictureDescription(const std::string& description) {
    w_->pictureDescription = description;
    champ::web::describeArea(w_->pictureName, w_->pictureDescription);
}

void CPWindow::holdRepaints() { w_->held = true; }

// Shows what changed: the rows of the dirty rectangle converted into the canvas's byte
// order, handed to the page in one piece.
void CPWindow::releaseRepaints() {
    w_->held = false;
    CPRect& d = w_->dirty;
    if (d.right < d.left) return;
    const CPBitmap& b = bitmap();
    for (int row = d.top; row <= d.bottom; ++row) {
        const uint32_t* from = b.data() + std::size_t(row) * std::size_t(b.width());
        uint32_t* to = w_->staging.data() + std::size_t(row) * std::size_t(b.width());
        for (int col = d.left; col <= d.right; ++col) to[col] = canvasOrder(from[col]);
    }
    champ::web::present(w_->staging.data(), width(), height(), d.left, d.top, d.right, d.bottom);
    d = CPRect{};
}

void CPWindow::changed(const CPRect& r) {
    const CPRect rect{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width() - 1),
                      std::min(r.bottom, height() - 1)};
    if (rect.right < rect.left || rect.bottom < rect.top) return;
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
    showPrintFrame();
}
CPColor CPWindow::printFrameColor() { return printFrame; }
CPColor CPWindow::printFillColor() { return printFill; }
bool CPWindow::printCaption() { return printWithCaption; }
