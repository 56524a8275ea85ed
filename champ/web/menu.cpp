// SPDX-License-Identifier: GPL-3.0-or-later
// The menu in the browser: the template's menus and items become the page's menu bar;
// item states and command bindings are kept here.
#include "champ/menu.h"

#include <map>
#include <vector>

#include "bridge.h"
#include "champ/message.h"
#include "champ/window.h"
#include "events.h"
#include "resources.h"

// Keeps the menu's structure, item states and command bindings, and mirrors the states to the
// page. The CPMenu constructor fills layout and items from a JSON resource, and attach builds the
// page's bar from them once. State changes made before that are only stored; later ones go to the
// page at once through show. A choice on the page comes back as a menu event to choose, which runs
// the bound callback.
struct CPMenuBase::Impl {
    struct Item {
        std::string text;
        bool enabled = true;
        bool checked = false;
    };
    struct Binding {
        Callback callback;
        bool greyWhileRunning;
    };
    struct Entry {
        std::string menuText; // a menu title; empty for items and separators
        unsigned id = 0;      // 0 for a separator
    };
    std::vector<Entry> layout;
    std::map<unsigned, Item> items;
    std::map<unsigned, Binding> bindings;
    CPWindow* owner = nullptr;
    bool shown = false;

    void show(unsigned id) {
        const Item& it = items.at(id);
        champ::web::setMenuItem(id, it.enabled, it.checked);
    }
};

CPMenuBase::CPMenuBase() : m_(std::make_unique<Impl>()) {}
CPMenuBase::~CPMenuBase() = default;

// An unknown id is ignored. Enabled and checked are independent, so greying an item keeps its
// check mark.
void CPMenuBase::setMenuItemState(unsigned id, MenuItemState state) {
    const auto it = m_->items.find(id);
    if (it == m_->items.end()) return;
    switch (state) {
    case MenuItemState::enabled: it->second.enabled = true; break;
    case MenuItemState::greyed: it->second.enabled = false; break;
    case MenuItemState::checked: it->second.checked = true; break;
    case MenuItemState::unchecked: it->second.checked = false; break;
    }
    if (m_->shown) m_->show(id);
}

void CPMenuBase::registerMenuItem(unsigned id, Callback callback, bool greyWhileRunning) {
    // One id has one command; emplace would silently keep the first binding if this test were
    // missing.
    if (m_->bindings.count(id))
        CP::error("CPMenu::registerMenuItem: item %u is bound twice.", id);
    m_->bindings.emplace(id, Impl::Binding{callback, greyWhileRunning});
}

bool CPMenuBase::isItemEnabled(unsigned id) const {
    const auto it = m_->items.find(id);
    return it != m_->items.end() && it->second.enabled;
}

bool CPMenuBase::isItemChecked(unsigned id) const {
    const auto it = m_->items.find(id);
    return it != m_->items.end() && it->second.checked;
}

std::string CPMenuBase::itemText(unsigned id) const {
    const auto it = m_->items.find(id);
    return it == m_->items.end() ? std::string() : it->second.text;
}

// Does nothing for items that are unknown, greyed or without a binding.
void CPMenuBase::choose(unsigned id) {
    if (!isItemEnabled(id)) return;
    const auto b = m_->bindings.find(id);
    if (b == m_->bindings.end()) return;
    const Impl::Binding binding = b->second;
    // A callback may process messages while it runs. With the item greyed, choosing it again in
    // that time ends at the test above, so the command does not start inside itself.
    if (binding.greyWhileRunning) setMenuItemState(id, MenuItemState::greyed);
    if (binding.callback.kind == Callback::window) {
        // Commands of a window need an owner and are skipped without one; plain functions run
        // either way.
        if (m_->owner) binding.callback.onWindow(*m_->owner);
    } else {
        binding.callback.plain();
    }
    if (binding.greyWhileRunning) setMenuItemState(id, MenuItemState::enabled);
}

// The first call builds the page's menu bar; the owner is the window whose commands
// receive the menu's callbacks (none while the window is being built or after it).
void CPMenuBase::attach(CPWindow* owner, QMenuBar*) {
    m_->owner = owner;
    // Later calls skip this block and change only the owner and the handler.
    if (!m_->shown) {
        m_->shown = true;
        for (const Impl::Entry& e : m_->layout) {
            if (!e.menuText.empty())
                champ::web::addMenu(e.menuText);
            else if (e.id == 0)
                champ::web::addMenuSeparator();
            else
                champ::web::addMenuItem(e.id, m_->items.at(e.id).text);
        }
        // Follows the adding of the items and brings over the states set before the bar existed.
        for (const auto& [id, item] : m_->items) m_->show(id);
    }
    if (owner)
        champ::web::setMenuHandler([this](const champ::web::Event& e) { choose(unsigned(e.target)); });
    else
        champ::web::setMenuHandler({});
}

CPMenu::CPMenu(const CPResourceId& id) {
    const nlohmann::json doc = champ::web::loadJsonResource("menu", id.name());
    if (!doc.contains("menus") || !doc["menus"].is_array())
        CP::error("Resource menu \"%s\" has no menus.", id.name().c_str());
    for (const auto& menu : doc["menus"]) {
        m_->layout.push_back({menu.value("text", std::string("?")), 0});
        for (const auto& item : menu.value("items", nlohmann::json::array())) {
            if (item.value("separator", false)) {
                m_->layout.push_back({"", 0});
                continue;
            }
            const unsigned itemId = item.value("id", 0u);
            m_->layout.push_back({"", itemId});
            // Creates the item as enabled and unchecked. If an id occurs twice, both places share
            // one state and the later text.
            m_->items[itemId].text = item.value("text", std::string());
        }
    }
}
