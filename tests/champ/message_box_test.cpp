// SPDX-License-Identifier: GPL-3.0-or-later
// The message box shows its caption and text in the chosen language, with the values put
// in for %1, %2, ...: a translation's own percent signs are shown as they are.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "champ/language.h"
#include "champ/message.h"
#include "support/driver.h"

namespace {

// Translations that hold percent signs, as a language's "100 %" does.
class PercentTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QLatin1String(context) != QLatin1String("program")) return {};
        if (QLatin1String(source) == QLatin1String("Disk full"))
            return QStringLiteral("Disque plein à 100 %d");
        if (QLatin1String(source) == QLatin1String("%1 holds %2 files"))
            return QStringLiteral("%1 : 100 % avec %2 fichiers");
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(MessageBox, PutsTheValuesIntoTheTranslationAndKeepsItsOtherPercentSigns) {
    ASSERT_EQ(CP::useLanguage("fr"), "fr");
    PercentTranslator translator; // asked before the program's own translations
    QCoreApplication::installTranslator(&translator);
    QString caption, text;
    testing_support::DialogScript script;
    script.then([&](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    const int chosen = CP::msgBox("Disk full", CP::okCancel, "%1 holds %2 files", {"A:", "12"});
    QCoreApplication::removeTranslator(&translator);
    CP::useLanguage("en");

    EXPECT_EQ(script.opened(), 1);
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(caption, QStringLiteral("Disque plein à 100 %d"));
    EXPECT_EQ(text, QStringLiteral("A: : 100 % avec 12 fichiers"));
}
