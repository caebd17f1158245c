#include "RecordsFixture.h"

#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "platform/ui/Modal.h"
#include "equipment/EquipAmounts.h"
#include "records/RecordOpen.h"
#include "records/dlgInputEx.h"

namespace {

class EquipAmountsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // Equipment 9: receipts 10 (8 booked), issues 3 (all booked), direct use 2,
        // one change of 1 and one disposal of 2.
        Exec("Insert Into EquipMent (ID, Code, Name, AmountDJ, Price) Values (9, 'SB0009', '书架', 12, 150.5)");
        Exec("Insert Into Equip_IOM (ID, Code, ZCIOType) Values (10, 'SBRK0010', '入库')");
        Exec("Insert Into Equip_IOM (ID, Code, ZCIOType) Values (11, 'SBCK0011', '出库')");
        Exec("Insert Into Equip_IOM (ID, Code, ZCIOType) Values (12, 'SBLY0012', '直接领用')");
        Exec("Insert Into Equip_IOD (ID, PID, ObjID, AmountEx, CWCode) Values (20, 10, 9, 8, 'ZC9')");
        Exec("Insert Into Equip_IOD (ID, PID, ObjID, AmountEx, CWCode) Values (21, 10, 9, 2, '')");
        Exec("Insert Into Equip_IOD (ID, PID, ObjID, AmountEx, CWCode) Values (22, 11, 9, 3, 'ZC9')");
        Exec("Insert Into Equip_IOD (ID, PID, ObjID, AmountEx, CWCode) Values (23, 12, 9, 2, '')");
        Exec("Insert Into Equip_ZCBG (ID, ObjID, AmountEx) Values (1, 9, 1)");
        Exec("Insert Into Equip_ZCCZ (ID, ObjID, AmountEx) Values (1, 9, 2)");
    }
    QList<double> Stored(int id) {
        QList<double> values;
        const RecordsetPtr rs = ado->OpenRecordset(QStringLiteral("Select * From EquipMent Where ID=%1").arg(id));
        for (const char* f : {"AmountIn", "AmountOut", "AmountInReal", "AmountOutReal", "AmountKC", "AmountBG", "AmountCZ",
                              "AmountHB", "Amount", "SumP"})
            values << rs->Value(f).toDouble();
        return values;
    }
};

TEST_P(EquipAmountsTest, TotalsFromTheMovements) {
    mdlDoc::EquipSBAmounts a;
    ASSERT_TRUE(mdlDoc::CalcEquipSBAmount(9, 0, 0, &a));
    EXPECT_EQ(Stored(9), (QList<double>{12, 5, 8, 3, 3, 1, 2, 0, 9, 1354.5}));
    EXPECT_EQ(a.stock.ToDouble(), 3);
    // Without any movement only the registered quantity is left.
    Exec("Insert Into EquipMent (ID, Code, Name, AmountDJ, Price, AmountIn, AmountKC) Values (8, 'SB0008', '柜台', 4, 10, 7, 7)");
    ASSERT_TRUE(mdlDoc::CalcEquipSBAmount(8, 0, 0));
    EXPECT_EQ(Stored(8), (QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 4, 40}));
}

TEST_P(EquipAmountsTest, AnEditedRowIsLeftOutOfItsOwnTotals) {
    ASSERT_TRUE(mdlDoc::CalcEquipSBAmount(9, 0, 0));
    // A receipt line being edited: out of every movement sum; receipts and
    // issues are only returned, the rest is stored.
    mdlDoc::EquipSBAmounts a;
    Exec("Update EquipMent Set AmountDJ=20 Where ID=9");
    ASSERT_TRUE(mdlDoc::CalcEquipSBAmount(9, 5102, 20, &a));
    EXPECT_EQ(a.in.ToDouble(), 4);
    EXPECT_EQ(a.stock.ToDouble(), -5);  // nothing booked is left in
    EXPECT_EQ(Stored(9), (QList<double>{12, 5, 8, 3, 3, 1, 2, 0, 17, 2558.5}));
    // A disposal being edited: out of the disposals and the booked sums only.
    ASSERT_TRUE(mdlDoc::CalcEquipSBAmount(9, mdlDoc::kLayoutZCCZ, 22, &a));
    EXPECT_EQ(a.in.ToDouble(), 12);
    EXPECT_EQ(a.out.ToDouble(), 5);
    EXPECT_EQ(a.stock.ToDouble(), 3);  // booked receipts 8, booked issues leave out row 22
    EXPECT_EQ(a.cz.ToDouble(), 2);     // row 22 is no disposal
}

TEST_P(EquipAmountsTest, SavingAMovementRecordRecomputesItsEquipment) {
    Exec("Update Equip_IOM Set ZCIOType='出库' Where ID=10");
    ASSERT_TRUE(mdlDoc::CalcEquipOfMovement(10));
    EXPECT_EQ(Stored(9).mid(0, 2), (QList<double>{2, 15}));
}

TEST_P(EquipAmountsTest, TheMovementWindowRecomputesOnSave) {
    // The shop's first receipt, saved as an issue, turns the register's receipt into an issue.
    auto prompts = StrictPrompts();
    Ui::ModalScript modal;
    modal.Then("dlgInputEx", [](QDialog& d) {
        auto& w = dynamic_cast<dlgInputEx&>(d);
        w.Fields().GetItem("ZCIOType")->SetText("出库");
        w.cmdOK->trigger();
    });
    Flex::FlexGrid grid;
    Fill(grid, {"ID", "Code"}, {{"1", "SBRK0001"}});
    grid.SetRow(1);
    ASSERT_EQ(mdlDoc::ObjectAddEdit(3, 0, &grid, 6027, "Equip_IOM"), 1);
    // The new counter's issue of one register (not printed) counts among the issues too.
    EXPECT_EQ(Stored(1).mid(0, 5), (QList<double>{0, 3, 0, 2, -3}));
}

TEST_P(EquipAmountsTest, EquipmentIssuedToAProject) {
    Exec("Insert Into Equip_IOM (ID, Code, ZCIOType, ProjName) Values (13, 'SBCK0013', '出库', '阅读角')");
    Exec("Insert Into Equip_IOD (ID, PID, ObjID, AmountEx) Values (30, 13, 9, 1)");
    Exec("Insert Into Equip_IOD (ID, PID, ObjID, AmountEx) Values (31, 13, 2, 1)");
    EXPECT_EQ(mdlDoc::GetEquipOutIds("阅读角"), "2,9,2");
    EXPECT_EQ(mdlDoc::GetEquipOutIds("无此项目"), "");
    EXPECT_EQ(mdlDoc::GetEquipOutIds("O'Brien"), "");
}

OSTREL_ON_EVERY_ENGINE(EquipAmountsTest);

}  // namespace
