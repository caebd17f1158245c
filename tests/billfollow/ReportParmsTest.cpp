/*
 * Checks the named values handed to a report. mdlJxc::BuildRptParm clears the dictionary and fills
 * it step by step: v_ keys for the supplier, c_ for the customer, l_ for the company from Sys_Info
 * and zz_ for an assembly bill. A step that fails ends the build with false and leaves the keys
 * already added.
 */
#include "FollowDb.h"

#include "billfollow/ReportParms.h"
#include "bills/clsOrder.h"

namespace {

class ReportParms : public FollowDb {
protected:
    void SetUp() override {
        FollowDb::SetUp();
        Exec("Update Sys_Info Set Cont='晨光书店' Where Code='CorpName'");
        // The name holds a quote and is shared by two suppliers, so the lookup must escape it and
        // settle for one of them.
        Exec("Insert Into Pub_Vender (ID, Code, Name, TotalJE) Values (1, 'V01', 'O''Neil Books', 800)");
        Exec("Insert Into Pub_Vender (ID, Code, Name) Values (2, 'V02', 'O''Neil Books')");
        Exec("Insert Into Pub_Customer (ID, Code, Name) Values (1, 'C01', '晨光中学')");
        order.Code = "ZZ-1";
    }
    QString Get(const QString& key) {
        const QString* value = parms.Find(key);
        return value ? *value : "<none>";
    }
    int Keys(const QString& prefix) {
        int n = 0;
        for (const auto& [key, value] : parms) n += key.startsWith(prefix);
        return n;
    }
    clsOrder order;
    Dictionary<QString> parms;
};

TEST_P(ReportParms, PartiesAndTheCompanyBecomeNamedValues) {
    parms.Add("stale", "x");
    order.Vender = "O'Neil Books";
    order.Customer = "晨光中学";
    ASSERT_TRUE(mdlJxc::BuildRptParm(parms, order, 31, "JXC_IOCKCJB"));
    EXPECT_EQ(Get("stale"), "<none>");
    EXPECT_EQ(Get("v_corpcode"), "V01") << "the first of two suppliers of the name";
    EXPECT_EQ(Get("v_corpname"), "O'Neil Books");
    EXPECT_EQ(Get("v_totalje"), "800");
    EXPECT_EQ(Get("c_code"), "C01");
    EXPECT_EQ(Get("l_corpname"), "晨光书店");
    EXPECT_EQ(Get("l_taxnumber"), "");
    EXPECT_EQ(Get("zz_zzcxtype"), "<none>");
}

TEST_P(ReportParms, WithoutPartiesOnlyTheCompanyValuesCome) {
    order.Vender = "无此书店";
    ASSERT_TRUE(mdlJxc::BuildRptParm(parms, order, 41, ""));
    EXPECT_EQ(Keys("v_") + Keys("c_"), 0);
    EXPECT_EQ(Keys("l_"), 11);
}

TEST_P(ReportParms, AnAssemblyBillNamesItsAssembledGoodsAndDirection) {
    Exec("Insert Into JXC_IOCKCJB (BillCode, CLCode, Amount, CJPrice, IsZZCX) Values ('ZZ-1', 'SET1', 2, 15, 1)");
    Exec("Insert Into JXC_IOCKCJB (BillCode, CLCode, Amount, CJPrice, IsZZCX) Values ('ZZ-1', 'B1', 4, 5, 0)");
    ASSERT_TRUE(mdlJxc::BuildRptParm(parms, order, 58, "JXC_IOCKCJB"));
    EXPECT_EQ(Get("zz_clcode"), "SET1");
    // 2 x 15 from the line marked IsZZCX; the 4 x 5 of the part B1 is not added.
    EXPECT_EQ(Get("zz_sumhk"), "30");
    EXPECT_EQ(Get("zz_zzcxtype"), "组装单");
    order.ZZCXType = 1;
    Exec("Delete From JXC_IOCKCJB");
    ASSERT_TRUE(mdlJxc::BuildRptParm(parms, order, 58, "JXC_IOCKCJB"));
    // Without an assembled line the goods keys stay away and only the direction is left.
    EXPECT_EQ(Keys("zz_"), 1);
    EXPECT_EQ(Get("zz_zzcxtype"), "拆卸单");
}

TEST_P(ReportParms, AFailedStepKeepsTheKeysBeforeIt) {
    // Batch printing passes no lines table: the assembly step cannot run.
    EXPECT_FALSE(mdlJxc::BuildRptParm(parms, order, 58, ""));
    EXPECT_EQ(Keys("l_"), 11);
    EXPECT_EQ(Keys("zz_"), 0);
    // In lower case this code gives the key l_corpname a second time, which fails the step. The
    // first value stays, and the row after it is never reached, so l_web is missing.
    Exec("Insert Into Sys_Info (ID, Code, Cont, OrderNo) Values (12, 'CORPNAME', '重复', 12)");
    Exec("Insert Into Sys_Info (ID, Code, Cont, OrderNo) Values (13, 'Web', 'after', 13)");
    EXPECT_FALSE(mdlJxc::BuildRptParm(parms, order, 41, ""));
    EXPECT_EQ(Get("l_corpname"), "晨光书店");
    EXPECT_EQ(Get("l_web"), "<none>");
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(ReportParms);
