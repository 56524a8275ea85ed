// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in the browser: the page's menu bar above a canvas that shows the
// core's bitmap. The drawing area is the largest 4:3 box that fits the browser window
// beside the menu bar; the bitmap has the device's pixels of that box, so that a line is
// one device pixel wide. The page lays the area out at the size of the desktop's area on
// an 800-pixel screen and scales it to the box, so that the texts keep the size they have
// there relative to the picture; the bitmap's text is drawn to the same proportion.
#include "champ/window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "backend.h"
#include "bridge.h"
#include "champ/language.h"
#include "champ/menu.h"
#include "champ/message.h"
#include "events.h"
#include "menu_model.h"
#include "web_backend.h"

namespace {

// The page's margins around the drawing area, px (web/page/orbline.css).
constexpr int pageMargin = 8;
// The width of the area as the page lays it out, CSS px: the desktop's area on an
// 800-pixel screen (champ/web/page/area.js scales it by the same reference).
constexpr int referenceWidth = 720;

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
    champ::web::setPrintFrame(cssColor(CPWindow::printFrameColor()),
                              cssColor(CPWindow::printFillColor()),
                              CPWindow::printCaption() ? shownTitle : std::string());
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

// The bitmap's size: the device pixels of the largest 4:3 box beside the menu bar, as
// the page computes the box (area.js, layout). A multiple of 4 device pixels wide, the
// bitmap is exactly 4:3, so that the page shows each row and column of it whole.
CP::AreaSize bitmapForPage(CPMenu& menu) {
    // The menu bar comes first, so that its height is known.
    showMenu(menu);
    const int barHeight = champ::web::menuBarHeight();
    const int w =
        std::max(4, std::min(champ::web::innerWidth() - 2 * pageMargin,
                             (champ::web::innerHeight() - barHeight - pageMargin) * 4 / 3));
    const int quarter = int(std::floor(w * champ::web::pixelRatio() / 4 + 1e-9));
    return {4 * quarter, 3 * quarter};
}

// 0xAARRGGBB as the bytes R, G, B, A of the canvas's image data.
uint32_t canvasOrder(uint32_t argb) {
    return (argb & 0xff00ff00u) | ((argb >> 16) & 0xffu) | ((argb & 0xffu) << 16);
}

} // namespace

CPWindow::CPWindow(const char* title, CPMenu& menu, int, CPPosition position)
    : CPWindow(title, menu, bitmapForPage(menu), 0.0, position) {}

// area is the bitmap's size. The page shows it in the reference layout, referenceWidth
// CSS px wide, so that dialogs are placed there and the text is scaled by the bitmap's
// pixels per reference pixel.
CPWindow::CPWindow(const char* title, CPMenu& menu, CP::AreaSize area, double, CPPosition)
    : CPCanvas(area.width, area.height, double(area.width) / referenceWidth),
      w_(std::make_unique<champ::WindowPeer>()) {
    w_->menu = &menu;
    w_->pixelRatio = double(area.width) / referenceWidth;
    w_->staging.resize(std::size_t(width()) * std::size_t(height()));
    menu.model().owner = this;
    champ::web::createArea(CP::translate("program", title), referenceWidth, referenceWidth * 3 / 4,
                           width(), height());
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

// The program's window dispatches its messages at every drawing operation, as it runs.
void CPWindow::operationDone() { CP::yield(); }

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

void champ::backend::printFrameChanged() { showPrintFrame(); }
