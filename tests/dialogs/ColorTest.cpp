/*
 * Drives the colour grid of mdlColor against a table of types and checks the painted cells, the
 * stored columns and the defaults read from the ini file. SetUp builds the table with two types in
 * list 8 and one in list 9, then points gTableColor and gColorObjID at it, because InitSetting
 * takes its rows from these globals. A pick changes the grid, SaveTypeColors writes it to the
 * table, and a later InitSetting reads it back. Colours are plain numbers with red in the lowest
 * byte.
 */
#include "DialogsFixture.h"

#include "core/StartupGlobals.h"
#include "core/clsIniFile.h"
#include "dialogs/mdlColor.h"
#include "platform/flexgrid/FlexGrid.h"
#include "support/TestModals.h"

#include <QColorDialog>
#include <QFile>

namespace {

using Flex::CellProp;
using Flex::FlexGrid;

class ColorTest : public DemoShopTest {
protected:
    FlexGrid grid;

    void SetUp() override {
        DemoShopTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so without this
        // check the table would be created on a shop that did not open.
        if (HasFatalFailure()) return;
        mdlColor::ResetColorTable();
        Exec(shop, "Create Table TypeColor (ID Long, ObjID Long, Name1 Text(50), Name Text(50), RowOutlineLevel Long, "
                   "OrderNo Long, ForeColor Long Default 0, BackColor Long Default 0)");
        Type(1, 8, "单据", "进货单", 0, 1);
        Type(2, 8, "单据", "销售单", 1, 2);
        // The control row: it belongs to list 9, so with gColorObjID at 8 it must neither show in
        // the grid nor change on a save.
        Type(3, 9, "其他", "别的类别", 0, 3);
        gTableColor = QStringLiteral("TypeColor");
        gColorObjID = 8;
        mdlColor::DesignColorGrid(grid);
    }
    // The globals and the ini file outlive the test object, so they are cleared here, before the
    // base drops the database, to keep the next test from starting with them.
    void TearDown() override {
        gColorObjID = 0;
        gTableColor.clear();
        mdlColor::ResetColorTable();
        gIniFile.SpecifyIni({});
        DemoShopTest::TearDown();
    }
    void Type(int id, int obj, const QString& kind, const QString& name, int level, int order) {
        Exec(shop, QStringLiteral("Insert Into TypeColor (ID, ObjID, Name1, Name, RowOutlineLevel, OrderNo) Values (%1, %2, '%3', '%4', %5, %6)")
                       .arg(id).arg(obj).arg(kind, name).arg(level).arg(order));
    }
    qint32 Fore(int row, int col) { return mdlColor::NumberOf(grid.Cell(CellProp::ForeColor, row, col)); }
    qint32 Back(int row, int col) { return mdlColor::NumberOf(grid.Cell(CellProp::BackColor, row, col)); }
    qint32 Stored(const char* column, int id) {
        return gDbAdo->Scalar(QStringLiteral("Select %1 From TypeColor Where ID=%2").arg(column).arg(id)).toInt();
    }
    // The colour dialog answers with the colour, or cancels when it is invalid.
    void Pick(int row, int col, qint32& colour, const QColor& answer) {
        // The answer must be registered before PickCellColor, which opens the dialog modally and
        // returns once it has closed.
        TestModals modals;
        if (answer.isValid())
            modals.On<QColorDialog>([answer](QColorDialog& d) {
                d.setCurrentColor(answer);
                d.accept();
            });
        else
            modals.Cancel("QColorDialog");
        mdlColor::PickCellColor(grid, row, col, colour);
    }
};

TEST_P(ColorTest, TypeRowsShowWithoutColoursAtFirstAndNoneWithoutATypeList) {
    // With list id 0 just the header row is left, hence one row; list 8 then gives the header plus
    // its two types.
    gColorObjID = 0;
    mdlColor::InitSetting(grid);
    EXPECT_EQ(grid.Rows(), 1);
    gColorObjID = 8;
    mdlColor::InitSetting(grid);
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 2), "进货单");
    EXPECT_EQ(grid.RowData(2).toInt(), 2);
    EXPECT_EQ(grid.RowOutlineLevel(2), 1);
    EXPECT_TRUE(grid.IsSubtotal(1));
    EXPECT_EQ(Fore(1, 1), 0);
    EXPECT_EQ(Back(1, 4), 0);
    // The grid gets a fixed size because ExpectDrawn counts pixels and wants more than 300 that
    // differ from the background.
    grid.resize(520, 200);
    ExpectDrawn(grid);
}

TEST_P(ColorTest, PickedColoursPaintTheRowAndASaveKeepsThemForTheNextOpening) {
    mdlColor::InitSetting(grid);
    qint32 colour = 0;
    // Column 3 picks the text colour. Red 0x11, green 0x22 and blue 0x33 give 0x332211, which
    // becomes the text colour of columns 1 and 2 and the background of column 3, the sample cell.
    Pick(1, 3, colour, QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(colour, 0x332211);
    EXPECT_EQ(Fore(1, 1), 0x332211);
    EXPECT_EQ(Fore(1, 2), 0x332211);
    EXPECT_EQ(Back(1, 3), 0x332211);
    // Column 4 picks the background, which fills the row from column 1 and leaves the text colour
    // at 0.
    Pick(2, 4, colour, QColor(0xAA, 0xBB, 0xCC));
    EXPECT_EQ(Back(2, 1), 0xCCBBAA);
    EXPECT_EQ(Back(2, 4), 0xCCBBAA);
    EXPECT_EQ(Fore(2, 1), 0);
    // A cancelled pick leaves the colour as the caller passed it.
    qint32 none = 0;
    Pick(2, 3, none, QColor());
    EXPECT_EQ(none, 0);

    mdlColor::SaveTypeColors(grid);
    EXPECT_EQ(Stored("ForeColor", 1), 0x332211);
    EXPECT_EQ(Stored("BackColor", 2), 0xCCBBAA);
    EXPECT_EQ(Stored("ForeColor", 3), 0);  // another type list
    // A second grid has no cells painted by the picks, so its colours can only come from what was
    // saved.
    FlexGrid again;
    mdlColor::DesignColorGrid(again);
    mdlColor::InitSetting(again);
    EXPECT_EQ(mdlColor::NumberOf(again.Cell(CellProp::ForeColor, 1, 2)), 0x332211);
    EXPECT_EQ(mdlColor::NumberOf(again.Cell(CellProp::BackColor, 2, 4)), 0xCCBBAA);
}

TEST_P(ColorTest, DefaultColoursComeFromTheIniFileAndAnIdWithoutASlotStopsTheLoad) {
    const QString ini = home.filePath("SysInfo.ini");
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A key without a number is the default: type 1 has no BackColor1 and takes 65280. A numbered
    // key wins, even when its value is no number, so type 2 gets 0 and not 65280.
    file.write("[Color]\nForeColor=255\nBackColor=65280\nBackColor2=abc\nForeColor1=16711680\n");
    file.close();
    gIniFile.SpecifyIni(ini);
    mdlColor::InitSetting(grid);
    mdlColor::LoadColorTable(grid);
    EXPECT_EQ(mdlColor::ForeColor(0), 255);
    EXPECT_EQ(mdlColor::ForeColor(1), 16711680);
    EXPECT_EQ(mdlColor::BackColor(1), 65280);
    EXPECT_EQ(mdlColor::BackColor(2), 0);  // not a whole number
    EXPECT_EQ(mdlColor::ForeColor(11), 0);
    EXPECT_EQ(Fore(1, 2), 16711680);  // the rows show the defaults at once
    mdlColor::SaveTypeColors(grid);
    EXPECT_EQ(Stored("ForeColor", 1), 16711680);
    mdlColor::InitSetting(grid);
    EXPECT_EQ(Fore(1, 1), 16711680);
    EXPECT_EQ(Back(1, 4), 65280);
    EXPECT_EQ(Back(2, 1), 0);

    // Order number 0 puts this type ahead of the other two. The count of 2 is the header plus the
    // row where loading stops; a load that went on would give 4.
    Type(30, 8, "越界", "类别30", 0, 0);
    mdlColor::InitSetting(grid);
    EXPECT_EQ(grid.Rows(), 2);  // loading stopped at the row without a slot
}

OSTREL_ON_EVERY_ENGINE(ColorTest);

}  // namespace
