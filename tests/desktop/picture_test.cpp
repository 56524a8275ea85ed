// SPDX-License-Identifier: GPL-3.0-or-later
// The picture commands on the drawing area's context menu: how the menu opens, when it is
// offered, and what copying, saving and printing produce.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <ostream>

#include "app/ids.h"
#include "app/run.h"
#include "champ/color.h"
#include "champ/printer.h"
#include "champ/qt/testing.h"
#include "champ/window.h"
#include "pdf_tools.h"
#include "popup_chooser.h"
#include "support/driver.h"

using namespace ids;

using desktop_test::PopupChooser;
using testing_support::DialogScript;
using testing_support::Program;

namespace {

// Drives the picture menu of a program window with input events and compares what comes out, on
// the clipboard, in a file or in a PDF, with the window's own bitmap or caption. PictureTest owns
// the program and asks for the menu; a PopupChooser answers the popup, and a DialogScript holds
// the answers to the dialogs that follow, in order. Both have to be set up before the request,
// since the results are read as soon as it returns. The parameterized suites vary the way of
// asking, the run phase, the typed name and the targets that must be refused.
const QString copyText = QStringLiteral("Copy to clipboard");
const QString saveText = QStringLiteral("Save picture as\u2026");
const QString printText = QStringLiteral("Print\u2026");
const QString pngFilter = QStringLiteral("PNG image (*.png)");
const QString bmpFilter = QStringLiteral("BMP image (*.bmp)");

enum class Request { rightButton, menuKey, shiftF10 };

std::ostream& operator<<(std::ostream& out, Request r) {
    switch (r) {
    case Request::rightButton: return out << "right button";
    case Request::menuKey: return out << "Menu key";
    case Request::shiftF10: return out << "Shift+F10";
    }
    return out;
}

// QImages of different pixel formats compare unequal, so an image read back from the clipboard or
// a file is converted before it is compared with the window's bitmap.
QImage asRgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

class PictureTest : public ::testing::Test {
protected:
    // These settings belong to the classes, not to one window, so each test sets them again
    // instead of taking what an earlier test in the process left.
    PictureTest() {
        // The settings of the program's start-up.
        CPPrinter::setResolution(-4, false);
        CPWindow::setPrintFrame(CPColor::toRGB(0), CPColor::toRGB(-1), true);
        // The keyboard requests go to the focus widget, so the window is activated first and the
        // pending events are handled before a test goes on.
        champ::qt::nativeWindow(wnd)->activateWindow();
        QApplication::processEvents();
    }

    // Asks for the context menu as the user does, through the main window's native window.
    void request(Request how) {
        // Events go to the QWindow, not straight to the drawing area, so Qt's own dispatch finds
        // the receiving widget as it does for real input.
        QWindow* window = champ::qt::nativeWindow(wnd)->windowHandle();
        switch (how) {
        case Request::rightButton:
            // The point (120, 200) is in the drawing area's coordinates; the window expects its
            // own, hence the mapping.
            QTest::mouseClick(
                window, Qt::RightButton, {},
                champ::qt::drawingArea(wnd)->mapTo(champ::qt::nativeWindow(wnd), QPoint(120, 200)));
            break;
        case Request::menuKey: {
            // The windowing system delivers the Menu key as a keyboard context-menu request
            // to the window, which hands it to the focus widget.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), QPoint());
            QCoreApplication::sendEvent(window, &event);
            break;
        }
        case Request::shiftF10: QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier); break;
        }
    }

    // Chooses an item of the context menu; returns how many menus opened.
    int choose(const QString& item) {
        // The chooser has to exist before the request, and it stops watching when this function
        // returns, so one call answers the menus of one request only.
        PopupChooser chooser(item);
        request(Request::rightButton);
        return chooser.opened();
    }

    // wnd is bound to a window of program, so program must stay declared before it: members are
    // built in this order.
    Program program;
    CPWindow& wnd = program.window();
    QTemporaryDir dir;
};

class RequestTest : public PictureTest, public ::testing::WithParamInterface<Request> {};

TEST_P(RequestTest, OpensTheMenuWithTheThreeCommands) {
    // With an empty choice the chooser notes the items and closes the menu, so no command runs.
    PopupChooser chooser{QString()};
    request(GetParam());
    EXPECT_EQ(chooser.opened(), 1) << GetParam();
    // The whole lists are compared, so an additional item or another order fails as well.
    EXPECT_EQ(chooser.items(), QStringList({copyText, saveText, printText})) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(EveryWay, RequestTest,
                         ::testing::Values(Request::rightButton, Request::menuKey,
                                           Request::shiftF10));

// Where the pacing loop is when the request arrives, and whether the menu opens then.
struct Phase {
    const char* name; // idle between runs, running, stopped
    bool run;         // a run is started first
    bool stopped;     // and stopped
    // The run state read just before the request; it proves that the test reached the phase it
    // names.
    RunState seen;
    bool offered;
};

std::ostream& operator<<(std::ostream& out, const Phase& p) { return out << p.name; }

class PhaseTest : public PictureTest, public ::testing::WithParamInterface<Phase> {};

TEST_P(PhaseTest, TheMenuIsOfferedOnlyOutsideARun) {
    const Phase& phase = GetParam();
    if (phase.run) {
        // The start command asks for two numbers, the speed and then the duration, and the script
        // must be ready before the command is chosen.
        DialogScript script;
        script.enter(QStringLiteral("9.5")).enter(QStringLiteral("16000"));
        program.choose(startItem);
        ASSERT_EQ(programState().orbit.run, running);
    }
    if (phase.stopped) program.choose(stopItem);

    PopupChooser chooser{QString()};
    int seen = -1;
    // pacingLoop() below keeps control until the program is told to exit, so the request is
    // planted beforehand as a timer that fires inside the loop. The callback reads the state
    // first, then asks for the menu, and chooses exit last so that the loop can end. Until it has
    // run, seen stays -1.
    QTimer::singleShot(20, [&] {
        seen = programState().orbit.run;
        request(Request::rightButton);
        program.choose(exitItem);
    });
    pacingLoop(wnd);
    EXPECT_EQ(seen, phase.seen) << phase;
    // The chooser watches in the running phase too, so a count of 0 there means that no menu
    // appeared, not that nobody looked.
    EXPECT_EQ(chooser.opened(), phase.offered ? 1 : 0) << phase;
}

// The phase names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Phases, PhaseTest,
                         ::testing::Values(Phase{"idle", false, false, finished, true},
                                           Phase{"running", true, false, running, false},
                                           Phase{"stopped", true, true, stopped, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureTest, CopyPutsTheBitmapOnTheClipboard) {
    // Without this, an equal image left by an earlier copy could make the test pass.
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(choose(copyText), 1);
    EXPECT_EQ(asRgb32(QGuiApplication::clipboard()->image()), champ::qt::imageOf(wnd));
}

// A name typed into the save dialog with a type chosen there, and the file it gives.
struct SaveCase {
    const char* typed;
    // Points at one of the filter constants above, which last as long as the program, so copies of
    // the case stay valid.
    const QString* filter;
    // The one file name expected in the folder afterwards.
    const char* written;
    const char* format; // the first bytes of the file
};

std::ostream& operator<<(std::ostream& out, const SaveCase& c) {
    return out << "\"" << c.typed << "\" as " << c.filter->toStdString();
}

// Answers the save dialog: the folder (none keeps the dialog's), the name typed into its
// file name field, the type; notes what the dialog offered. The dialog is accepted once
// the answer has returned, so that the dialog's own questions can be answered in turn.
class SaveDialogAnswer {
public:
    SaveDialogAnswer(QString folder, QString typed, QString filter)
        : folder_(std::move(folder)), typed_(std::move(typed)), filter_(std::move(filter)) {}

    // The returned function keeps a pointer to this object, so the object must outlive the script
    // and stay where it is; the tests declare it before the script. filters and firstFilter are
    // empty until the dialog has opened.
    DialogScript::Answer operator()() {
        return [this](QDialog* d) {
            auto* fd = qobject_cast<QFileDialog*>(d);
            // A failed ASSERT leaves only this function, not the test that set up the script.
            ASSERT_NE(fd, nullptr) << "the save dialog";
            filters = fd->nameFilters();
            // Read before the type is changed below, so this is the type the dialog itself starts
            // with.
            firstFilter = fd->selectedNameFilter();
            if (!folder_.isEmpty()) fd->setDirectory(folder_);
            // The type is chosen in the dialog's type box as the user does, with the keyboard.
            auto* types = fd->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            // The object names looked up here belong to the widgets of Qt's own file dialog; a
            // native dialog of the platform has no such children.
            ASSERT_NE(types, nullptr);
            // The number of key presses is limited to the number of types, so a filter that is not
            // offered ends the loop and fails the next check. From PNG to BMP takes one press.
            for (int i = 0; i < types->count() && types->currentText() != filter_; ++i)
                QTest::keyClick(types, Qt::Key_Down);
            ASSERT_EQ(types->currentText(), filter_);
            auto* edit = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            edit->setText(typed_);
            // With d as the context object the call is dropped if the dialog is destroyed first.
            QTimer::singleShot(0, d, [d] { d->accept(); });
        };
    }

    QStringList filters;
    QString firstFilter;

private:
    QString folder_, typed_, filter_;
};

// Answers a message box with the button and notes its text.
DialogScript::Answer noteMessage(QString& text, QMessageBox::StandardButton press) {
    // text is captured by reference, so the caller's string must still exist when the box opens.
    return [&text, press](QDialog* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        ASSERT_NE(box, nullptr) << "a message box";
        text = box->text();
        // button() gives null for a button that the box lacks, so press must be one it offers.
        box->button(press)->click();
    };
}

class SaveTest : public PictureTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveTest, WritesTheBitmapPixelForPixel) {
    const SaveCase& c = GetParam();
    SaveDialogAnswer answer(dir.path(), QString::fromLatin1(c.typed), *c.filter);
    DialogScript script;
    script.then(answer());
    EXPECT_EQ(choose(saveText), 1);
    // The save dialog alone: a question or an error box would make the count 2.
    EXPECT_EQ(script.opened(), 1) << c << ": no message";
    EXPECT_EQ(answer.filters, QStringList({pngFilter, bmpFilter}));
    EXPECT_EQ(answer.firstFilter, pngFilter);

    QFile file(dir.filePath(QString::fromLatin1(c.written)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c << " writes " << c.written;
    // peek() leaves the read position alone, and 8 bytes cover the longest expected start, which
    // has 4.
    EXPECT_TRUE(file.peek(8).startsWith(c.format)) << c;
    // Exactly this one entry, so a doubled suffix or a leftover second file fails too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{c.written}) << c;
    EXPECT_EQ(asRgb32(QImage(file.fileName())), champ::qt::imageOf(wnd)) << c;
}

// A typed suffix outranks the type box: orbit.bmp with the PNG type gives a BMP file. A name
// without a suffix gets the one of the type, so orbit becomes orbit.png or orbit.bmp.
INSTANTIATE_TEST_SUITE_P(PngAndBmp, SaveTest,
                         ::testing::Values(SaveCase{"orbit.png", &pngFilter, "orbit.png",
                                                    "\x89PNG"},
                                           SaveCase{"orbit", &pngFilter, "orbit.png", "\x89PNG"},
                                           SaveCase{"orbit", &bmpFilter, "orbit.bmp", "BM"},
                                           SaveCase{"orbit.bmp", &pngFilter, "orbit.bmp", "BM"}));

TEST_F(PictureTest, SaveAsksBeforeItReplacesAFileAndLeavesItOnNo) {
    QFile old(dir.filePath(QStringLiteral("orbit.png")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // The name is typed without its suffix, so the question has to be about the completed name
    // orbit.png.
    SaveDialogAnswer answer(dir.path(), QStringLiteral("orbit"), pngFilter);
    QString question;
    DialogScript script;
    // No returns to the save dialog instead of ending the command, so a third answer is needed to
    // reject it.
    script.then(answer()).then(noteMessage(question, QMessageBox::No)).then([](QDialog* d) {
        d->reject();
    });
    choose(saveText);
    EXPECT_EQ(script.opened(), 3) << "the question, then the dialog again";
    EXPECT_TRUE(question.contains(QStringLiteral("orbit.png"))) << question.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
}

// A file in a folder that cannot be written.
struct Unwritable {
    const char* name;
    // Called inside the test, since the temporary folder does not exist when the cases are listed;
    // the lambdas below capture nothing and so convert to this pointer.
    QString (*prepare)(const QTemporaryDir&); // makes the folder, returns the file's path
};

std::ostream& operator<<(std::ostream& out, const Unwritable& u) { return out << u.name; }

class FailedSaveTest : public PictureTest, public ::testing::WithParamInterface<Unwritable> {};

TEST_P(FailedSaveTest, ShowsTheErrorAndChangesNothing) {
    const QString target = GetParam().prepare(dir);
    const QString folder = QFileInfo(target).path();
    // Root can write a folder whatever its permissions, and readOnly proves nothing then. isDir()
    // keeps the other two cases running, whose parent is missing or a plain file.
    if (QFileInfo(folder).isDir() && QFileInfo(folder).isWritable())
        GTEST_SKIP() << GetParam() << ": this user can write the folder";
    // A deep copy, so later drawing into the window's bitmap cannot change the picture compared
    // against.
    const QImage before = champ::qt::imageOf(wnd).copy();
    // Taken after prepare(), so the entry it made counts as already there.
    const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // No folder is passed, because the typed name is a full path.
    SaveDialogAnswer answer(QString(), target, pngFilter);
    QString message;
    DialogScript script;
    script.then(answer()).then(noteMessage(message, QMessageBox::Ok));
    choose(saveText);
    EXPECT_EQ(script.opened(), 2) << GetParam() << ": the error is shown";
    EXPECT_TRUE(message.contains(target)) << message.toStdString();
    EXPECT_FALSE(QFile::exists(target)) << GetParam();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entries);
    EXPECT_EQ(champ::qt::imageOf(wnd), before) << GetParam();
    // finished is also the state of the idle phase above: the error must not start or stop a run.
    EXPECT_EQ(programState().orbit.run, finished);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FailedSaveTest,
    ::testing::Values(Unwritable{"missing",
                                 [](const QTemporaryDir& d) {
                                     // The folder none is never made, so the file's parent does
                                     // not exist.
                                     return d.filePath(QStringLiteral("none/a.png"));
                                 }},
                      Unwritable{"readOnly",
                                 [](const QTemporaryDir& d) {
                                     QDir(d.path()).mkdir(QStringLiteral("locked"));
                                     // Read and execute without write: the folder can be listed
                                     // and entered, but no file can be created in it.
                                     QFile::setPermissions(d.filePath(QStringLiteral("locked")),
                                                           QFile::ReadOwner | QFile::ExeOwner);
                                     return d.filePath(QStringLiteral("locked/a.png"));
                                 }},
                      Unwritable{"aFile",
                                 [](const QTemporaryDir& d) {
                                     QFile file(d.filePath(QStringLiteral("plain")));
                                     // Opening for writing creates the empty file, which then
                                     // stands where the path needs a folder.
                                     file.open(QIODevice::WriteOnly);
                                     return d.filePath(QStringLiteral("plain/a.png"));
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// A name that belongs to a pipe or a device: after the dialog's question whether to
// replace it, the save is refused with a message, and the pipe or device stays as it was.
struct NotAFile {
    const char* name;
    // The file type bits alone; the test adds the permissions 0600.
    mode_t kind;
    // Has a meaning for the device only; a pipe takes 0.
    dev_t device;
};

std::ostream& operator<<(std::ostream& out, const NotAFile& n) { return out << n.name; }

class NotAFileTest : public PictureTest, public ::testing::WithParamInterface<NotAFile> {};

TEST_P(NotAFileTest, IsNeverReplaced) {
    const NotAFile& c = GetParam();
    const QString target = dir.filePath(QStringLiteral("orbit.png"));
    const QByteArray path = QFile::encodeName(target);
    // An ordinary user may make a pipe, but a device node needs a privilege, so nullDevice is
    // skipped without it.
    if (mknod(path.constData(), c.kind | 0600, c.device) != 0)
        GTEST_SKIP() << c << ": this user may not make it";
    SaveDialogAnswer answer(dir.path(), QStringLiteral("orbit.png"), pngFilter);
    QString question, message;
    DialogScript script;
    // The question is answered with Yes, so the refusal has to come from the save itself.
    script.then(answer())
        .then(noteMessage(question, QMessageBox::Yes))
        .then(noteMessage(message, QMessageBox::Ok));
    choose(saveText);
    EXPECT_EQ(script.opened(), 3) << c << ": the question and the message";
    EXPECT_TRUE(message.contains(target)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("not a regular file"))) << message.toStdString();
    // The word struct is required, because the function stat() hides the type of the same name.
    struct stat after {};
    // stat() examines the entry without opening it; opening a pipe to read would wait for a
    // writer.
    ASSERT_EQ(stat(path.constData(), &after), 0);
    EXPECT_EQ(after.st_mode & S_IFMT, c.kind) << c;
    EXPECT_EQ(after.st_rdev, c.device) << c;
    // QDir lists pipes and devices only with QDir::System, and Hidden would reveal a temporary
    // file whose name begins with a dot.
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("orbit.png")});
}

// On Linux the device with major 1 and minor 3 discards what is written to it, so a save that went
// through would seem to succeed while the picture was lost.
INSTANTIATE_TEST_SUITE_P(Targets, NotAFileTest,
                         ::testing::Values(NotAFile{"pipe", S_IFIFO, 0},
                                           NotAFile{"nullDevice", S_IFCHR, makedev(1, 3)}),
                         [](const auto& info) { return std::string(info.param.name); });

// A disk that fills up while the picture is written (the file-size limit here): the
// message tells why, and the earlier file is still there, whole, with nothing beside it.
TEST_F(PictureTest, AFullDiskLeavesTheEarlierFile) {
    const QString target = dir.filePath(QStringLiteral("orbit.png"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the earlier picture");
    old.close();
    struct sigaction ignore {
    }, before{};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with EFBIG instead, and the program can report it.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &before);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered, because an ordinary user cannot raise a lowered hard limit
    // again. The 19 bytes of the earlier file are on disk by now; the test relies on the new
    // picture needing more than 100.
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    SaveDialogAnswer answer(dir.path(), QStringLiteral("orbit.png"), pngFilter);
    QString question, message;
    DialogScript script;
    script.then(answer())
        .then(noteMessage(question, QMessageBox::Yes))
        .then(noteMessage(message, QMessageBox::Ok));
    choose(saveText);
    // Both settings hold for the whole process, so they are put back before any check can leave
    // the test. The limit goes first, so the default signal action never meets the small limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &before, nullptr);
    EXPECT_EQ(script.opened(), 3) << "the question and the message";
    // The system's own words for EFBIG, so the cause has to reach the user and not just the fact
    // of a failure.
    EXPECT_TRUE(message.contains(QStringLiteral("File too large"))) << message.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the earlier picture");
    // Hidden entries are listed as well, so a half-written temporary file would be found.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("orbit.png")});
}

TEST_F(PictureTest, PrintOffersTheHighQualityAndPrintsOnePageWithTheCaption) {
    const QString pdf = dir.filePath(QStringLiteral("orbit.pdf"));
    int resolution = 0;
    QString docName;
    DialogScript script;
    script.then([&](QDialog* d) {
        auto* dialog = qobject_cast<QPrintDialog*>(d);
        ASSERT_NE(dialog, nullptr) << "the print dialog";
        // Read before the output is switched to a file, so both values are the ones the program
        // gave the dialog.
        resolution = dialog->printer()->resolution();
        docName = dialog->printer()->docName();
        // Print to a PDF file, whatever printers the machine has.
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        const int toFile = printers->findText(QStringLiteral("Print to File (PDF)"));
        // findText() gives -1 when no entry has this text.
        ASSERT_GE(toFile, 0);
        printers->setCurrentIndex(toFile);
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(fileName, nullptr);
        fileName->setText(pdf);
        dialog->accept();
    });
    EXPECT_EQ(choose(printText), 1);
    EXPECT_EQ(script.opened(), 1);
    // Compared with a fresh high-resolution printer, so no fixed number has to match the platform.
    EXPECT_EQ(resolution, QPrinter(QPrinter::HighResolution).resolution());
    EXPECT_EQ(docName, QStringLiteral("Earth Satellite Simulation"));
    // pdfPages() gives -1 for a missing or unreadable file, which fails here too.
    EXPECT_EQ(desktop_test::pdfPages(pdf), 1);
    EXPECT_EQ(desktop_test::pdfText(pdf), QStringLiteral("Earth Satellite Simulation"));
}

} // namespace
