// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "accessibility.h"
#include "backend.h"
#include "champ/menu.h"
#include "champ/message.h"
#include "close_request.h"
#include "menu_model.h"
#include "picture_menu.h"
#include "qt_backend.h"
#include "translation.h"

namespace {

// Shows the canvas bitmap; repaints only the rectangle that changed.
class CanvasWidget : public QWidget {
public:
    // The widget has the logical size; the bitmap has pixelRatio device pixels for each
    // logical pixel across and down.
    CanvasWidget(const CPCanvas& canvas, QSize size, double pixelRatio, QWidget* parent)
        : QWidget(parent), canvas_(canvas), ratio_(pixelRatio) {
        setAttribute(Qt::WA_StaticContents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(size);
        // The focus lets the keyboard's Menu key and Shift+F10 open the context menu.
        setFocusPolicy(Qt::StrongFocus);
        champ::setAccessibleRole(this, QAccessible::Graphic);
    }

    // The logical pixels that show the bitmap's rectangle of device pixels.
    QRect logical(const QRectF& device) const {
        return QRectF(device.topLeft() / ratio_, device.bottomRight() / ratio_).toAlignedRect();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QRect dirty = event->rect();
        const QRectF source(QPointF(dirty.topLeft()) * ratio_, QSizeF(dirty.size()) * ratio_);
        painter.drawImage(QRectF(dirty), champ::qt::imageOf(canvas_), source);
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        event->accept();
        CP::detail::openPictureMenu(canvas_, this, event->globalPos());
    }

    // The windowing system turns the Menu key into a context menu request; Shift+F10
    // is turned into one here.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
            event->accept();
            CP::detail::openPictureMenu(canvas_, this, mapToGlobal(rect().center()));
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    const CPCanvas& canvas_;
    double ratio_; // device pixels per logical pixel
};

// A 60 Hz screen shows a new picture every 16.7 ms: repainting more often is wasted.
constexpr int frameMs = 16;
constexpr qint64 frameNs = qint64(frameMs) * 1'000'000;
// Passes a period apart start a few microseconds earlier or later than the period after
// the last: one that starts within this of a frame after the last repaint is due.
constexpr qint64 startJitterNs = 1'000'000;

class MainWindow : public QMainWindow {
public:
    void (*onClose)() = nullptr;

    MainWindow() {
        clock_.start();
        frameOver_.setSingleShot(true);
        QObject::connect(&frameOver_, &QTimer::timeout, this, [this] { frameOver(); });
    }

    void holdRepaints() {
        held_ = true;
        passStart_ = now();
    }

    void releaseRepaints() {
        held_ = false;
        if (!pending_) return;
        // Passes are measured from their starts, in nanoseconds: the pacing loop starts
        // one a period after the last, however long each step took, so at periods of a
        // frame or more every pass is repainted as soon as it ends.
        if (dueAtRelease_ || passStart_ - lastFrame_ >= frameNs - startJitterNs) {
            repaintNow(passStart_);
            return;
        }
        awaitFrame(lastFrame_ + frameNs);
    }

    bool holding() const { return held_; }

    // What a held pass changes is collected here and handed to Qt with the repaint that
    // shows it, once per frame: a pass then costs Qt nothing.
    void changedWhileHeld(const QRect& logical) {
        dirty_ = dirty_.united(logical);
        pendingWhileHeld();
    }

    void textWhileHeld(QLabel* label, const std::string& text) {
        const auto it = std::find_if(texts_.begin(), texts_.end(),
                                     [label](const HeldText& t) { return t.label == label; });
        if (it != texts_.end())
            it->text = text;
        else
            texts_.push_back({label, text});
        pendingWhileHeld();
    }

    // A text shown at once replaces the one a pass left for the label.
    void forgetText(QLabel* label) {
        std::erase_if(texts_, [label](const HeldText& t) { return t.label == label; });
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (onClose) onClose();
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest) return QMainWindow::event(event);
        if (held_) {
            // Qt asks once and waits for the repaint; it comes at the release, or with the
            // timer when the pass is held up.
            pendingWhileHeld();
            return true;
        }
        newFrame(now());
        return QMainWindow::event(event);
    }

private:
    struct HeldText {
        QPointer<QLabel> label;
        std::string text;
    };

    qint64 now() const { return clock_.nsecsElapsed(); }

    // Something waits for the next repaint. The timer brings it when the pass is held up,
    // by a modal dialog opened inside a step for instance.
    void pendingWhileHeld() {
        pending_ = true;
        awaitFrame(std::max(now(), lastFrame_ + frameNs));
    }

    // Starts the timer for the instant unless it is already running.
    void awaitFrame(qint64 instant) {
        if (frameOver_.isActive()) return;
        const qint64 leftNs = instant - now();
        frameOver_.start(int(std::max<qint64>(0, (leftNs + 999'999) / 1'000'000)));
    }

    // The frame is over. A pass that is drawing and not yet held up beyond a frame is
    // repainted at its release, whole; a pass held up longer is repainted now.
    void frameOver() {
        if (held_ && now() - passStart_ < frameNs) {
            dueAtRelease_ = true;
            awaitFrame(passStart_ + frameNs);
            return;
        }
        repaintNow(now());
    }

    // A repaint now; it counts from the given instant, the start of the pass that it
    // shows or the repaint itself. What held passes collected goes to Qt first.
    void newFrame(qint64 stamp) {
        pending_ = false;
        dueAtRelease_ = false;
        frameOver_.stop();
        lastFrame_ = stamp;
        for (const HeldText& t : texts_)
            if (t.label)
                t.label->setText(QString::fromUtf8(t.text.data(), qsizetype(t.text.size())));
        texts_.clear();
        if (!dirty_.isEmpty()) centralWidget()->update(dirty_);
        dirty_ = QRect();
    }

    void repaintNow(qint64 stamp) {
        newFrame(stamp);
        QEvent request(QEvent::UpdateRequest);
        QMainWindow::event(&request);
    }

    bool held_ = false;         // a stepping pass is drawing
    bool pending_ = false;      // something waits for the next repaint
    bool dueAtRelease_ = false; // the frame ended during the pass
    QElapsedTimer clock_;       // the instants below, ns since the window was made
    qint64 passStart_ = 0;      // start of the last stepping pass
    qint64 lastFrame_ = 0;      // the last repaint, as newFrame counts it
    QTimer frameOver_;
    QRect dirty_; // the drawing area's logical pixels changed since the last repaint
    std::vector<HeldText> texts_; // labels' texts set since the last repaint
};

// Device pixels per logical pixel of the screen whose width sizes the drawing area.
double screenRatio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

CP::AreaSize areaForScreen(int canvasType) {
    if (canvasType != CP::WinBig4by3)
        CP::error("CPWindow: canvas type %d is not supported.", canvasType);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) CP::error("CPWindow: no screen is available.");
    const QRect avail = screen->availableGeometry();
    QMenuBar probe;
    probe.addMenu(QStringLiteral("&File"));
    const QStyle* style = probe.style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight);
    return CP::drawingAreaSize(screen->geometry().width(), avail.width(), avail.height(), 2 * frame,
                               2 * frame + title + probe.sizeHint().height());
}

} // namespace

namespace {

// Shows the menu's model in the window's menu bar and carries out the items chosen there.
void showMenu(champ::WindowPeer& w, CPWindow* owner) {
    champ::MenuModel& model = w.menu->model();
    model.owner = owner;
    const QString context = champ::templateContext(model.name);
    std::map<unsigned, QAction*> actions;
    for (const champ::MenuModel::Menu& menu : model.menus) {
        QMenu* shown =
            w.bar->addMenu(champ::translated(context, QString::fromStdString(menu.text)));
        for (unsigned id : menu.ids) {
            if (id == 0) {
                shown->addSeparator();
                continue;
            }
            QAction* action = shown->addAction(
                champ::translated(context, QString::fromStdString(model.item(id).text)));
            actions[id] = action;
            QObject::connect(action, &QAction::triggered, action, [&model, action, id] {
                // Qt flips a checkable action before it reports the trigger; the check
                // mark belongs to the program, which sets it through setMenuItemState.
                action->setChecked(model.item(id).checked);
                model.run(id);
            });
        }
    }
    const auto update = [&model, actions](unsigned id) {
        const auto it = actions.find(id);
        if (it == actions.end()) return;
        const champ::MenuModel::Item& item = model.item(id);
        it->second->setEnabled(item.enabled);
        if (item.checkable) {
            const bool was = it->second->isCheckable() && it->second->isChecked();
            it->second->setCheckable(true);
            it->second->setChecked(item.checked);
            if (was != item.checked) champ::announceChecked(it->second);
        }
    };
    for (const auto& [id, action] : actions) update(id);
    model.changed = update;
}

} // namespace

CPWindow::CPWindow(const char* title, CPMenu& menu, int canvasType, CPPosition position)
    : CPWindow(title, menu, areaForScreen(canvasType), screenRatio(), position) {}

CPWindow::CPWindow(const char* title, CPMenu& menu, CP::AreaSize area, double pixelRatio,
                   CPPosition position)
    : CPCanvas(qRound(area.width * pixelRatio), qRound(area.height * pixelRatio), pixelRatio),
      w_(std::make_unique<champ::WindowPeer>()) {
    champ::installAccessibility();
    w_->menu = &menu;
    // The program's icon, when it has one, goes to the main window and to every dialog
    // and message box after it, all of which take the application's icon; an icon given
    // on the command line (-qwindowicon) is kept.
    if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(champ::qt::programIcon());
    auto* frame = new MainWindow;
    w_->frame = frame;
    frame->setWindowTitle(champ::translated("program", title));
    w_->area = new CanvasWidget(*this, QSize(area.width, area.height), pixelRatio, frame);
    frame->setCentralWidget(w_->area);
    w_->bar = new QMenuBar(frame);
    frame->setMenuBar(w_->bar);
    showMenu(*w_, this);
    frame->layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (position.given) frame->move(position.x, position.y);
    frame->show();
}

CPWindow::~CPWindow() {
    champ::MenuModel& model = w_->menu->model();
    model.changed = nullptr;
    model.owner = nullptr;
    champ::qt::watchCloseRequests(w_->frame->winId(), nullptr);
    delete w_->frame;
}

CPMenuBase& CPWindow::menu() { return *w_->menu; }
champ::WindowPeer& CPWindow::peer() const { return *w_; }

void CPWindow::registerClose(void (*onClose)()) {
    static_cast<MainWindow*>(w_->frame)->onClose = onClose;
    champ::qt::watchCloseRequests(w_->frame->winId(), onClose);
}

void CPWindow::setPictureName(const std::string& name) {
    w_->area->setAccessibleName(QString::fromStdString(name));
}

void CPWindow::setPictureDescription(const std::string& description) {
    w_->area->setAccessibleDescription(QString::fromStdString(description));
}

void CPWindow::holdRepaints() { static_cast<MainWindow*>(w_->frame)->holdRepaints(); }
void CPWindow::releaseRepaints() { static_cast<MainWindow*>(w_->frame)->releaseRepaints(); }

// The program's window dispatches its messages at every drawing operation, as it runs.
void CPWindow::operationDone() { CP::yield(); }

void CPWindow::changed(const CPRect& r) {
    // A hidden area is painted whole when it is shown; until then there is nothing to
    // repaint.
    if (!w_->area->isVisible()) return;
    // The pen may touch one pixel beyond a line's end points.
    auto* area = static_cast<CanvasWidget*>(w_->area);
    const QRect pixels =
        area->logical(QRectF(QPointF(r.left - 1, r.top - 1), QPointF(r.right + 2, r.bottom + 2)));
    auto* frame = static_cast<MainWindow*>(w_->frame);
    if (frame->holding())
        frame->changedWhileHeld(pixels);
    else
        area->update(pixels);
}

bool champ::qt::showText(QLabel* label, const std::string& text) {
    auto* frame = dynamic_cast<MainWindow*>(label->window());
    if (frame && frame->holding()) {
        frame->textWhileHeld(label, text);
        return true;
    }
    if (frame) frame->forgetText(label);
    label->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    return false;
}

// The print command reads the settings when it prints.
void champ::backend::printFrameChanged() {}
