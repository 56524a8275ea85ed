// SPDX-License-Identifier: GPL-3.0-or-later
// A menu as the core keeps it: the texts of the template, each item's state and binding.
// A backend presents it and reports the items that the user chooses.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "champ/menu.h"

namespace champ {

struct MenuModel {
    struct Item {
        std::string text;
        bool enabled = true;
        bool checkable = false; // marked so in the template, or once the program set a mark
        bool checked = false;
        std::optional<CPMenuBase::Callback> callback;
        bool greyWhileRunning = false;
    };
    // One drop-down menu of the bar; an id of 0 stands for a separator.
    struct Menu {
        std::string text;
        std::vector<unsigned> ids;
    };

    std::string name; // the template's resource name, the context of its texts
    std::vector<Menu> menus;
    std::map<unsigned, Item> items;
    CPWindow* owner = nullptr; // the window whose callbacks receive it
    // Called after every change of an item's state, with its id.
    std::function<void(unsigned)> changed;

    // The item with the id; an unknown id is a fatal error.
    Item& item(unsigned id);
    // Carries out the command of the item as choosing it does.
    void run(unsigned id);

private:
    void notify(unsigned id) {
        if (changed) changed(id);
    }
    friend class ::CPMenuBase;
};

} // namespace champ
