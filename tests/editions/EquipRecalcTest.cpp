// What saved equipment records leave on the register and their own rows, on
// the shipped (empty) tables of a blank account set: the next maintenance
// and upkeep dates by the calendar, the use state of the latest lending,
// the place and keeper of the latest transfer, a transfer bill's latest
// approval, an accident's costs, a running-day row's shares, the marks of a
// serial record, a hand-over by name and a period's costs shared out.
#include "RecalcDb.h"

#include "core/mdlMachine.h"
#include "editions/EquipBranches.h"

namespace {

class EquipRecalc : public RecalcDb {
protected:
    void Unit(int id, const QString& assignments = {}) {
        Exec(QString("Insert Into EquipMent (ID, Code, Name, UseState) Values (%1, 'SB%1', '设备%1', '完好')").arg(id));
        if (!assignments.isEmpty()) Exec(QString("Update EquipMent Set %1 Where ID=%2").arg(assignments).arg(id));
    }
};

TEST_P(EquipRecalc, ARepairBringsTheNextMaintenanceForwardByTheCalendar) {
    Unit(1, "BeginDate='2025-01-31', WXPeriod=1");
    ASSERT_TRUE(Saved("Equip_WX", 1));
    EXPECT_EQ(Row("EquipMent", 1, "EditDate, WXDateN"), "/2025-02-28") << "a month from 31 January, no repair yet";

    Exec("Insert Into Equip_WX (ID, ObjID, WXDate) Values (1, 1, '2025-03-15')");
    Exec("Insert Into Equip_WX (ID, ObjID, WXDate) Values (2, 1, Null)");
    ASSERT_TRUE(Saved("Equip_WX", 1, 2));
    EXPECT_EQ(Row("EquipMent", 1, "EditDate, WXDateN"), "2025-03-15/2025-04-15");

    // An older repair entered later leaves the latest one in charge.
    Exec("Insert Into Equip_WX (ID, ObjID, WXDate) Values (3, 1, '2025-02-01')");
    ASSERT_TRUE(Saved("EQUIP_WX", 1, 3));
    EXPECT_EQ(Row("EquipMent", 1, "EditDate, WXDateN"), "2025-03-15/2025-04-15");

    // Without a period the next maintenance is the start day.
    Unit(2, "BeginDate='2025-05-10'");
    ASSERT_TRUE(Saved("Equip_WX", 2));
    EXPECT_EQ(Row("EquipMent", 2, "WXDateN"), "2025-05-10");
}

TEST_P(EquipRecalc, UpkeepGivesItsRowAndTheRegisterTheNextUpkeep) {
    Unit(1, "BYPeriod=1");
    Unit(2);
    Exec("Insert Into Equip_BY (ID, ObjID, BYDate, BYDateN) Values (1, 1, '2023-10-01', '2023-11-01')");
    Exec("Insert Into Equip_BY (ID, ObjID, BYDate) Values (2, 1, '2024-01-31')");
    FormFields form;
    form.Add("BYDate", "2024-01-31");
    ASSERT_TRUE(Saved(form.items, "Equip_BY", 1, 2));
    EXPECT_EQ(Row("Equip_BY", 2, "BYDateN"), "2024-02-29") << "a leap year's February";
    EXPECT_EQ(Row("EquipMent", 1, "BYDateN"), "2024-02-29");

    // No period: the next upkeep is the day it was done.
    Exec("Insert Into Equip_BY (ID, ObjID, BYDate) Values (3, 2, '2024-05-06')");
    FormFields other;
    other.Add("BYDate", "2024-05-06");
    ASSERT_TRUE(Saved(other.items, "Equip_BY", 2, 3));
    EXPECT_EQ(Row("EquipMent", 2, "BYDateN"), "2024-05-06");

    // The list window deletes rows: the register follows the rest, and keeps
    // its date when none is left.
    Exec("Delete From Equip_BY Where ID=2");
    ASSERT_TRUE(Saved("Equip_BY", 1));
    EXPECT_EQ(Row("EquipMent", 1, "BYDateN"), "2023-11-01");
    Exec("Delete From Equip_BY Where ObjID=1");
    ASSERT_TRUE(Saved("Equip_BY", 1));
    EXPECT_EQ(Row("EquipMent", 1, "BYDateN"), "2023-11-01");
}

TEST_P(EquipRecalc, TheLatestLendingGivesTheUseState) {
    const struct {
        const char* latest;  // the kind of the latest row; nullptr: no rows
        const char* state;
    } cases[] = {{"借出", "借出"}, {"出库", "出库"}, {"归还", "正常"}, {"", "正常"}, {nullptr, "完好"}};
    int id = 0;
    for (const auto& c : cases) {
        Unit(++id);
        if (c.latest) {
            Exec(QString("Insert Into Equip_IO (ID, ObjID, ZCIOType, JCDate) Values (%1, %2, '借出', '2026-03-01')").arg(id * 10).arg(id));
            Exec(QString("Insert Into Equip_IO (ID, ObjID, ZCIOType, JCDate) Values (%1, %2, '%3', '2026-04-01')")
                     .arg(id * 10 + 1).arg(id).arg(c.latest));
        }
        ASSERT_TRUE(Saved("Equip_IO", id));
        EXPECT_EQ(Row("EquipMent", id, "UseState"), c.state) << (c.latest ? c.latest : "no rows");
    }
}

TEST_P(EquipRecalc, TheLatestTransferPlacesTheUnit) {
    Unit(1, "UseDepartment='门市部', BGMan='张三', Address='一楼'");
    Exec("Insert Into Equip_DBGL (ID, ObjID, DBDate, NewDepartment, NewAddress, NewBGMan, NewTeam, NewProjName) "
         "Values (1, 1, '2026-05-01', '仓库', '二楼', '李四', '早班', '阅读角')");
    Exec("Insert Into Equip_DBGL (ID, ObjID, DBDate, NewDepartment, NewAddress, NewBGMan, NewTeam, NewProjName) "
         "Values (2, 1, '2026-04-01', '办公室', '三楼', '王五', '晚班', '')");
    ASSERT_TRUE(Saved("Equip_DBGL", 1, 2));
    EXPECT_EQ(Row("EquipMent", 1, "UseDepartment, BGMan, Address, UseTeam, ProjName"), "仓库/李四/二楼/早班/阅读角");
}

TEST_P(EquipRecalc, ATransferBillShowsItsLastApprovalStep) {
    Exec("Insert Into Equip_DBM (ID, Code) Values (1, 'DB0001')");
    Exec("Insert Into Equip_DBAuth (ID, ObjID, FlowCurNo, FlowState, FlowCurStep, AuthResult, AuthManList, AuthMan, AuthDate) "
         "Values (1, 1, 2, '已审核', '店长', '同意', '组长|店长', '周店长', '2026-06-02 09:30:00')");
    Exec("Insert Into Equip_DBAuth (ID, ObjID, FlowCurNo, FlowState, FlowCurStep, AuthResult, AuthManList, AuthMan, AuthDate) "
         "Values (2, 1, 1, '审核中', '组长', '同意', '组长', '吴组长', '2026-06-01 10:00:00')");
    gUserName = QStringLiteral("Admin");
    ASSERT_TRUE(Saved("Equip_DBAuth", 1, 2));
    EXPECT_EQ(Row("Equip_DBM", 1, "AuthResult, FlowState, FlowCurStep, FlowCurNo, AuthMan, AuthDate, AuthManList"),
              "同意/已审核/店长/2/周店长/2026-06-02 09:30:00/组长|店长")
        << "the approver and day the step records, not the user saving it";

    Exec("Insert Into Equip_DBAuth (ID, ObjID, FlowCurNo, FlowState, AuthResult) Values (3, 1, 3, '已审核', '退回')");
    ASSERT_TRUE(Saved("Equip_DBAuth", 1, 3));
    EXPECT_EQ(Row("Equip_DBM", 1, "AuthResult, FlowCurNo, AuthMan"), "退回/3/Admin") << "a step that names nobody";
    EXPECT_FALSE(Text("Select AuthDate From Equip_DBM Where ID=1").isEmpty());
}

TEST_P(EquipRecalc, AnAccidentAddsItsCostsAndItsLoss) {
    Exec("Insert Into Equip_SG (ID, ObjID, TJFY, SGSHMoney) Values (1, 1, 120, 30)");
    Exec("Insert Into Equip_SG (ID, ObjID, TJFY, SGSHMoney) Values (2, 1, 45.5, Null)");
    ASSERT_TRUE(Saved("Equip_SG", 1, 1));
    ASSERT_TRUE(Saved("Equip_SG", 1, 2));
    EXPECT_EQ(Row("Equip_SG", 1, "SGSumFY"), "150");
    EXPECT_EQ(Row("Equip_SG", 2, "SGSumFY"), "45.5");
}

TEST_P(EquipRecalc, ARunningDayRowGetsItsSharesAndWorth) {
    // 30 standard days, 15 out, 3 in repair; 50 litres in 200 hours against
    // a norm of 20 a hundred hours, 8 a litre; 12 an hour earned.
    Exec("Insert Into Equip_Days (ID, ObjID, ZDDays, CQDays, WXDays, Amount, LJYZHours, YHED, Price, PriceED) "
         "Values (1, 1, 30, 15, 3, 50, 200, 20, 8, 12)");
    // No standard days: the day shares keep what they held.
    Exec("Insert Into Equip_Days (ID, ObjID, ZDDays, CQDays, WXDays, Amount, LJYZHours, YHED, Price, PriceED, PerCQ, PerWH) "
         "Values (2, 1, 0, 5, 1, 30, 100, 25, 10, 9, 0.7, 0.6)");
    ASSERT_TRUE(Saved("Equip_Days", 1, 1));
    ASSERT_TRUE(Saved("Equip_Days", 1, 2));
    const QString columns = "PerCQ, PerWH, YHYX, YHJC, JCRY, JCJE, YZMoney";
    EXPECT_EQ(Row("Equip_Days", 1, columns), "0.5/0.9/0.25/-19.75/-10/-80/2400");
    EXPECT_EQ(Row("Equip_Days", 2, columns), "0.7/0.6/0.3/-24.7/-5/-50/900");
}

// An older running-day table without the later columns: the first share
// is computed, the second refused, and the whole save undone.
TEST_P(EquipRecalc, ARefusedStepUndoesTheWholeSave) {
    Exec("Drop Table Equip_Days");
    Exec("Create Table Equip_Days (ID Long, ObjID Long, ZDDays Double, CQDays Double, PerCQ Double)");
    Exec("Insert Into Equip_Days (ID, ObjID, ZDDays, CQDays, PerCQ) Values (1, 1, 30, 15, 0.1)");
    QString why;
    EXPECT_FALSE(Saved("Equip_Days", 1, 1, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(Row("Equip_Days", 1, "PerCQ"), "0.1");
}

TEST_P(EquipRecalc, ASerialRecordMarksTheAssetRowsItLists) {
    for (int id = 1; id <= 3; ++id) Exec(QString("Insert Into Equip_IOD (ID, PID, ObjID) Values (%1, 1, 1)").arg(id));
    const struct {
        const char* table;
        const char* ids;
        const char* marks;  // CWFlag of rows 1, 2, 3 afterwards
    } cases[] = {
        {"Equip_ZCIO", "1,3", "1/0/1"},
        {"Sys_Users", "1,2,3", "0/0/0"},         // no asset table
        {"Equip_IOD", "", "0/0/0"},              // lists nothing
        {"Equip_IOD", "2,3) Or (1=1", "0/1/0"},  // only whole ids count
    };
    int serial = 0;
    for (const auto& c : cases) {
        Exec("Update Equip_IOD Set CWFlag=0");
        Exec(QString("Insert Into Equip_LSM (ID, CWCode, tblName, ObjIDList) Values (%1, '%1', '%2', '%3')")
                 .arg(++serial).arg(c.table, QString(c.ids).replace("'", "''")));
        ASSERT_TRUE(Saved("Equip_LSM", 0, serial));
        QStringList marks;
        for (int id = 1; id <= 3; ++id) marks << Row("Equip_IOD", id, "CWFlag");
        EXPECT_EQ(marks.join(u'/'), c.marks) << c.table << " " << c.ids;
    }
    ASSERT_TRUE(Saved("Equip_LSM", 0, 99)) << "no serial record";
}

TEST_P(EquipRecalc, AHandOverPassesEveryRowOfTheOldNames) {
    Unit(1, "BillMan='张三', BGMan='赵六'");
    Unit(2, "BillMan='', BGMan=''");
    Unit(3, "BillMan=Null");
    Exec("Insert Into Equip_IOD (ID, PID, ObjID, BillMan) Values (1, 1, 2, '张三')");
    Exec("Insert Into Equip_ZCCZ (ID, ObjID, BillMan) Values (1, 1, '张三')");
    Exec("Insert Into Equip_ZCBG (ID, ObjID, BillMan) Values (1, 1, '王五')");
    // An empty old name names nobody: no row changes.
    Exec("Insert Into Equip_ZCJJ (ID, OldBillMan, NewBillMan, OldBGMan, NewBGMan) Values (1, '', '孙七', '', '孙七')");
    ASSERT_TRUE(Saved("Equip_ZCJJ", 0, 1));
    EXPECT_EQ(Row("EquipMent", 2, "BillMan, BGMan"), "/");
    Exec("Insert Into Equip_ZCJJ (ID, OldBillMan, NewBillMan, OldBGMan, NewBGMan) Values (2, '张三', '李四', '赵六', '钱八')");
    ASSERT_TRUE(Saved("Equip_ZCJJ", 0, 2));
    EXPECT_EQ(Row("EquipMent", 1, "BillMan, BGMan"), "李四/钱八");
    EXPECT_EQ(Row("EquipMent", 3, "BillMan"), "");
    EXPECT_EQ(Row("Equip_IOD", 1, "BillMan"), "李四");
    EXPECT_EQ(Row("Equip_ZCCZ", 1, "BillMan"), "李四");
    EXPECT_EQ(Row("Equip_ZCBG", 1, "BillMan"), "王五");
}

TEST_P(EquipRecalc, APeriodsCostsAreSharedOverItsUnits) {
    Exec("Insert Into Equip_FYM (ID, TJDate, RYFY, GPSF, RGF1, RGF2, WXJJF, WXCLF, RHYF, QGF) "
         "Values (1, '2026-05-31', 100, Null, 30, 0, 60, 90, 12, 3)");
    for (int id = 1; id <= 3; ++id)
        Exec(QString("Insert Into Equip_FY (ID, PID, ObjID, RYFY, GPSF) Values (%1, 1, %1, 5, 5)").arg(id));
    Exec("Insert Into Equip_FY (ID, PID, ObjID, RYFY, IOType) Values (4, 2, 1, 7, 1)");
    const QString columns = "RYFY, GPSF, RGF1, RGF2, WXJJF, WXCLF, RHYF, QGF, FYLY, TJDate, IOType";
    for (int run = 1; run <= 2; ++run) {
        ASSERT_TRUE(Saved("Equip_FYM", 0, 1));
        for (int id = 1; id <= 3; ++id)
            EXPECT_EQ(Row("Equip_FY", id, columns), "33.3333333333333/0/10/0/20/30/4/1/费用分摊/2026-05-31/-1") << run;
        EXPECT_NEAR(Number("Select Sum(RYFY) From Equip_FY Where PID=1"), 100, 1e-9);
    }
    EXPECT_EQ(Row("Equip_FY", 4, "RYFY, FYLY, IOType"), "7//1") << "another record's row";

    // A record without cost rows, and other tables, write nothing.
    Exec("Insert Into Equip_FYM (ID, RYFY) Values (3, 50)");
    ASSERT_TRUE(Saved("Equip_FYM", 0, 3));
    Recalc::EquipADDFYMX("EQUIP_WX", 2);
    Recalc::EquipADDFYMX("HT_SB", 2);
    EXPECT_EQ(Row("Equip_FY", 4, "RYFY, FYLY, IOType"), "7//1");
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(EquipRecalc);
