// The contract tables' recalculation after a save, on the shipped (empty)
// contract tables of a blank account set: the figures a contract office
// would add up from its rows.
#include "RecalcDb.h"

#include "approval/mdlDocFollowUps.h"
#include "core/DbGlobals.h"
#include "forms/ControlItem.h"
#include "platform/db/DbLink.h"

#include <QDateTime>

namespace {

// Checks how a change in one contract table carries over into the sums and states stored in
// others, above all on the contract's row in HTB. The tests write rows with plain SQL, call Saved
// to run the recalculation, and compare the stored columns as one text joined by slashes. Saved
// takes the table, the owner's ID and, for a single saved row, that row's ID; without the last it
// stands for a list delete or a general recalculation. Where the recalculation needs what was
// typed, the form's fields go along.
class ContractRecalc : public RecalcDb {
protected:
    // An approved amount replaces the total as the base once it is large enough; parent and
    // project stay 0 for a contract on its own. HasChild starts at 0, so a later 1 comes from the
    // recalculation.
    void Contract(int id, double total, double approved = 0, int parent = 0, int project = 0) {
        Exec(QString("Insert Into HTB (ID, Code, Name, TotalPrice, AuthMoney, ParentID, XMID, HasChild) "
                     "Values (%1, 'HT%1', '合同%1', %2, %3, %4, %5, 0)").arg(id).arg(total).arg(approved).arg(parent).arg(project));
    }
    QString Day(const QString& sql) { return Text(sql).left(10); }
    static QString At(const QDateTime& when) { return "'" + when.toString("yyyy-MM-dd HH:mm:ss") + "'"; }
};

// 1000 with 300 settled: the approved amount counts from 0.1 on.
TEST_P(ContractRecalc, TheBaseAmountAndTheLatestSettlement) {
    // 0.05 is too small and leaves the total as the base, 1000 - 300 = 700. 0.1 is just enough,
    // 0.1 - 300 = -299.9, and 800 gives 500.
    const struct {
        double approved, unsettled;
    } cases[] = {{0.05, 700}, {0.1, -299.9}, {800, 500}};
    for (const auto& c : cases) {
        // Each round uses the same IDs again, so the rows of the round before have to go first.
        Exec("Delete From HTB");
        Exec("Delete From HT_YJS");
        Contract(1, 1000, c.approved);
        // The later settlement has the lower ID, so 终验 can win by its date alone and not by the
        // order of entry.
        Exec("Insert Into HT_YJS (ID, ObjID, JSMoney, JSDate, GCJSQK) Values (1, 1, 200, '2026-05-01', '终验')");
        Exec("Insert Into HT_YJS (ID, ObjID, JSMoney, JSDate, GCJSQK) Values (2, 1, 100, '2026-03-01', '初验')");
        ASSERT_TRUE(Saved("HT_YJS", 1, 2));
        EXPECT_EQ(Row("HTB", 1, "SumJSMoney, SumWJSMoney, GCJSQK"), QString("300/%1/终验").arg(c.unsettled)) << c.approved;
        // Saving the contract itself keeps the latest settlement's state.
        Exec("Update HTB Set SumJSMoney=0, SumWJSMoney=0, GCJSQK='' Where ID=1");
        ASSERT_TRUE(Saved("htb", 0, 1));
        EXPECT_EQ(Row("HTB", 1, "SumJSMoney, SumWJSMoney, GCJSQK"), QString("300/%1/终验").arg(c.unsettled)) << c.approved;
    }
    Exec("Delete From HT_YJS");
    ASSERT_TRUE(Saved("HT_YJS", 1));
    EXPECT_EQ(Row("HTB", 1, "SumJSMoney, SumWJSMoney, GCJSQK"), "0/800/");
}

TEST_P(ContractRecalc, AParentHasChildrenWhileAnyRemain) {
    Contract(7, 5000);
    Contract(9, 3000);
    Contract(8, 1000, 0, 7);
    Contract(10, 500);
    ASSERT_TRUE(Saved("HTB", 0, 10));
    EXPECT_EQ(Number("Select Sum(HasChild) From HTB"), 0) << "a contract without parent marks none";
    ASSERT_TRUE(Saved("HTB", 0, 8));
    // The child's total is the parent's real cost: LR is 5000 - 1000 = 4000, and LRL is its share
    // of 5000, 80 percent.
    EXPECT_EQ(Row("HTB", 7, "HasChild, SumCostReal, LR, LRL"), "1/1000/4000/80");
    Exec("Update HTB Set ParentID=9 Where ID=8");
    // Row 8 now names contract 9 alone, so the saved row no longer leads to the old parent. Its
    // flag still has to fall, because no child of 7 remains.
    ASSERT_TRUE(Saved("HTB", 0, 8));
    EXPECT_EQ(Row("HTB", 7, "HasChild"), "0");
    EXPECT_EQ(Row("HTB", 9, "HasChild"), "1");
}

// 1,000,000 and 234,567 executed: 123.4567 ten thousands.
TEST_P(ContractRecalc, ASavedProjectRenamesItsContractsAndTotalsThem) {
    Exec("Insert Into HT_XMB (ID, Code, Name, HTCust1, XMVal1, YearJHExec, YearJHTZ, PerYearTZ) "
         "Values (5, 'XM5', '校园书展', '西湖区', 3, 200, 0, 9)");
    Contract(1, 2000000, 0, 0, 5);
    Contract(2, 500000, 0, 0, 5);
    // Belongs to project 6, so it must keep its own name, and its 99 must stay out of the sum for
    // project 5.
    Contract(3, 100, 0, 0, 6);
    Exec("Update HTB Set SumExec=1000000, CurYearExec=1000000 Where ID=1");
    Exec("Update HTB Set SumExec=234567 Where ID=2");
    Exec("Update HTB Set XMName='图书节', SumExec=99 Where ID=3");
    ASSERT_TRUE(Saved("HT_XMB", 0, 5));
    EXPECT_EQ(Row("HTB", 1, "XMName, HTCust1, XMVal1"), "校园书展/西湖区/3");
    EXPECT_EQ(Row("HTB", 2, "XMName"), "校园书展");
    EXPECT_EQ(Row("HTB", 3, "XMName"), "图书节");
    // The project counts in ten thousands: 1,234,567 becomes 123.4567, and this year's 1,000,000
    // becomes 100, which is 50 percent of the planned 200. YearJHTZ is 0 and gives no base for a
    // percentage, so PerYearTZ keeps its 9.
    EXPECT_EQ(Row("HT_XMB", 5, "SumExec, YearSJExec, PerYearExec, PerYearTZ"), "123.4567/100/50/9");
}

TEST_P(ContractRecalc, ASealGoesOutOnlyWhenTheRequestIsDoneAndComesBackOtherwise) {
    // A blank set keeps no seals; this is the demo shop's contract seal.
    Exec("Insert Into HT_YZB (ID, Code, Name, YZState, ProjName, BGMan, OrderNo) "
         "Values (2, 'YZ02', '合同专用章', '正常', '校园书展', '', 2)");
    const auto seal = [&] { return Row("HT_YZB", 2, "YZState, ProjName, DepartMent, LYMan"); };
    // Fills a movement form and reports it as saved. The seal is found by the code in YZCode: it
    // has ID 2, while the row ID given to Saved is 1.
    const auto form = [&](const QString& movement, const QString& state) {
        FormFields form;
        const QStringList names{"ZCIOType", "YZCode", "DepartMent", "JCState", "LYMan", "projname"};
        const QStringList texts{movement, "YZ02", "门市部", state, "李明", "图书节"};
        for (int i = 0; i < names.size(); ++i) form.Add(names[i], texts[i]);
        form.Add("JCDate", {}, CtrlKind::DTPicker)->SetValue(QDateTime(QDate(2026, 12, 15), QTime(9, 30)));
        return Saved(form.items, "HT_FJ_YZSP", 0, 1);
    };
    ASSERT_TRUE(form("出库", "进行中"));
    EXPECT_EQ(seal(), "正常/校园书展//") << "a request in progress changes nothing";
    ASSERT_TRUE(form("出库", "已完成"));
    EXPECT_EQ(seal(), "借出/图书节/门市部/李明");
    EXPECT_EQ(Day("Select JCDate From HT_YZB Where ID=2"), "2026-12-15");
    ASSERT_TRUE(Saved("HT_FJ_YZSP", 0));
    EXPECT_EQ(seal(), "借出/图书节/门市部/李明") << "a list delete says nothing of the seal";
    // A return takes effect even with an empty JCState. It clears the project and the department,
    // but LYMan stays.
    ASSERT_TRUE(form("入库", ""));
    EXPECT_EQ(seal(), "正常///李明");
}

// Plan items A 1000 and B 500; 300 and 200 received on A, a refund of 50 on B.
TEST_P(ContractRecalc, PlanItemsTakeTheirReceiptsByName) {
    Contract(1, 1500);
    Exec("Insert Into HT_SFJH (ID, ObjID, SFKName, YSMoney) Values (1, 1, 'A', 1000)");
    Exec("Insert Into HT_SFJH (ID, ObjID, SFKName, YSMoney) Values (2, 1, 'B', 500)");
    Exec("Insert Into HT_SFB (ID, ObjID, SFKName, SSMoney, SSDate, GCJSState) Values (1, 1, 'A', 300, '2026-02-01', '预付')");
    Exec("Insert Into HT_SFB (ID, ObjID, SFKName, SSMoney, SSDate, GCJSState) Values (2, 1, 'A', 200, '2026-04-01', '进度款')");
    ASSERT_TRUE(Saved("HT_SFB", 1, 2));
    // SFKName is what links receipts to a plan item: 300 + 200 on A leaves 1000 - 500 = 500 open,
    // and B is untouched.
    EXPECT_EQ(Row("HT_SFJH", 1, "YiShouMoney, WSFMoney"), "500/500");
    EXPECT_EQ(Row("HT_SFJH", 2, "YiShouMoney, WSFMoney"), "0/500");
    EXPECT_EQ(Row("HTB", 1, "GCJSState, SumYSFMoney, SumWSFMoney"), "进度款/500/1000");
    Exec("Insert Into HT_SFB (ID, ObjID, SFKName, SSMoney, SSDate) Values (3, 1, 'B', -50, '2026-01-01')");
    ASSERT_TRUE(Saved("HT_SFB", 1, 3));
    // A refund counts with its sign, so the open amount grows: 500 - (-50) = 550.
    EXPECT_EQ(Row("HT_SFJH", 2, "YiShouMoney, WSFMoney"), "-50/550");
    // A plan item's amount saved in its form goes to the receipts of its name.
    FormFields plan;
    plan.Add("SFKName", "A");
    plan.Add("YSMoney", "1,000");
    ASSERT_TRUE(Saved(plan.items, "HT_SFJH", 1, 1));
    EXPECT_EQ(Number("Select Sum(YSMoney) From HT_SFB Where SFKName='A'"), 2);
    // The amount follows the name, so the receipt of B under the same contract gets none of it.
    EXPECT_EQ(Number("Select Sum(YSMoney) From HT_SFB Where SFKName='B'"), 0);
}

TEST_P(ContractRecalc, CostsMaterialAndSettlementsFallToNothingWithTheirLastRow) {
    Contract(1, 1000);
    Exec("Insert Into HT_CBF (ID, ObjID, RGF, CLF, FBF) Values (1, 1, 100, 200, 50)");
    Exec("Insert Into HT_CBF (ID, ObjID, RGF, CLF, FBF) Values (2, 1, 10, 20, 5)");
    Exec("Insert Into HT_CLGY (ID, ObjID, CLDate, CLGY, SumP) Values (1, 1, '2026-03-01', '新华印刷厂', 80)");
    Exec("Insert Into HT_CLGY (ID, ObjID, CLDate, CLGY, SumP) Values (2, 1, '2026-01-01', '之江纸业', 20)");
    Exec("Insert Into HT_JSGL (ID, ObjID, BookinDate, CusVal1, CusVal2) Values (1, 1, '2026-03-01', 7, 8)");
    for (const char* table : {"HT_CBF", "HT_CLGY", "HT_JSGL"}) ASSERT_TRUE(Saved(table, 1)) << table;
    // SumCost is 110 + 220 + 55 = 385. LR stays at the full 1000, as these costs do not reduce it.
    EXPECT_EQ(Row("HTB", 1, "SumRGF, SumCLF, SumFBF, SumCost, LR"), "110/220/55/385/1000");
    EXPECT_EQ(Row("HTB", 1, "CLGY, SumCLCB, CusVal1, CusVal2"), "新华印刷厂/100/7/8");
    for (const char* table : {"HT_CBF", "HT_CLGY", "HT_JSGL"}) {
        // The rows are gone before Saved runs, so the recalculation meets an empty table and must
        // overwrite the old sums with 0 or empty text.
        Exec(QString("Delete From %1").arg(table));
        ASSERT_TRUE(Saved(table, 1)) << table;
    }
    EXPECT_EQ(Row("HTB", 1, "SumRGF, SumCLF, SumFBF, SumCost"), "0/0/0/0");
    EXPECT_EQ(Row("HTB", 1, "CLGY, SumCLCB, CusVal1, CusVal2"), "/0/0/0");
    // SumCost has a second source in HT_COST. HT_CBF is empty by now, so the 250 can come from
    // here alone.
    Exec("Insert Into HT_COST (ID, ObjID, CBMoney) Values (1, 1, 250)");
    ASSERT_TRUE(Saved("HT_COST", 1, 1));
    EXPECT_EQ(Row("HTB", 1, "SumCost"), "250");
}

TEST_P(ContractRecalc, TheLatestReportGivesTheProgressAndTheEarliestTheStart) {
    Contract(1, 1000);
    Exec("Insert Into HT_JDGL (ID, ObjID, JDDate, SDate, GCState, PerExec, CurCont, CurExec, LJCont, JDMemo) "
         "Values (1, 1, '2026-03-01', '2026-02-01', '施工', 30, 3, 300, 300, '开工')");
    Exec("Insert Into HT_JDGL (ID, ObjID, JDDate, SDate, EDate, GCState, PerExec, CurCont, CurExec, LJCont, JDMemo) "
         "Values (2, 1, '2026-06-01', '2026-04-01', '2026-06-30', '竣工', 100, 7, 700, 1000, '完工验收')");
    ASSERT_TRUE(Saved("HT_JDGL", 1, 2));
    // State, percentage and current figures follow the June report, while JDMemo holds the text of
    // the March one.
    EXPECT_EQ(Row("HTB", 1, "PerExec, GCState, CurCont, CurExec, SumCont, JDMemo, SumExec"), "100/竣工/7/700/1000/开工/1000");
    EXPECT_EQ(Day("Select WGDate From HTB Where ID=1"), "2026-06-30");
    EXPECT_EQ(Day("Select KGDate From HTB Where ID=1"), "2026-02-01");
    Exec("Delete From HT_JDGL");
    ASSERT_TRUE(Saved("HT_JDGL", 1));
    EXPECT_EQ(Row("HTB", 1, "PerExec, GCState, CurExec, SumCont, SumExec"), "0//0/0/0");
    EXPECT_EQ(Day("Select WGDate From HTB Where ID=1"), "2026-06-30") << "the completion date is never taken back";
}

TEST_P(ContractRecalc, TheSeventhApprovalCompletesTheContract) {
    Contract(1, 1000);
    // A rejected row must not count: after the sixth approval the contract has seven rows, and
    // WGState still has to be empty.
    Exec("Insert Into HT_XMJS (ID, ObjID, AuthResult) Values (100, 1, '退回')");
    for (int i = 1; i <= 7; ++i) {
        Exec(QString("Insert Into HT_XMJS (ID, ObjID, AuthResult) Values (%1, 1, '通过')").arg(i));
        ASSERT_TRUE(Saved("HT_XMJS", 1, i));
        EXPECT_EQ(Row("HTB", 1, "WGState"), i < 7 ? "" : "完工") << i;
    }
}

TEST_P(ContractRecalc, PeriodicSettlementsCarryTheEarlierRowsForward) {
    Exec("Insert Into HT_SB (ID, Code, TotalPrice) Values (1, 'JS1', 0)");
    Exec("Insert Into HT_SBJS (ID, ObjID, BQSumP, BQAmount, CQJE1, JCF, SumJS) Values (10, 1, 100, 2, 5, 1, 106)");
    ASSERT_TRUE(Saved("HT_SBJS", 1, 10));
    // The SQ columns carry the rows before this one, and the QM columns add the row's own amounts.
    // Nothing precedes row 10, so SQ is 0 and QM repeats the row.
    EXPECT_EQ(Row("HT_SBJS", 10, "SQSumP, SQAmount, SQSumP1, SQSumJS, QMSumP, QMAmount, QMSumP1, QMJCF, QMSumJS"),
              "0/0/0/0/100/2/5/1/106");
    Exec("Insert Into HT_SBJS (ID, ObjID, BQSumP, BQAmount, CQJE1, JCF, SumJS) Values (11, 1, 50, 1, 0, 0, 50)");
    ASSERT_TRUE(Saved("HT_SBJS", 1, 11));
    // Row 10 is carried in as 100/2/5/106; with row 11 added that makes 100 + 50 = 150, 2 + 1 = 3,
    // 5 + 0 = 5 and 106 + 50 = 156.
    EXPECT_EQ(Row("HT_SBJS", 11, "SQSumP, SQAmount, SQSumP1, SQSumJS, QMSumP, QMAmount, QMSumP1, QMSumJS"),
              "100/2/5/106/150/3/5/156");
    EXPECT_EQ(Row("HT_SB", 1, "TotalPrice"), "156");
    Exec("Delete From HT_SBJS Where ID=10");
    ASSERT_TRUE(Saved("HT_SBJS", 1));
    EXPECT_EQ(Row("HT_SBJS", 11, "SQSumP, QMSumP"), "100/150") << "a list delete recomputes the header only";
    // The header is summed afresh from the rows that remain, hence 50, while row 11 still carries
    // the 100 of the deleted row.
    EXPECT_EQ(Row("HT_SB", 1, "TotalPrice"), "50");
}

// Approved 0.05 on 1000: receipts against 1000, invoices against 0.05.
TEST_P(ContractRecalc, ReceiptAndInvoiceSumsByYearAndMonth) {
    Contract(1, 1000, 0.05);
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime yearStart(QDate(now.date().year(), 1, 1), QTime(0, 0));
    const QDateTime monthStart(QDate(now.date().year(), now.date().month(), 1), QTime(0, 0));
    ASSERT_TRUE(Saved("HT_SFB", 1));
    EXPECT_EQ(Row("HTB", 1, "SumYSFMoney, SumWSFMoney, PerYSF, SumKPMoney, SumWKPMoney, SumKPWSFMoney"), "0/1000/0/0/1000/0");
    Exec("Insert Into HT_SFB (ID, ObjID, SSMoney, SSDate) Values (1, 1, 100, " + At(yearStart) + ")");
    Exec("Insert Into HT_SFB (ID, ObjID, SSMoney, SSDate) Values (2, 1, 20, " + At(monthStart) + ")");
    // Dated two days ahead, this counts in the full sum but not in the year's or the month's, even
    // if it falls within them.
    Exec("Insert Into HT_SFB (ID, ObjID, SSMoney, SSDate) Values (3, 1, 3, " + At(now.addDays(2)) + ")");
    Exec("Insert Into HT_SFB (ID, ObjID, SSMoney, SSDate) Values (4, 1, 4000, " + At(yearStart.addDays(-1)) + ")");
    Exec("Insert Into HT_FPGL (ID, ObjID, KPMoney, KPDate) Values (1, 1, 50, " + At(monthStart) + ")");
    Exec("Insert Into HT_FPGL (ID, ObjID, KPMoney, KPDate) Values (2, 1, 7, " + At(now.addYears(1)) + ")");
    ASSERT_TRUE(Saved("HT_SFB", 1, 4));
    // In January the year and the month begin on the same day, so the 100 dated at the year's
    // start belongs to the month as well: 120 and not 20.
    const bool january = now.date().month() == 1;
    // All four receipts make 100 + 20 + 3 + 4000 = 4123; against 1000 that leaves -3123 open and
    // gives 412.3 percent.
    EXPECT_EQ(Row("HTB", 1, "SumYSFMoney, CurYearYSF, CurMonYSF, SumWSFMoney, PerYSF"),
              QString("4123/120/%1/-3123/412.3").arg(january ? 120 : 20));
    // PerKP divides by the approved amount: 57 / 0.05 is 114000 percent. SumWKPMoney starts from
    // the total, 1000 - 57 = 943, and SumKPWSFMoney is 57 - 4123 = -4066.
    EXPECT_EQ(Row("HTB", 1, "SumKPMoney, CurYearKP, CurMonKP, PerKP, SumKPWSFMoney, SumWKPMoney"),
              "57/50/50/114000/-4066/943");
    // An invoice alone recomputes the invoices against the stored receipts.
    Exec("Delete From HT_SFB");
    Exec("Insert Into HT_FPGL (ID, ObjID, KPMoney, KPDate) Values (3, 1, 43, " + At(yearStart) + ")");
    ASSERT_TRUE(Saved("HT_FPGL", 1, 3));
    // The receipt rows are deleted, but the contract still stores 4123: 50 + 7 + 43 = 100 invoiced
    // gives 100 - 4123 = -4023.
    EXPECT_EQ(Row("HTB", 1, "SumYSFMoney, SumKPMoney, SumKPWSFMoney"), "4123/100/-4023");
}

// A child's payment: executed, it counts as the parent's paid amount.
TEST_P(ContractRecalc, AChildsExecutedPaymentsCountForItsParent) {
    Contract(1, 10000);
    Contract(2, 2000, 0, 1);
    Exec("Update HTB Set FBF=600, CLF=0 Where ID=2");
    Exec("Insert Into HT_FKB (ID, ObjID, FKFBF, FKCLF, FKMoneySQ, FKMoneySJ, FlagE) Values (1, 2, 300, 200, 500, 500, 1)");
    ASSERT_TRUE(Saved("HT_FKB", 2, 1));
    EXPECT_EQ(Row("HTB", 2, "SumYFFBF, SumYFCLF, SumWFFBF, PerYFFBF, SumFKMoneySJ"), "300/200/300/50/500");
    // The paid 500 is 5 percent of 10000 and leaves 9500. The real cost is the child's whole total
    // of 2000, not the 500 paid, so LR is 8000 and LRL 80.
    EXPECT_EQ(Row("HTB", 1, "SumYFMoney, SumFKMoneySJ, SumWFMoney, PerYF, SumCostReal, LR, LRL"),
              "500/500/9500/5/2000/8000/80");
    Exec("Update HT_FKB Set FlagE=0");
    ASSERT_TRUE(Saved("HT_FKB", 2));
    // Without FlagE the child keeps its 500 in SumFKMoneySJ, but its paid parts and both sums of
    // the parent fall to 0.
    EXPECT_EQ(Row("HTB", 2, "SumYFFBF, SumYFCLF, SumFKMoneySJ"), "0/0/500");
    EXPECT_EQ(Row("HTB", 1, "SumYFMoney, SumFKMoneySJ"), "0/0");
    // Executed again (the entry dialog's 执行, the approval's follow-up): the same sums.
    Exec("Update HT_FKB Set FlagE=1");
    // The hook has to be installed before it can be called. No Saved comes in between, so the 500
    // below can come from the hook alone.
    ASSERT_TRUE(mdlDoc::UpdateHTLRHook());
    mdlDoc::UpdateHTLRHook()("HTB", 2, "HT_FKB", 1);
    EXPECT_EQ(Row("HTB", 1, "SumYFMoney"), "500");
    // Without a parent the contract is its own family.
    Contract(3, 1000);
    Exec("Insert Into HT_SKB (ID, ObjID, SSMoney) Values (1, 3, 200)");
    ASSERT_TRUE(Saved("HT_SKB", 3, 1));
    // With no child the real cost is 0, so LR is the full 1000 and LRL 100 percent.
    EXPECT_EQ(Row("HTB", 3, "SumYSMoney, SumWSMoney, SumCostReal, LR, LRL"), "200/800/0/1000/100");
}

TEST_P(ContractRecalc, PaymentDetailsTotalIntoTheirPart) {
    Exec("Insert Into HT_GCB (ID, Code, CusVal1, CusVal10) Values (4, 'GC4', 9, 9)");
    ASSERT_TRUE(Saved("HT_FKMX", 4, 0));
    EXPECT_EQ(Row("HT_GCB", 4, "CusVal1, CusVal10"), "9/9") << "no details: the part keeps its totals";
    QStringList columns, first, second;
    for (int i = 1; i <= 10; ++i) {
        columns << QString("CusVal%1").arg(i);
        // Column i holds i in one row and 10 × i in the other, so each total is 11 × i and a
        // mixed-up column shows.
        first << QString::number(i);
        second << QString::number(10 * i);
    }
    Exec("Insert Into HT_FKMX (ID, ObjID, " + columns.join(',') + ") Values (1, 4, " + first.join(',') + ")");
    Exec("Insert Into HT_FKMX (ID, ObjID, " + columns.join(',') + ") Values (2, 4, " + second.join(',') + ")");
    ASSERT_TRUE(Saved("HT_FKMX", 4, 2));
    EXPECT_EQ(Row("HT_GCB", 4, "CusVal1, CusVal5, CusVal10"), "11/55/110");
}

// The project table refused at the end of the receipt's recalculation: the
// receipt and every contract figure written before it go back.
TEST_P(ContractRecalc, AFailureLeavesTheReceiptAndTheContractAsBefore) {
    Contract(1, 1000);
    Exec("Insert Into HT_SFJH (ID, ObjID, SFKName, YSMoney) Values (1, 1, 'A', 1000)");
    const QString before = Row("HTB", 1, "SumYSFMoney, SumWSFMoney, PerYSF, SumKPMoney");
    // The drop comes before BeginTrans, so the rollback has just the receipt and the recalculated
    // figures to undo.
    Exec("Drop Table HT_XMB");
    ASSERT_TRUE(gDbAdo->BeginTrans());
    ASSERT_TRUE(gDbAdo->ExecuteSql("Insert Into HT_SFB (ID, ObjID, SFKName, SSMoney, SSDate) Values (1, 1, 'A', 300, '2026-02-01')"));
    QString why;
    // Saved reports the failure and gives a reason; the rollback is left to the caller that opened
    // the transaction.
    EXPECT_FALSE(Saved("HT_SFB", 1, 1, &why));
    EXPECT_FALSE(why.isEmpty());
    gDbAdo->RollbackTrans();
    EXPECT_EQ(Number("Select Count(*) From HT_SFB"), 0);
    EXPECT_EQ(Row("HTB", 1, "SumYSFMoney, SumWSFMoney, PerYSF, SumKPMoney"), before);
    // Had the receipt's effect on the plan item stayed, this would read 300/700.
    EXPECT_EQ(Row("HT_SFJH", 1, "YiShouMoney, WSFMoney"), "0/0");
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(ContractRecalc);
