// SPDX-License-Identifier: GPL-3.0-or-later
// The check marks of the option items as the menu draws them, in every widget style at
// hand: an item without its mark looks the same whether it was never switched or was
// switched on and off again, and an item with its mark looks different.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "champ/qt/testing.h"
#include "support/driver.h"

using testing_support::Program;

namespace {

struct OptionItem {
    const char* name;
    unsigned item;
};

void PrintTo(const OptionItem& row, std::ostream* out) { *out << row.name; }

class CheckMarkTest : public ::testing::TestWithParam<OptionItem> {
protected:
    Program program;

    // The Options menu, drawn in the given style, and the row of the item in it.
    QImage drawnRow(QStyle* style) {
        const QString text = QString::fromStdString(program.menu().itemText(GetParam().item));
        for (QAction* title :
             champ::qt::nativeWindow(program.window())->findChild<QMenuBar*>()->actions()) {
            QMenu* menu = title->menu();
            if (!menu) continue;
            for (QAction* action : menu->actions()) {
                if (action->text() != text) continue;
                menu->setStyle(style);
                menu->resize(menu->sizeHint());
                const QImage whole = menu->grab().toImage();
                return whole.copy(menu->actionGeometry(action));
            }
        }
        ADD_FAILURE() << "no menu item " << text.toStdString();
        return {};
    }
};

TEST_P(CheckMarkTest, WithoutTheMarkTheItemLooksAsBeforeItWasSwitched) {
    const unsigned item = GetParam().item;
    const QStringList styleNames = QStyleFactory::keys();
    ASSERT_FALSE(styleNames.isEmpty());
    std::vector<std::unique_ptr<QStyle>> styles;
    std::vector<QImage> never, on, off;
    for (const QString& name : styleNames) {
        styles.emplace_back(QStyleFactory::create(name));
        never.push_back(drawnRow(styles.back().get()));
    }
    program.choose(item);
    ASSERT_TRUE(program.menu().isItemChecked(item));
    for (const auto& style : styles) on.push_back(drawnRow(style.get()));
    program.choose(item);
    ASSERT_FALSE(program.menu().isItemChecked(item));
    for (const auto& style : styles) off.push_back(drawnRow(style.get()));

    for (qsizetype i = 0; i < styleNames.size(); ++i) {
        SCOPED_TRACE("style " + styleNames[i].toStdString());
        ASSERT_FALSE(never[i].isNull());
        EXPECT_TRUE(off[i] == never[i]) << "switched off, the item looks otherwise than before";
        EXPECT_FALSE(on[i] == never[i]) << "the check mark does not show";
    }
}

INSTANTIATE_TEST_SUITE_P(Options, CheckMarkTest,
                         ::testing::Values(OptionItem{"LargeScale", 110}, OptionItem{"Ticks", 104},
                                           OptionItem{"OneRevolution", 111}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
