// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QWidget>

namespace {

constexpr char roleProperty[] = "champAccessibleRole";
constexpr char valueProperty[] = "champAccessibleValue";
constexpr char explainsProperty[] = "champExplains"; // the field that a line explains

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

QAccessibleInterface* factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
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
    line->setProperty(explainsProperty, QVariant::fromValue<QObject*>(field));
    setAccessibleRole(line, QAccessible::AlertMessage);
    explanationChanged(line);
}

void explanationChanged(QLabel* line) {
    auto* field = qobject_cast<QWidget*>(line->property(explainsProperty).value<QObject*>());
    if (!field) return;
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
