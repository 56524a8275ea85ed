// SPDX-License-Identifier: GPL-3.0-or-later
// The menu and dialog templates of the resources, read into plain data that every
// backend builds its menus and dialog windows from.
#pragma once

#include <string>
#include <vector>

namespace champ {

struct MenuTemplate {
    struct Item {
        unsigned id = 0;
        std::string text;
        bool separator = false;
    };
    struct Menu {
        std::string text;
        std::vector<Item> items;
    };
    std::vector<Menu> menus;
};

// Positions and sizes are in dialog units.
struct DialogTemplate {
    struct Control {
        enum Kind { edit, button, picture, label };
        Kind kind = label;
        bool hasId = false;
        int id = 0;
        std::string text;
        std::string icon;  // the icon resource of a picture control
        std::string align; // "left", "right" or "center" for a label
        std::vector<std::string> style;
        double x = 0, y = 0, width = 0, height = 0;
        bool hasStyle(const char* s) const;
    };
    std::string name;
    std::string caption;
    std::vector<std::string> style;
    std::string fontFamily;
    int fontPoints = 8;
    double x = 0, y = 0, width = 0, height = 0;
    std::vector<Control> controls;
    bool hasStyle(const char* s) const;
};

// Read the named resource; a missing or damaged one is a fatal error.
MenuTemplate loadMenuTemplate(const std::string& name);
DialogTemplate loadDialogTemplate(const std::string& name);

} // namespace champ
