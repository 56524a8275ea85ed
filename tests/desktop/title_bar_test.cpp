// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' titles as a window manager shows them: openbox with Debian's configuration
// and theme on an X server of its own, in every language. A title is shown whole when the
// dialog's title bar holds the same text, pixel for pixel, as the title bar of the same
// window made far wider; a cut title has lost letters to an ellipsis.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "champ/input.h"
#include "champ/language.h"
#include "champ/qt/testing.h"
#include "i18n/translations.h"
#include "support/driver.h"
#include "support/x_session.h"

namespace {

using testing_support::DialogScript;
using testing_support::Program;

bool waitFor(const std::function<bool()>& condition, int timeoutMs = 15000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) return false;
        QTest::qWait(20);
    }
    return true;
}

// How long a window that is to have a title bar may wait for its frame: a busy machine, or
// a build under the sanitizers, can keep openbox from framing it for seconds.
constexpr int framePatienceMs = 15000;

// The window's frame as the window manager has made it, from its platform window. The
// widget's frameGeometry() keeps the frame it saw first until the widget moves: a window
// framed late, without being moved (openbox keeps a window of static gravity where it is),
// can keep showing no frame there at all.
QRect frameOf(const QWidget* window) { return window->windowHandle()->frameGeometry(); }

// The title bar of the window as the screen shows it once the window manager has drawn
// it: the rows of its frame above the window's contents, waiting for the frame at most
// patienceMs. Null when the window has none.
QImage titleBar(QWidget* window, int patienceMs) {
    // Qt learns the frame from the window manager's _NET_FRAME_EXTENTS.
    const auto titleHeight = [window] {
        return window->windowHandle()->geometry().top() - frameOf(window).top();
    };
    waitFor([&] { return titleHeight() > 0; }, patienceMs);
    const QRect frame = frameOf(window);
    const int height = titleHeight();
    if (height <= 2) return {}; // a border, no title bar
    QScreen* screen = QGuiApplication::primaryScreen();
    const auto grab = [&] {
        return screen->grabWindow(0, frame.x(), frame.y(), frame.width(), height)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    QImage shot = grab(), previous;
    int tries = 0;
    do { // until openbox has finished drawing it
        previous = shot;
        QTest::qWait(100);
        shot = grab();
    } while (shot != previous && ++tries < 50);
    return shot;
}

bool sameColumn(const QImage& a, int xa, const QImage& b, int xb) {
    for (int y = 0; y < a.height(); ++y)
        if (a.pixel(xa, y) != b.pixel(xb, y)) return false;
    return true;
}

// The columns of a wide title bar that hold its text: the run of columns that differ from
// the title bar's plain background, nearest its middle, gaps narrower than a word space
// apart included. Empty when the middle shows nothing.
std::pair<int, int> textColumns(const QImage& bar) {
    // The plain background is the column that occurs most often.
    QMap<QByteArray, int> counts;
    std::vector<QByteArray> columns(bar.width());
    for (int x = 0; x < bar.width(); ++x) {
        for (int y = 0; y < bar.height(); ++y) {
            const QRgb c = bar.pixel(x, y);
            columns[x].append(reinterpret_cast<const char*>(&c), sizeof c);
        }
        ++counts[columns[x]];
    }
    QByteArray plain;
    int most = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > most) most = it.value(), plain = it.key();
    // Runs of ink separated by at least gap plain columns.
    constexpr int gap = 16;
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < bar.width(); ++x) {
        if (columns[x] == plain) continue;
        if (!runs.empty() && x - runs.back().second <= gap)
            runs.back().second = x + 1;
        else
            runs.push_back({x, x + 1});
    }
    const int middle = bar.width() / 2;
    std::pair<int, int> best{0, 0};
    int bestDistance = bar.width();
    for (const auto& run : runs) {
        const int distance = middle < run.first     ? run.first - middle
                             : middle >= run.second ? middle - run.second + 1
                                                    : 0;
        if (distance < bestDistance) bestDistance = distance, best = run;
    }
    return best;
}

// Whether the narrow title bar holds the text columns of the wide one somewhere.
bool holdsText(const QImage& narrow, const QImage& wide, std::pair<int, int> text) {
    const int width = text.second - text.first;
    if (narrow.height() != wide.height() || width <= 0) return false;
    for (int at = 0; at + width <= narrow.width(); ++at) {
        int x = 0;
        while (x < width && sameColumn(narrow, at + x, wide, text.first + x)) ++x;
        if (x == width) return true;
    }
    return false;
}

// What the check found for one window.
struct Shown {
    bool hasTitleBar = false;
    bool whole = false;
    int width = 0;
};

// Looks at the window's title bar at its own width, then with the window made far wider,
// and puts its width back.
Shown lookAtTitle(QWidget* window, int patienceMs) {
    Shown shown;
    EXPECT_TRUE(waitFor([window] { return window->isActiveWindow(); }))
        << "\"" << window->windowTitle().toStdString() << "\" gets the focus";
    shown.width = window->width();
    const QImage narrow = titleBar(window, patienceMs);
    shown.hasTitleBar = !narrow.isNull();
    if (!shown.hasTitleBar) return shown;
    // As wide as the screen takes it, which leaves the title far from the buttons.
    const int borders = narrow.width() - shown.width;
    const int wideWidth = window->screen()->availableGeometry().width() - borders;
    const QSize min = window->minimumSize(), max = window->maximumSize();
    window->setFixedWidth(wideWidth);
    const bool widened = waitFor([&] { return frameOf(window).width() == wideWidth + borders; });
    EXPECT_TRUE(widened) << "openbox made the frame wider";
    const QImage wide = titleBar(window, patienceMs);
    window->setMinimumSize(min);
    window->setMaximumSize(max);
    window->resize(shown.width, window->height());
    waitFor([&] { return frameOf(window).width() == narrow.width(); });
    const std::pair<int, int> text = textColumns(wide);
    EXPECT_GT(text.second - text.first, 10)
        << "the wide title bar shows \"" << window->windowTitle().toStdString() << "\"";
    shown.whole = widened && holdsText(narrow, wide, text);
    // ORBLINE_TITLE_SHOTS names a folder for the two title bars of a title seen cut.
    if (!shown.whole && qEnvironmentVariableIsSet("ORBLINE_TITLE_SHOTS")) {
        const QString name = qEnvironmentVariable("ORBLINE_TITLE_SHOTS") + "/" +
                             QString::number(reinterpret_cast<quintptr>(window), 16);
        narrow.save(name + "-narrow.png");
        wide.save(name + "-wide.png");
    }
    return shown;
}

// The same, looked at again where the title seemed cut: a title bar caught while openbox
// was still drawing it can seem cut, a cut title stays cut.
Shown showTitle(QWidget* window, int patienceMs = framePatienceMs) {
    Shown shown = lookAtTitle(window, patienceMs);
    // A window that is to have a title bar and was not framed in time is looked at again
    // too: a loaded window manager can frame it late.
    for (int again = 0; again < 2; ++again) {
        const bool framedLate = !shown.hasTitleBar && patienceMs >= framePatienceMs;
        const bool seemedCut = shown.hasTitleBar && !shown.whole;
        if (!framedLate && !seemedCut) break;
        shown = lookAtTitle(window, patienceMs);
    }
    return shown;
}

std::vector<std::string> everyLanguage() {
    std::set<std::string> set;
    for (const CP::Translation& t : i18n::programTranslations()) set.insert(t.language);
    std::vector<std::string> all = {"en"};
    all.insert(all.end(), set.begin(), set.end());
    return all;
}

class InLanguage : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        CP::setTranslations(i18n::programTranslations());
        ASSERT_EQ(CP::useLanguage(GetParam()), GetParam());
    }
    void TearDown() override { CP::useLanguage("en"); }
};

// Every dialog of the program with a title shows all of it in openbox's title bar: the
// three that ask for a number and the option error box. The about box has no title bar.
TEST_P(InLanguage, EveryDialogTitleIsShownWhole) {
    Program program;
    const auto expectWhole = [](QDialog* dialog) {
        const Shown shown = showTitle(dialog);
        EXPECT_TRUE(shown.hasTitleBar) << dialog->objectName().toStdString();
        EXPECT_TRUE(shown.whole) << "\"" << dialog->windowTitle().toStdString() << "\" cut at "
                                 << shown.width << " pixels";
        dialog->reject();
    };
    DialogScript script;
    script.then(expectWhole).then(expectWhole);
    program.choose(106); // Start: the speed and the duration
    program.choose(103); // Stop, then Reset: the idle state again
    program.choose(108);
    script.then(expectWhole);
    program.choose(105); // Motion
    script.then([](QDialog* about) {
        // A window without a caption never gets a title bar: a short look is enough.
        EXPECT_FALSE(showTitle(about, 1500).hasTitleBar) << "the about box has no caption";
        about->reject();
    });
    program.choose(109);
    program.choose(104); // ticks on, then the large scale: the option error
    script.then(expectWhole);
    program.choose(110);
    EXPECT_EQ(script.opened(), 5);
    EXPECT_TRUE(script.done());
}

INSTANTIATE_TEST_SUITE_P(Languages, InLanguage, ::testing::ValuesIn(everyLanguage()),
                         [](const auto& info) { return info.param; });

// The check itself: a window of a fixed width that does not fit its title to it, with
// titles that openbox shows whole and titles it cuts (among them the Spanish and Polish
// titles of the speed dialog as they once were, at that dialog's width then).
struct Case {
    const char* title;
    int width;
    bool whole;
};

class FixedWidth : public ::testing::TestWithParam<Case> {};

TEST_P(FixedWidth, CheckSeesWhetherTheTitleIsCut) {
    QDialog window;
    window.setWindowTitle(QString::fromUtf8(GetParam().title));
    window.setFixedSize(GetParam().width, 120);
    window.show();
    const Shown shown = showTitle(&window);
    ASSERT_TRUE(shown.hasTitleBar);
    EXPECT_EQ(shown.whole, GetParam().whole) << GetParam().title;
}

INSTANTIATE_TEST_SUITE_P(
    Titles, FixedWidth,
    ::testing::Values(Case{"Option error", 257, true},
                      Case{"Speed horizontal, 320 km above earth", 420, true},
                      Case{"Velocidad horizontal a 320 km de altura", 257, false},
                      Case{"Prędkość pozioma, 320 km nad Ziemią", 257, false},
                      Case{"Speed horizontal, 320 km above earth, or as fast as it goes", 329,
                           false}));

// A dialog of the program whose title is too long for its template's width grows to show
// all of it; its controls stay where the template puts them.
TEST(LongTitle, DialogGrowsToShowIt) {
    Program program;
    float value = 9.5f;
    struct Opened {
        Shown shown;
        std::vector<QRect> controls; // the field, OK, Cancel and the prompt
    };
    const auto open = [&](const char* title) {
        CPInputFloat dialog(title, "\nSpeed (km/s)", value);
        Opened opened;
        DialogScript script;
        script.then([&](QDialog* dlg) {
            opened.shown = showTitle(dlg);
            for (const int id : {CPInputBase::editId, 1, 2, CPInputBase::promptId})
                opened.controls.push_back(
                    dlg->findChild<QWidget*>(QString::number(id))->geometry());
            dlg->reject();
        });
        dialog.showModal(program.window());
        EXPECT_EQ(script.opened(), 1) << title;
        return opened;
    };
    const Opened grown = open("Speed horizontal, 320 km above earth, or as fast as it goes");
    const Opened plain = open("Speed");
    EXPECT_TRUE(grown.shown.whole) << "cut at " << grown.shown.width << " pixels";
    EXPECT_GT(grown.shown.width, plain.shown.width);
    EXPECT_EQ(grown.controls, plain.controls);
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "runs on an X server (xvfb-run)\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    testing_support::WindowManager openbox;
    if (!openbox.running()) {
        std::fprintf(stderr, "openbox did not start\n");
        return 2;
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
