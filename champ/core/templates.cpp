// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "backend.h"
#include "champ/message.h"

namespace champ {

namespace {

using nlohmann::json;

// Compares by content, not by pointer; the match is exact, so upper and lower case differ.
bool contains(const std::vector<std::string>& list, const char* s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// The resource as a JSON object; a missing or damaged one is a fatal error.
json loadObject(const char* type, const std::string& name) {
    const std::optional<std::string> bytes = backend::resourceBytes(type, name);
    // CP::error must not return here: bytes is dereferenced next without another test.
    if (!bytes) CP::error("Resource %s \"%s\" not found.", type, name.c_str());
    // With exceptions turned off, a syntax error gives a discarded value, which is no object
    // either, so broken text and a valid top-level array such as [1, 2] both end in the error
    // below.
    json doc = json::parse(*bytes, nullptr, false);
    if (!doc.is_object())
        CP::error("Resource %s \"%s\" is damaged: it holds no JSON object.", type, name.c_str());
    return doc;
}

std::vector<std::string> styleOf(const json& object) {
    std::vector<std::string> style;
    const auto it = object.find("style");
    // More lenient than member: a style that is absent or no array gives an empty list, and
    // entries that are no strings are skipped without an error.
    if (it != object.end() && it->is_array())
        for (const json& s : *it)
            if (s.is_string()) style.push_back(s.get<std::string>());
    return style;
}

// Reading a member of the wrong type is a fatal error that names the resource.
template <class T> T member(const json& object, const char* key, T fallback) {
    // An absent key and an explicit null both give the fallback. T, the type that is read, follows
    // from the fallback unless spelled out: 0.0 reads a double, while 8 reads an int, which cuts
    // 9.5 down to 9. Text needs member<std::string>, since "" alone would make T a char pointer.
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? fallback : it->get<T>();
}

template <class Read> auto reading(const char* type, const std::string& name, Read read) {
    try {
        // The conversions inside read throw json exceptions when a member has the wrong type;
        // catching them here lets the loaders read members without checks of their own.
        return read(loadObject(type, name));
    } catch (const json::exception& e) {
        CP::error("Resource %s \"%s\" is damaged: %s.", type, name.c_str(), e.what());
    }
}

} // namespace

bool DialogTemplate::Control::hasStyle(const char* s) const { return contains(style, s); }
bool DialogTemplate::hasStyle(const char* s) const { return contains(style, s); }

MenuTemplate loadMenuTemplate(const std::string& name) {
    return reading("menu", name, [](const json& doc) {
        MenuTemplate menu;
        for (const json& m : member(doc, "menus", json::array())) {
            MenuTemplate::Menu& shown = menu.menus.emplace_back();
            shown.text = member<std::string>(m, "text", "");
            for (const json& i : member(m, "items", json::array())) {
                MenuTemplate::Item& item = shown.items.emplace_back();
                item.separator = member(i, "separator", false);
                // A separator keeps id 0 and an empty text, even if the resource gives it others.
                if (item.separator) continue;
                item.id = member(i, "id", 0u);
                item.text = member<std::string>(i, "text", "");
            }
        }
        return menu;
    });
}

DialogTemplate loadDialogTemplate(const std::string& name) {
    return reading("dialog", name, [&name](const json& doc) {
        DialogTemplate t;
        t.name = name;
        t.caption = member<std::string>(doc, "caption", "");
        t.style = styleOf(doc);
        // Without a font object both reads below fall back, giving an empty family and 8 points.
        const json font = member(doc, "font", json::object());
        t.fontFamily = member<std::string>(font, "family", "");
        t.fontPoints = member(font, "points", 8);
        t.x = member(doc, "x", 0.0);
        t.y = member(doc, "y", 0.0);
        t.width = member(doc, "width", 0.0);
        t.height = member(doc, "height", 0.0);
        for (const json& c : member(doc, "controls", json::array())) {
            DialogTemplate::Control& control = t.controls.emplace_back();
            // A control without a kind is refused like an unknown one; the label default of the
            // struct is not used.
            const std::string kind = member<std::string>(c, "kind", "");
            if (kind == "edit")
                control.kind = DialogTemplate::Control::edit;
            else if (kind == "button")
                control.kind = DialogTemplate::Control::button;
            else if (kind == "icon")
                control.kind = DialogTemplate::Control::picture;
            else if (kind == "static")
                control.kind = DialogTemplate::Control::label;
            else
                CP::error("Dialog \"%s\": unknown control kind \"%s\".", name.c_str(),
                          kind.c_str());
            // Tells a control with id 0 from one without an id. The key alone counts: "id": null
            // gives hasId true and id 0.
            control.hasId = c.contains("id");
            control.id = member(c, "id", 0);
            control.text = member<std::string>(c, "text", "");
            control.icon = member<std::string>(c, "icon", "");
            control.align = member<std::string>(c, "align", "");
            control.style = styleOf(c);
            control.x = member(c, "x", 0.0);
            control.y = member(c, "y", 0.0);
            control.width = member(c, "width", 0.0);
            control.height = member(c, "height", 0.0);
        }
        return t;
    });
}

} // namespace champ
