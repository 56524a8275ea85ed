// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/menu.h"

#include "champ/message.h"
#include "menu_model.h"
#include "templates.h"

namespace champ {

// Builds a menu from its template and carries out the items that are chosen. The CPMenu
// constructor fills the model with texts, ids and check marks; registerMenuItem then binds one
// callback to an item, and choose runs it if the item is enabled. State changes go through the
// model's notify, so that whoever presents the menu can follow them. An unknown id ends the
// program through CP::error, so callers of item need not test its result.
MenuModel::Item& MenuModel::item(unsigned id) {
    auto it = items.find(id);
    if (it == items.end()) CP::error("The menu has no item %u.", id);
    return it->second;
}

// Does not look at the enabled flag; choose tests it before calling. An item without a callback
// does nothing.
void MenuModel::run(unsigned id) {
    Item& entry = item(id);
    if (!entry.callback) return;
    // A copy, so the running call does not depend on the binding stored in the item.
    const CPMenuBase::Callback cb = *entry.callback;
    if (entry.greyWhileRunning) {
        entry.enabled = false;
        notify(id);
    }
    if (cb.kind == CPMenuBase::Callback::window) {
        // Without an owner window there is nothing to pass, and the command is dropped.
        if (owner) cb.onWindow(*owner);
    } else {
        cb.plain();
    }
    // The item ends up enabled even if the callback greyed it in the meantime.
    if (entry.greyWhileRunning) {
        entry.enabled = true;
        notify(id);
    }
}

} // namespace champ

CPMenuBase::CPMenuBase() : m_(std::make_unique<champ::MenuModel>()) {}
// Defined here because the unique_ptr needs the complete MenuModel to delete it.
CPMenuBase::~CPMenuBase() = default;

void CPMenuBase::setMenuItemState(unsigned id, MenuItemState state) {
    champ::MenuModel::Item& entry = m_->item(id);
    switch (state) {
    case MenuItemState::enabled: entry.enabled = true; break;
    case MenuItemState::greyed: entry.enabled = false; break;
    case MenuItemState::checked:
    case MenuItemState::unchecked:
        entry.checked = state == MenuItemState::checked;
        // Setting either state makes the item checkable for good, so an unchecked item still
        // counts as one that can carry a mark.
        entry.checkable = true;
        break;
    }
    m_->notify(id);
}

void CPMenuBase::registerMenuItem(unsigned id, Callback callback, bool greyWhileRunning) {
    champ::MenuModel::Item& entry = m_->item(id);
    if (entry.callback) CP::error("Menu item %u is registered twice.", id);
    entry.callback = callback;
    entry.greyWhileRunning = greyWhileRunning;
}

bool CPMenuBase::isItemEnabled(unsigned id) const { return m_->item(id).enabled; }
bool CPMenuBase::isItemChecked(unsigned id) const { return m_->item(id).checked; }
std::string CPMenuBase::itemText(unsigned id) const { return m_->item(id).text; }

void CPMenuBase::choose(unsigned id) {
    if (m_->item(id).enabled) m_->run(id);
}

CPMenu::CPMenu(const CPResourceId& id) {
    const champ::MenuTemplate tmpl = champ::loadMenuTemplate(id.name());
    m_->name = id.name();
    for (const champ::MenuTemplate::Menu& menu : tmpl.menus) {
        champ::MenuModel::Menu& shown = m_->menus.emplace_back();
        shown.text = menu.text;
        for (const champ::MenuTemplate::Item& item : menu.items) {
            if (item.separator) {
                // Separators hold a place in the order but get no entry in items.
                shown.ids.push_back(0);
                continue;
            }
            // All drop-down menus share one map of items, so an id must be unique across the whole
            // bar, not just within its menu.
            if (m_->items.count(item.id))
                CP::error("Menu \"%s\" has item %u twice.", id.name().c_str(), item.id);
            m_->items[item.id].text = item.text;
            // Items marked checkable in the template are so from the start, so that an
            // item without its mark looks the same before and after it was switched.
            m_->items[item.id].checkable = item.checkable;
            shown.ids.push_back(item.id);
        }
    }
}

// Loads the template first, then stops the program at once if an item it relies on is absent,
// rather than when that item is first used.
CPMenu::CPMenu(const CPResourceId& id, std::span<const unsigned> required) : CPMenu(id) {
    for (unsigned itemId : required)
        if (!m_->items.count(itemId))
            CP::error("Menu \"%s\" has no item %u.", id.name().c_str(), itemId);
}
