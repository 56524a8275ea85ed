/*
 * Builds menus from a JSON resource and finds their items by numeric id. The program registers one
 * callback per id, and attach() puts the menus on a menu bar and sets the window that callbacks
 * receive. A click and choose() both trigger the QAction, whose signal leads to Impl::run() and
 * from there to the callback.
 */
#include "champ/menu.h"

#include <QAction>
#include <QJsonArray>
#include <QMenu>
#include <QMenuBar>

#include <map>
#include <optional>
#include <vector>

#include "champ/message.h"
#include "champ/window.h"
#include "resources.h"
#include "translation.h"

struct CPMenuBase::Impl {
    struct Item {
        // Not owned here: the action belongs to its QMenu, which the menus list owns.
        QAction* action = nullptr;
        bool checked = false;
        std::optional<Callback> callback;
        bool greyWhileRunning = false;
    };

    std::vector<std::unique_ptr<QMenu>> menus;
    std::map<unsigned, Item> items;
    CPWindow* owner = nullptr;
    QMenuBar* bar = nullptr;

    Item& item(unsigned id) {
        auto it = items.find(id);
        // The return below dereferences the iterator, so it relies on CP::error() not returning
        // for an unknown id.
        if (it == items.end()) CP::error("The menu has no item %u.", id);
        return it->second;
    }

    void run(unsigned id) {
        Item& entry = items.at(id);
        // Qt flips a checkable action before it reports the trigger; the check mark
        // belongs to the program, which sets it through setMenuItemState.
        entry.action->setChecked(entry.checked);
        if (!entry.callback) return;
        const Callback cb = *entry.callback;
        // While the callback runs, the greyed item cannot start it a second time, for instance
        // from events handled inside the callback.
        if (entry.greyWhileRunning) entry.action->setEnabled(false);
        if (cb.kind == Callback::window) {
            // A window callback is skipped until attach() has supplied an owner.
            if (owner) cb.onWindow(*owner);
        } else {
            cb.plain();
        }
        if (entry.greyWhileRunning) entry.action->setEnabled(true);
    }
};

CPMenuBase::CPMenuBase() : m_(std::make_unique<Impl>()) {}
CPMenuBase::~CPMenuBase() = default;

void CPMenuBase::setMenuItemState(unsigned id, MenuItemState state) {
    Impl::Item& entry = m_->item(id);
    switch (state) {
    case MenuItemState::enabled: entry.action->setEnabled(true); break;
    case MenuItemState::greyed: entry.action->setEnabled(false); break;
    case MenuItemState::checked:
    case MenuItemState::unchecked:
        // The program's own record of the mark, which run() restores after each click. An item
        // becomes checkable with its first checked or unchecked state; being enabled is
        // independent of that.
        entry.checked = state == MenuItemState::checked;
        entry.action->setCheckable(true);
        entry.action->setChecked(entry.checked);
        break;
    }
}

void CPMenuBase::registerMenuItem(unsigned id, Callback callback, bool greyWhileRunning) {
    Impl::Item& entry = m_->item(id);
    if (entry.callback) CP::error("Menu item %u is registered twice.", id);
    entry.callback = callback;
    entry.greyWhileRunning = greyWhileRunning;
}

bool CPMenuBase::isItemEnabled(unsigned id) const { return m_->item(id).action->isEnabled(); }
// Reads the stored mark instead of the action's, which Qt flips for a moment on each click.
bool CPMenuBase::isItemChecked(unsigned id) const { return m_->item(id).checked; }

std::string CPMenuBase::itemText(unsigned id) const {
    return m_->item(id).action->text().toStdString();
}

void CPMenuBase::choose(unsigned id) {
    QAction* action = m_->item(id).action;
    // Behaves like a click by the user: a greyed item does nothing.
    if (action->isEnabled()) action->trigger();
}

void CPMenuBase::attach(CPWindow* owner, QMenuBar* bar) {
    m_->owner = owner;
    m_->bar = bar;
    if (bar)
        for (const auto& menu : m_->menus) bar->addMenu(menu.get());
}

CPMenu::CPMenu(const CPResourceId& id) {
    const QJsonObject resource = champ::loadJsonResource("menu", id.name());
    const QString context = champ::templateContext(id.name());
    const auto text = [&context](const QJsonObject& o) {
        return champ::translated(context, o.value(QStringLiteral("text")).toString());
    };
    for (const QJsonValue& menuValue : resource.value(QStringLiteral("menus")).toArray()) {
        const QJsonObject menuObject = menuValue.toObject();
        auto menu = std::make_unique<QMenu>(text(menuObject));
        for (const QJsonValue& itemValue : menuObject.value(QStringLiteral("items")).toArray()) {
            const QJsonObject itemObject = itemValue.toObject();
            if (itemObject.value(QStringLiteral("separator")).toBool()) {
                menu->addSeparator();
                continue;
            }
            const auto itemId = unsigned(itemObject.value(QStringLiteral("id")).toInt());
            // Ids must be unique across the whole resource, not just within one menu, because they
            // share one map. An item without an id counts as 0.
            if (m_->items.count(itemId))
                CP::error("Menu \"%s\" has item %u twice.", id.name().c_str(), itemId);
            QAction* action = menu->addAction(text(itemObject));
            m_->items[itemId].action = action;
            // The lambda holds the Impl pointer, which stays valid because the actions belong to
            // menus owned by that same Impl.
            QObject::connect(action, &QAction::triggered, action,
                             [impl = m_.get(), itemId] { impl->run(itemId); });
        }
        m_->menus.push_back(std::move(menu));
    }
}
