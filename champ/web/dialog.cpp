// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs in the browser: a template becomes an element of the page, a modal one a modal
// <dialog>; its controls' events come back through the program's message processing.
#include "champ/dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <vector>

#include "backend.h"
#include "bridge.h"
#include "champ/language.h"
#include "champ/message.h"
#include "champ/web/headless.h"
#include "champ/window.h"
#include "events.h"
#include "web_backend.h"

using champ::DialogPeer;
using champ::DialogTemplate;

namespace {

// Carries a dialog from its template to its result. Showing one runs create, which builds the page
// element, gives each attached control a peer for its live text and registers a target for events,
// and then place, which positions the element. Events dispatched while messages are processed
// reach handle, which updates texts, runs buttons or closes the dialog. Closing stores the code,
// sets the closed flag that showModal waits for, and lets destroy take down element, peers and
// target. A handle of 0 means that no element exists, and the dialog can then be shown again.
std::vector<std::string> answers; // texts for the modal dialogs shown without a page

// An XPM image as the bytes R, G, B, A (transparent where its colour is None).
struct Icon {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// Takes what stands between the first and last quote of each line. The first string gives width,
// height, number of colours and characters per pixel; then come the colour strings and then one
// string per row. The count is checked against these numbers before any string is indexed by them.
Icon loadIcon(const std::string& name) {
    const std::optional<std::string> bytes = champ::backend::resourceBytes("icon", name);
    if (!bytes) CP::error("Resource icon \"%s\" not found.", name.c_str());
    std::vector<std::string> strings;
    std::istringstream in(*bytes);
    std::string line;
    while (std::getline(in, line)) {
        const auto a = line.find('"');
        const auto b = line.rfind('"');
        if (a != std::string::npos && b > a) strings.push_back(line.substr(a + 1, b - a - 1));
    }
    Icon icon;
    int colours = 0, perPixel = 0;
    if (!strings.empty())
        std::istringstream(strings[0]) >> icon.width >> icon.height >> colours >> perPixel;
    if (icon.width <= 0 || icon.height <= 0 || perPixel <= 0 || colours <= 0 ||
        strings.size() < std::size_t(1 + colours + icon.height))
        CP::error("Resource icon \"%s\" is damaged.", name.c_str());
    std::map<std::string, uint32_t> palette;
    for (int i = 0; i < colours; ++i) {
        const std::string& s = strings[std::size_t(1 + i)];
        // The search starts behind the key, because the key's own characters may include '#'. A
        // colour without six digits after a '#' stays 0, which is transparent.
        const auto hash = s.find('#', std::size_t(perPixel));
        uint32_t value = 0; // None
        if (hash != std::string::npos && hash + 7 <= s.size()) {
            const auto rgb = uint32_t(std::stoul(s.substr(hash + 1, 6), nullptr, 16));
            // Red and blue change places to give the byte order of the canvas: #102030 becomes
            // 0xff302010.
            value = 0xff000000u | ((rgb >> 16) & 0xffu) | (rgb & 0xff00u) | ((rgb & 0xffu) << 16);
        }
        palette[s.substr(0, std::size_t(perPixel))] = value;
    }
    icon.pixels.resize(std::size_t(icon.width) * std::size_t(icon.height));
    for (int row = 0; row < icon.height; ++row) {
        const std::string& s = strings[std::size_t(1 + colours + row)];
        for (int col = 0; col < icon.width; ++col) {
            const auto it =
                palette.find(s.substr(std::size_t(col * perPixel), std::size_t(perPixel)));
            // A key that the palette lacks becomes a transparent pixel.
            icon.pixels[std::size_t(row * icon.width + col)] = it == palette.end() ? 0 : it->second;
        }
    }
    return icon;
}

// A static text with the style "alert" is the line that explains a refused text.
const char* kindName(const DialogTemplate::Control& c) {
    switch (c.kind) {
    case DialogTemplate::Control::edit: return "edit";
    case DialogTemplate::Control::button: return "button";
    case DialogTemplate::Control::picture: return "icon";
    case DialogTemplate::Control::label: break;
    }
    return c.hasStyle("alert") ? "alert" : "static";
}

// Template units to CSS pixels, with the fraction cut off. With base units of 6 by 13, unitX is
// 1.5 and unitY 1.625, so 50 units across give 75 pixels and 10 units down give 16. The factors
// are set by create, which must therefore run before place.
int px(const DialogPeer& d, double du) { return int(du * d.unitX); }
int py(const DialogPeer& d, double du) { return int(du * d.unitY); }

// Returns null when the program attached no control with this id, which is normal for template
// controls it does not use.
CPControl* controlOf(const DialogPeer& d, int id) {
    for (CPControl* c : d.controls)
        if (c->id() == id) return c;
    return nullptr;
}

// A change of an edit field's text: kept when it passes the field's check, else the
// field goes back to the last text that passed and the caret back by one position.
void edited(DialogPeer& d, const champ::web::Event& e) {
    CPControl* c = controlOf(d, e.control);
    if (!c || !c->peer()) return;
    champ::ControlPeer& peer = *c->peer();
    const auto* validated = dynamic_cast<CPEditValidate*>(c);
    // Only a CPEditValidate that has a check can refuse a text; for other controls each change is
    // accepted and becomes the text to fall back to.
    if (!validated || !validated->check() || validated->check()(e.text, false)) {
        peer.text = e.text;
        peer.lastGood = e.text;
        return;
    }
    CP::beep();
    peer.text = peer.lastGood;
    // If "12" was edited to "1x2" with the caret at 2, the field shows "12" again with the caret
    // at 1. The clamp keeps the caret within the restored text.
    const int caret = std::clamp(e.caret - 1, 0, int(peer.lastGood.size()));
    champ::web::setControlText(d.handle, e.control, peer.lastGood, caret);
}

void handle(CPDialog& dialog, const champ::web::Event& e) {
    DialogPeer& d = dialog.peer();
    switch (e.kind) {
    case champ::web::Event::button:
        // An attached push button decides for itself what a click does, even with id 1 or 2.
        // Without one, these two ids close the dialog and become its result; other ids are
        // ignored. The click may close the dialog and destroy its peers, so nothing after it uses
        // them.
        if (auto* button = dynamic_cast<CPPushButton*>(controlOf(d, e.control)))
            button->click();
        else if (e.control == 1 || e.control == 2)
            dialog.close(e.control);
        break;
    case champ::web::Event::edit: edited(d, e); break;
    case champ::web::Event::closeRequest: dialog.closeRequested(); break;
    default: break;
    }
}

// Builds the page's element of the dialog and binds the attached controls.
void create(CPDialog& dialog, bool modal) {
    DialogPeer& d = dialog.peer();
    // The result is reset before the test of the handle: showing a dialog whose element still
    // exists reuses the element, but starts with no result from an earlier round.
    d.closed = false;
    d.code = 0;
    if (d.handle) return;
    d.handle = champ::web::newHandle();
    const champ::web::BaseUnits units = champ::web::dialogBaseUnits();
    d.unitX = units.x / 4.0;
    d.unitY = units.y / 8.0;
    champ::web::createDialog(d.handle, modal, d.title, px(d, d.tmpl.width), py(d, d.tmpl.height),
                             d.tmpl.hasStyle("caption"));
    for (const DialogTemplate::Control& c : d.tmpl.controls) {
        // A text given to the attached control takes precedence over the template's text; an empty
        // one leaves the template's in place.
        const CPControl* attached = c.hasId ? controlOf(d, c.id) : nullptr;
        const std::string text = attached && !attached->initialText().empty()
                                     ? attached->initialText()
                                     : champ::templateText(d.tmpl.name, c.text);
        // The record only points into icon and text, so both are declared in the loop body and
        // outlive the call of addControl.
        Icon icon;
        if (c.kind == DialogTemplate::Control::picture) icon = loadIcon(c.icon);
        champ::web::ControlRecord record;
        record.kind = kindName(c);
        record.id = c.hasId ? c.id : 0;
        record.text = text.c_str();
        record.x = px(d, c.x);
        record.y = py(d, c.y);
        record.width = px(d, c.width);
        record.height = py(d, c.height);
        record.align = c.align.empty() ? "left" : c.align.c_str();
        record.isDefault = c.hasStyle("default");
        record.icon = icon.pixels.empty() ? nullptr : icon.pixels.data();
        record.iconWidth = icon.width;
        record.iconHeight = icon.height;
        champ::web::addControl(d.handle, record);
    }
    // Runs after the elements have been added, since setInputMode addresses an element by its id.
    // The peers belong to d.bound and the controls hold plain pointers; moving the unique_ptr does
    // not move the peer, so the bound pointer stays valid.
    for (CPControl* c : d.controls) {
        auto peer = std::make_unique<champ::ControlPeer>();
        peer->id = c->id();
        peer->text = c->initialText();
        peer->lastGood = peer->text;
        c->bind(peer.get());
        d.bound.push_back(std::move(peer));
        if (const auto* edit = dynamic_cast<const CPEditValidate*>(c))
            if (edit->keyboard() != CPEditValidate::Keyboard::text)
                champ::web::setInputMode(
                    d.handle, c->id(),
                    edit->keyboard() == CPEditValidate::Keyboard::decimal ? "decimal" : "numeric");
    }
    // The handler refers to the dialog itself. This holds because destroy, which the destructor
    // also calls, removes the target before the dialog is gone.
    champ::web::addTarget(d.handle, [&dialog](const champ::web::Event& e) { handle(dialog, e); });
    if (!d.accessibleName.empty())
        champ::web::setDialogAccessible(d.handle, d.accessibleName, d.asOne, d.accessibleValue);
}

// Runs from close and again from the destructor; the handle makes the second call do nothing.
// Controls let go of their peers before the peers are freed.
void destroy(DialogPeer& d) {
    if (!d.handle) return;
    for (CPControl* c : d.controls) c->bind(nullptr);
    d.bound.clear();
    champ::web::removeTarget(d.handle);
    champ::web::destroyDialog(d.handle);
    d.handle = 0;
}

// Shows the element at its place in the owner's drawing area, which it stays inside.
void place(DialogPeer& d, CPWindowBase& owner, CP::Corner corner, CPPosition offset) {
    // Dialogs are laid out in CSS pixels, the area's bitmap may have more.
    const auto* canvas = dynamic_cast<const CPCanvas*>(&owner);
    // A canvas 1600 pixels wide with a ratio of 2 gives an area of 800 CSS pixels.
    const double ratio = owner.peer().pixelRatio;
    const int areaW = canvas ? int(std::lround(canvas->width() / ratio)) : 0;
    const int areaH = canvas ? int(std::lround(canvas->height() / ratio)) : 0;
    const int w = px(d, d.tmpl.width);
    const int h = py(d, d.tmpl.height);
    int x = px(d, d.tmpl.x);
    int y = py(d, d.tmpl.y);
    switch (corner) {
    case CP::upperLeft: x = offset.x, y = offset.y; break;
    case CP::upperRight: x = areaW - w - offset.x, y = offset.y; break;
    case CP::lowerLeft: x = offset.x, y = areaH - h - offset.y; break;
    case CP::lowerRight: x = areaW - w - offset.x, y = areaH - h - offset.y; break;
    case CP::center: x = (areaW - w) / 2, y = (areaH - h) / 2; break;
    // The template's own position counts unless the caller gave one.
    case CP::dontCare:
        if (offset.given) x = offset.x, y = offset.y;
        break;
    }
    // In an area of 800, a dialog 300 wide asked for at 700 moves to 500. The limit of 0 is
    // applied last, so a dialog larger than the area, or one whose owner is no canvas and has area
    // 0, starts at the upper left.
    x = std::max(0, std::min(x, areaW - w));
    y = std::max(0, std::min(y, areaH - h));
    champ::web::showDialog(d.handle, x, y);
}

} // namespace

CPDialog::CPDialog(const CPResourceId& templateName, CPSize)
    : d_(std::make_unique<DialogPeer>()), record_(d_.get()) {
    d_->tmpl = champ::loadDialogTemplate(templateName.name());
    d_->title = champ::templateText(d_->tmpl.name, d_->tmpl.caption);
}

CPDialog::~CPDialog() {
    destroy(*d_);
    for (CPControl* c : d_->controls) c->bind(nullptr);
}

void CPDialog::setTitle(const char* title) {
    d_->title = title ? CP::translate("program", title) : "";
    if (d_->handle) champ::web::setDialogTitle(d_->handle, d_->title);
}

void CPDialog::setAccessibleName(const std::string& name) {
    d_->accessibleName = name;
    if (d_->handle)
        champ::web::setDialogAccessible(d_->handle, name, d_->asOne, d_->accessibleValue);
}

void CPDialog::setAccessibleValue(const std::string& value) {
    d_->accessibleValue = value;
    // The value is passed on only for a dialog presented as one; otherwise it is just stored.
    if (d_->handle && d_->asOne)
        champ::web::setDialogAccessible(d_->handle, d_->accessibleName, true, value);
}

// Code and flag are kept in the peer, which outlives the element, so showModal can still read
// them. Events still queued for the old handle find no target and are dropped.
void CPDialog::close(int code) {
    d_->code = code;
    d_->closed = true;
    destroy(*d_);
}

void CPDialog::closeRequested() { close(2); }

namespace champ::web {
// Replaces texts left over from an earlier call.
void answerDialogs(std::vector<std::string> texts) { answers = std::move(texts); }
void endHeadless() { ended(0); }
} // namespace champ::web

namespace {

// Without a page nobody can answer a dialog: it takes the next prepared text and OK,
// from inside its own loop, or Cancel.
void answerWithoutPage(CPDialog& dialog) {
    DialogPeer& d = dialog.peer();
    if (answers.empty()) {
        // The answer is posted as an event instead of closing at once, so it takes the same way
        // through handle as a click.
        champ::web::post(d.handle, champ::web::Event::button, 2);
        return;
    }
    // Every edit field of the dialog gets the same text, and it does not pass through a field's
    // check. One text is used up per dialog, even without an edit field: with two texts, a third
    // dialog is cancelled.
    for (CPControl* c : d.controls) {
        if (dynamic_cast<CPEdit*>(c) && c->peer()) {
            c->peer()->text = answers.front();
            c->peer()->lastGood = answers.front();
        }
    }
    answers.erase(answers.begin());
    champ::web::post(d.handle, champ::web::Event::button, 1);
}

} // namespace

// Blocks its caller but keeps processing messages, so other handlers can run before it returns.
// The code is the one given to close.
int CPModalDialog::showModal(CPWindowBase& owner, CP::Corner corner, CPPosition position) {
    create(*this, true);
    place(peer(), owner, corner, position);
    if (!champ::web::hasPage()) answerWithoutPage(*this);
    while (!peer().closed) CP::waitAndYield();
    return peer().code;
}

// Returns at once; the dialog object must live on for as long as it is to stay open, as its
// destructor removes the element.
void CPModelessDialog::showModeless(CPWindowBase& owner, CP::Corner corner, CPPosition offset) {
    create(*this, false);
    place(peer(), owner, corner, offset);
}

CPControl::~CPControl() {
    // Takes the control off the dialog's list, so that later loops over the controls meet no
    // dangling pointer.
    if (dialog_) std::erase(dialog_->peer().controls, this);
}

void CPControl::bind(champ::ControlPeer* peer) { peer_ = peer; }

void CPControl::setText(const char* text) {
    text_ = text ? text : "";
    if (!peer_) return;
    peer_->text = text_;
    // A text set by the program is not checked, and a refused edit falls back to it.
    peer_->lastGood = text_;
    champ::web::setControlText(dialog_->peer().handle, id_, text_, -1);
}

void CPStatic::setText(const char* text) {
    CPControl::setText(text ? CP::translate("program", text) : nullptr);
}

// While the dialog is shown the peer has the user's current text; otherwise the text last stored
// in the control counts.
std::string CPControl::getText() const { return peer_ ? peer_->text : text_; }

void CPControl::setFocus() {
    if (peer_) champ::web::focusControl(dialog_->peer().handle, id_);
}
