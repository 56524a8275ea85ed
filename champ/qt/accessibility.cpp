// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

constexpr char roleProperty[] = "champAccessibleRole";
constexpr char valueProperty[] = "champAccessibleValue";

// A line that explains what a field takes, and its field.
struct Explanation {
    QPointer<QLabel> line;
    QPointer<QWidget> field;
};
// The lines that explain a field: a few at most, those of the open dialogs. Every set-text
// of a label asks whether it is one of them, the time display's at every step: a few
// pointer comparisons, where a property looked up by name searches the label's classes.
std::vector<Explanation> explanations;

// A widget that assistive technology sees as one element with a read-only text.
class OneElement : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    OneElement(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? value() : QAccessibleWidget::text(t);
    }

    QString text(int startOffset, int endOffset) const override {
        return value().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(value().size()); }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString value() const { return widget()->property(valueProperty).toString(); }
};

// The label without its mnemonic marks: "&&" is a literal "&".
QString withoutMnemonic(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && ++i == text.size()) break;
        shown += text[i];
    }
    return shown;
}

// The key that chooses the item in its open menu: the letter after a single "&".
QString mnemonicKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1].toUpper();
        ++i;
    }
    return {};
}

QAccessibleInterface* entryOf(QMenu* menu, QAction* action);

// An item of a drop-down menu of the menu bar. Qt presents a checkable item as a plain
// menu item and tells AT-SPI only whether it is checked, so that an option that is off
// sounds like a command; here it is a check box, checkable and on or off from the start.
class MenuEntry : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuEntry(QAction* action, QMenu* menu) : action_(action), menu_(menu) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    bool isValid() const override { return action_ && menu_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu_);
    }
    QAccessibleInterface* child(int index) const override {
        QMenu* sub = submenu();
        return index == 0 && sub ? QAccessible::queryAccessibleInterface(sub) : nullptr;
    }
    int childCount() const override { return submenu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* c) const override {
        return c && submenu() && c->object() == submenu() ? 0 : -1;
    }

    QString text(QAccessible::Text t) const override {
        if (!action_) return {};
        switch (t) {
        case QAccessible::Name: return withoutMnemonic(action_->text());
        case QAccessible::Accelerator:
            return action_->shortcut().isEmpty()
                       ? mnemonicKey(action_->text())
                       : action_->shortcut().toString(QKeySequence::NativeText);
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = menu_->actionGeometry(action_);
        return QRect(menu_->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override {
        if (!action_) return QAccessible::NoRole;
        if (action_->isSeparator()) return QAccessible::Separator;
        return action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.invisible = !menu_->isVisible() || !action_->isVisible();
        s.disabled = action_->isSeparator() || !action_->isEnabled();
        s.focused = menu_->activeAction() == action_;
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        s.hasPopup = submenu() != nullptr;
        return s;
    }

    // Pressing an option switches it, as a click does.
    QStringList actionNames() const override {
        if (!action_ || action_->isSeparator() || !action_->isEnabled()) return {};
        if (submenu()) return {showMenuAction()};
        if (action_->isCheckable()) return {pressAction(), toggleAction()};
        return {pressAction()};
    }
    void doAction(const QString& name) override {
        if (!actionNames().contains(name)) return;
        if (name == showMenuAction())
            menu_->setActiveAction(action_);
        else
            action_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenu* submenu() const { return action_ ? action_->menu<QMenu*>() : nullptr; }

    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
};

// A drop-down menu of the menu bar, whose items are MenuEntry.
class DropDownMenu : public QAccessibleWidget {
public:
    explicit DropDownMenu(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAction*> actions = menu()->actions();
        return index >= 0 && index < actions.size() ? entryOf(menu(), actions[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        return c ? int(menu()->actions().indexOf(qobject_cast<QAction*>(c->object()))) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action ? entryOf(menu(), action) : nullptr;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && !menu()->title().isEmpty())
            return withoutMnemonic(menu()->title());
        return QAccessibleWidget::text(t);
    }

    // The menu bar's item that opens the menu.
    QAccessibleInterface* parent() const override {
        QAction* opener = menu()->menuAction();
        for (QObject* owner : opener->associatedObjects()) {
            if (!qobject_cast<QMenuBar*>(owner)) continue;
            QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(owner);
            for (int i = 0; bar && i < bar->childCount(); ++i)
                if (QAccessibleInterface* item = bar->child(i); item && item->object() == opener)
                    return item;
        }
        return QAccessibleWidget::parent();
    }

private:
    QMenu* menu() const { return static_cast<QMenu*>(widget()); }
};

// The one interface of an item of the menu, made when it is first asked for.
QAccessibleInterface* entryOf(QMenu* menu, QAction* action) {
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(action)) return known;
    auto* entry = new MenuEntry(action, menu);
    QAccessible::registerAccessibleInterface(entry);
    return entry;
}

QAccessibleInterface* factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (auto* menu = qobject_cast<QMenu*>(widget);
        menu && qobject_cast<QMenuBar*>(menu->parentWidget()))
        return new DropDownMenu(menu);
    const QVariant role = widget->property(roleProperty);
    if (!role.isValid()) return nullptr;
    const auto r = QAccessible::Role(role.toInt());
    if (widget->property(valueProperty).isValid()) return new OneElement(widget, r);
    return new QAccessibleWidget(widget, r);
}

} // namespace

namespace champ {

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    widget->setProperty(roleProperty, int(role));
}

void presentAsOneElement(QWidget* widget, const QString& name, QAccessible::Role role) {
    widget->setProperty(valueProperty, QString());
    setAccessibleRole(widget, role);
    widget->setAccessibleName(name);
    // A label without a name of its own reports every change of its text; the element
    // reports its value itself.
    for (QLabel* label : widget->findChildren<QLabel*>()) label->setAccessibleName(name);
}

void setAccessibleValue(QWidget* widget, const QString& value) {
    const QString old = widget->property(valueProperty).toString();
    widget->setProperty(valueProperty, value);
    if (old == value || !QAccessible::isActive()) return;
    QAccessibleTextUpdateEvent event(widget, 0, old, value);
    QAccessible::updateAccessibility(&event);
}

void announceChecked(QAction* action) {
    if (!QAccessible::isActive()) return;
    for (QObject* owner : action->associatedObjects()) {
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(owner);
        if (!menu || !qobject_cast<QMenu*>(owner)) continue;
        for (int i = 0; i < menu->childCount(); ++i) {
            QAccessibleInterface* item = menu->child(i);
            if (!item || item->object() != action) continue;
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent event(item, changed);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void labelField(QWidget* field, QWidget* label) {
    auto* l = qobject_cast<QLabel*>(label);
    if (!l) return;
    l->setBuddy(field);
    field->setAccessibleName(l->text().trimmed());
}

void explainField(QWidget* field, QLabel* line) {
    // The lines of closed dialogs have gone: their entries are dropped here.
    std::erase_if(explanations, [line](const Explanation& e) { return !e.line || e.line == line; });
    explanations.push_back({line, field});
    setAccessibleRole(line, QAccessible::AlertMessage);
    explanationChanged(line);
}

void explanationChanged(QLabel* line) {
    const auto entry = std::find_if(explanations.begin(), explanations.end(),
                                    [line](const Explanation& e) { return e.line == line; });
    if (entry == explanations.end() || !entry->field) return;
    QWidget* const field = entry->field;
    const QString text = line->text();
    const bool changed = field->accessibleDescription() != text;
    // Both send their change events; the alert makes a screen reader read the new text
    // while the focus stays in the field.
    line->setAccessibleName(text);
    field->setAccessibleDescription(text);
    if (!changed || text.isEmpty() || !QAccessible::isActive()) return;
    QAccessibleEvent alert(line, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QWidget* windowToRefocus() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    return nullptr;
}

void refocus(QWidget* window) {
    if (window && window->isVisible()) window->activateWindow();
}

} // namespace champ
