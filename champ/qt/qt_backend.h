// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt backend's side of champ's windows, dialogs and controls.
#pragma once

#include <QIcon>
#include <QPointer>
#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "champ/dialog.h"
#include "champ/qt/testing.h"
#include "champ/window.h"
#include "dialog_record.h"

class QDialog;
class QImage;
class QLabel;
class QMainWindow;
class QMenuBar;
class QWidget;

namespace champ {

class WindowPeer {
public:
    QMainWindow* frame = nullptr; // the top-level window
    QWidget* area = nullptr;      // the drawing area, which dialogs are placed on
    QMenuBar* bar = nullptr;
    CPMenu* menu = nullptr;
};

class ControlPeer {
public:
    QWidget* widget = nullptr;
};

class DialogPeer : public DialogRecord {
public:
    CPSize size;
    QString title;
    bool titleSet = false;
    QPointer<QDialog> native;
};

namespace qt {

// The path in Qt's resource system of the resource of the given type whose name matches
// without regard to case, or an empty string.
QString findResource(const char* type, const std::string& name);

// The program's own window icon: every image in the resource folder icon/1000, one for
// each size. Null when the program provides none.
QIcon programIcon();

// Shows the text in the label. During a stepping pass of the window the label lies on,
// the text is kept and shown with the pass's repaint, once per display frame at most,
// and the result is true. Otherwise the label shows it at once, in place of any text a
// pass has left for it, and the result is false.
bool showText(QLabel* label, const std::string& text);

} // namespace qt

} // namespace champ
