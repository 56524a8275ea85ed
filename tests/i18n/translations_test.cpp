// SPDX-License-Identifier: GPL-3.0-or-later
// The program in every language with a translation, and in English: every text that the
// windows, menus and dialogs show is the translation from the .ts files, in letters the
// fonts have, fitting its control at the dialogs' sizes; mnemonics are unique within each
// menu; the comma key is the decimal sign where the language writes a decimal comma.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ids.h"
#include "app/run.h"
#include "champ/input.h"
#include "champ/language.h"
#include "champ/message.h"
#include "champ/qt/testing.h"
#include "i18n/translations.h"
#include "language_fixture.h"
#include "popup_chooser.h"
#include "support/driver.h"

namespace {

using testing_support::DialogScript;
using testing_support::Program;

std::vector<std::string> translatedLanguages() {
    std::set<std::string> set;
    for (const CP::Translation& t : i18n::programTranslations()) set.insert(t.language);
    return {set.begin(), set.end()};
}

std::vector<std::string> everyLanguage() {
    std::vector<std::string> all = {"en"};
    for (const std::string& language : translatedLanguages()) all.push_back(language);
    return all;
}

// The translation of a source text in the table, if it has one.
const CP::Translation* find(const std::string& language, const char* context,
                            const QString& source) {
    for (const CP::Translation& t : i18n::programTranslations())
        if (language == t.language && QLatin1String(context) == QLatin1String(t.context) &&
            source == QString::fromUtf8(t.source))
            return &t;
    return nullptr;
}

// Whether the text is what the language shows for some source text of the context.
bool isShownText(const std::string& language, const char* context, const QString& text) {
    for (const CP::Translation& t : i18n::programTranslations()) {
        if (QLatin1String(context) != QLatin1String(t.context)) continue;
        const QString shown =
            QString::fromUtf8(language == "en" ? t.source : (language == t.language ? t.text : ""));
        if (shown == text) return true;
    }
    return false;
}

// The letter after a single '&', lower case, or a null character.
QChar mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

QString withoutMnemonic(QString text) {
    return text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
}

class InLanguage : public LanguageFixture {
protected:
    // Every character of the text is shown with a glyph of its own. A Latin letter or a
    // sign common to every script must be in the font itself; a letter of another script
    // (Arabic, Hebrew) may come from the font that the system substitutes for that script,
    // and laying the text out as the control does must then find a glyph for each letter,
    // in an installed font that has it, not the empty box of a missing one.
    void expectCovered(const QFont& font, const QString& text, const char* where) {
        const QRawFont raw = QRawFont::fromFont(font);
        ASSERT_TRUE(raw.isValid()) << font.family().toStdString();
        QString shown;
        bool substituted = false;
        for (const QChar c : text) {
            if (c == QLatin1Char('&')) continue;
            if (c == QLatin1Char('\n')) {
                shown += QChar::LineSeparator;
                continue;
            }
            shown += c;
            if (raw.supportsCharacter(c)) continue;
            // The blocks of the Hebrew, Arabic, Indic and East Asian scripts hold marks and
            // signs of those scripts (the Arabic comma, the tanwin, the danda, the long
            // vowel mark, full-width punctuation) that Unicode counts as common or inherited.
            const char16_t u = c.unicode();
            const bool scriptBlock = (u >= 0x0590 && u <= 0x0DFF) || (u >= 0x2E80 && u <= 0x9FFF) ||
                                     (u >= 0xAC00 && u <= 0xD7AF) || (u >= 0xF900 && u <= 0xFAFF) ||
                                     (u >= 0xFB1D && u <= 0xFDFF) || (u >= 0xFE30 && u <= 0xFE4F) ||
                                     (u >= 0xFE70 && u <= 0xFFEF);
            const bool otherScript = scriptBlock || (c.script() != QChar::Script_Latin &&
                                                     c.script() != QChar::Script_Common &&
                                                     c.script() != QChar::Script_Inherited);
            EXPECT_TRUE(otherScript)
                << where << ": U+" << std::hex << unsigned(c.unicode()) << " of \""
                << text.toStdString() << "\" is missing from " << raw.familyName().toStdString();
            substituted = true;
        }
        if (!substituted) return;
        QTextLayout layout(shown, font);
        layout.beginLayout();
        while (layout.createLine().isValid()) {
        }
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QRawFont used = run.rawFont();
            EXPECT_TRUE(used.isValid()) << where;
            for (const quint32 glyph : run.glyphIndexes())
                EXPECT_NE(glyph, 0u) << where << ": \"" << text.toStdString()
                                     << "\" has a letter that no installed font shows ("
                                     << used.familyName().toStdString() << ")";
        }
    }

    // Every label and button of the dialog: its text is a text of the template or the
    // program in this language, covered by its font, and fits inside the control. Returns
    // the number of texts checked.
    int expectFits(QDialog* dialog, const char* context) {
        int checked = 0;
        const std::string name = dialog->objectName().toStdString();
        static const QRegularExpression number(QStringLiteral("^ *[0-9]*$"));
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            const QString text = label->text();
            if (number.match(text).hasMatch()) continue; // the time display's value
            EXPECT_TRUE(isShownText(language(), context, text) ||
                        isShownText(language(), "program", text))
                << name << ": \"" << text.toStdString() << "\" is no text of " << language();
            expectCovered(label->font(), text, name.c_str());
            ++checked;
            const QRect room = label->contentsRect();
            const QRect need =
                QFontMetrics(label->font())
                    .boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, text);
            EXPECT_LE(need.width(), room.width()) << name << ": \"" << text.toStdString() << "\"";
            EXPECT_LE(need.height(), room.height())
                << name << ": \"" << text.toStdString() << "\" needs " << need.height()
                << " pixels of " << room.height();
        }
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            const QString text = button->text();
            EXPECT_TRUE(isShownText(language(), context, text))
                << name << ": " << text.toStdString();
            expectCovered(button->font(), text, name.c_str());
            ++checked;
            const QStyle* style = button->style();
            const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            const QFontMetrics fm(button->font());
            EXPECT_LE(fm.horizontalAdvance(withoutMnemonic(text)) + 2 * (frame + margin),
                      button->width())
                << name << ": button \"" << text.toStdString() << "\"";
            EXPECT_LE(fm.height() + 2 * frame, button->height()) << name;
        }
        return checked;
    }

    // A caption leaves room for the window's icon and buttons: three title bar heights.
    void expectCaptionFits(QDialog* dialog) {
        const QString title = dialog->windowTitle();
        if (title.isEmpty()) return;
        expectCovered(QApplication::font(), title, "caption");
        const int room = dialog->width() - 3 * dialog->style()->pixelMetric(
                                                   QStyle::PM_TitleBarHeight, nullptr, dialog);
        EXPECT_LE(QFontMetrics(QApplication::font()).horizontalAdvance(title), room)
            << "caption \"" << title.toStdString() << "\" in " << dialog->width() << " pixels";
    }
};

// The Qt translators (from the .qm files) and the table for builds without Qt (from the
// .ts files) give the same text for every source text.
TEST_P(InLanguage, QtTranslationsAgreeWithTheTable) {
    int checked = 0;
    for (const CP::Translation& t : i18n::programTranslations()) {
        // In English every source text stands for itself.
        const bool english = language() == "en";
        if (!english && language() != t.language) continue;
        const char* expected = english ? t.source : t.text;
        EXPECT_EQ(QCoreApplication::translate(t.context, t.source), QString::fromUtf8(expected))
            << t.context << ": \"" << t.source << "\"";
        EXPECT_STREQ(CP::translate(t.context, t.source), expected);
        ++checked;
    }
    EXPECT_GT(checked, 40);
}

// The languages with a translation; English texts are the source texts.
class TranslatedLanguage : public InLanguage {};

// Every text that lupdate is given (the templates' and the marked ones) has a translation.
TEST_P(TranslatedLanguage, EveryGatheredTextIsTranslated) {
    QFile file(QStringLiteral(ORBLINE_GATHERED_TEXTS));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString source = QString::fromUtf8(file.readAll());
    static const QRegularExpression entry(
        QStringLiteral(R"re(QT_TRANSLATE_NOOP\("([^"]*)", "((?:[^"\\]|\\.)*)"\))re"));
    int entries = 0;
    for (const QRegularExpressionMatch& m : entry.globalMatch(source)) {
        ++entries;
        QString text = m.captured(2);
        text.replace(QLatin1String("@ORBLINE_CONTACT_EMAIL@"), QLatin1String(ORBLINE_CONTACT_EMAIL))
            .replace(QLatin1String("@PROJECT_VERSION@"), QLatin1String(ORBLINE_VERSION))
            .replace(QLatin1String("\\n"), QLatin1String("\n"))
            .replace(QLatin1String("\\\""), QLatin1String("\""))
            .replace(QLatin1String("\\\\"), QLatin1String("\\"));
        const QByteArray context = m.captured(1).toUtf8();
        const CP::Translation* t = find(language(), context.constData(), text);
        EXPECT_NE(t, nullptr) << context.constData() << ": \"" << text.toStdString() << "\"";
        if (t) {
            EXPECT_STRNE(t->text, "");
        }
    }
    EXPECT_GT(entries, 40);
}

// Each menu's items, the menu titles first.
std::vector<std::vector<QString>> menuTexts(Program& program) {
    auto* bar = champ::qt::nativeWindow(program.window())->findChild<QMenuBar*>();
    std::vector<std::vector<QString>> texts(1);
    for (QAction* title : bar->actions()) {
        texts[0].push_back(title->text());
        std::vector<QString> items;
        for (QAction* item : title->menu()->actions())
            if (!item->isSeparator()) items.push_back(item->text());
        texts.push_back(items);
    }
    return texts;
}

TEST_P(InLanguage, MenusAreTranslatedWithUniqueMnemonics) {
    std::vector<std::vector<QString>> english;
    {
        CP::useLanguage("en");
        Program program;
        english = menuTexts(program);
    }
    CP::useLanguage(language());
    Program program;
    const auto texts = menuTexts(program);
    ASSERT_EQ(texts.size(), english.size());
    for (std::size_t m = 0; m < texts.size(); ++m) {
        ASSERT_EQ(texts[m].size(), english[m].size()) << "menu " << m;
        std::set<QChar> letters;
        for (std::size_t i = 0; i < texts[m].size(); ++i) {
            const QString& text = texts[m][i];
            EXPECT_TRUE(isShownText(language(), "ORBLINE_MENU", text)) << text.toStdString();
            expectCovered(QApplication::font("QMenu"), text, "menu");
            const QChar letter = mnemonic(text);
            EXPECT_EQ(letter.isNull(), mnemonic(english[m][i]).isNull())
                << "\"" << text.toStdString() << "\" has a mnemonic where \""
                << english[m][i].toStdString() << "\" has one";
            if (letter.isNull()) continue;
            EXPECT_TRUE(letters.insert(letter).second)
                << "mnemonic '" << QString(letter).toStdString() << "' of \"" << text.toStdString()
                << "\" is taken in menu " << m;
        }
    }
    const QString title = champ::qt::nativeWindow(program.window())->windowTitle();
    EXPECT_TRUE(isShownText(language(), "program", title)) << title.toStdString();
    expectCovered(QApplication::font(), title, "window title");
}

TEST_P(InLanguage, DialogTextsFitTheirControls) {
    Program program;
    auto* display = champ::qt::drawingArea(program.window())
                        ->findChild<QDialog*>(QStringLiteral("EDIT_DIALOG"));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(expectFits(display, "EDIT_DIALOG"), 2) << "the label and the unit";

    // The input dialogs have a prompt and two buttons, the about box three texts and OK.
    auto inspect = [this](const char* context) {
        return [this, context](QDialog* dialog) {
            EXPECT_GE(expectFits(dialog, context), 3) << dialog->objectName().toStdString();
            expectCaptionFits(dialog);
            dialog->reject();
        };
    };
    // An input dialog also with the line under its field, which a refused key shows.
    auto inspectRefusal = [this](int lines) {
        return [this, lines](QDialog* dialog) {
            auto* field = dialog->findChild<QLineEdit*>();
            const int shown = expectFits(dialog, "CP_INPUTDIALOG");
            QTest::keyClick(field, Qt::Key_End);
            QTest::keyClick(field, Qt::Key_X);
            EXPECT_EQ(expectFits(dialog, "CP_INPUTDIALOG"), 4) << "with the refusal";
            EXPECT_EQ(shown, lines == 0 ? 3 : 4) << "with the line when it opens";
            expectCaptionFits(dialog);
            dialog->reject();
        };
    };
    DialogScript script;
    script.then(inspectRefusal(0)).then(inspectRefusal(0));
    program.choose(106);
    program.choose(103); // Stop, then Reset: the idle set again
    program.choose(108);
    // Motion accepts 0 and comes back saying what it takes, until 50 is accepted.
    script.enter(QStringLiteral("0")).then(inspectRefusal(1)).enter(QStringLiteral("50"));
    program.choose(105);
    script.then(inspect("ABOUT_DIALOG"));
    program.choose(109);
    EXPECT_EQ(script.opened(), 6);
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_EQ(programState().settings.animationSpeed, 50);
}

// The option error box shows its caption and text in the language.
TEST_P(InLanguage, OptionErrorBoxIsTranslated) {
    Program program;
    program.choose(104); // ticks on
    QString caption, text;
    DialogScript script;
    script.then([&](QDialog* box) {
        caption = box->windowTitle();
        for (QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty() && label->pixmap().isNull()) text = label->text();
        box->reject();
    });
    program.choose(110);
    ASSERT_EQ(script.opened(), 1);
    EXPECT_EQ(caption, QString::fromUtf8(CP::translate("program", "Option error")));
    EXPECT_EQ(text,
              QString::fromUtf8(CP::translate("program", "No ticks allowed for large scale")));
    expectCovered(QApplication::font(), caption + text, "option error");
}

// The picture commands of the drawing area's context menu, and the texts that the
// program gives the file dialog of "Save picture as…".
TEST_P(InLanguage, PictureCommandsAreTranslated) {
    Program program;
    const auto tr = [](const char* source) {
        return QCoreApplication::translate("CPPicture", source);
    };
    QString title;
    QStringList filters;
    DialogScript script;
    script.then([&](QDialog* dialog) {
        title = dialog->windowTitle();
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) filters = files->nameFilters();
        dialog->reject();
    });
    desktop_test::PopupChooser chooser(tr("Save picture as…"));
    QWidget* frame = champ::qt::nativeWindow(program.window());
    QWindow* window = frame->windowHandle();
    QTest::mouseClick(window, Qt::RightButton, {},
                      champ::qt::drawingArea(program.window())->mapTo(frame, QPoint(120, 200)));
    ASSERT_EQ(chooser.opened(), 1);
    EXPECT_EQ(chooser.items(),
              QStringList({tr("Copy to clipboard"), tr("Save picture as…"), tr("Print…")}));
    EXPECT_EQ(title, tr("Save picture as"));
    EXPECT_EQ(filters, QStringList({tr("PNG image (*.png)"), tr("BMP image (*.bmp)")}));
    for (const QString& text : chooser.items() + filters + QStringList(title))
        expectCovered(QApplication::font("QMenu"), text, "picture commands");
    if (language() != "en") {
        EXPECT_NE(title, QLatin1String("Save picture as"));
        EXPECT_NE(chooser.items().constFirst(), QLatin1String("Copy to clipboard"));
    }
}

// What screen readers call the drawing area and the time display, in the language.
TEST_P(InLanguage, ScreenReaderNamesAreTranslated) {
    Program program;
    QWidget* area = champ::qt::drawingArea(program.window());
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(area);
    QAccessibleInterface* display = QAccessible::queryAccessibleInterface(
        area->findChild<QDialog*>(QString(), Qt::FindDirectChildrenOnly));
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(display, nullptr);
    const QString orbit = picture->text(QAccessible::Name);
    const QString elapsed = display->text(QAccessible::Name);
    EXPECT_EQ(orbit, QString::fromUtf8(CP::translate("program", "Orbit")));
    EXPECT_EQ(elapsed, QString::fromUtf8(CP::translate("program", "Elapsed time")));
    EXPECT_EQ(orbit == QLatin1String("Orbit"), language() == "en") << orbit.toStdString();
    EXPECT_EQ(elapsed == QLatin1String("Elapsed time"), language() == "en");

    // The about box, which has no title bar, by the name of its menu item.
    QString about;
    DialogScript script;
    script.then([&about](QDialog* dialog) {
        about = dialog->accessibleName();
        dialog->reject();
    });
    program.choose(109);
    EXPECT_EQ(about, QString::fromUtf8(CP::translate("program", "About")));
    EXPECT_EQ(about == QLatin1String("About"), language() == "en") << about.toStdString();
}

// 9,5 typed into the speed dialog: where the language writes a decimal comma, the field
// shows the comma and the run starts at 9.5 km/s; in English the comma is refused with a
// beep and 95 remains.
TEST_P(InLanguage, CommaKeyIsTheDecimalSignWhereTheLanguageWritesADecimalComma) {
    const bool comma =
        QLocale(QString::fromStdString(language())).decimalPoint() == QLatin1String(",");
    Program program;
    QString typed;
    DialogScript script;
    script
        .then([&typed](QDialog* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>(QString::number(CPInputBase::editId));
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("9,5"));
            typed = edit->text();
            dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
        })
        .cancel();
    const unsigned long beeps = CP::beepCount();
    program.choose(106);
    EXPECT_EQ(typed, comma ? QStringLiteral("9,5") : QStringLiteral("95"));
    EXPECT_EQ(CP::beepCount() - beeps, comma ? 0u : 1u);
    EXPECT_EQ(programState().orbit.vy, comma ? 9500.0f : 95000.0f);
}

INSTANTIATE_TEST_SUITE_P(Languages, InLanguage, ::testing::ValuesIn(everyLanguage()),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedLanguage, ::testing::ValuesIn(translatedLanguages()),
                         [](const auto& info) { return info.param; });

// What the user sees of the layout in a language: the window's direction, where the menu
// bar puts its first menu, the drawing area's pixels outside the time display, and the
// first Start dialog's controls with their labels' alignment as drawn.
struct Layout {
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QRect bar, firstMenu;
    QImage picture;
    QRect timeDisplay;
    int dialogWidth = 0;
    std::map<QString, QRect> controls;
    std::map<QString, Qt::Alignment> drawnAlignment;
};

Layout layoutIn(const std::string& language) {
    EXPECT_EQ(CP::useLanguage(language), language);
    Layout seen;
    Program program;
    QWidget* window = champ::qt::nativeWindow(program.window());
    seen.direction = window->layoutDirection();
    auto* bar = window->findChild<QMenuBar*>();
    seen.bar = bar->rect();
    seen.firstMenu = bar->actionGeometry(bar->actions().constFirst());
    QWidget* area = champ::qt::drawingArea(program.window());
    seen.picture = area->grab().toImage();
    seen.timeDisplay = area->findChild<QDialog*>(QString(), Qt::FindDirectChildrenOnly)->geometry();
    DialogScript script;
    script.then([&seen](QDialog* dialog) {
        seen.dialogWidth = dialog->width();
        for (QWidget* w : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QString key =
                w->objectName().isEmpty()
                    ? QString::fromLatin1(w->metaObject()->className()) + QString::number(w->y())
                    : w->objectName();
            seen.controls[key] = w->geometry();
            if (auto* label = qobject_cast<QLabel*>(w))
                seen.drawnAlignment[key] =
                    QStyle::visualAlignment(label->layoutDirection(), label->alignment()) &
                    (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter);
        }
        dialog->reject();
    });
    program.choose(106);
    EXPECT_GE(script.opened(), 1);
    EXPECT_GT(seen.dialogWidth, 0);
    CP::useLanguage("en");
    return seen;
}

// In a language written from right to left the window and its dialogs are mirrored: the
// menu bar begins at the right, every control of a dialog is as far from its right edge
// as in English from the left, with its label's alignment mirrored. The drawing area
// holds the physics' axes and is not: its pixels are the English ones, apart from the
// time display's texts.
TEST(RightToLeft, WindowAndDialogsAreMirroredButNotThePicture) {
    CP::setTranslations(i18n::programTranslations());
    const Layout english = layoutIn("en");
    EXPECT_EQ(english.direction, Qt::LeftToRight);
    EXPECT_LE(english.firstMenu.left(), english.bar.left() + 8);
    for (const std::string language : {"ar", "he"}) {
        SCOPED_TRACE(language);
        const Layout seen = layoutIn(language);
        EXPECT_EQ(seen.direction, Qt::RightToLeft);
        EXPECT_GE(seen.firstMenu.right(), seen.bar.right() - 8);
        ASSERT_EQ(seen.controls.size(), english.controls.size());
        for (const auto& [key, en] : english.controls) {
            ASSERT_TRUE(seen.controls.count(key)) << key.toStdString();
            const QRect& place = seen.controls.at(key);
            EXPECT_EQ(place.x(), seen.dialogWidth - en.x() - en.width()) << key.toStdString();
            EXPECT_EQ(place.y(), en.y()) << key.toStdString();
            EXPECT_EQ(place.size(), en.size()) << key.toStdString();
        }
        for (const auto& [key, en] : english.drawnAlignment) {
            const Qt::Alignment mirrored = en == Qt::AlignLeft    ? Qt::AlignRight
                                           : en == Qt::AlignRight ? Qt::AlignLeft
                                                                  : en;
            EXPECT_EQ(seen.drawnAlignment.at(key), mirrored) << key.toStdString();
        }
        EXPECT_EQ(seen.timeDisplay, english.timeDisplay);
        ASSERT_EQ(seen.picture.size(), english.picture.size());
        int differing = 0;
        for (int y = 0; y < english.picture.height(); ++y)
            for (int x = 0; x < english.picture.width(); ++x)
                if (!english.timeDisplay.contains(x, y) &&
                    seen.picture.pixel(x, y) != english.picture.pixel(x, y))
                    ++differing;
        EXPECT_EQ(differing, 0) << "pixels of the drawing area differ from the English ones";
    }
}

// The languages of the build are those of the table, each with the same number of texts.
TEST(TranslationTable, HoldsEveryLanguageOfTheBuildCompletely) {
    std::set<std::string> configured;
    for (const QString& code : QStringLiteral(ORBLINE_LANGUAGES).split(QLatin1Char('|')))
        configured.insert(code.toStdString());
    const std::vector<std::string> found = translatedLanguages();
    EXPECT_EQ(std::set<std::string>(found.begin(), found.end()), configured);
    std::map<std::string, int> counts;
    for (const CP::Translation& t : i18n::programTranslations()) ++counts[t.language];
    for (const auto& [language, count] : counts)
        EXPECT_EQ(count, counts.begin()->second) << language;
}

// A teacher's own translation file, made with lrelease from a small .ts, in the user's
// data folder or one of the system's: its text wins over the program's own, every other
// text stays the program's.
struct OverrideCase {
    const char* name;
    std::vector<std::pair<int, const char*>> files; // folder (0 home, 1 and 2 system), "&File" as
    const char* language;                           // the language the program is started in
    const char* file;                               // what the File menu then says
    const char* orbit; // what screen readers call the drawing area, which every file has
};

class TeachersTranslation : public ::testing::TestWithParam<OverrideCase> {
protected:
    void TearDown() override {
        restore("XDG_DATA_HOME", home_);
        restore("XDG_DATA_DIRS", dirs_);
        CP::useLanguage("en");
    }

    // A German .qm in the folder's orbline/translations/ that translates only "&File" and
    // the drawing area's name, which the program translates itself.
    static void writeFile(const QString& folder, const char* file) {
        const QString translations = folder + QStringLiteral("/orbline/translations");
        ASSERT_TRUE(QDir().mkpath(translations));
        const QString ts = translations + QStringLiteral("/teacher.ts");
        QFile out(ts);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(
            QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                           "<TS version=\"2.1\" language=\"de\">\n<context>\n"
                           "<name>ORBLINE_MENU</name>\n<message>\n"
                           "<source>&amp;File</source>\n<translation>%1</translation>\n"
                           "</message>\n</context>\n<context>\n<name>program</name>\n"
                           "<message>\n<source>Orbit</source>\n"
                           "<translation>Flugbahn</translation>\n</message>\n"
                           "</context>\n</TS>\n")
                .arg(QString::fromUtf8(file).replace(QLatin1Char('&'), QLatin1String("&amp;")))
                .toUtf8());
        out.close();
        QProcess lrelease;
        lrelease.start(QStringLiteral(ORBLINE_LRELEASE),
                       {QStringLiteral("-silent"), ts, QStringLiteral("-qm"),
                        translations + QStringLiteral("/orbline_de.qm")});
        ASSERT_TRUE(lrelease.waitForFinished(60000));
        ASSERT_EQ(lrelease.exitCode(), 0) << lrelease.readAllStandardError().toStdString();
    }

    static void restore(const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    const QByteArray home_ = qgetenv("XDG_DATA_HOME");
    const QByteArray dirs_ = qgetenv("XDG_DATA_DIRS");
};

TEST_P(TeachersTranslation, CorrectsItsTextAndLeavesTheRest) {
    const OverrideCase& c = GetParam();
    QTemporaryDir folders[3];
    for (const QTemporaryDir& folder : folders) ASSERT_TRUE(folder.isValid());
    for (const auto& [folder, text] : c.files) writeFile(folders[folder].path(), text);
    qputenv("XDG_DATA_HOME", folders[0].path().toUtf8());
    qputenv("XDG_DATA_DIRS", (folders[1].path() + QLatin1Char(':') + folders[2].path()).toUtf8());

    CP::setTranslations(i18n::programTranslations());
    CP::setTextLanguage(c.language);
    std::vector<QString> own;
    for (const char* title : {"&File", "&Simulate", "&Options"})
        own.push_back(QString::fromUtf8(CP::translate("ORBLINE_MENU", title)));
    ASSERT_EQ(CP::useLanguage(c.language), c.language);
    Program program;
    const std::vector<QString> titles = menuTexts(program)[0];
    ASSERT_EQ(titles.size(), own.size());
    EXPECT_EQ(titles[0], QString::fromUtf8(c.file));
    for (std::size_t i = 1; i < titles.size(); ++i)
        EXPECT_EQ(titles[i], own[i]) << "the program's own text";
    QAccessibleInterface* picture =
        QAccessible::queryAccessibleInterface(champ::qt::drawingArea(program.window()));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->text(QAccessible::Name), QString::fromUtf8(c.orbit));
    // The rest of the program keeps its own texts too: the items of the File menu.
    EXPECT_EQ(menuTexts(program)[1][0],
              QString::fromUtf8(CP::translate("ORBLINE_MENU", "&Clear Screen")));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, TeachersTranslation,
    ::testing::Values(
        OverrideCase{"none", {}, "de", "&Datei", "Bahndiagramm"},
        OverrideCase{"home", {{0, "&Akte"}}, "de", "&Akte", "Flugbahn"},
        OverrideCase{"system", {{2, "&Mappe"}}, "de", "&Mappe", "Flugbahn"},
        OverrideCase{"homeBeforeSystem", {{0, "&Akte"}, {1, "&Mappe"}}, "de", "&Akte", "Flugbahn"},
        OverrideCase{
            "firstSystemFolderFirst", {{1, "&Akte"}, {2, "&Mappe"}}, "de", "&Akte", "Flugbahn"},
        OverrideCase{"onlyForItsLanguage", {{0, "&Akte"}}, "fr", "&Fichier", "Orbite"}),
    [](const auto& info) { return std::string(info.param.name); });

// The desktop's choice among the languages compiled into it: a list's first language that
// it has, a variant falling back to its language, English where the list says so first.
TEST(DesktopLanguage, IsTheFirstCompiledLanguageOfTheWishes) {
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR", "pt_BR"},
        {"pt_BR.UTF-8", "pt_BR"},
        {"pt_PT.UTF-8", "pt"},
        {"qaa:fr", "fr"},
        {"qaa_SE:nl_BE:de", "nl"},
        {"en:de", "en"},
        {"qaa", "en"},
        {"", "en"},
        {"de_AT", "de"},
    };
    CP::setTranslations(i18n::programTranslations());
    for (const auto& [wishes, chosen] : cases) {
        EXPECT_EQ(CP::useLanguage(wishes), chosen) << "\"" << wishes << "\"";
        EXPECT_EQ(CP::textLanguage(), chosen) << "\"" << wishes << "\"";
    }
    CP::useLanguage("en");
}

} // namespace
