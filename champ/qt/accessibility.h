// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology learns of champ's widgets beyond Qt's defaults: the role of
// the drawing area, dialogs presented as one element, the check state of menu items and
// the window that gets the focus back after a modal box.
#pragma once

#include <QAccessible>
#include <QString>

class QAction;
class QLabel;
class QWidget;

namespace champ {

// Installs champ's accessibility factory; once is enough, more calls do nothing.
void installAccessibility();

// Presents the widget with this role. Set before the widget is first shown.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// Presents the widget as one element with a name, the role and a text value; its child
// widgets are not presented, and their own changes are not reported.
void presentAsOneElement(QWidget* widget, const QString& name, QAccessible::Role role);
// Sets that value and reports the change.
void setAccessibleValue(QWidget* widget, const QString& value);

// Reports the check state of a menu item, which Qt does not report for actions.
void announceChecked(QAction* action);

// Names the field after the label's text without its surrounding white space, and makes
// the label the field's label.
void labelField(QWidget* field, QWidget* label);

// Makes the label the line that explains what the field takes when its text is refused:
// an alert whose text is also the field's description.
void explainField(QWidget* field, QLabel* line);
// Reports the line's new text, if the label is such a line.
void explanationChanged(QLabel* line);

// The window to give the focus back to once a modal box closes: the active one or else
// the program's main window.
QWidget* windowToRefocus();
// Gives it the focus back, if it still exists.
void refocus(QWidget* window);

} // namespace champ
