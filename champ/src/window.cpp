/*
 * Shows the bitmap of a CPCanvas in a Qt main window of fixed size with a menu bar. A window made
 * from a canvas type gets its size from areaForScreen, which measures the screen and the window's
 * decorations and leaves the arithmetic to drawingAreaSize. changed marks a rectangle as out of
 * date, and paintEvent later copies that part of the bitmap to the screen. The print settings are
 * kept once for all windows.
 */
#include "champ/window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "champ/menu.h"
#include "champ/message.h"

namespace {

CPColor printFrame{0, 0, 0};
CPColor printFill = CPColor::none();
bool printWithCaption = false;

// Shows the canvas bitmap; repaints only the rectangle that changed.
class CanvasWidget : public QWidget {
public:
    CanvasWidget(const CPCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
        setAttribute(Qt::WA_StaticContents);
        // paintEvent fills the dirty rectangle itself, so Qt need not clear the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(canvas.width(), canvas.height());
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QRect dirty = event->rect();
        painter.drawImage(dirty, canvas_.bitmap(), dirty);
    }

private:
    const CPCanvas& canvas_;
};

class MainWindow : public QMainWindow {
public:
    void (*onClose)() = nullptr;

protected:
    // Ignoring the event keeps the window open: closing is left to the registered function, and
    // without one the request has no effect.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (onClose) onClose();
    }
};

CP::AreaSize areaForScreen(int canvasType) {
    if (canvasType != CP::WinBig4by3)
        CP::error("CPWindow: canvas type %d is not supported.", canvasType);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) CP::error("CPWindow: no screen is available.");
    const QRect avail = screen->availableGeometry();
    // This bar is never shown. With one menu in it, its size hint gives the height that a real
    // menu row takes.
    QMenuBar probe;
    probe.addMenu(QStringLiteral("&File"));
    const QStyle* style = probe.style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight);
    return CP::drawingAreaSize(screen->geometry().width(), avail.width(), avail.height(),
                               2 * frame, 2 * frame + title + probe.sizeHint().height());
}

} // namespace

namespace CP {

// Example: a screen 1920 wide starts at 1920 - 192 = 1728. With 1040 available in height and 60
// extra, the loop stops at 1307, because 3 * 1307 / 4 is 980 and 980 + 60 just fits.
AreaSize drawingAreaSize(int screenWidth, int availWidth, int availHeight, int extraWidth,
                         int extraHeight) {
    int w;
    switch (screenWidth) {
    case 640: w = 600; break;
    case 800: w = 720; break;
    case 1024: w = 960; break;
    default: w = screenWidth - screenWidth / 10; break;
    }
    // Wide screens are too low for the reference width: shrink until the whole window fits.
    while (w > 4 && (w + extraWidth > availWidth || 3 * w / 4 + extraHeight > availHeight))
        --w;
    return {w, 3 * w / 4};
}

} // namespace CP

struct CPWindow::Impl {
    MainWindow* frame = nullptr;
    CanvasWidget* area = nullptr;
    CPMenu* menu = nullptr;
};

CPWindow::CPWindow(const char* title, CPMenu& menu, int canvasType, CPPosition position)
    : CPWindow(title, menu, areaForScreen(canvasType), position) {}

CPWindow::CPWindow(const char* title, CPMenu& menu, CP::AreaSize area, CPPosition position)
    : CPCanvas(area.width, area.height), w_(std::make_unique<Impl>()) {
    w_->menu = &menu;
    w_->frame = new MainWindow;
    w_->frame->setWindowTitle(QString::fromLocal8Bit(title));
    w_->area = new CanvasWidget(*this, w_->frame);
    w_->frame->setCentralWidget(w_->area);
    auto* bar = new QMenuBar(w_->frame);
    w_->frame->setMenuBar(bar);
    menu.attach(this, bar);
    w_->frame->layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (position.specified) w_->frame->move(position.x, position.y);
    w_->frame->show();
}

// The menu is detached while its bar still exists; deleting the frame then destroys the bar and
// the area, which are its children. All this comes before the CPCanvas base is destroyed, to which
// the area holds a reference. The menu must outlive the window.
CPWindow::~CPWindow() {
    w_->menu->attach(nullptr, nullptr);
    delete w_->frame;
}

CPMenuBase& CPWindow::menu() { return *w_->menu; }
QWidget* CPWindow::nativeWindow() const { return w_->frame; }
QWidget* CPWindow::drawingArea() const { return w_->area; }

void CPWindow::registerClose(void (*onClose)()) { w_->frame->onClose = onClose; }

// A QRect made from two points includes both, so columns 10 to 20 become 9 to 21. update only
// schedules the painting, which happens when events are processed.
void CPWindow::changed(const CPRect& r) {
    // The pen may touch one pixel beyond a line's end points.
    w_->area->update(QRect(QPoint(r.left - 1, r.top - 1), QPoint(r.right + 1, r.bottom + 1)));
}

void CPWindow::setPrintFrame(CPColor frame, CPColor fill, bool withCaption) {
    printFrame = frame;
    printFill = fill;
    printWithCaption = withCaption;
}

CPColor CPWindow::printFrameColor() { return printFrame; }
CPColor CPWindow::printFillColor() { return printFill; }
bool CPWindow::printCaption() { return printWithCaption; }
