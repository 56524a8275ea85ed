// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs in the browser: a template becomes an element of the page, modal ones a modal
// <dialog>; the controls' events come back through the program's message processing.
#include "champ/dialog.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "bridge.h"
#include "champ/message.h"
#include "champ/window.h"
#include "events.h"
#include "resources.h"

namespace {

// What the page's events need of a control: its click or its check.
struct ControlRecord {
    std::function<void()> onClick;
    CPEditValidate::Check check;
    std::string lastGood; // the last text that passed the check
};

// The public headers name a desktop widget type for a control's window; in the browser
// the control's record takes its place.
QWidget* asWidget(ControlRecord* record) { return reinterpret_cast<QWidget*>(record); }
ControlRecord* asRecord(QWidget* widget) { return reinterpret_cast<ControlRecord*>(widget); }

// An XPM image as RGBA pixels (transparent where the colour is None).
struct Icon {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

Icon loadIcon(const std::string& name) {
    Icon icon;
    const std::string path = champ::web::findResource("icon", name);
    if (path.empty()) CP::error("Resource icon \"%s\" not found.", name.c_str());
    std::ifstream file(path);
    std::vector<std::string> strings;
    std::string line;
    while (std::getline(file, line)) {
        const auto a = line.find('"');
        const auto b = line.rfind('"');
        if (a != std::string::npos && b > a) strings.push_back(line.substr(a + 1, b - a - 1));
    }
    if (strings.empty()) CP::error("Resource icon \"%s\" is damaged.", name.c_str());
    int colours = 0, perPixel = 0;
    std::istringstream(strings[0]) >> icon.width >> icon.height >> colours >> perPixel;
    if (icon.width <= 0 || icon.height <= 0 || perPixel <= 0 ||
        strings.size() < size_t(1 + colours + icon.height))
        CP::error("Resource icon \"%s\" is damaged.", name.c_str());
    std::map<std::string, uint32_t> palette;
    for (int i = 0; i < colours; ++i) {
        const std::string& s = strings[size_t(1 + i)];
        const std::string key = s.substr(0, size_t(perPixel));
        const auto hash = s.find('#', size_t(perPixel));
        uint32_t value = 0; // None
        if (hash != std::string::npos) {
            const uint32_t rgb = uint32_t(std::stoul(s.substr(hash + 1, 6), nullptr, 16));
            value = 0xff000000u | ((rgb >> 16) & 0xff) | (rgb & 0xff00) | ((rgb & 0xff) << 16);
        }
        palette[key] = value;
    }
    icon.pixels.resize(size_t(icon.width) * size_t(icon.height));
    for (int row = 0; row < icon.height; ++row) {
        const std::string& s = strings[size_t(1 + colours + row)];
        for (int col = 0; col < icon.width; ++col) {
            const auto it = palette.find(s.substr(size_t(col * perPixel), size_t(perPixel)));
            icon.pixels[size_t(row * icon.width + col)] = it == palette.end() ? 0 : it->second;
        }
    }
    return icon;
}

// What showModal needs to know of a dialog's element while it runs its loop.
struct ShownState {
    int handle = 0;
    bool closed = false;
    int code = 0;
};

// create() hands the shown state out in the place of the desktop's dialog window.
QDialog* asDialog(ShownState* state) { return reinterpret_cast<QDialog*>(state); }
ShownState* asState(QDialog* dialog) { return reinterpret_cast<ShownState*>(dialog); }

bool hasStyle(const nlohmann::json& object, const char* style) {
    if (!object.contains("style") || !object["style"].is_array()) return false;
    for (const auto& s : object["style"])
        if (s.is_string() && s.get<std::string>() == style) return true;
    return false;
}

} // namespace

struct CPDialog::Impl {
    nlohmann::json templ;
    std::string title;
    std::vector<CPControl*> controls;
    std::map<int, ControlRecord> records;
    ShownState state;
    int& handle = state.handle;
    bool shown = false;
    champ::web::BaseUnits units{6, 15};

    int px(int du) const { return du * units.x / 4; }
    int py(int du) const { return du * units.y / 8; }

    CPControl* control(int id) const {
        for (CPControl* c : controls)
            if (c->id() == id) return c;
        return nullptr;
    }

    // Builds the element and binds the attached controls.
    void create(CPDialog& self, bool modal) {
        handle = champ::web::newHandle();
        units = champ::web::dialogBaseUnits();
        const bool caption = hasStyle(templ, "caption");
        champ::web::createDialog(handle, modal, title, px(templ.value("width", 100)),
                                 py(templ.value("height", 50)), caption);
        std::vector<Icon> icons;
        for (const auto& c : templ.value("controls", nlohmann::json::array())) {
            const int id = c.value("id", 0);
            const std::string kind = c.value("kind", std::string("static"));
            const CPControl* attached = id ? control(id) : nullptr;
            std::string text = c.value("text", std::string());
            if (attached && !attached->text_.empty()) text = attached->text_;
            if (attached && kind != "button") text = attached->text_;
            Icon icon;
            if (kind == "icon") icon = loadIcon(c.value("icon", std::string()));
            champ::web::addControl(handle, kind, id, text, px(c.value("x", 0)), py(c.value("y", 0)),
                                   px(c.value("width", 10)), py(c.value("height", 10)),
                                   c.value("align", std::string("left")), hasStyle(c, "default"),
                                   icon.pixels.empty() ? nullptr : icon.pixels.data(), icon.width,
                                   icon.height);
        }
        for (CPControl* c : controls) c->bind(asWidget(&records[c->id()]));
        champ::web::addTarget(handle, [this, &self](const champ::web::Event& e) { handle_(self, e); });
        shown = true;
    }

    void destroy() {
        if (!shown) return;
        for (CPControl* c : controls) c->unbind();
        champ::web::removeTarget(handle);
        champ::web::destroyDialog(handle);
        records.clear();
        shown = false;
    }

    void handle_(CPDialog& self, const champ::web::Event& e) {
        switch (e.kind) {
        case champ::web::Event::button: {
            const auto it = records.find(e.control);
            if (it != records.end() && it->second.onClick) {
                const auto onClick = it->second.onClick;
                onClick();
            } else if (e.control == 1 || e.control == 2) {
                self.close(e.control);
            }
            break;
        }
        case champ::web::Event::edit: edited(e); break;
        case champ::web::Event::closeRequest: self.closeRequested(); break;
        default: break;
        }
    }

    // A change of an edit field's text: kept when it passes the field's check, else the
    // field goes back to the last text that passed and the caret back by one position.
    void edited(const champ::web::Event& e) {
        CPControl* c = control(e.control);
        if (!c) return;
        ControlRecord& record = records[e.control];
        if (!record.check || record.check(e.text, false)) {
            c->text_ = e.text;
            record.lastGood = e.text;
            return;
        }
        CP::beep();
        c->text_ = record.lastGood;
        const int caret = std::clamp(e.caret - 1, 0, int(record.lastGood.size()));
        champ::web::setControlText(handle, e.control, record.lastGood, caret);
    }

    // Where the dialog goes in the drawing area, px.
    void position(CPWindowBase& owner, CP::Corner corner, CPPosition offset, int& x, int& y) {
        const CPCanvas* canvas = dynamic_cast<CPCanvas*>(&owner);
        const int areaW = canvas ? canvas->width() : 0;
        const int areaH = canvas ? canvas->height() : 0;
        const int w = px(templ.value("width", 100));
        const int h = py(templ.value("height", 50));
        x = px(templ.value("x", 0));
        y = py(templ.value("y", 0));
        switch (corner) {
        case CP::upperLeft: x = offset.x; y = offset.y; break;
        case CP::upperRight: x = areaW - w - offset.x; y = offset.y; break;
        case CP::lowerLeft: x = offset.x; y = areaH - h - offset.y; break;
        case CP::lowerRight: x = areaW - w - offset.x; y = areaH - h - offset.y; break;
        case CP::center: x = (areaW - w) / 2; y = (areaH - h) / 2; break;
        case CP::dontCare:
            if (offset.given) {
                x = offset.x;
                y = offset.y;
            }
            break;
        }
        // A dialog stays inside its owner's drawing area where it fits.
        x = std::max(0, std::min(x, areaW - w));
        y = std::max(0, std::min(y, areaH - h));
    }
};

CPDialog::CPDialog(const CPResourceId& templateName, CPSize) : d_(std::make_unique<Impl>()) {
    d_->templ = champ::web::loadJsonResource("dialog", templateName.name());
    d_->title = d_->templ.value("caption", std::string());
}

CPDialog::~CPDialog() {
    d_->destroy();
    for (CPControl* c : d_->controls) c->dialog_ = nullptr;
}

void CPDialog::setTitle(const char* title) {
    d_->title = title ? title : "";
    if (d_->shown) champ::web::setDialogTitle(d_->handle, d_->title);
}

void CPDialog::close(int code) {
    d_->state.code = code;
    d_->state.closed = true;
    d_->destroy();
}

QDialog* CPDialog::nativeDialog() const { return d_->shown ? asDialog(&d_->state) : nullptr; }

QDialog* CPDialog::create(QWidget*, bool modal) {
    d_->state.closed = false;
    d_->state.code = 0;
    if (!d_->shown) d_->create(*this, modal);
    return asDialog(&d_->state);
}

void CPDialog::place(CPWindowBase& owner, CP::Corner corner, CPPosition offset) {
    int x = 0, y = 0;
    d_->position(owner, corner, offset, x, y);
    champ::web::showDialog(d_->handle, x, y);
}

void CPDialog::closeRequested() { close(2); }

void CPDialog::attach(CPControl* control) { d_->controls.push_back(control); }

void CPDialog::detach(CPControl* control) {
    auto& v = d_->controls;
    v.erase(std::remove(v.begin(), v.end(), control), v.end());
}

int CPModalDialog::showModal(CPWindowBase& owner, CP::Corner corner, CPPosition position) {
    ShownState* shown = asState(create(nullptr, true));
    place(owner, corner, position);
    while (!shown->closed) CP::waitAndYield();
    return shown->code;
}

void CPModelessDialog::showModeless(CPWindowBase& owner, CP::Corner corner, CPPosition offset) {
    create(nullptr, false);
    place(owner, corner, offset);
}

CPControl::CPControl(CPDialog& dialog, int id) : dialog_(&dialog), id_(id) {
    dialog.attach(this);
}

CPControl::~CPControl() {
    if (dialog_) dialog_->detach(this);
}

void CPControl::setText(const char* text) {
    text_ = text ? text : "";
    if (dialog_ && dialog_->d_->shown) {
        auto& records = dialog_->d_->records;
        const auto it = records.find(id_);
        if (it != records.end()) it->second.lastGood = text_;
        champ::web::setControlText(dialog_->d_->handle, id_, text_, -1);
    }
}

std::string CPControl::getText() const { return text_; }

void CPControl::setFocus() {
    if (dialog_ && dialog_->d_->shown) champ::web::focusControl(dialog_->d_->handle, id_);
}

void CPControl::bound(QWidget*) {}

void CPControl::bind(QWidget* widget) {
    widget_ = widget;
    bound(widget);
}

CPEdit::CPEdit(CPDialog& dialog, int id, int) : CPControl(dialog, id) {}

void CPEdit::setText(const char* text) {
    CPControl::setText(text);
    CP::yield();
}

CPPushButton::CPPushButton(CPDialog& dialog, int id, std::function<void()> onClick)
    : CPControl(dialog, id), onClick_(std::move(onClick)) {}

void CPPushButton::bound(QWidget* widget) { asRecord(widget)->onClick = onClick_; }

CPEditValidate::CPEditValidate(CPDialog& dialog, int id, Check check)
    : CPEdit(dialog, id), check_(std::move(check)) {}

CPEditValidate::~CPEditValidate() = default;

void CPEditValidate::bound(QWidget* widget) {
    ControlRecord* record = asRecord(widget);
    record->check = check_;
    record->lastGood = getText();
}
