// A payroll month added for a scheme of 2,000 employees whose default month
// holds their values: the month row, one salary row per employee and the
// default month's values copied in, in one transaction (Payroll::AddPeriod).
// Beside it the bare way on the Qt driver, in one transaction on the same
// connection: the month inserted, then the 2,000 rows with the default
// month's values by one prepared insert from a select.
// Goal: ours at most 2 times the bare one.
#include "BenchRatio.h"
#include "BenchShop.h"
#include "core/DbGlobals.h"
#include "payroll/PeriodRecords.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const int kStaff = BenchRatio::Scaled(2000);

struct Fixture {
    QTemporaryDir dir;
    Fixture() {
        OpenBenchShopFilled(dir, [](const QSqlDatabase& db) {
            QSqlQuery emp(db), staff(db), detail(db);
            emp.prepare("INSERT INTO RS_Employee (ID, Code, Name, NewDepartMent, OrderNo, GroupID) VALUES (?, ?, ?, ?, ?, 1)");
            staff.prepare("INSERT INTO GZ_ZTRYB (ID, ZTID, EmpID, OrderNo) VALUES (?, 1, ?, ?)");
            detail.prepare("INSERT INTO GZ_GZDetail (ID, ObjID, EmpID, OrderNo, JBGZ, BTGZ, JXGZ, YFGZ, SJ) "
                           "VALUES (?, 1, ?, ?, ?, ?, ?, 0, 0)");
            for (int i = 1; i <= kStaff; ++i) {
                for (const QVariant& v : {QVariant(i), QVariant(QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0'))),
                                          QVariant(QStringLiteral("职员%1").arg(i)), QVariant(QStringLiteral("门市部")), QVariant(i)})
                    emp.addBindValue(v);
                emp.exec();
                for (const QVariant& v : {QVariant(i), QVariant(i), QVariant(i)}) staff.addBindValue(v);
                staff.exec();
                for (const QVariant& v : {QVariant(i), QVariant(i), QVariant(i), QVariant(3000 + i % 700),
                                          QVariant(200 + i % 300), QVariant(400 + i % 250)})
                    detail.addBindValue(v);
                detail.exec();
            }
            gDbAdo->ExecuteSql(QStringLiteral("Insert Into GZ_GZZT (ID, ZTID, Name, GZYear, GZMonth, GZDays, IsJZ, IsDft, "
                                              "OrderNo) Values (1, 1, '2026年10月', 2026, 10, 31, 0, 1, 1)"));
        });
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The month and its rows go again between passes, so that each pass adds
// to the same tables.
void dropMonth(benchmark::State& state, int month) {
    state.PauseTiming();
    gDbAdo->ExecuteSql(QStringLiteral("Delete From GZ_GZDetail Where ObjID=%1").arg(month));
    gDbAdo->ExecuteSql(QStringLiteral("Delete From GZ_GZZT Where ID=%1").arg(month));
    state.ResumeTiming();
}

void BM_AddPayrollMonth(benchmark::State& state) {
    fixture();
    const QDate today(2026, 12, 17);
    for (auto _ : state) {
        const auto month = Payroll::AddPeriod(*gDbAdo, 1, 2026, 12, today);
        if (!month) {
            state.SkipWithError("the month was not added");
            break;
        }
        dropMonth(state, month->id);
    }
}
BENCHMARK(BM_AddPayrollMonth)->Unit(benchmark::kMillisecond);

void BM_BareAddPayrollMonth(benchmark::State& state) {
    fixture();
    QSqlDatabase db = QSqlDatabase::database(gDbAdo->QtConnectionName());
    QSqlQuery maxMonth(db), addMonth(db), maxRow(db), addRows(db);
    maxMonth.prepare("SELECT MAX(ID) FROM GZ_GZZT");
    addMonth.prepare("INSERT INTO GZ_GZZT (ID, ZTID, Name, GZDate, GZYear, GZMonth, GZDays, QQDays, IsJZ, IsDft, OrderNo) "
                     "VALUES (?, 1, ?, ?, 2026, 12, 31, 0, 0, 0, ?)");
    maxRow.prepare("SELECT MAX(ID) FROM GZ_GZDetail");
    // Every employee's row with the default month's values, numbered in the scheme's order.
    addRows.prepare("INSERT INTO GZ_GZDetail (ID, ObjID, EmpID, OrderNo, GZDepartMent, JBGZ, BTGZ, JXGZ) "
                    "SELECT ? + ROW_NUMBER() OVER (ORDER BY A.OrderNo, A.ID) - 1, ?, A.EmpID, "
                    "ROW_NUMBER() OVER (ORDER BY A.OrderNo, A.ID), R.NewDepartMent, D.JBGZ, D.BTGZ, D.JXGZ "
                    "FROM GZ_ZTRYB AS A INNER JOIN RS_Employee AS R ON A.EmpID = R.ID "
                    "LEFT JOIN GZ_GZDetail AS D ON D.EmpID = A.EmpID AND D.ObjID = "
                    "(SELECT MIN(ID) FROM GZ_GZZT WHERE ZTID=1 AND IsDft=1) "
                    "WHERE A.ZTID=1");
    for (auto _ : state) {
        db.transaction();
        maxMonth.exec();
        maxMonth.next();
        const int month = maxMonth.value(0).toInt() + 1;
        for (const QVariant& v : {QVariant(month), QVariant(QStringLiteral("2026年12月")), QVariant(QDate(2026, 12, 17)), QVariant(month)})
            addMonth.addBindValue(v);
        addMonth.exec();
        maxRow.exec();
        maxRow.next();
        addRows.addBindValue(maxRow.value(0).toInt() + 1);
        addRows.addBindValue(month);
        if (!addRows.exec() || addRows.numRowsAffected() != kStaff) state.SkipWithError("the rows were not added");
        db.commit();
        dropMonth(state, month);
    }
}
BENCHMARK(BM_BareAddPayrollMonth)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatio::Main<QCoreApplication>(argc, argv, {{"BM_AddPayrollMonth", "BM_BareAddPayrollMonth", 2.0}},
                                              CloseBenchShop);
}
