/*
 * Builds dialogs from JSON templates as Qt widgets and ties them to control objects. A CPControl
 * registers with its dialog when constructed; the first show calls create(), which makes the
 * window and binds each registered control to the widget named after its id. Text set before that
 * waits in the control. Escape, the window's close button and reject() go to closeRequested(),
 * while unhandled buttons go straight to close(), which ends a modal dialog with a code or hides a
 * modeless one. Later shows reuse the same window, if it still exists.
 */
#include "champ/dialog.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

#include "champ/message.h"
#include "champ/window.h"
#include "comma_key.h"
#include "resources.h"
#include "translation.h"

namespace {

// The window of a CPDialog: every close request goes back to the dialog object.
class NativeDialog : public QDialog {
public:
    NativeDialog(QWidget* parent, Qt::WindowFlags flags, std::function<void()> onCloseRequest,
                 std::function<void(int)> onCommand)
        : QDialog(parent, flags), onCloseRequest_(std::move(onCloseRequest)),
          onCommand_(std::move(onCommand)) {}

    // The base version is not called: the window goes away only if the callback ends in
    // CPDialog::close(). That uses done() or hide(), neither of which comes back through reject().
    void reject() override { onCloseRequest_(); }

protected:
    void closeEvent(QCloseEvent* event) override {
        // Ignoring the event keeps the window open, so an override of closeRequested() decides
        // what happens, as CPInputBase does with its cancel handling.
        event->ignore();
        onCloseRequest_();
    }

    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Enter chooses the focused button, otherwise the default button, otherwise OK.
            auto* button = qobject_cast<QPushButton*>(focusWidget());
            // The focus is on something other than a push button, such as an edit field, or
            // nowhere.
            if (!button) {
                const auto buttons = findChildren<QPushButton*>();
                auto it = std::find_if(buttons.begin(), buttons.end(),
                                       [](QPushButton* b) { return b->isDefault(); });
                if (it == buttons.end())
                    it = std::find_if(buttons.begin(), buttons.end(), [](QPushButton* b) {
                        // create() names widgets after their template ids, so this finds the
                        // button with id 1.
                        return b->objectName() == QLatin1String("1");
                    });
                if (it != buttons.end()) button = *it;
            }
            // click() runs the handlers of a mouse click and does nothing on a disabled button.
            // Without any candidate button, the command closes the dialog with code 1.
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

// The validator of a CPEditValidate, applied to every change before it is shown. A change
// that fails the check is refused with a beep: the field goes back to the last text that
// passed and the caret back by one position.
class CheckValidator : public QValidator {
public:
    CheckValidator(CPEditValidate::Check check, const QString& current, QObject* parent)
        : QValidator(parent), check_(std::move(check)) {
        // A starting text that fails the check is not kept, so the first refused change would then
        // fall back to an empty field.
        if (check_(current.toStdString(), false)) lastPassed_ = current;
    }

    // Both outcomes return Acceptable, which makes QLineEdit take over input and pos as they are
    // left here. If "12" has passed and typing x gives "12x" with the caret at 3, the field
    // returns to "12" with the caret at 2.
    State validate(QString& input, int& pos) const override {
        if (check_(input.toStdString(), false)) {
            lastPassed_ = input;
            return Acceptable;
        }
        CP::beep();
        input = lastPassed_;
        // The limit is the length of the restored text, which may be shorter than the refused one.
        pos = std::clamp(pos - 1, 0, int(input.size()));
        return Acceptable;
    }

private:
    CPEditValidate::Check check_;
    // Mutable because QValidator declares validate() const, while each passed text has to be
    // remembered.
    mutable QString lastPassed_;
};

bool hasStyle(const QJsonObject& object, const char* style) {
    return object.value(QStringLiteral("style")).toArray().contains(QLatin1String(style));
}

} // namespace

struct CPDialog::Impl {
    std::string name;
    QJsonObject tmpl;
    CPSize size;
    QString title;
    bool titleSet = false;
    std::vector<CPControl*> controls;
    // Becomes null by itself when Qt deletes the window along with its parent, so the destructor
    // cannot delete it twice and create() can build a new one.
    QPointer<NativeDialog> native;
    // Dialog units, in pixels: x per quarter of the average character width, y per
    // eighth of the character height.
    double unitX = 1.5;
    double unitY = 1.625;

    // Missing numbers count as 0. With the initial units, x = 10 gives 15 pixels and y = 8 gives
    // 13; create() replaces the units with measured ones before using this.
    QRect rectOf(const QJsonObject& o) const {
        return QRect(qRound(o.value(QStringLiteral("x")).toDouble() * unitX),
                     qRound(o.value(QStringLiteral("y")).toDouble() * unitY),
                     qRound(o.value(QStringLiteral("width")).toDouble() * unitX),
                     qRound(o.value(QStringLiteral("height")).toDouble() * unitY));
    }
};

CPDialog::CPDialog(const CPResourceId& templateName, CPSize size)
    : d_(std::make_unique<Impl>()) {
    d_->name = templateName.name();
    d_->tmpl = champ::loadJsonResource("dialog", templateName.name());
    d_->size = size;
}

CPDialog::~CPDialog() {
    // Controls that are members of a derived dialog are destroyed before this runs and have
    // detached themselves, so the list holds only controls that are still alive.
    for (CPControl* control : d_->controls) control->unbind();
    delete d_->native.data();
}

void CPDialog::setTitle(const char* title) {
    d_->title = champ::translated("program", title);
    // Separate from the text, so that even an empty title replaces the caption of the template.
    d_->titleSet = true;
    if (d_->native) d_->native->setWindowTitle(d_->title);
}

void CPDialog::close(int code) {
    if (!d_->native) return;
    // done() makes exec() in showModal() return the code. A modeless dialog is just hidden: its
    // code is dropped, and it can be shown again.
    if (d_->native->isModal())
        d_->native->done(code);
    else
        d_->native->hide();
}

QDialog* CPDialog::nativeDialog() const { return d_->native.data(); }

void CPDialog::closeRequested() { close(2); }

void CPDialog::attach(CPControl* control) { d_->controls.push_back(control); }

void CPDialog::detach(CPControl* control) { std::erase(d_->controls, control); }

// The parent and modal arguments count only when a window is made; otherwise the existing one is
// returned as it is. Controls must be attached before that, because binding happens here once per
// window.
QDialog* CPDialog::create(QWidget* parent, bool modal) {
    if (d_->native) return d_->native;
    const QJsonObject& t = d_->tmpl;

    Qt::WindowFlags flags;
    if (hasStyle(t, "child")) {
        flags = Qt::Widget;
    } else {
        flags = Qt::Dialog;
        if (!hasStyle(t, "caption")) flags |= Qt::FramelessWindowHint;
        // CustomizeWindowHint turns off the default window decorations, so with the title hint
        // alone the bar carries no system menu.
        if (!hasStyle(t, "sysmenu")) flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    }
    auto* dlg = new NativeDialog(
        parent, flags, [this] { closeRequested(); },
        [this](int id) { close(id); });
    d_->native = dlg;
    // QDialog makes itself a top-level window; a child dialog lives inside its owner.
    if (flags == Qt::Widget) dlg->setWindowFlags(Qt::Widget);
    dlg->setObjectName(QString::fromStdString(d_->name));
    dlg->setModal(modal);
    dlg->setSizeGripEnabled(false);

    const QJsonObject fontObject = t.value(QStringLiteral("font")).toObject();
    QFont font(fontObject.value(QStringLiteral("family")).toString(),
               fontObject.value(QStringLiteral("points")).toInt(8));
    dlg->setFont(font);
    // Measured from the dialog's own font, so setFont() must come first, and the units must be set
    // before any rectOf() below. If the 52 letters take 312 pixels, the average is 6 and unitX is
    // 1.5; a height of 13 gives unitY 1.625.
    const QFontMetricsF fm(dlg->font());
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    d_->unitX = fm.horizontalAdvance(letters) / letters.size() / 4.0;
    d_->unitY = fm.height() / 8.0;

    // The borders that the template asks for and no window manager draws: a thin one
    // around a child dialog, a modal frame around a dialog without caption.
    const char* border = nullptr;
    if (hasStyle(t, "child") && hasStyle(t, "border"))
        border = "1px solid black";
    else if (!hasStyle(t, "child") && !hasStyle(t, "caption") && hasStyle(t, "modalframe"))
        border = "2px solid black";
    if (border) {
        dlg->setAttribute(Qt::WA_StyledBackground);
        // The selector names the dialog itself, so the border does not spread to its child
        // widgets. It needs the object name set above.
        dlg->setStyleSheet(
            QStringLiteral("#%1 { border: %2; }").arg(dlg->objectName(), QLatin1String(border)));
    }
    const QRect frame = d_->rectOf(t);
    // A size given to the constructor is in pixels, not dialog units, and counts only if both
    // sides are positive; otherwise the template decides.
    if (d_->size.width > 0 && d_->size.height > 0)
        dlg->setFixedSize(d_->size.width, d_->size.height);
    else
        dlg->setFixedSize(frame.size());
    const QString context = champ::templateContext(d_->name);
    dlg->setWindowTitle(
        d_->titleSet ? d_->title
                     : champ::translated(context, t.value(QStringLiteral("caption")).toString()));

    QWidget* firstTabStop = nullptr;
    for (const QJsonValue& value : t.value(QStringLiteral("controls")).toArray()) {
        const QJsonObject c = value.toObject();
        const QString kind = c.value(QStringLiteral("kind")).toString();
        const QString text = champ::translated(context, c.value(QStringLiteral("text")).toString());
        QWidget* widget = nullptr;
        if (kind == QLatin1String("edit")) {
            auto* edit = new QLineEdit(text, dlg);
            edit->setFrame(hasStyle(c, "border"));
            widget = edit;
        } else if (kind == QLatin1String("button")) {
            auto* button = new QPushButton(text, dlg);
            // Inside a QDialog push buttons are auto-default unless told otherwise; switching this
            // off leaves the template's "default" style to mark the default button.
            button->setAutoDefault(false);
            button->setDefault(hasStyle(c, "default"));
            const int id = c.value(QStringLiteral("id")).toInt();
            // The controls are searched at the time of the click. For a button bound to a
            // CPPushButton, this handler does nothing and the one connected in
            // CPPushButton::bound() does the work; a control of another type with the same id does
            // not count as handling it.
            QObject::connect(button, &QPushButton::clicked, dlg, [this, id] {
                auto it = std::find_if(d_->controls.begin(), d_->controls.end(),
                                       [id](CPControl* ctl) { return ctl->id() == id; });
                // A button that the program does not handle closes the dialog with its id.
                if (it == d_->controls.end() || !dynamic_cast<CPPushButton*>(*it)) close(id);
            });
            widget = button;
        } else if (kind == QLatin1String("icon")) {
            auto* label = new QLabel(dlg);
            const QString path = champ::findResource("icon", c.value(QStringLiteral("icon"))
                                                                 .toString()
                                                                 .toStdString());
            if (path.isEmpty())
                CP::error("Dialog \"%s\": icon \"%s\" not found.", d_->name.c_str(),
                          qPrintable(c.value(QStringLiteral("icon")).toString()));
            label->setPixmap(QPixmap(path));
            widget = label;
        } else if (kind == QLatin1String("static")) {
            auto* label = new QLabel(text, dlg);
            label->setWordWrap(true);
            const QString align = c.value(QStringLiteral("align")).toString();
            Qt::Alignment a = Qt::AlignTop;
            a |= align == QLatin1String("right")    ? Qt::AlignRight
                 : align == QLatin1String("center") ? Qt::AlignHCenter
                                                    : Qt::AlignLeft;
            label->setAlignment(a);
            widget = label;
        } else {
            // The lines after this chain use widget, which is still null here, so they rely on
            // CP::error() not returning.
            CP::error("Dialog \"%s\": unknown control kind \"%s\".", d_->name.c_str(),
                      qPrintable(kind));
        }
        // The decimal id as object name is the link used by the binding below and by the search
        // for the OK button in keyPressEvent().
        if (c.contains(QStringLiteral("id")))
            widget->setObjectName(QString::number(c.value(QStringLiteral("id")).toInt()));
        widget->setGeometry(d_->rectOf(c));
        // Keeps the first match in template order; later tab stops do not replace it.
        if (!firstTabStop && hasStyle(c, "tabstop")) firstTabStop = widget;
    }

    // Runs after the widgets exist, so the order of the controls in the program need not match the
    // template. An id without a widget is an error.
    for (CPControl* control : d_->controls) {
        QWidget* widget = dlg->findChild<QWidget*>(QString::number(control->id()),
                                                   Qt::FindDirectChildrenOnly);
        if (!widget)
            CP::error("Dialog \"%s\" has no control %d.", d_->name.c_str(), control->id());
        control->bind(widget);
    }
    // The dialog opens with the focus on its first tab stop; an edit field there has its
    // text selected, so that typing replaces it.
    if (firstTabStop) {
        firstTabStop->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(firstTabStop)) edit->selectAll();
    }
    return dlg;
}

// The window must already exist. Positions are worked out inside the owner's drawing area: for an
// area of 400 x 300 and a dialog of 100 x 80, lowerRight gives (300, 220) and center gives (150,
// 110).
void CPDialog::place(CPWindowBase& owner, CP::Corner corner, CPPosition offset) {
    QDialog* dlg = d_->native;
    QWidget* area = owner.drawingArea();
    const bool child = dlg->parentWidget() == area && !dlg->isWindow();
    QPoint topLeft;
    switch (corner) {
    case CP::dontCare: topLeft = d_->rectOf(d_->tmpl).topLeft(); break;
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
        // Offsets count inwards from the right and bottom edges, so the sign flips there:
        // lowerRight (300, 220) with offset (10, 5) becomes (290, 215). For center and dontCare
        // they are added as given.
        const int sx = corner == CP::upperRight || corner == CP::lowerRight ? -1 : 1;
        const int sy = corner == CP::lowerLeft || corner == CP::lowerRight ? -1 : 1;
        topLeft += QPoint(sx * offset.x, sy * offset.y);
    }
    // A child widget is moved in its parent's coordinates, a top-level window in screen
    // coordinates.
    dlg->move(child ? topLeft : area->mapToGlobal(topLeft));
}

int CPModalDialog::showModal(CPWindowBase& owner, CP::Corner corner, CPPosition position) {
    QDialog* dlg = create(owner.nativeWindow(), true);
    // A position without a corner counts from the upper left of the drawing area, instead of being
    // added to the template's position as showModeless() does.
    place(owner, position.given && corner == CP::dontCare ? CP::upperLeft : corner,
          position);
    return dlg->exec();
}

void CPModelessDialog::showModeless(CPWindowBase& owner, CP::Corner corner, CPPosition offset) {
    // The drawing area is the parent, so that a dialog with the "child" style sits inside it and
    // is recognised as a child by place().
    QDialog* dlg = create(owner.drawingArea(), false);
    place(owner, corner, offset);
    dlg->show();
}

CPControl::CPControl(CPDialog& dialog, int id) : dialog_(&dialog), id_(id) {
    dialog.attach(this);
}

CPControl::~CPControl() {
    if (dialog_) dialog_->detach(this);
}

void CPControl::bind(QWidget* widget) {
    widget_ = widget;
    // An empty stored text leaves the template's text in place. The text goes in before bound(),
    // because CPEditValidate takes its first accepted text from the field there.
    if (!text_.empty()) setText(text_.c_str());
    bound(widget);
}

void CPControl::bound(QWidget*) {}

void CPControl::setText(const char* text) {
    text_ = text;
    const QString s = QString::fromLocal8Bit(text);
    // Without a widget each cast gives null, and the text just waits in text_ for bind().
    if (auto* label = qobject_cast<QLabel*>(widget_))
        label->setText(s);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget_))
        edit->setText(s);
    else if (auto* button = qobject_cast<QPushButton*>(widget_))
        button->setText(s);
}

// A bound widget is asked first, since what the user types is not copied to text_.
std::string CPControl::getText() const {
    if (auto* label = qobject_cast<QLabel*>(widget_)) return label->text().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(widget_)) return edit->text().toStdString();
    if (auto* button = qobject_cast<QPushButton*>(widget_)) return button->text().toStdString();
    return text_;
}

void CPControl::setFocus() {
    if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

CPEdit::CPEdit(CPDialog& dialog, int id, int) : CPControl(dialog, id) {}

void CPEdit::setText(const char* text) {
    CPControl::setText(text);
    CP::yield();
}

CPPushButton::CPPushButton(CPDialog& dialog, int id, std::function<void()> onClick)
    : CPControl(dialog, id), onClick_(std::move(onClick)) {}

void CPPushButton::bound(QWidget* widget) {
    // The template must make this id a push button, as the cast gives null for other widgets. With
    // the widget as context, the connection ends when the widget is deleted.
    QObject::connect(qobject_cast<QPushButton*>(widget), &QPushButton::clicked, widget,
                     [this] { onClick_(); });
}

CPEditValidate::CPEditValidate(CPDialog& dialog, int id, Check check)
    : CPEdit(dialog, id), check_(std::move(check)) {}

CPEditValidate::~CPEditValidate() {
    // The check calls back into the dialog object, which is going away; its window, and
    // with it the field's widget, is deleted only after it.
    if (auto* edit = qobject_cast<QLineEdit*>(widget())) {
        const QValidator* validator = edit->validator();
        // The field must let go of the validator before it is deleted; setValidator() does not
        // delete the old one.
        edit->setValidator(nullptr);
        delete validator;
    }
}

void CPEditValidate::bound(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // The field owns the validator as its parent, and the validator holds its own copy of the
        // check.
        edit->setValidator(new CheckValidator(check_, edit->text(), edit));
        if (champ::decimalComma()) champ::typePointForComma(edit);
    }
}

void CPStatic::setText(const char* text) {
    // The temporary UTF-8 buffer lasts until the call returns, and by then the text has been
    // copied.
    CPControl::setText(champ::translated("program", text).toUtf8().constData());
}
