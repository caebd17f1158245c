/*
 * Works the option commands of a bill window and follows each effect to where it is kept: the
 * grids, the global settings, the mdlReg settings or the GridDisp layouts. Window() supplies new
 * bills and Stored() a saved one. The options live in globals that outlast a window, so the tests
 * can open a second window to see a change carried over, and TearDown has to put the globals back.
 */
#include "StoredBillFixture.h"
#include "core/mdlReg.h"
#include "dialogs/dlgInput.h"
#include "lookups/ColorSizeGroups.h"
#include "support/TestModals.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QToolBar>

namespace {

// The review button, the size command and the auxiliary unit columns.
class OrderOptionsTest : public StoredBillTest {
protected:
    void SetUp() override {
        StoredBillTest::SetUp();
        // Set before a window opens, because clicking the unit box writes its state through
        // mdlReg.
        mdlReg::InitRegPath(QStringLiteral("Software\\Ostrel"), QStringLiteral("Postion"), QStringLiteral("Setting"));
    }
    void TearDown() override {
        mdlReg::ResetStore();
        // These globals would carry into the next test. The size test, for one, expects its
        // command to turn gGCLInPutType to 0, which proves something only when it starts from 1.
        gUseFZUnit = 0;
        gGCLInPutType = 1;
        gSizeGroupDict.RemoveAll();
        StoredBillTest::TearDown();
    }
    static bool Hidden(const dlgOrder& w, const char* key) {
        // A column the grid lacks counts as hidden, so only a false result proves that the column
        // exists and is shown.
        const int col = w.grdPage->ColIndex(QString::fromLatin1(key));
        return col < 0 || w.grdPage->ColHidden(col);
    }
    int HiddenInLayout(const char* key) {
        const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select IsHidden From GridDisp Where GridType=3541 And [Key]='%1'")
                                                          .arg(QLatin1String(key)));
        // -99 keeps a missing layout row apart from a stored 0 or 1.
        return rs && !rs->IsEOF() ? rs->Value(0).toInt() : -99;
    }
};

TEST_P(OrderOptionsTest, TheReviewButtonAddsAnOpinionLikeTheMenuCommand) {
    Exec("Insert Into JXC_Order (ID, Code, OrderType, InOutType, InCK, TotalPrice, BillDate, BillMan) "
         "Values (60, 'SQ20261210001', 9, 1, '总仓', 0, '2026-12-10', 'Admin')");
    // The button depends on the bill type: a sale hides it and type 9 shows it. A new bill still
    // refuses the command with a message, as no stored bill is chosen.
    EXPECT_FALSE(Window(41)->RelButton(QStringLiteral("Auth"))->isVisible());
    auto fresh = Window(9);
    EXPECT_TRUE(fresh->RelButton(QStringLiteral("Auth"))->isVisible());
    Ok();
    fresh->tbrRelOper_ButtonClick(QStringLiteral("Auth"));
    EXPECT_EQ(prompts.AskedTexts().last(), "还未选择单据，不能评审！");

    auto w = Stored(9, QStringLiteral("SQ20261210001"));
    const int rows = w->grdDetail->Rows();
    {
        TestModals modals;
        // The handler is registered before the trigger, since the input dialog opens and has to be
        // answered while trigger() is still running.
        modals.On<dlgInput>([](dlgInput& d) {
            d.cmbEdit->setCurrentText(QStringLiteral("数量再核"));
            d.cmdOK->click();
        });
        w->RelButton(QStringLiteral("Auth"))->trigger();
    }
    ASSERT_EQ(w->grdDetail->Rows(), rows + 1);
    // rows was counted before the command, so as an index it now points at the appended opinion.
    EXPECT_EQ(w->grdDetail->TextMatrix(rows, w->grdDetail->ColIndex(QStringLiteral("AuthCont"))), "数量再核");
    // The opinion is stored under 张三, not under Admin, who is the bill's BillMan.
    EXPECT_EQ(Text("Select AuthMan From JXC_OrderAuth Where BillCode='SQ20261210001' And AuthCont='数量再核'"), "张三");
}

TEST_P(OrderOptionsTest, TheSizeCommandLaysOutTheSizesOfTheCurrentLinesGroup) {
    CalcParmDict sizes;
    sizes.Add(QStringLiteral("11K"), clsCalcParm{QStringLiteral("11K"), QStringLiteral("S"), QStringLiteral("小号")});
    sizes.Add(QStringLiteral("12K"), clsCalcParm{QStringLiteral("12K"), QStringLiteral("M"), QStringLiteral("中号")});
    // Groups are keyed by their number followed by K, so the SizeGroupID of 5 set below finds this
    // entry.
    gSizeGroupDict.Add(QStringLiteral("5K"), sizes);
    auto w = Window(41);
    Add(*w, kWeiCheng, "1");
    // The old column count is the index of the SizeEx column appended next. The first size takes
    // over that place and the second follows it, in the line grid and the sum grid alike.
    const int sizeEx = w->grdPage->Cols();
    for (Flex::FlexGrid* g : {w->grdPage, w->grdSum}) {
        g->SetCols(sizeEx + 1);
        g->SetColKey(sizeEx, QStringLiteral("SizeEx"));
    }
    mdlMtl::RowMtl(*w->grdPage, 1)->SizeGroupID = 5;
    w->grdPage->SetRow(1);
    w->tbrRelOper_ButtonClick(QStringLiteral("sizecols"));
    EXPECT_EQ(gGCLInPutType, 0);
    EXPECT_EQ(w->grdPage->ColIndex(QStringLiteral("11K")), sizeEx);
    EXPECT_EQ(w->grdPage->ColIndex(QStringLiteral("12K")), sizeEx + 1);
    EXPECT_EQ(w->grdPage->TextMatrix(0, sizeEx), "尺码\r小号");
    EXPECT_EQ(w->grdSum->ColIndex(QStringLiteral("12K")), sizeEx + 1);
    // A line of a group the shop does not have leaves the columns.
    mdlMtl::RowMtl(*w->grdPage, 1)->SizeGroupID = 9;
    // Group 9 has no entry in the dictionary, so the command must neither add nor remove a column.
    const int cols = w->grdPage->Cols();
    w->tbrRelOper_ButtonClick(QStringLiteral("sizecols"));
    EXPECT_EQ(w->grdPage->Cols(), cols);
}

TEST_P(OrderOptionsTest, MultipleUnitsShowsTheAuxiliaryUnitColumnsOfEveryLayout) {
    auto w = Window(41);
    EXPECT_FALSE(w->chkFZUnit->isChecked());
    for (const char* key : {"FZUnit", "UAmount1", "UAmount2", "UBAmount", "UPrice1", "UPrice2"}) EXPECT_TRUE(Hidden(*w, key)) << key;
    // One click has to reach the global, the saved setting, the stored layout and the open window,
    // which shows the columns without being reopened.
    w->chkFZUnit->click();
    EXPECT_EQ(gUseFZUnit, 1);
    EXPECT_EQ(mdlReg::GetRegSetting(QStringLiteral("UseFZUnit"), 0).toInt(), 1);
    EXPECT_EQ(HiddenInLayout("UPrice2"), 0);
    for (const char* key : {"FZUnit", "UAmount1", "UAmount2", "UBAmount", "UPrice1", "UPrice2"}) EXPECT_FALSE(Hidden(*w, key)) << key;
    EXPECT_FALSE(Hidden(*w, "CLCode"));
    // Another bill type's layout, read before, follows when its window opens.
    auto receipt = Window(31);
    // This window opened with the option on, so its click turns it off, and a sale window opened
    // afterwards hides the columns too.
    receipt->chkFZUnit->click();  // off again: every layout hides them
    EXPECT_TRUE(Hidden(*Window(41), "FZUnit"));
    receipt->chkFZUnit->click();
    receipt = Window(31);
    EXPECT_TRUE(receipt->chkFZUnit->isChecked());
    EXPECT_FALSE(Hidden(*receipt, "FZUnit"));

    // A box that already says what the setting says changes nothing.
    ASSERT_TRUE(gDbSys->ExecuteSql(QStringLiteral("Update GridDisp Set IsHidden=1 Where [Key]='FZUnit'")));
    // The box is checked and gUseFZUnit is already 1, so the handler leaves the layouts alone and
    // the IsHidden=1 written by hand survives. Rewriting them would have put it back to 0.
    w->chkFZUnit_Click();
    EXPECT_EQ(HiddenInLayout("FZUnit"), 1);

    w->chkFZUnit->click();
    EXPECT_EQ(gUseFZUnit, 0);
    EXPECT_EQ(HiddenInLayout("UAmount1"), 1);
    EXPECT_TRUE(Hidden(*w, "UAmount1"));
    // Switching off hides only the auxiliary columns; the ordinary quantity stays in view.
    EXPECT_FALSE(Hidden(*w, "Amount"));
}

OSTREL_ON_EVERY_ENGINE(OrderOptionsTest);

}  // namespace
