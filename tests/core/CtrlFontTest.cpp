// Control font sizes by the workstation's setting.
#include "core/CtrlFont.h"
#include "core/mdlSysSetting.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Builds one window holding many kinds of control and checks which of them LoadCtrlFont resizes.
// The size is not passed as an argument: a test puts a name into the global gSysFontSize, calls
// LoadCtrlFont, then reads the fonts back. MiddleSize gives 11 points and LargeSize 13, while
// other names leave the fonts as they were.
struct FontWindow : QDialog {
    FontWindow() {
        auto* layout = new QVBoxLayout(this);
        frame = new QGroupBox(QStringLiteral("框架"));
        auto* inner = new QVBoxLayout(frame);
        inner->addWidget(text = new QLineEdit);
        inner->addWidget(label = new QLabel(QStringLiteral("书名")));
        layout->addWidget(frame);
        for (QWidget* w : std::initializer_list<QWidget*>{combo = new QComboBox, check = new QCheckBox,
                                                          button = new QPushButton, option = new QRadioButton,
                                                          grid = new Flex::FlexGrid, tree = new TreeView,
                                                          tabs = new QTabWidget, toolbar = new QToolBar})
            layout->addWidget(w);
        // The page is itself a text box, so a size set on the whole tab control instead of its tab
        // bar would be inherited here and show up as a failure.
        tabs->addTab(page = new QLineEdit, QStringLiteral("页"));
    }
    QGroupBox* frame;
    QLineEdit *text, *page;
    QLabel* label;
    QComboBox* combo;
    QCheckBox* check;
    QPushButton* button;
    QRadioButton* option;
    Flex::FlexGrid* grid;
    TreeView* tree;
    QTabWidget* tabs;
    QToolBar* toolbar;
};

class CtrlFont : public testing::Test {
protected:
    // The setting is global and outlives a test, so it goes back to a name that changes nothing.
    void TearDown() override { gSysFontSize = QStringLiteral("NormalSize"); }
};

TEST_F(CtrlFont, LargeSizeGrowsCaptionsAndListsButNotTextBoxes) {
    FontWindow w;
    const int designed = w.text->font().pointSize();
    // If the default size were already 13, the checks on untouched controls could not tell grown
    // from kept.
    ASSERT_NE(designed, 13);
    gSysFontSize = QStringLiteral("LargeSize");
    mdlReg::LoadCtrlFont(&w);
    for (QWidget* grown : std::initializer_list<QWidget*>{w.frame, w.label, w.combo, w.check, w.button, w.option,
                                                           w.tree, w.tabs->tabBar()})
        EXPECT_EQ(grown->font().pointSize(), 13) << grown->metaObject()->className();
    EXPECT_EQ(w.grid->FontSize(), 13);
    // The window is in this list because its children inherit its font: growing it would grow the
    // text boxes too.
    for (QWidget* kept : std::initializer_list<QWidget*>{w.text, w.page, w.toolbar, &w})
        EXPECT_EQ(kept->font().pointSize(), designed) << kept->metaObject()->className();
}

TEST_F(CtrlFont, OnlyTheTwoKnownNamesChangeAnything) {
    EXPECT_EQ(mdlReg::CtrlFontSize("MiddleSize"), 11);
    EXPECT_EQ(mdlReg::CtrlFontSize("LargeSize"), 13);
    // Names match by exact case, so "largesize" is as unknown as "Huge".
    for (const char* setting : {"NormalSize", "largesize", "Huge", ""}) {
        FontWindow w;
        QFont designed = w.label->font();
        designed.setPointSize(17);  // a size set at design time stays too
        w.label->setFont(designed);
        const int combo = w.combo->font().pointSize();
        gSysFontSize = QString::fromLatin1(setting);
        mdlReg::LoadCtrlFont(&w);
        EXPECT_EQ(w.label->font().pointSize(), 17) << setting;
        EXPECT_EQ(w.combo->font().pointSize(), combo) << setting;  // never 0
    }
}

TEST_F(CtrlFont, CommandBarControlsAndTheirMenus) {
    QWidget host;
    Bars::CommandBars bars(&host);
    Bars::Control& file = bars.MenuBar().AddPopup(1, QStringLiteral("文件"));
    // This button sits inside the popup of the first control, so it gets its 11 points only if the
    // walk goes down into menus.
    Bars::Control& exit = file.Bar()->AddButton(57665, QStringLiteral("退出"));
    gSysFontSize = QStringLiteral("MiddleSize");
    mdlReg::LoadCtrlFont(&bars);
    EXPECT_EQ(file.Action()->font().pointSize(), 11);
    EXPECT_EQ(exit.Action()->font().pointSize(), 11);
}

}  // namespace
