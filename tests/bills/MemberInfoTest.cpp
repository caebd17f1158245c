/*
 * Checks the line mdlSystem::GetMemberInfoText builds from a bill and a member row, and that the
 * call also writes the row's grade into the bill.
 */
#include "BillDb.h"
#include "bills/MemberInfo.h"
#include "bills/clsOrder.h"
#include "platform/db/Recordset.h"

namespace {

class MemberInfoTest : public BillDbTest {
protected:
    RecordsetPtr Member() {
        EXPECT_TRUE(db->ExecuteSql("Create Table T_Member (MemGrade Text(20), TotalJE Double, TotalJF Double)"));
        EXPECT_TRUE(db->ExecuteSql("Insert Into T_Member (MemGrade, TotalJE, TotalJF) Values ('金卡', 120.5, 300)"));
        return db->OpenRecordset("Select * From T_Member");
    }
};

TEST_P(MemberInfoTest, OnlyTheMemberBillsGetTheLineAndTheGrade) {
    const RecordsetPtr member = Member();
    ASSERT_TRUE(member);
    clsOrder order;
    order.Customer = "李明";
    for (int type : {46, 47}) {
        order.SetOrderType(type);
        // Emptied on both passes, or the grade from type 46 would still be there and pass the
        // check for type 47.
        order.MemGrade.clear();
        EXPECT_EQ(mdlSystem::GetMemberInfoText(order, *member), "客户：李明 等级:金卡 可用金额:120.5 可用积分:300") << type;
        EXPECT_EQ(order.MemGrade, "金卡");
    }
    // Type 41 must leave the bill alone, so it starts with a grade other than the row's.
    order.SetOrderType(41);
    order.MemGrade = "普通";
    EXPECT_EQ(mdlSystem::GetMemberInfoText(order, *member), "");
    EXPECT_EQ(order.MemGrade, "普通");
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(MemberInfoTest);
