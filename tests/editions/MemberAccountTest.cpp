/*
 * Checks that a member's balance, points, spending, card spending and grade are computed afresh
 * from the payments, stock bills and hotel receipts on file. SetUp writes the source rows for
 * member 7 with the stored figures at zero; each test then changes some rows, runs the
 * recalculation through Saved or mdlJxc::RefreshMemberAccount, and compares the member row as one
 * slash-separated text. The source rows have to be written before that call, because the stored
 * figures change only when it runs.
 */
#include "RecalcDb.h"

#include "billfollow/PartyTotals.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"

namespace {

// 李明 (M07, id 7) pays 500 in with 450 points; a sale of 120 from the card,
// one of 60 in cash, a return of 25, points given 80 and used 20. A payment
// of another member does not count.
class MemberAccount : public RecalcDb {
protected:
    void SetUp() override {
        RecalcDb::SetUp();
        Exec("Insert Into Member (ID, Code, Name, TotalJE, TotalJF, TotalXF, TotalXFCZK, MemGrade) "
             "Values (7, 'M07', '李明', 0, 0, 0, 0, '')");
        // Starts with 1 in each figure, so the hotel test can tell a real recalculation to 0 from
        // one that did nothing.
        Exec("Insert Into Member (ID, Code, Name, TotalJE, TotalJF, TotalXF, TotalXFCZK, MemGrade) "
             "Values (8, '', '无卡号', 1, 1, 1, 1, '旧等级')");
        Exec("Insert Into Mem_Pay (ID, ObjID, JFValue, JF) Values (1, 7, 500, 450)");
        // Member 9 has a payment but no Member row, which NoMemberRowWritesNothing relies on.
        Exec("Insert Into Mem_Pay (ID, ObjID, JFValue, JF) Values (2, 9, 900, 900)");
        Bill(1, 41, -1, 120, "储值卡扣除");
        Bill(2, 41, -1, 60, "现金");
        Bill(3, 42, 1, 25, "现金");
        // InOutType is 0 in both points rows, so the direction has to come from OrderType: 46 adds
        // the 80 and 47 takes the 20.
        Exec("Insert Into JXC_IOCK (ID, Code, ObjID, OrderType, InOutType, TotalPrice, TotalJF) Values (4, 'JF-1', 7, 46, 0, 0, 80)");
        Exec("Insert Into JXC_IOCK (ID, Code, ObjID, OrderType, InOutType, TotalPrice, TotalJF) Values (5, 'JF-2', 7, 47, 0, 0, 20)");
    }
    void Bill(int id, int type, int inOut, double total, const QString& mode) {
        // The first arg fills both %1 places, so bill 3 gets the code 'B-3'.
        Exec(QString("Insert Into JXC_IOCK (ID, Code, ObjID, OrderType, InOutType, TotalPrice, SKMode, CheckFlag) "
                     "Values (%1, 'B-%1', 7, %2, %3, %4, '%5', 1)").arg(id).arg(type).arg(inOut).arg(total).arg(mode));
    }
    QString Account(int id = 7) { return Row("Member", id, "TotalJE, TotalJF, TotalXF, TotalXFCZK, MemGrade"); }
};

// Balance 500 - 120; points 450 + 80 - 20; spending 120 + 60 - 25.
TEST_P(MemberAccount, EveryMemberTableInAnyCaseBringsTheAccountUp) {
    for (const char* table : {"Mem_Pay", "jxc_iock", "JXC_IOCK", "Hotel_Sfb"}) {
        // Cleared on each pass; otherwise a table name that triggers nothing would still pass on
        // the figures left by the name before it.
        Exec("Update Member Set TotalJE=0, TotalJF=0, TotalXF=0, TotalXFCZK=0, MemGrade='' Where ID=7");
        ASSERT_TRUE(Saved(table, 7)) << table;
        EXPECT_EQ(Account(), "380/510/155/120/银卡会员") << table;
    }
    for (const char* table : {"Mem_Card", "jxc_order", ""}) {
        // The reverse check: the zeros must survive, while Saved still reports success for a table
        // that does not touch the account.
        Exec("Update Member Set TotalJE=0, TotalJF=0, TotalXF=0, TotalXFCZK=0, MemGrade='' Where ID=7");
        EXPECT_TRUE(Saved(table, 7)) << table;
        EXPECT_EQ(Account(), "0/0/0/0/") << table;
    }
}

TEST_P(MemberAccount, HotelReceiptsCountInSpendingAndFromTheCardAgainstTheBalance) {
    // A checkout as the hotel writes it: the room bill's number, room, guest and settlement, the card paying all 80.
    Exec("Insert Into Hotel_SFB (ID, BillCode, Code, Customer, CustomerCode, BillDate, TotalSumHK, TotalPrice, CardMoney, SKMode, "
         "JSState, OrderCaption, BillMan) Values (1, 'JZ20261217001', '301', '李明', 'M07', '2026-12-17 11:00:00', 100, 80, 80, "
         "'储值卡扣除', '已结账', '结账', 'Admin')");
    Exec("Insert Into Hotel_SFB (ID, CustomerCode, TotalPrice, SKMode) Values (2, 'M07', 15, '现金')");
    Exec("Insert Into Hotel_SFB (ID, CustomerCode, TotalPrice, SKMode) Values (3, '', 70, '储值卡扣除')");
    ASSERT_TRUE(Saved("HOTEL_SFB", 7));
    // Receipts 1 and 2 count, receipt 3 has no code: balance 500 - 120 - 80, spending 155 + 80 +
    // 15, card 120 + 80.
    EXPECT_EQ(Account(), "300/510/250/200/银卡会员");
    // The hotel's checkout names its guest by code.
    Exec("Delete From Hotel_SFB Where ID=2");
    // Only the cash receipt of 15 is gone, so spending falls from 250 to 235 and the card figures
    // stay.
    ASSERT_TRUE(mdlJxc::RefreshMemberAccount("jxc_iock", "M07"));
    EXPECT_EQ(Account(), "300/510/235/200/银卡会员");
    // A member without a code has no hotel receipts (not those without one).
    ASSERT_TRUE(Saved("hotel_sfb", 8));
    EXPECT_EQ(Account(8), "0/0/0/0/旧等级");
}

TEST_P(MemberAccount, PointsExactlyAtAThresholdKeepTheGradeBelow) {
    Exec("Update Mem_Pay Set JF=440 Where ID=1");  // 440 + 80 - 20 = 500, the silver threshold
    ASSERT_TRUE(Saved("mem_pay", 7));
    EXPECT_EQ(Account(), "380/500/155/120/普通会员");
}

TEST_P(MemberAccount, NoMemberRowWritesNothing) {
    const QString before = Account();
    ASSERT_TRUE(Saved("MEM_PAY", 9));
    ASSERT_TRUE(mdlJxc::RefreshMemberAccount("mem_pay", "M99"));
    EXPECT_EQ(Account(), before);
    // Still the two members of SetUp: a missing member is a success and does not get a row added.
    EXPECT_EQ(Number("Select Count(*) From Member"), 2);
}

TEST_P(MemberAccount, ARefusedStatementUndoesTheSaveAroundIt) {
    // Dropped before the transaction begins, so the later rollback does not bring the table back;
    // the recalculation fails because it reads this table.
    Exec("Drop Table Hotel_SFB");
    ASSERT_TRUE(gDbAdo->BeginTrans());
    ASSERT_TRUE(gDbAdo->ExecuteSql("Insert Into Mem_Pay (ID, ObjID, JFValue, JF) Values (3, 7, 200, 0)"));
    QString why;
    EXPECT_FALSE(Saved("Mem_Pay", 7, 3, &why));
    EXPECT_FALSE(why.isEmpty());
    gDbAdo->RollbackTrans();
    EXPECT_EQ(Number("Select Count(*) From Mem_Pay Where ID=3"), 0);
    EXPECT_EQ(Account(), "0/0/0/0/");
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(MemberAccount);
