#include "PayrollFixture.h"

#include "forms/CmbListSources.h"
#include "payroll/PeriodRecords.h"
#include "platform/db/DbLink.h"

#include <QThread>
#include <atomic>
#include <thread>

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

// Only an employee of the default month takes its values: one missing from
// it starts empty, an empty value there comes over as 0, and an employee
// listed there twice takes his later row.
TEST_P(PeriodRecordsTest, EachEmployeeTakesHisOwnDefaultRow) {
    Exec("Delete From GZ_GZDetail Where ObjID=1 And EmpID=2");
    Exec("Update GZ_GZDetail Set BTGZ=Null Where ObjID=1 And EmpID=6");
    Exec("Insert Into GZ_GZDetail (ID, ObjID, EmpID, OrderNo, JBGZ) Values (900, 1, 3, 9, 5100)");
    const auto p = AddPeriod(*gDbAdo, 1, 2026, 12, today);
    ASSERT_TRUE(p) << gDbAdo->LastErrorText().toStdString();
    EXPECT_EQ(Count(QStringLiteral("Select Count(*) From GZ_GZDetail Where ObjID=%1").arg(p->id)), 8);
    const auto nulls = [&](const char* column, int emp) {
        return Count(QStringLiteral("Select Count(*) From GZ_GZDetail Where ObjID=%1 And EmpID=%2 And %3 Is Null")
                         .arg(p->id)
                         .arg(emp)
                         .arg(QString::fromLatin1(column)));
    };
    EXPECT_EQ(nulls("JBGZ", 2), 1);
    EXPECT_EQ(nulls("BTGZ", 6), 0);
    EXPECT_EQ(Detail(p->id, "BTGZ", 6).toDouble(), 0);
    EXPECT_EQ(Detail(p->id, "JBGZ", 3).toDouble(), 5100);
    EXPECT_EQ(Detail(p->id, "JXGZ", 1).toDouble(), 600);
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

// Two workstations add 2027年1月 at once: the second waits for the first's
// month, finds it there and writes nothing (told it exists); the set holds
// one month of 8 rows. The keys refuse a second row of a month or an id.
TEST_P(PeriodRecordsTest, TheSameMonthAddedFromTwoWorkstationsIsStoredOnce) {
    DbLink& mine = *gDbAdo;
    ASSERT_TRUE(mine.BeginTrans());
    const auto first = AddPeriod(mine, 1, 2027, 1, today);
    ASSERT_TRUE(first) << mine.LastErrorText().toStdString();
    // The other workstation's connection, on a thread of its own, while this one's month is not committed.
    std::atomic<bool> done{false};
    bool otherFoundIt = false, otherStored = false;
    QString otherError;
    std::thread other([&] {
        const std::unique_ptr<DbLink> own = shop.Connect();
        otherStored = AddPeriod(*own, 1, 2027, 1, today, &otherError, &otherFoundIt).has_value();
        done = true;
    });
    // Until it waits for this one (a lock not granted on the server, the busy wait on a file).
    const std::unique_ptr<DbLink> watch = shop.Connect();
    for (int i = 0; i < 400 && !done; ++i) {
        if (shop.DbType() == DbEngine::PostgreSQL &&
            watch->Scalar("Select Count(*) From pg_locks Where Not granted").toInt() > 0)
            break;
        if (shop.DbType() == DbEngine::SQLite && i == 40) break;
        QThread::msleep(5);
    }
    const bool committed = mine.CommitTrans();
    other.join();
    ASSERT_TRUE(committed);
    EXPECT_FALSE(otherStored);
    EXPECT_TRUE(otherFoundIt) << otherError.toStdString();
    EXPECT_EQ(Count("Select Count(*) From GZ_GZZT Where GZYear=2027 And GZMonth=1"), 1);
    EXPECT_EQ(Count(QStringLiteral("Select Count(*) From GZ_GZDetail Where ObjID=%1").arg(first->id)), 8);
    EXPECT_EQ(Count("Select Count(*) From GZ_GZDetail"), 24);

    EXPECT_FALSE(gDbAdo->ExecuteSql("Insert Into GZ_GZZT (ID, ZTID, GZYear, GZMonth) Values (90, 1, 2027, 1)"));
    EXPECT_FALSE(gDbAdo->ExecuteSql(
        QStringLiteral("Insert Into GZ_GZZT (ID, ZTID, GZYear, GZMonth) Values (%1, 1, 2027, 2)").arg(first->id)));
    EXPECT_EQ(Count("Select Count(*) From GZ_GZZT"), 3);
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
