// The source side of follow-up bills, from stored rows: pairing by goods
// code, the kinds of sources that keep no execution, voided follow-ups by
// account-set version, production and acceptance bills.
#include "BillStoreFixture.h"
#include "billstore/SourceBills.h"
#include "bills/clsFee.h"
#include "bills/clsMtl.h"
#include "bills/clsOrder.h"

namespace {

// The helpers write bare rows straight into the tables, so each test decides exactly which source
// and follow-up lines a recount finds. The values are pasted into the SQL unescaped and must not
// hold an apostrophe.
class SourceBills : public BillStoreTest {
protected:
    // One helper serves source and follow-up lines: a source leaves the source arguments at their
    // defaults, a follow-up names its source bill and that bill's type. An ioType of -1 is a line
    // out of stock, an editFlag of -1 a voided one.
    void AddLine(const char* table, int id, const char* bill, const char* goods, double amount, const char* source = "",
                 int sourceType = 0, int ioType = 1, int editFlag = 0) {
        Exec(QStringLiteral("Insert Into %1 (ID, BillCode, CLCode, Amount, RelBillCode, RelOrderType, IOType, EditFlag) "
                            "Values (%2, '%3', '%4', %5, '%6', %7, %8, %9)")
                 .arg(table).arg(id).arg(bill, goods).arg(amount).arg(source).arg(sourceType).arg(ioType).arg(editFlag));
    }
    void AddHeader(const char* table, const char* code, int type) {
        Exec(QStringLiteral("Insert Into %1 (Code, OrderType) Values ('%2', %3)").arg(table, code).arg(type));
    }
    clsOrder Bill(int type, const char* code) {
        clsOrder b;
        b.SetOrderType(type);
        b.Code = code;
        return b;
    }
    // Max gives one number for a bill of several lines, so it shows the greatest execution, not
    // that the lines agree.
    double Exec_(const char* table, const char* bill) {
        return Number(QStringLiteral("Select Max(AmountExec) From %1 Where BillCode='%2'").arg(table, bill));
    }
};

TEST_P(SourceBills, EveryLineOfAGoodsCodeGetsTheSumOfItsFollowUps) {
    AddHeader("JXC_Order", "CG1", 1);
    AddLine("JXC_OrderCJB", 1, "CG1", "A", 5);
    AddLine("JXC_OrderCJB", 2, "CG1", "A", 5);
    AddLine("JXC_IOCKCJB", 1, "SH1", "A", 3, "CG1", 1);
    AddLine("JXC_IOCKCJB", 2, "SH1", "A", 4, "CG1", 1);
    ASSERT_TRUE(mdlJxc::UpdateRelOrderExec("CG1", 31, 1, nullptr));
    // The follow-ups add up to 3 + 4 = 7, and both lines of goods A show the full 7; it is not
    // shared out between them.
    EXPECT_EQ(Count("JXC_OrderCJB", "AmountExec=7"), 2);
}

TEST_P(SourceBills, SomeSourcesKeepNoExecutionOrNoFlag) {
    // The type also serves as the line ID, which keeps the rows of the two passes apart in both
    // tables.
    for (int type : {4, 7}) {
        const QByteArray code = "Q" + QByteArray::number(type);
        AddHeader("JXC_Order", code, type);
        AddLine("JXC_OrderCJB", type, code, "A", 5);
        AddLine("JXC_IOCKCJB", type, "SH1", "A", 5, code, type);
        ASSERT_TRUE(mdlJxc::UpdateRelOrderExec(code, 31, type, nullptr));
        ASSERT_TRUE(mdlJxc::UpdateRelOrderFlag(code, type));
        // The follow-up covers the whole amount of 5, yet both calls succeed and leave execution
        // and flag at 0.
        EXPECT_EQ(Exec_("JXC_OrderCJB", code), 0) << type;
        EXPECT_EQ(Value("Select FlagF From JXC_Order Where Code='" + QString(code) + "'").toInt(), 0) << type;
    }
    AddHeader("JXC_SQD", "SQ1", 101);
    AddLine("JXC_SQDetail", 1, "SQ1", "A", 5);
    AddLine("JXC_OrderCJB", 9, "CG9", "A", 5, "SQ1", 101);
    ASSERT_TRUE(mdlJxc::UpdateRelOrderExec("SQ1", 1, 101, nullptr));
    ASSERT_TRUE(mdlJxc::UpdateRelOrderFlag("SQ1", 101));
    // A source of type 101 does keep its execution, here 5 of 5, but its flag stays 0 even when
    // fully executed.
    EXPECT_EQ(Exec_("JXC_SQDetail", "SQ1"), 5);
    EXPECT_EQ(Value("Select FlagF From JXC_SQD Where Code='SQ1'").toInt(), 0);
}

TEST_P(SourceBills, LineByLineRecountsSkipVoidedFollowUpsOnNewerSets) {
    AddHeader("JXC_Order", "CG1", 1);
    AddLine("JXC_OrderCJB", 1, "CG1", "A", 10);
    AddLine("JXC_IOCKCJB", 1, "SH1", "A", 6, "CG1", 1);
    // The voided follow-up of 4 beside the valid one of 6 makes the two ways of counting tell
    // apart: 6 without it, 10 with it.
    AddLine("JXC_IOCKCJB", 2, "SH2", "A", 4, "CG1", 1, 1, -1);
    clsMtl line;
    line.Code = "A";
    line.RelBillCode = "CG1";
    ASSERT_TRUE(mdlJxc::UpdateRelOrderByMtl(Bill(31, "SH2"), line));  // no source type: nothing
    EXPECT_EQ(Exec_("JXC_OrderCJB", "CG1"), 0);
    line.RelOrderType = 1;
    ASSERT_TRUE(mdlJxc::UpdateRelOrderByMtl(Bill(31, "SH2"), line));
    EXPECT_EQ(Exec_("JXC_OrderCJB", "CG1"), 6);
    // With the set's version at 10 the voided line counts as well, 6 + 4 = 10; the version and the
    // sum are equal only by chance.
    gDBVer = 10;
    ASSERT_TRUE(mdlJxc::UpdateRelOrderByMtl(Bill(31, "SH2"), line));
    EXPECT_EQ(Exec_("JXC_OrderCJB", "CG1"), 10);
}

TEST_P(SourceBills, MoneyIsWrittenOnlyToStockBills) {
    AddHeader("JXC_Order", "CG1", 1);
    Exec("Insert Into JXC_SFDetail (ID, BillCode, RelBillCode, RelOrderType, BCSFMoney) Values (1, 'FK1', 'CG1', 1, 50)");
    clsFee fee;
    fee.RelBillCode = "CG1";
    fee.RelOrderType = 1;
    ASSERT_TRUE(mdlJxc::UpdateRelOrderInfo(Bill(71, "FK1"), QList<clsFee>{fee}));
    // The 50 paid against the order is there to be found, but an order of type 1 is no stock bill,
    // so the call succeeds and writes nothing.
    EXPECT_EQ(Number("Select YSFMoney From JXC_Order Where Code='CG1'"), 0);
}

TEST_P(SourceBills, ProductionBillsCountIssuesAndAcceptancesByMaterial) {
    AddHeader("SC_JGD", "JG1", 4702);
    AddLine("SC_JGDetail", 1, "JG1", "X", 30);
    AddLine("SC_JGDetail", 2, "JG1", "Y", 5);
    AddLine("JXC_IOCKCJB", 1, "LL1", "X", 12, "JG1", 4702, -1);
    ASSERT_TRUE(mdlJxc::UpdateRelOrderExec("JG1", 51, 4702, nullptr));
    // The issue is a line out of stock (IOType -1), yet it is counted as a positive 12.
    EXPECT_EQ(Number("Select LYAmount From SC_JGDetail Where CLCode='X'"), 12);

    // One P takes 3 X and 0.5 Y, which turns amounts of the product into amounts of material.
    Exec("Insert Into SC_BOM (ID, ParentCode, Code, Amount) Values (1, 'P', 'X', 3)");
    Exec("Insert Into SC_BOM (ID, ParentCode, Code, Amount) Values (2, 'P', 'Y', 0.5)");
    Exec("Insert Into SC_YSDetail (ID, BillCode, CLCode, RelBillCode, YSAmount, FPAmount) Values (1, 'YS1', 'P', 'JG1', 8, 2)");
    const clsOrder acceptance = Bill(4704, "YS1");
    QString error;
    // Here the follow-up bill itself is handed over, where the recount of the issue above passes
    // nullptr.
    ASSERT_TRUE(mdlJxc::UpdateRelOrderExec("JG1", 4704, 4702, &acceptance, &error)) << error.toStdString();
    EXPECT_EQ(Number("Select SYAmount From SC_JGD Where Code='JG1'"), 8);
    EXPECT_EQ(Number("Select FPAmount From SC_JGD Where Code='JG1'"), 2);
    // The header keeps amounts of P, 8 and 2, the lines amounts of material. For X that is (8 + 2)
    // * 3 = 30 and 2 * 3 = 6, for Y (8 + 2) * 0.5 = 5 and 2 * 0.5 = 1.
    EXPECT_EQ(Number("Select SYAmount From SC_JGDetail Where CLCode='X'"), 30);
    EXPECT_EQ(Number("Select FPAmount From SC_JGDetail Where CLCode='X'"), 6);
    EXPECT_EQ(Number("Select SYAmount From SC_JGDetail Where CLCode='Y'"), 5);
    EXPECT_EQ(Number("Select FPAmount From SC_JGDetail Where CLCode='Y'"), 1);
}

OSTREL_ON_EVERY_ENGINE(SourceBills);

}  // namespace
