// SPDX-License-Identifier: GPL-3.0-or-later
// Menus loaded from resources, with command bindings and item states.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "champ/types.h"

class CPWindow;

namespace champ {
struct MenuModel;
} // namespace champ

enum class MenuItemState : int { enabled = 0, greyed = 2, checked = 3, unchecked = 4 };

class CPMenuBase {
public:
    // The function a menu command calls, with the window that owns the menu or with
    // no parameter.
    struct Callback {
        enum Kind { window, noParam };
        Callback(void (*f)(CPWindow&)) : kind(window), onWindow(f) {}
        Callback(void (*f)()) : kind(noParam), plain(f) {}
        Kind kind;
        void (*onWindow)(CPWindow&) = nullptr;
        void (*plain)() = nullptr;
    };

    CPMenuBase();
    CPMenuBase(const CPMenuBase&) = delete;
    CPMenuBase& operator=(const CPMenuBase&) = delete;
    virtual ~CPMenuBase();

    // Sets the state of an item at once; processes no window messages.
    void setMenuItemState(unsigned id, MenuItemState state);

    // Binds a command; a second binding of the same id is a fatal error. With
    // greyWhileRunning true the item is greyed while its function runs.
    void registerMenuItem(unsigned id, Callback callback, bool greyWhileRunning);

    bool isItemEnabled(unsigned id) const;
    bool isItemChecked(unsigned id) const;
    std::string itemText(unsigned id) const;
    // Carries out the command of an item as choosing it does (enabled items only).
    void choose(unsigned id);

    // The items, their states and bindings, which a backend presents.
    champ::MenuModel& model() const { return *m_; }

protected:
    std::unique_ptr<champ::MenuModel> m_;
};

class CPMenu : public CPMenuBase {
public:
    // Loads the menu resource; a missing resource is a fatal error.
    explicit CPMenu(const CPResourceId& id);
    // Loads it and checks that it holds an item for every id of required; a missing one is a
    // fatal error.
    CPMenu(const CPResourceId& id, std::span<const unsigned> required);
};
