// SPDX-License-Identifier: GPL-3.0-or-later
// An observer inside the real program: linked with the program's own entry, it watches
// the unchanged start-up sequence and main loop and prints three figures.
//
//   startup   from the launch (ORBLINE_PROBE_T0, the wall clock as bash's $EPOCHREALTIME
//             gives it, taken just before the launch) to the first wait for messages once
//             the main window is exposed and its drawing area has been painted
//   cpu_idle  CPU share of one core while the program waits in its idle loop for the
//             number of seconds given as the first argument (default 10)
//   peak_rss  peak resident memory after the default run (9.5 km/s for 16000 s)
//
// The run is chosen through the menu, both dialogs answered with Cancel, and the program
// then ends through Exit, as a user would end it.
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <time.h>

#include "app/ids.h"
#include "app/run.h"
#include "bench/usage.h"
#include "support/driver.h"
#include "support/scripted.h"

using namespace ids;

namespace {

using testing_support::mainWindow;
using testing_support::menuItem;

double realtimeSeconds() {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// "seconds.microseconds", with a point or a comma, whatever the locale.
bool parseLaunchTime(const char* text, double& seconds) {
    if (!text) return false;
    char* end = nullptr;
    const long whole = std::strtol(text, &end, 10);
    if (end == text) return false;
    double fraction = 0.0;
    if (*end == '.' || *end == ',') {
        double scale = 0.1;
        for (const char* p = end + 1; *p >= '0' && *p <= '9'; ++p, scale /= 10)
            fraction += (*p - '0') * scale;
    }
    seconds = double(whole) + fraction;
    return true;
}

class Probe : public QObject {
public:
    Probe() : QObject(QCoreApplication::instance()) {
        const QStringList args = QCoreApplication::arguments();
        if (args.size() > 1) idleSeconds_ = args[1].toDouble();
        haveLaunchTime_ = parseLaunchTime(std::getenv("ORBLINE_PROBE_T0"), launchTime_);
        qApp->installEventFilter(this);
        blockWatch_ = connect(QAbstractEventDispatcher::instance(),
                              &QAbstractEventDispatcher::aboutToBlock, this, &Probe::aboutToBlock);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && mainWindow() &&
            watched == mainWindow()->centralWidget())
            areaPainted_ = true;
        return false;
    }

private:
    void aboutToBlock() {
        QMainWindow* main = mainWindow();
        if (!areaPainted_ || !main || !main->windowHandle() || !main->windowHandle()->isExposed())
            return;
        const double now = realtimeSeconds();
        disconnect(blockWatch_);
        qApp->removeEventFilter(this);
        if (haveLaunchTime_)
            bench::report("startup", 1000.0 * (now - launchTime_), "ms", "<=250");
        else
            std::fprintf(stderr, "ORBLINE_PROBE_T0 is not set: no start-up figure\n");
        idleCpu_ = bench::cpuSeconds();
        idleWall_ = bench::wallSeconds();
        QTimer::singleShot(int(idleSeconds_ * 1000), this, &Probe::idleOver);
    }

    void idleOver() {
        const double wall = bench::wallSeconds() - idleWall_;
        bench::report("cpu_idle", 100.0 * (bench::cpuSeconds() - idleCpu_) / wall, "%", "<=1");
        answers_ = std::make_unique<testing_support::DialogScript>();
        answers_->cancel().cancel();
        menuItem("&Start")->trigger();
        if (!answers_->done() || programState().orbit.run != running) {
            std::fprintf(stderr, "the run did not start\n");
            std::exit(1);
        }
        answers_.reset();
        QAction* startItem = menuItem("&Start");
        connect(startItem, &QAction::changed, this, [startItem] {
            if (!startItem->isEnabled()) return;
            // Inside the step that ends the run; Exit waits until it has completed.
            QTimer::singleShot(0, [] {
                bench::report("peak_rss", bench::peakResidentMB(), "MB", "<=60");
                menuItem("&Exit")->trigger();
            });
        });
    }

    double idleSeconds_ = 10.0;
    bool haveLaunchTime_ = false;
    double launchTime_ = 0.0;
    bool areaPainted_ = false;
    double idleCpu_ = 0.0;
    double idleWall_ = 0.0;
    QMetaObject::Connection blockWatch_;
    std::unique_ptr<testing_support::DialogScript> answers_;
};

void installProbe() { new Probe; }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
