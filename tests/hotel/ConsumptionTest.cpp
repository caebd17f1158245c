// Saving a room bill's lines from the grid in one transaction, with the
// room updates, the technicians' rota and the totals; the timing switch.
#include "Figures.h"
#include "bills/RowValues.h"
#include "bills/clsMtl.h"
#include "hotel/Consumption.h"
#include "hotel/RoomBill.h"
#include "platform/db/Recordset.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "stock/GoodsRowData.h"
#include "support/DemoHotel.h"

#include <gtest/gtest.h>

namespace {

// Each case hands the rows of a grid and a bill to mdlHotel::SaveXFMX, or calls the rota and
// timing functions directly, then reads the tables back with SQL to see what was stored. SetUp
// leaves a grid with its header row alone, LoadSuite fills it from the stored bill and AddLine
// appends lines that exist only in the grid. Cases that use both call LoadSuite first, and their
// row numbers count on that order. Rota and BillTotal turn the technicians' order and the stored
// total into text for comparison.
class ConsumptionTest : public DemoHotelFixture {
protected:
    void SetUp() override {
        DemoHotelFixture::SetUp();
        grid.SetCols(4);
        grid.SetFixedRows(1);
        grid.SetRows(1);
        const char* keys[] = {"CLCode", "CLName", "Amount", "SumP"};
        for (int c = 0; c < 4; ++c) grid.SetColKey(c, QString::fromLatin1(keys[c]));
        suite.Code = QStringLiteral("205");
        suite.BillCode = QStringLiteral("KF20261217001");
    }
    // The demo bill has three lines, which take rows 1 to 3, so a line added next is row 4.
    // ASSERT_TRUE leaves only this helper: after a failed load the calling case is marked failed
    // but runs on.
    void LoadSuite() { ASSERT_TRUE(mdlHotel::LoadPropMtlRs(grid, QStringLiteral("Hotel_XFMX"), suite.BillCode, true)); }
    // A line the clerk adds in the window.
    void AddLine(const char* code, const char* name, int kind, const char* price, const char* technician = "",
                 const char* choice = "") {
        auto line = std::make_shared<clsMtl>();
        line->Code = QString::fromLatin1(code);
        line->Name = QString::fromUtf8(name);
        line->MtlType = kind;
        line->CodeEx = QString::fromLatin1(technician);
        line->CusText1 = QString::fromUtf8(choice);
        // With an amount of 1 and both prices equal, the line adds exactly its price to the bill.
        line->SetAmount(Money::FromInt(1));
        line->SetOriginPrice(M(price));
        line->SetCJPrice(M(price));
        // Rows() counts the header too, so the old count is the index of the new row: a grid of 4
        // rows grows to 5 and the line goes into row 4.
        const int row = grid.Rows();
        grid.SetRows(row + 1);
        mdlMtl::SetRowMtl(grid, row, line);
    }
    // Lists the codes by OrderNo with a space between them. If the query gives no recordset the
    // result is empty, so the comparison fails instead of the test crashing.
    QString Rota() {
        QString order;
        const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select Code From YL_JS Order By OrderNo"));
        for (; rs && !rs->IsEOF(); rs->MoveNext()) order += rs->Value(QStringLiteral("Code")).toString() + u' ';
        return order.trimmed();
    }
    QString BillTotal() {
        return RowValues::Number(Value(QStringLiteral("Select TotalPrice From Hotel_BKKD Where BillCode='KF20261217001'"))).ToText();
    }
    Flex::FlexGrid grid;
    clsHotel suite;
};

TEST_P(ConsumptionTest, SavingReplacesTheLinesMovesTheRotaAndSumsTheBill) {
    // The shipped rota is J01 1, J03 2, J04 3, J02 4; 张敏 (J03) is chosen by the rota.
    LoadSuite();
    AddLine("FW002", "按摩", 1, "128", "J03", "轮单");
    const mdlHotel::SaveResult saved = mdlHotel::SaveXFMX(grid, &suite);
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    // J03 goes from second place to the end; the others keep their order among themselves.
    EXPECT_EQ(Rota(), QStringLiteral("J01 J04 J02 J03"));
    EXPECT_EQ(BillTotal(), QStringLiteral("606"));  // 380 + 10 + 88 + 128
    // Three loaded lines and one added: had the save appended the grid to the stored lines, there
    // would be seven.
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_XFMX Where BillCode='KF20261217001'")).toInt(), 4);
    EXPECT_EQ(Value(QStringLiteral("Select PrintFlag From Hotel_XFMX Where CLName='按摩'")).toInt(), 0);
    EXPECT_EQ(Value(QStringLiteral("Select PrintFlag From Hotel_XFMX Where CLName='矿泉水'")).toInt(), 1);
    // The position follows the grid, where the added line is row 4.
    EXPECT_EQ(Value(QStringLiteral("Select OrderNo From Hotel_XFMX Where CLName='按摩'")).toInt(), 4);
    EXPECT_EQ(Value(QStringLiteral("Select BillMan From Hotel_XFMX Where CLName='按摩'")), QStringLiteral("张三"));

    // Saved again: the same lines, the technician not moved twice, no id given twice.
    ASSERT_TRUE(mdlHotel::SaveXFMX(grid, &suite).ok);
    EXPECT_EQ(Rota(), QStringLiteral("J01 J04 J02 J03"));
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_XFMX Where BillCode='KF20261217001'")).toInt(), 4);
    // The difference is 0 only if no ID in the table is repeated or null; without a condition on
    // the bill, ids shared with other bills would show as well.
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) - Count(Distinct ID) From Hotel_XFMX")).toInt(), 0);
    EXPECT_EQ(BillTotal(), QStringLiteral("606"));

    // The other bill of the suite is left alone.
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_XFMX Where BillCode='KF20261217002'")).toInt(), 1);
    // No lines: the bill loses them all and comes to nothing.
    grid.SetRows(1);
    // A grid with only its header is a valid bill, so the save succeeds and clears the stored
    // lines.
    ASSERT_TRUE(mdlHotel::SaveXFMX(grid, &suite).ok);
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_XFMX Where BillCode='KF20261217001'")).toInt(), 0);
    EXPECT_EQ(BillTotal(), QStringLiteral("0"));
}

TEST_P(ConsumptionTest, AFailedSaveKeepsTheOldLinesAndSaysSo) {
    LoadSuite();
    AddLine("FW002", "按摩", 1, "128", "J03", "轮单");
    Exec(QStringLiteral("Drop View v_HotelXF"));  // the totals cannot be summed
    const mdlHotel::SaveResult saved = mdlHotel::SaveXFMX(grid, &suite);
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.error.startsWith(QStringLiteral("消费明细保存失败，原有明细保留"))) << saved.error.toStdString();
    // Still the three lines from before: the failure at the totals undoes the lines and the rota
    // together.
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_XFMX Where BillCode='KF20261217001'")).toInt(), 3);
    EXPECT_EQ(Rota(), QStringLiteral("J01 J03 J04 J02"));
    // No rollback reaches the object in the grid, so it may count as saved only once the whole
    // save has succeeded.
    EXPECT_FALSE(mdlMtl::RowMtl(grid, 4)->IsSaved);
}

TEST_P(ConsumptionTest, ARoomLineOccupiesAFreePrivateRoomOnly) {
    // The demo hotel lets rooms from Hotel; private rooms (YL_Hotel) are the leisure edition's, added here.
    Exec(QStringLiteral("Insert Into YL_Hotel (ID, Code, Name, State, BillCode) Values (31, 'V01', '包房一', 0, '')"));
    Exec(QStringLiteral("Insert Into YL_Hotel (ID, Code, Name, State, BillCode) Values (32, 'V02', '包房二', 1, 'OTHER')"));
    // LoadSuite is not called here, so these two lines are the whole grid and replace the three
    // the bill had.
    AddLine("V01", "包房一", 2, "200");
    AddLine("V02", "包房二", 2, "200");
    ASSERT_TRUE(mdlHotel::SaveXFMX(grid, &suite).ok);
    EXPECT_EQ(Value(QStringLiteral("Select BillCode From YL_Hotel Where Code='V01'")), suite.BillCode);
    EXPECT_EQ(Value(QStringLiteral("Select State From YL_Hotel Where Code='V01'")).toInt(), 1);
    // V02 is held by another bill: the save still succeeds, but leaves that room's row as it was.
    EXPECT_EQ(Value(QStringLiteral("Select BillCode From YL_Hotel Where Code='V02'")), QStringLiteral("OTHER"));
}

TEST_P(ConsumptionTest, TheRotaMovesOnlyForARotaChoice) {
    // The result tells whether the choice was one for the rota, not whether anybody moved: J02 and
    // J99 below give true and change nothing.
    EXPECT_FALSE(mdlHotel::UpdateJSRota(QStringLiteral("J03"), QStringLiteral("点钟")));
    EXPECT_TRUE(mdlHotel::UpdateJSRota(QStringLiteral("J02"), QStringLiteral("轮单")));  // already last
    EXPECT_TRUE(mdlHotel::UpdateJSRota(QStringLiteral("J99"), QStringLiteral("轮单")));  // nobody of that code
    EXPECT_EQ(Rota(), QStringLiteral("J01 J03 J04 J02"));
    EXPECT_TRUE(mdlHotel::UpdateJSRota(QStringLiteral("J01"), QStringLiteral("轮单")));
    EXPECT_EQ(Rota(), QStringLiteral("J03 J04 J02 J01"));
}

TEST_P(ConsumptionTest, TheTimingSwitchActsOnServicesAndRooms) {
    LoadSuite();
    Ui::PromptScript script;
    // ProcEditStopJS works on the grid's current row, so each step selects its row first and
    // queues the answers before the call.
    grid.SetRow(2);  // water: asked, then nothing
    script.ThenButton(Ui::Answer::Ok);
    mdlHotel::ProcEditStopJS(grid, 1);
    EXPECT_EQ(script.AskedTexts().size(), 1);
    EXPECT_EQ(Value(QStringLiteral("Select StopJS From Hotel_XFMX Where ID=2")).toInt(), 0);

    grid.SetRow(3);  // the massage of 王芳, who is busy: restarted, and she is free
    // Two answers are needed when something changes, one for the question and one for the success
    // message; the water line used only the first.
    script.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    mdlHotel::ProcEditStopJS(grid, 0);
    EXPECT_EQ(script.AskedTexts().last(), QStringLiteral("信息修改成功!"));
    EXPECT_EQ(Value(QStringLiteral("Select JSState From YL_JS Where Code='J02'")), QStringLiteral("闲"));
    grid.SetRow(1);  // the room fee stopped
    script.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    mdlHotel::ProcEditStopJS(grid, 1);
    EXPECT_EQ(Value(QStringLiteral("Select StopJS From Hotel_XFMX Where ID=1")).toInt(), 1);
    // The stop must reach the line object in the grid as well as the table, or the two would
    // disagree.
    EXPECT_EQ(mdlMtl::RowMtl(grid, 1)->StopJS, 1);

    AddLine("FW002", "按摩", 1, "128");
    grid.SetRow(4);  // not saved yet
    script.ThenButton(Ui::Answer::Ok);
    mdlHotel::ProcEditStopJS(grid, 1);
    EXPECT_EQ(script.AskedTexts().last(), QStringLiteral("还未保存，不能停止计费！"));
    // Nothing left in the queue means that every expected prompt really appeared.
    EXPECT_EQ(script.Pending(), 0u);
}

OSTREL_ON_EVERY_ENGINE(ConsumptionTest);

}  // namespace
