// Where the owned windows open: inside the main window's work area below
// its bars, cascaded, cut to the area, and wide enough for their grids;
// a modal window no one placed kept inside it too.
#include "ShellTestFolder.h"
#include "platform/flexgrid/FlexGrid.h"
#include "shell/OwnedPlacement.h"
#include "shell/frmMain.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMdiArea>
#include <QVBoxLayout>

namespace {

TEST(OwnedPlacementRules, CascadeCutsToTheAreaAndEndsInsideIt) {
    const QRect area(0, 80, 1366, 620);
    const struct {
        QSize frame;
        int nth;
        QRect placed;
    } cases[] = {
        {{600, 400}, 0, {0, 80, 600, 400}},         // the first at the area's corner
        {{600, 400}, 2, {48, 128, 600, 400}},       // each next one a step further
        {{600, 400}, 8, {0, 80, 600, 400}},         // the ninth starts again
        {{1500, 900}, 3, {0, 80, 1366, 620}},       // larger than the area: the area
        {{1300, 600}, 5, {66, 100, 1300, 600}},     // pushed back inside at the right and the bottom
    };
    for (const auto& c : cases) EXPECT_EQ(OwnedPlacement::Cascade(area, c.frame, c.nth), c.placed) << c.nth;
}

TEST(OwnedPlacementRules, ListWindowsGrowForTheirColumnsWithinTheArea) {
    const QRect area(0, 80, 1366, 600);
    EXPECT_EQ(OwnedPlacement::ForGrids(area, {648, 250}, 300), QSize(948, 400));
    EXPECT_EQ(OwnedPlacement::ForGrids(area, {648, 500}, 0), QSize(648, 500));
    EXPECT_EQ(OwnedPlacement::ForGrids(area, {1200, 250}, 900), QSize(1366, 400));
}

class OwnedPlacementTest : public ShellTestFolder {
protected:
    // The main window shown in a normal state of that size at the screen's corner.
    static void Show(frmMain& main, int width, int height) {
        main.setWindowState(Qt::WindowNoState);
        main.setGeometry(0, 0, width, height);
        main.show();
        QCoreApplication::processEvents();
    }
};

TEST_F(OwnedPlacementTest, OwnedWindowsOpenBelowTheBarsOneAfterTheOther) {
    frmMain main;
    Show(main, 780, 580);
    const QRect area = main.WorkArea();
    ASSERT_FALSE(area.isEmpty());
    EXPECT_GT(area.top(), main.geometry().top() + 20);  // below the menu and the toolbar

    QWidget first(&main, Qt::Window), second(&main, Qt::Window), big(&main, Qt::Window);
    first.resize(300, 200);
    second.resize(300, 200);
    big.resize(2000, 1500);
    for (QWidget* w : {&first, &second, &big}) {
        w->move(0, 0);
        w->show();
    }
    QCoreApplication::processEvents();
    for (QWidget* w : {&first, &second, &big}) EXPECT_TRUE(area.contains(w->frameGeometry())) << w->frameGeometry().x();
    EXPECT_GT(second.frameGeometry().top(), first.frameGeometry().top());
    EXPECT_GT(second.frameGeometry().left(), first.frameGeometry().left());
    // A modal window keeps the place it asks for inside the work area; one
    // asked over the bars (a place stored by an older placement) comes below them.
    QWidget asking(&main, Qt::Dialog);
    asking.setWindowModality(Qt::ApplicationModal);
    asking.setGeometry(area.left() + 5, area.top() + 5, 200, 100);
    asking.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(asking.geometry(), QRect(area.left() + 5, area.top() + 5, 200, 100));
    asking.hide();
    QWidget overBars(&main, Qt::Dialog);
    overBars.setWindowModality(Qt::ApplicationModal);
    overBars.setGeometry(5, 5, 200, 100);
    overBars.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(overBars.frameGeometry().top(), area.top());
    EXPECT_EQ(overBars.geometry().left(), 5);
    EXPECT_EQ(overBars.size(), QSize(200, 100));
    overBars.hide();
    // One that Qt centres over the main window (a picker, a preview) comes
    // down off the bars, shrunk to the work area as far as its layout lets it.
    QDialog tall(&main);
    auto* tallLayout = new QVBoxLayout(&tall);
    auto* content = new QWidget;
    content->setMinimumSize(200, area.height() / 2);
    tallLayout->addWidget(content);
    tall.resize(300, area.height() + 60);
    tall.setWindowModality(Qt::ApplicationModal);
    tall.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.contains(tall.frameGeometry())) << tall.frameGeometry().y() << " " << tall.height();
    tall.hide();
    // A window already inside keeps its place.
    QWidget kept(&main, Qt::Window);
    kept.setGeometry(area.left() + 100, area.top() + 50, 200, 100);
    kept.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(kept.geometry().topLeft(), QPoint(area.left() + 100, area.top() + 50));
}

TEST_F(OwnedPlacementTest, AListWindowOpensWideEnoughForItsColumns) {
    frmMain main;
    Show(main, 790, 590);
    QWidget list(&main, Qt::Window);
    auto* layout = new QVBoxLayout(&list);
    auto* grid = new Flex::FlexGrid;
    layout->addWidget(grid);
    grid->SetCols(6);
    for (int c = 0; c < 6; ++c) grid->SetColWidth(c, 1500);  // 100 pixels each
    list.resize(300, 150);
    list.show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_GE(grid->viewport()->width(), 600);
    EXPECT_TRUE(main.WorkArea().contains(list.frameGeometry()));
    EXPECT_GE(list.frameGeometry().height(), main.WorkArea().height() * 2 / 3);
}

}  // namespace
