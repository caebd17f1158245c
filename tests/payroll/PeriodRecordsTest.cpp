#include "PayrollFixture.h"

#include "forms/CmbListSources.h"
#include "payroll/PeriodRecords.h"

#include <QComboBox>

namespace {

using Payroll::AddPeriod;

class PeriodRecordsTest : public PayrollTest {
protected:
    const QDate today{2026, 12, 17};
    QString Detail(int period, const char* column, int emp) {
        return Value(QStringLiteral("Select %1 From GZ_GZDetail Where ObjID=%2 And EmpID=%3")
                         .arg(QString::fromLatin1(column))
                         .arg(period)
                         .arg(emp))
            .toString();
    }
};

// A new month gets one row per demo employee with his department; from the
// default month 2026年10月 it takes 基本工资, 岗位补贴 and 绩效工资, never
// 应发工资, 扣款合计 or 实发工资, which are worked out for the month itself.
TEST_P(PeriodRecordsTest, ANewMonthStartsFromTheDefaultMonthsValues) {
    const auto p = AddPeriod(*gDbAdo, 1, 2024, 2, today);
    ASSERT_TRUE(p) << gDbAdo->LastErrorText().toStdString();
    EXPECT_EQ(p->name, "2024年2月");
    EXPECT_EQ(p->days, 29);
    EXPECT_EQ(Value(QStringLiteral("Select GZDays From GZ_GZZT Where ID=%1").arg(p->id)).toInt(), 29);
    EXPECT_EQ(Value(QStringLiteral("Select Name From GZ_GZZT Where ID=%1").arg(p->id)).toString(), "2024年2月");
    EXPECT_EQ(Count(QStringLiteral("Select Count(*) From GZ_GZDetail Where ObjID=%1").arg(p->id)), 8);
    // 4200 + 4500 + 3800 + 3600 + 3600 + 4800 + 4100 + 3700, the demo month's 基本工资.
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("Select Sum(JBGZ) From GZ_GZDetail Where ObjID=%1").arg(p->id)).toDouble(), 32300);
    EXPECT_EQ(Detail(p->id, "BTGZ", 6).toDouble(), 500);
    EXPECT_EQ(Detail(p->id, "JXGZ", 1).toDouble(), 600);
    EXPECT_EQ(Detail(p->id, "GZDepartMent", 6), "财务部");
    EXPECT_EQ(Count(QStringLiteral("Select Count(*) From GZ_GZDetail Where ObjID=%1 And (YFGZ Is Not Null Or SJ Is Not Null "
                                   "Or [Sum] Is Not Null)")
                        .arg(p->id)),
              0);
    // The ids are new: the demo months keep their sixteen rows.
    EXPECT_EQ(Count("Select Count(*) From GZ_GZDetail Where ObjID In (1,2)"), 16);
    EXPECT_EQ(Count("Select Count(*) From (Select ID From GZ_GZDetail Group By ID Having Count(*)>1) AS D"), 0);
}

TEST_P(PeriodRecordsTest, WithoutADefaultMonthTheRowsStayEmpty) {
    Exec("Update GZ_GZZT Set IsDft=0");
    const auto p = AddPeriod(*gDbAdo, 1, 2026, 12, today);
    ASSERT_TRUE(p);
    EXPECT_EQ(Count(QStringLiteral("Select Count(*) From GZ_GZDetail Where ObjID=%1").arg(p->id)), 8);
    EXPECT_EQ(Count(QStringLiteral("Select Count(*) From GZ_GZDetail Where ObjID=%1 And JBGZ Is Not Null").arg(p->id)), 0);
}

// A salary table with no item to take over gets its rows all the same; a
// month whose rows cannot be written leaves neither the month nor a row.
TEST_P(PeriodRecordsTest, TheMonthAndItsRowsAreWrittenTogether) {
    for (const char* column : {"JBGZ", "BTGZ", "JXGZ"}) Exec(QStringLiteral("Alter Table GZ_GZDetail Drop Column ") + column);
    const auto bare = AddPeriod(*gDbAdo, 1, 2026, 12, today);
    ASSERT_TRUE(bare) << gDbAdo->LastErrorText().toStdString();
    EXPECT_EQ(Count(QStringLiteral("Select Count(*) From GZ_GZDetail Where ObjID=%1").arg(bare->id)), 8);

    Exec("Drop Table GZ_ZTRYB");
    QString error;
    EXPECT_FALSE(AddPeriod(*gDbAdo, 1, 2027, 1, today, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Count("Select Count(*) From GZ_GZZT Where GZYear=2027"), 0);
    EXPECT_EQ(Count("Select Count(*) From GZ_GZDetail"), 24);
}

TEST_P(PeriodRecordsTest, MissingStaffGetEmptyRowsAndTheFlagsStayOnePerScheme) {
    Exec("Delete From GZ_GZDetail Where ObjID=1 And EmpID In (3,7)");
    EXPECT_EQ(Payroll::SchemeStaffCount(*gDbAdo, 1), 8);
    EXPECT_EQ(Payroll::PeriodStaffCount(*gDbAdo, 1), 6);
    EXPECT_EQ(Payroll::AddMissingStaff(*gDbAdo, 1, 1), 2);
    EXPECT_EQ(Payroll::PeriodStaffCount(*gDbAdo, 1), 8);
    EXPECT_EQ(Count("Select Count(*) From GZ_GZDetail Where ObjID=1 And EmpID=3 And JBGZ Is Null"), 1);
    EXPECT_EQ(Payroll::AddMissingStaff(*gDbAdo, 1, 1), 0);

    ASSERT_TRUE(Payroll::SetDefault(*gDbAdo, 2, true));
    EXPECT_EQ(Count("Select Count(*) From GZ_GZZT Where IsDft=1"), 1);
    EXPECT_EQ(Count("Select IsDft From GZ_GZZT Where ID=2"), 1);
    ASSERT_TRUE(Payroll::SetDefault(*gDbAdo, 2, false));
    EXPECT_EQ(Count("Select Count(*) From GZ_GZZT Where IsDft=1"), 0);
    EXPECT_EQ(Payroll::IsClosed(*gDbAdo, 2), true);
    ASSERT_TRUE(Payroll::SetClosed(*gDbAdo, 2, false));
    EXPECT_EQ(Payroll::IsClosed(*gDbAdo, 2), false);
}

// Schemes limited by the group rights (175000 plus the edition): the
// scheme list, the months and the items of a hidden scheme show nothing.
TEST_P(PeriodRecordsTest, GroupRightsLimitTheSchemesAndTheirMonths) {
    Exec("Insert Into GZ_ZTB (ID, ParentID, Code, Name, OrderNo, RelKey) Values (2, 0, '02', '临时工工资', 2, '2')");
    const auto names = [&](const QString& sql) {
        QStringList list;
        for (RecordsetPtr rs = gDbAdo->OpenRecordset(sql); rs && !rs->IsEOF(); rs->MoveNext())
            list << rs->Value(QStringLiteral("Name")).toString();
        return list;
    };
    EXPECT_EQ(names(Payroll::SchemeListSql()), QStringList({"门店员工工资", "临时工工资"}));
    Exec("Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (5, 175059, '|2|', 0, 5)");
    EXPECT_EQ(names(Payroll::SchemeListSql()), QStringList({"临时工工资"}));
    EXPECT_TRUE(names(Payroll::PeriodListSql(1)).isEmpty());
    // A form's 工资帐套 field lists the same schemes.
    QComboBox field;
    mdlSystem::LoadCmbList(&field, QStringLiteral("ZTID"), true, 0);
    ASSERT_EQ(field.count(), 1);
    EXPECT_EQ(field.itemText(0), "临时工工资");
}

OSTREL_ON_EVERY_ENGINE(PeriodRecordsTest);

}  // namespace
