// The summaries that detail rows leave in their master row after a save, on
// the shipped (empty) tables of a blank account set: a contract's latest
// approval, approvers, change, archiving and documents; an employee's latest
// transfer and this month's overtime balance; a staff file's latest move; a
// customer's last contact and stock values; a service's visit dates; a
// supplier's latest grading.
#include "RecalcDb.h"

#include "platform/db/DbLink.h"

#include <QDate>

namespace {

// Each test writes detail rows, calls Saved with the detail table and the master's ID, and reads
// the master row back. The optional record argument names the detail row just saved; several tests
// pass one that is not the latest, to show that the date decides and not the row being saved.
class SummaryRecalc : public RecalcDb {
protected:
    void Contract(int id) {
        // All three %1 places take the id, so contract 2 becomes 'HT2' and '合同2'.
        Exec(QString("Insert Into HTB (ID, Code, Name, TotalPrice) Values (%1, 'HT%1', '合同%1', 1000)").arg(id));
    }
    // A date column of a row as yyyy-MM-dd ("" for none).
    QString Day(const QString& table, int id, const QString& column) {
        // The first ten characters drop any time of day, so the comparison does not depend on
        // whether an engine returns one.
        return Text(QString("Select %1 From %2 Where ID=%3").arg(column, table).arg(id)).left(10);
    }
};

// Approvals of contract 1 on three days, the latest entered first; then
// an approval of supplier 1 (layout 1101) dated later.
TEST_P(SummaryRecalc, AContractShowsItsLatestContractApprovalOnly) {
    Contract(1);
    Contract(2);
    // The latest date sits on the lowest ID. Choosing by highest ID would give 退回/审核中/财务 from row
    // 3 instead.
    Exec("Insert Into oa_auth (ID, ObjID, DBID, AuthDate, FlowState, FlowCurStep, AuthResult) "
         "Values (1, 1, 4001, '2026-03-03', '已审核', '总经理', '同意')");
    Exec("Insert Into oa_auth (ID, ObjID, DBID, AuthDate, FlowState, FlowCurStep, AuthResult) "
         "Values (2, 1, 4001, '2026-03-01', '审核中', '部门经理', '同意')");
    Exec("Insert Into oa_auth (ID, ObjID, DBID, AuthDate, FlowState, FlowCurStep, AuthResult) "
         "Values (3, 1, 4001, '2026-03-02', '审核中', '财务', '退回')");
    ASSERT_TRUE(Saved("OA_AUTH", 1, 2));
    EXPECT_EQ(Row("HTB", 1, "AuthResult, FlowState, FlowCurStep"), "同意/已审核/总经理");
    EXPECT_EQ(Row("HTB", 2, "AuthResult, FlowState, FlowCurStep"), "//") << "a contract without approvals";

    // ObjID 2 is also the ID of a contract; only DBID tells the two apart, 4001 in the contract
    // rows and 1101 here.
    Exec("Insert Into oa_auth (ID, ObjID, DBID, AuthDate, FlowState, FlowCurStep, AuthResult) "
         "Values (4, 2, 1101, '2026-04-01', '已审核', '采购经理', '同意')");
    ASSERT_TRUE(Saved("oa_auth", 2, 4));
    EXPECT_EQ(Row("HTB", 2, "AuthResult, FlowState, FlowCurStep"), "//") << "a supplier's approval of the same id";
    // Now the supplier's approval carries contract 1's ID and a later date than any of its own,
    // and must still not displace the one of March 3.
    Exec("Update oa_auth Set ObjID=1 Where ID=4");
    ASSERT_TRUE(Saved("OA_AUTH", 1, 4));
    EXPECT_EQ(Row("HTB", 1, "AuthResult, FlowState, FlowCurStep"), "同意/已审核/总经理");
}

TEST_P(SummaryRecalc, TheApproverSheetGivesSevenPlaces) {
    Contract(1);
    Contract(2);
    // Only two approvers are filled in. The list keeps a place for each of the seven, so it has
    // six separators however many names are missing, and contract 2 without names gives six bare
    // ones.
    Exec("Insert Into HT_SCS (ID, ObjID, EmpMan1, EmpMan2) Values (1, 1, 'A', 'B')");
    Exec("Insert Into HT_SCS (ID, ObjID) Values (2, 2)");
    ASSERT_TRUE(Saved("HT_SCS", 1));
    ASSERT_TRUE(Saved("ht_scs", 2));
    EXPECT_EQ(Row("HTB", 1, "AuthManList"), "A|B|||||");
    EXPECT_EQ(Row("HTB", 2, "AuthManList"), "||||||");
}

TEST_P(SummaryRecalc, DocumentCodesInOrder) {
    Contract(1);
    const struct {
        std::vector<const char*> codes;  // nullptr: a row without a code
        const char* list;
    } cases[] = {{{"B", "A", "C"}, "A,B,C"}, {{"A", nullptr, "C"}, ",A,C"}, {{"A"}, "A"}};
    for (const auto& c : cases) {
        // Emptied for each case, since the IDs start again at 1 and rows left over would join the
        // next list.
        Exec("Delete From HT_ZLZW");
        int id = 0;
        // The codes go in unsorted to show that the list is sorted by code. A null code keeps its
        // place as an empty entry at the front, which gives ",A,C".
        for (const char* code : c.codes)
            Exec(QString("Insert Into HT_ZLZW (ID, ObjID, ZLCode) Values (%1, 1, %2)")
                     .arg(++id)
                     .arg(code ? QString("'%1'").arg(code) : QString("Null")));
        ASSERT_TRUE(Saved("HT_ZLZW", 1));
        EXPECT_EQ(Row("HTB", 1, "ZLList"), c.list);
    }
}

// Each latest row by its date; the last one deleted leaves the contract as it was.
TEST_P(SummaryRecalc, ChangesArchivingAndDocumentsKeepTheirLastSummary) {
    Contract(1);
    Exec("Insert Into HT_CBG (ID, ObjID, BGDate) Values (1, 1, '2026-05-20')");
    Exec("Insert Into HT_CBG (ID, ObjID, BGDate) Values (2, 1, '2026-02-01')");
    // A change without a date must not count as the latest, although it has the highest ID.
    Exec("Insert Into HT_CBG (ID, ObjID) Values (3, 1)");
    Exec("Insert Into HT_GD (ID, ObjID, GDDate, GDCode) Values (1, 1, '2026-01-10', 'GD-01')");
    Exec("Insert Into HT_GD (ID, ObjID, GDDate, GDCode) Values (2, 1, '2026-06-30', 'GD-07')");
    Exec("Insert Into HT_ZLZW (ID, ObjID, ZLCode) Values (1, 1, 'Z1')");
    for (const char* table : {"HT_CBG", "ht_gd", "HT_ZLZW"}) ASSERT_TRUE(Saved(table, 1)) << table;
    // Reads the row anew on each call, so the same text can be compared before and after the
    // deletions.
    const auto summary = [&] {
        return Day("HTB", 1, "BGDate") + ' ' + Row("HTB", 1, "GDCode") + ' ' + Day("HTB", 1, "GDDate") + ' ' +
               Row("HTB", 1, "ZLList");
    };
    EXPECT_EQ(summary(), "2026-05-20 GD-07 2026-06-30 Z1");
    for (const char* table : {"HT_CBG", "HT_GD", "HT_ZLZW"}) {
        Exec(QString("Delete From %1").arg(table));
        ASSERT_TRUE(Saved(table, 1)) << table;
    }
    // No row was ever entered in this table; the save must succeed and leave the four columns
    // alone.
    ASSERT_TRUE(Saved("HT_SBZL", 1));
    EXPECT_EQ(summary(), "2026-05-20 GD-07 2026-06-30 Z1");
}

// 周建国 moved from 采购部 to 仓储部 in March and on to 门市部 in June.
TEST_P(SummaryRecalc, AnEmployeeStandsWhereTheLatestTransferPutHim) {
    Exec("Insert Into RS_Employee (ID, Code, Name, NewDepartMent, GroupID) Values (2, 'E002', '周建国', '采购部', 2)");
    // The June transfer has the lower ID, and the save below names the March one, so neither ID
    // nor the saved record leads to the right answer.
    Exec("Insert Into RS_DDGL (ID, ObjID, ddDate, NewDepartment, NewHeadShip, NewGroupID, NewGWType) "
         "Values (1, 2, '2026-06-01', '门市部', '店长', 1, '门店')");
    Exec("Insert Into RS_DDGL (ID, ObjID, ddDate, NewDepartment, NewHeadShip, NewGroupID, NewGWType) "
         "Values (2, 2, '2026-03-01', '仓储部', '理货员', 3, '后勤')");
    ASSERT_TRUE(Saved("RS_DDGL", 2, 2));
    EXPECT_EQ(Row("RS_Employee", 2, "NewDepartMent, HeadShip, GroupID, GWType"), "门市部/店长/1/门店");
    // The latest transfer still decides when its group is null: the employee's group becomes 0 and
    // does not keep the former 1.
    Exec("Update RS_DDGL Set NewGroupID=Null Where ID=1");
    ASSERT_TRUE(Saved("rs_ddgl", 2));
    EXPECT_EQ(Row("RS_Employee", 2, "GroupID"), "0");
    // With no transfers left, the employee keeps the last known department, post and type.
    Exec("Delete From RS_DDGL");
    ASSERT_TRUE(Saved("RS_DDGL", 2));
    EXPECT_EQ(Row("RS_Employee", 2, "NewDepartMent, HeadShip, GWType"), "门市部/店长/门店");
}

// Overtime 2 days and 1.5 days off this month; 5 days of overtime last month.
TEST_P(SummaryRecalc, TheOvertimeBalanceCountsThisMonthOnly) {
    // The balance depends on the current month, so the dates are derived from today and not fixed.
    const QDate today = QDate::currentDate();
    // Written as the forms write dates: with their time of day.
    const QString thisMonth = "#" + QDate(today.year(), today.month(), 1).toString("yyyy-MM-dd") + "#";
    // The day before the first is always in the month before, also across a year: from January 1
    // it gives December 31.
    const QString lastMonth = "#" + QDate(today.year(), today.month(), 1).addDays(-1).toString("yyyy-MM-dd") + "#";
    // Both start at 9 so that a balance left untouched would show. Employee 1 ends at 2 - 1.5 =
    // 0.5.
    Exec("Insert Into RS_Employee (ID, Code, Name, HSTxDays) Values (1, 'E001', '林晓月', 9)");
    Exec("Insert Into RS_Employee (ID, Code, Name, HSTxDays) Values (3, 'E003', '陈静', 9)");
    Exec("Insert Into RS_KQB (ID, ObjID, TXDate, JBDays, TXDays) Values (1, 1, " + thisMonth + ", 2, 0)");
    Exec("Insert Into RS_KQB (ID, ObjID, TXDate, JBDays, TXDays) Values (2, 1, " + thisMonth + ", 0, 1.5)");
    Exec("Insert Into RS_KQB (ID, ObjID, TXDate, JBDays, TXDays) Values (3, 1, " + lastMonth + ", 5, 0)");
    Exec("Insert Into RS_KQB (ID, ObjID, TXDate, JBDays, TXDays) Values (4, 3, " + lastMonth + ", 5, 0)");
    ASSERT_TRUE(Saved("RS_KQB", 1));
    ASSERT_TRUE(Saved("RS_KQB", 3));
    EXPECT_EQ(Row("RS_Employee", 1, "HSTxDays"), "0.5");
    // Overtime from last month alone gives 0. Unlike the latest-row summaries, this figure is
    // reset when nothing counts and does not keep its old value.
    EXPECT_EQ(Row("RS_Employee", 3, "HSTxDays"), "0");
}

TEST_P(SummaryRecalc, AStaffFileShowsItsLatestMove) {
    Exec("Insert Into RS_DAB (ID, Code, Name) Values (1, 'DA01', '林晓月档案')");
    Exec("Insert Into RS_DAIO (ID, ObjID, JCDate, ZCIOType, EmpMan) Values (1, 1, '2026-04-02', '借出', '冯志强')");
    Exec("Insert Into RS_DAIO (ID, ObjID, JCDate, ZCIOType, EmpMan) Values (2, 1, '2026-04-09', '归还', '冯志强')");
    // The save names the lending of April 2, yet the file must show the return of April 9.
    ASSERT_TRUE(Saved("RS_DAIO", 1, 1));
    EXPECT_EQ(Row("RS_DAB", 1, "ZCIOType, JYManL"), "归还/冯志强");
    EXPECT_EQ(Day("RS_DAB", 1, "JYDate"), "2026-04-09");
}

TEST_P(SummaryRecalc, ACustomerKeepsItsLastContactAndAServiceItsVisits) {
    Exec("Insert Into Pub_Customer (ID, Code, Name) Values (1, 'C001', '文三路小学')");
    Exec("Insert Into Crm_Note (ID, ObjID, RelDate) Values (1, 1, '2026-12-05')");
    Exec("Insert Into Crm_Note (ID, ObjID, RelDate) Values (2, 1, '2026-11-20')");
    ASSERT_TRUE(Saved("CRM_NOTE", 1, 2));
    EXPECT_EQ(Day("Pub_Customer", 1, "LastRelDate"), "2026-12-05");
    Exec("Delete From Crm_Note");
    ASSERT_TRUE(Saved("Crm_Note", 1));
    // Deleting the notes does not clear the date of the last contact.
    EXPECT_EQ(Day("Pub_Customer", 1, "LastRelDate"), "2026-12-05");

    // The service rows the visits belong to come with the after-sales list.
    if (!set->TableExists("Crm_SaleSvc")) Exec("Create Table Crm_SaleSvc (ID Long, BYDate1 DateTime, BYDate2 DateTime)");
    Exec("Insert Into Crm_SaleSvc (ID) Values (1)");
    Exec("Insert Into Crm_SaleBY (ID, ObjID, BYDate1) Values (1, 1, '2026-06-01')");
    Exec("Insert Into Crm_SaleBY (ID, ObjID, BYDate1) Values (2, 1, '2026-09-01')");
    Exec("Insert Into Crm_SaleBY2 (ID, ObjID, BYDate2) Values (1, 1, '2026-10-15')");
    // Each visit table feeds its own date column, so both need a save; the first has two visits
    // and the later one, in September, counts.
    ASSERT_TRUE(Saved("CRM_SALEBY", 1));
    ASSERT_TRUE(Saved("Crm_SaleBY2", 1));
    EXPECT_EQ(Day("Crm_SaleSvc", 1, "BYDate1") + ' ' + Day("Crm_SaleSvc", 1, "BYDate2"), "2026-09-01 2026-10-15");
}

// 8 for quality and 7.5 for price in December; an older grading of 20.
TEST_P(SummaryRecalc, ASupplierTotalsItsLatestGrading) {
    Exec("Insert Into Pub_Vender (ID, Code, Name) Values (1, 'V001', '人民文学出版社')");
    // Uses the first and last grade columns, so a sum that misses either end shows up once this
    // grading becomes the latest.
    Exec("Insert Into Ven_Grade (ID, ObjID, GradeDate, Grade0, Grade15) Values (1, 1, '2026-06-01', 10, 10)");
    Exec("Insert Into Ven_Grade (ID, ObjID, GradeDate, Grade1, Grade2) Values (2, 1, '2026-12-01', 8, 7.5)");
    ASSERT_TRUE(Saved("VEN_GRADE", 1, 1));
    // 8 + 7.5 from the December row alone. The grade columns it leaves unset must count as 0 and
    // not turn the whole sum into null.
    EXPECT_EQ(Row("Pub_Vender", 1, "SumGrade"), "15.5");
    EXPECT_EQ(Day("Pub_Vender", 1, "LastGradeDate"), "2026-12-01");
    // Without the December grading the June one is the latest again, and its 10 + 10 replaces the
    // 15.5.
    Exec("Delete From Ven_Grade Where ID=2");
    ASSERT_TRUE(Saved("VEN_GRADE", 1));
    EXPECT_EQ(Row("Pub_Vender", 1, "SumGrade"), "20") << "the first and last grade columns count";
}

TEST_P(SummaryRecalc, ACustomersStockValuesAreSignedSums) {
    Exec("Insert Into Pub_Customer (ID, Code, Name, CrmVal1, CrmVal2, CrmVal3) Values (1, 'C001', '文三路小学', 0, 0, 0)");
    Exec("Insert Into Pub_Customer (ID, Code, Name, CrmVal1, CrmVal2, CrmVal3) Values (2, 'C002', '求是中学', 7, 8, 9)");
    // StockIO carries the sign: 10 - 4 = 6, 3 - 1 = 2 and 0 - 0 = 0.
    Exec("Insert Into Crm_Stock (ID, ObjID, StockIO, SVal1, SVal2, SVal3) Values (1, 1, 1, 10, 3, 0)");
    Exec("Insert Into Crm_Stock (ID, ObjID, StockIO, SVal1, SVal2, SVal3) Values (2, 1, -1, 4, 1, 0)");
    ASSERT_TRUE(Saved("CRM_STOCK", 1));
    // Customer 2 has no stock rows, so the stored 7, 8 and 9 must stay and not be overwritten with
    // empty sums.
    ASSERT_TRUE(Saved("CRM_STOCK", 2));
    EXPECT_EQ(Row("Pub_Customer", 1, "CrmVal1, CrmVal2, CrmVal3"), "6/2/0");
    EXPECT_EQ(Row("Pub_Customer", 2, "CrmVal1, CrmVal2, CrmVal3"), "7/8/9") << "a customer without stock rows";
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(SummaryRecalc);
