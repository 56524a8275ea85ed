// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QValidator>

#include <algorithm>
#include <limits>

#include "accessibility.h"
#include "champ/message.h"
#include "champ/numbers.h"
#include "champ/window.h"
#include "close_request.h"
#include "comma_key.h"
#include "qt_backend.h"
#include "translation.h"

namespace champ {

// The window of a CPDialog: every close request goes back to the dialog object.
class NativeDialog : public QDialog {
public:
    NativeDialog(QWidget* parent, Qt::WindowFlags flags, std::function<void()> onCloseRequest,
                 std::function<void(int)> onCommand)
        : QDialog(parent, flags), onCloseRequest_(std::move(onCloseRequest)),
          onCommand_(std::move(onCommand)) {}

    void reject() override { onCloseRequest_(); }

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        onCloseRequest_();
    }

    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Enter chooses the focused button, otherwise the default button, otherwise OK.
            auto* button = qobject_cast<QPushButton*>(focusWidget());
            if (!button) {
                const auto buttons = findChildren<QPushButton*>();
                auto it = std::find_if(buttons.begin(), buttons.end(),
                                       [](QPushButton* b) { return b->isDefault(); });
                if (it == buttons.end())
                    it = std::find_if(buttons.begin(), buttons.end(), [](QPushButton* b) {
                        return b->objectName() == QLatin1String("1");
                    });
                if (it != buttons.end()) button = *it;
            }
            if (button)
                button->click();
            else
                onCommand_(1);
            event->accept();
            return;
        }
        case Qt::Key_Escape:
            onCloseRequest_();
            event->accept();
            return;
        default: QDialog::keyPressEvent(event);
        }
    }

private:
    std::function<void()> onCloseRequest_;
    std::function<void(int)> onCommand_;
};

} // namespace champ

namespace {

using champ::DialogPeer;
using champ::DialogTemplate;
using champ::NativeDialog;

// The validator of a CPEditValidate, applied to every change before it is shown: a key,
// a paste, an input method's text. A change that fails the check is refused with a beep:
// the field goes back to the last text that passed and the caret back by one position.
// With pointForComma, its commas become points first (a comma that stands for the point
// where the texts write one).
class CheckValidator : public QValidator {
public:
    CheckValidator(CPEditValidate::Check check, const QString& current, bool pointForComma,
                   QObject* parent)
        : QValidator(parent), check_(std::move(check)), comma_(pointForComma) {
        if (check_(current.toStdString(), false)) lastPassed_ = current;
    }

    State validate(QString& input, int& pos) const override {
        if (comma_) champ::typePointForComma(input);
        if (check_(input.toStdString(), false)) {
            lastPassed_ = input;
            return Acceptable;
        }
        CP::beep();
        input = lastPassed_;
        pos = std::clamp(pos - 1, 0, int(input.size()));
        return Acceptable;
    }

private:
    CPEditValidate::Check check_;
    bool comma_;
    mutable QString lastPassed_;
};

QRect rectOf(const DialogPeer& d, double x, double y, double width, double height) {
    return QRect(qRound(x * d.unitX), qRound(y * d.unitY), qRound(width * d.unitX),
                 qRound(height * d.unitY));
}

QRect rectOf(const DialogPeer& d, const DialogTemplate& t) {
    return rectOf(d, t.x, t.y, t.width, t.height);
}

QRect rectOf(const DialogPeer& d, const DialogTemplate::Control& c) {
    return rectOf(d, c.x, c.y, c.width, c.height);
}

QString text(const std::string& s) { return QString::fromStdString(s); }

// The width that a window manager's title bar needs to show the whole title: the title in
// the platform's title bar font, bold as window managers draw it, and room for the
// window's icon, its three buttons and the space around them, eight lines of that font
// in all. The window manager's own figures are not known to the program; openbox's
// default theme takes 93 to 104 pixels where these lines are 14 pixels high.
int titleBarWidth(const QString& title) {
    if (title.isEmpty()) return 0;
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics fm(font);
    return fm.horizontalAdvance(title) + 8 * fm.height();
}

// Sizes the dialog's window: the size asked for or the template's, made wider where the
// title would not fit in the title bar. The controls keep their places.
void fitSize(DialogPeer& d) {
    QDialog* dlg = d.native;
    QSize size = d.size.width > 0 && d.size.height > 0 ? QSize(d.size.width, d.size.height)
                                                       : rectOf(d, d.tmpl).size();
    if (dlg->isWindow() && !(dlg->windowFlags() & Qt::FramelessWindowHint))
        size.setWidth(std::max(size.width(), titleBarWidth(dlg->windowTitle())));
    dlg->setFixedSize(size);
}

// Creates the window of the dialog (once) and binds the attached controls.
QDialog* create(CPDialog& dialog, QWidget* parent, bool modal);
// Places the created window relative to the owner's drawing area.
void place(DialogPeer& d, CPWindowBase& owner, CP::Corner corner, CPPosition offset);

} // namespace

CPDialog::CPDialog(const CPResourceId& templateName, CPSize size)
    : d_(std::make_unique<DialogPeer>()), record_(d_.get()) {
    d_->tmpl = champ::loadDialogTemplate(templateName.name());
    d_->size = size;
}

CPDialog::~CPDialog() {
    for (CPControl* control : d_->controls) control->bind(nullptr);
    delete d_->native.data();
}

void CPDialog::setTitle(const char* title) {
    d_->title = champ::translated("program", title);
    d_->titleSet = true;
    if (d_->native) {
        d_->native->setWindowTitle(d_->title);
        fitSize(*d_);
    }
}

void CPDialog::close(int code) {
    if (!d_->native) return;
    if (d_->native->isModal())
        d_->native->done(code);
    else
        d_->native->hide();
}

void CPDialog::setAccessibleName(const std::string& name) {
    d_->accessibleName = name;
    if (d_->native) d_->native->setAccessibleName(QString::fromStdString(name));
}

void CPDialog::setAccessibleValue(const std::string& value) {
    d_->accessibleValue = value;
    if (d_->native && d_->asOne)
        champ::setAccessibleValue(d_->native, QString::fromStdString(value));
}

void CPDialog::closeRequested() { close(2); }

namespace {

QDialog* create(CPDialog& dialog, QWidget* parent, bool modal) {
    DialogPeer& d = dialog.peer();
    if (d.native) return d.native;
    const DialogTemplate& t = d.tmpl;
    const char* name = t.name.c_str();

    Qt::WindowFlags flags;
    if (t.hasStyle("child")) {
        flags = Qt::Widget;
    } else {
        flags = Qt::Dialog;
        if (!t.hasStyle("caption")) flags |= Qt::FramelessWindowHint;
        if (!t.hasStyle("sysmenu")) flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    }
    auto* dlg = new NativeDialog(
        parent, flags, [&dialog] { dialog.closeRequested(); },
        [&dialog](int id) { dialog.close(id); });
    d.native = dlg;
    champ::installAccessibility();
    // QDialog makes itself a top-level window; a child dialog lives inside its owner.
    if (flags == Qt::Widget) dlg->setWindowFlags(Qt::Widget);
    dlg->setObjectName(text(t.name));
    dlg->setModal(modal);
    dlg->setSizeGripEnabled(false);

    QFont font(text(t.fontFamily), t.fontPoints);
    dlg->setFont(font);
    const QFontMetricsF fm(dlg->font());
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    d.unitX = fm.horizontalAdvance(letters) / letters.size() / 4.0;
    d.unitY = fm.height() / 8.0;

    // The borders that the template asks for and no window manager draws: a thin one
    // around a child dialog, a modal frame around a dialog without caption.
    const char* border = nullptr;
    if (t.hasStyle("child") && t.hasStyle("border"))
        border = "1px solid black";
    else if (!t.hasStyle("child") && !t.hasStyle("caption") && t.hasStyle("modalframe"))
        border = "2px solid black";
    if (border) {
        dlg->setAttribute(Qt::WA_StyledBackground);
        dlg->setStyleSheet(
            QStringLiteral("#%1 { border: %2; }").arg(dlg->objectName(), QLatin1String(border)));
    }
    const QString context = champ::templateContext(t.name);
    // The template's texts in the chosen language.
    const auto text = [&context](const std::string& s) {
        return champ::translated(context, QString::fromStdString(s));
    };
    dlg->setWindowTitle(d.titleSet ? d.title : text(t.caption));
    fitSize(d);

    QWidget* firstTabStop = nullptr;
    QLabel* alert = nullptr; // the line that explains a refused text
    for (const DialogTemplate::Control& c : t.controls) {
        QWidget* widget = nullptr;
        switch (c.kind) {
        case DialogTemplate::Control::edit: {
            auto* edit = new QLineEdit(text(c.text), dlg);
            edit->setFrame(c.hasStyle("border"));
            widget = edit;
            break;
        }
        case DialogTemplate::Control::button: {
            auto* button = new QPushButton(text(c.text), dlg);
            button->setAutoDefault(false);
            button->setDefault(c.hasStyle("default"));
            const int id = c.id;
            QObject::connect(button, &QPushButton::clicked, dlg, [&dialog, &d, id] {
                auto it = std::find_if(d.controls.begin(), d.controls.end(),
                                       [id](CPControl* ctl) { return ctl->id() == id; });
                // A button that the program does not handle closes the dialog with its id.
                if (it == d.controls.end() || !dynamic_cast<CPPushButton*>(*it)) dialog.close(id);
            });
            widget = button;
            break;
        }
        case DialogTemplate::Control::picture: {
            auto* label = new QLabel(dlg);
            const QString path = champ::qt::findResource("icon", c.icon);
            if (path.isEmpty())
                CP::error("Dialog \"%s\": icon \"%s\" not found.", name, c.icon.c_str());
            label->setPixmap(QPixmap(path));
            widget = label;
            break;
        }
        case DialogTemplate::Control::label: {
            auto* label = new QLabel(text(c.text), dlg);
            if (c.hasStyle("alert")) alert = label;
            label->setWordWrap(true);
            Qt::Alignment a = Qt::AlignTop;
            a |= c.align == "right"    ? Qt::AlignRight
                 : c.align == "center" ? Qt::AlignHCenter
                                       : Qt::AlignLeft;
            label->setAlignment(a);
            widget = label;
            break;
        }
        }
        if (c.hasId) widget->setObjectName(QString::number(c.id));
        // The template's coordinates are from the left; a dialog that reads from right to
        // left places them from its right edge. Qt mirrors the labels' alignment itself.
        QRect place = rectOf(d, c);
        if (dlg->layoutDirection() == Qt::RightToLeft)
            place.moveLeft(dlg->width() - place.x() - place.width());
        widget->setGeometry(place);
        if (!firstTabStop && c.hasStyle("tabstop")) firstTabStop = widget;
    }
    if (alert)
        if (auto* field = dlg->findChild<QLineEdit*>()) champ::explainField(field, alert);

    for (CPControl* control : d.controls) {
        QWidget* widget =
            dlg->findChild<QWidget*>(QString::number(control->id()), Qt::FindDirectChildrenOnly);
        if (!widget) CP::error("Dialog \"%s\" has no control %d.", name, control->id());
        auto peer = std::make_unique<champ::ControlPeer>();
        peer->widget = widget;
        control->bind(peer.get());
        d.bound.push_back(std::move(peer));
        if (auto* button = dynamic_cast<CPPushButton*>(control))
            QObject::connect(qobject_cast<QPushButton*>(widget), &QPushButton::clicked, widget,
                             [button] { button->click(); });
        if (auto* checked = dynamic_cast<CPEditValidate*>(control))
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                // The check sees the whole text: the field cuts none off.
                edit->setMaxLength(std::numeric_limits<int>::max());
                // Where the texts write a decimal point, a comma that stands for it is shown
                // as the point; the texts' own decimal comma stays as typed.
                champ::refreshDecimalSigns();
                edit->setValidator(
                    new CheckValidator(checked->check(), edit->text(),
                                       CP::commaAccepted() && CP::decimalSign() == '.', edit));
                if (checked->keyboard() != CPEditValidate::Keyboard::text)
                    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
            }
    }
    for (CPControl* control : d.controls) {
        CPControl* label = control->label();
        if (label && label->peer() && control->peer())
            champ::labelField(control->peer()->widget, label->peer()->widget);
    }
    if (d.asOne) {
        champ::presentAsOneElement(dlg, QString::fromStdString(d.accessibleName),
                                   QAccessible::StatusBar);
        champ::setAccessibleValue(dlg, QString::fromStdString(d.accessibleValue));
    } else if (!d.accessibleName.empty()) {
        dlg->setAccessibleName(QString::fromStdString(d.accessibleName));
    }
    // The dialog opens with the focus on its first tab stop; an edit field there has its
    // text selected, so that typing replaces it.
    if (firstTabStop) {
        firstTabStop->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(firstTabStop)) edit->selectAll();
    }
    return dlg;
}

void place(DialogPeer& d, CPWindowBase& owner, CP::Corner corner, CPPosition offset) {
    QDialog* dlg = d.native;
    QWidget* area = owner.peer().area;
    const bool child = dlg->parentWidget() == area && !dlg->isWindow();
    QPoint topLeft;
    switch (corner) {
    case CP::dontCare: topLeft = rectOf(d, d.tmpl).topLeft(); break;
    case CP::upperLeft: topLeft = {0, 0}; break;
    case CP::upperRight: topLeft = {area->width() - dlg->width(), 0}; break;
    case CP::lowerLeft: topLeft = {0, area->height() - dlg->height()}; break;
    case CP::lowerRight:
        topLeft = {area->width() - dlg->width(), area->height() - dlg->height()};
        break;
    case CP::center:
        topLeft = {(area->width() - dlg->width()) / 2, (area->height() - dlg->height()) / 2};
        break;
    }
    if (offset.given) {
        const int sx = corner == CP::upperRight || corner == CP::lowerRight ? -1 : 1;
        const int sy = corner == CP::lowerLeft || corner == CP::lowerRight ? -1 : 1;
        topLeft += QPoint(sx * offset.x, sy * offset.y);
    }
    dlg->move(child ? topLeft : area->mapToGlobal(topLeft));
}

} // namespace

int CPModalDialog::showModal(CPWindowBase& owner, CP::Corner corner, CPPosition position) {
    // The main window is closing: the dialog closes at once, as its close button would.
    if (champ::qt::closeRequestPending()) {
        closeRequested();
        return 2;
    }
    const QPointer<QWidget> previous =
        QApplication::activeWindow() ? QApplication::activeWindow() : owner.peer().frame;
    QDialog* dlg = create(*this, owner.peer().frame, true);
    place(peer(), owner, position.given && corner == CP::dontCare ? CP::upperLeft : corner,
          position);
    const int code = dlg->exec();
    // Without a window manager nothing else hands the keyboard back to the window.
    champ::refocus(previous);
    return code;
}

void CPModelessDialog::showModeless(CPWindowBase& owner, CP::Corner corner, CPPosition offset) {
    QDialog* dlg = create(*this, owner.peer().area, false);
    place(peer(), owner, corner, offset);
    dlg->show();
}

CPControl::~CPControl() {
    // A check calls back into the dialog object, which is going away; its window, and
    // with it the field's widget, is deleted only after it.
    if (peer_)
        if (auto* edit = qobject_cast<QLineEdit*>(peer_->widget)) {
            const QValidator* validator = edit->validator();
            edit->setValidator(nullptr);
            delete validator;
        }
    if (dialog_) std::erase(dialog_->peer().controls, this);
}

void CPControl::bind(champ::ControlPeer* peer) {
    peer_ = peer;
    if (peer_ && !text_.empty()) setText(text_.c_str());
}

namespace {
QWidget* widgetOf(const champ::ControlPeer* peer) { return peer ? peer->widget : nullptr; }
} // namespace

void CPControl::setText(const char* text) {
    text_ = text;
    QWidget* widget = widgetOf(peer_);
    held_ = false;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // With message processing off nothing is going to be shown: a hidden label keeps
        // its text here until a set-text with processing on. A stepping pass's text
        // waits here for the repaint that shows it.
        held_ = !CP::messageProcessing() && !label->isVisible();
        if (!held_) held_ = champ::qt::showText(label, text_);
        champ::explanationChanged(label);
        return;
    }
    const QString s = QString::fromLocal8Bit(text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(s);
    else if (auto* button = qobject_cast<QPushButton*>(widget))
        button->setText(s);
}

std::string CPControl::getText() const {
    if (held_) return text_;
    QWidget* widget = widgetOf(peer_);
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text().toStdString();
    if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text().toStdString();
    return text_;
}

void CPControl::setFocus() {
    if (QWidget* widget = widgetOf(peer_)) widget->setFocus(Qt::OtherFocusReason);
}

void CPStatic::setText(const char* text) {
    CPControl::setText(champ::translated("program", text).toUtf8().constData());
}
