// A payroll month added for a scheme of 2,000 employees whose default month
// holds their values: the month row, one salary row per employee and the
// default month's values copied in, in one transaction (Payroll::AddPeriod).
// Beside it the bare way on the Qt driver, in one transaction on the same
// connection: the staff and the default month's rows read by their indexes,
// the month inserted, the 2,000 rows inserted by a prepared multi-row
// insert, then one prepared update per employee for his values.
// Goal: ours at most 2 times the bare one.
#include "BenchRatio.h"
#include "BenchShop.h"
#include "core/DbGlobals.h"
#include "payroll/PeriodRecords.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const int kStaff = BenchRatio::Scaled(2000);
constexpr int kInsertBatch = 250;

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
    QSqlQuery maxMonth(db), addMonth(db), readStaff(db), maxRow(db), findDefault(db), readDefault(db), update(db),
        insert(db), insertRest(db);
    maxMonth.prepare("SELECT MAX(ID) FROM GZ_GZZT");
    addMonth.prepare("INSERT INTO GZ_GZZT (ID, ZTID, Name, GZDate, GZYear, GZMonth, GZDays, QQDays, IsJZ, IsDft, OrderNo) "
                     "VALUES (?, 1, ?, ?, 2026, 12, 31, 0, 0, 0, ?)");
    readStaff.prepare("SELECT A.EmpID, R.NewDepartMent FROM GZ_ZTRYB AS A INNER JOIN RS_Employee AS R ON A.EmpID = R.ID "
                      "WHERE A.ZTID=1 ORDER BY A.OrderNo, A.ID");
    maxRow.prepare("SELECT MAX(ID) FROM GZ_GZDetail");
    findDefault.prepare("SELECT ID FROM GZ_GZZT WHERE ZTID=1 AND IsDft=1 ORDER BY ID");
    readDefault.prepare("SELECT EmpID, JBGZ, BTGZ, JXGZ FROM GZ_GZDetail WHERE ObjID=? ORDER BY ID");
    update.prepare("UPDATE GZ_GZDetail SET JBGZ=?, BTGZ=?, JXGZ=? WHERE EmpID=? AND ObjID=? AND ID>=?");
    const auto insertSql = [](int rows) {
        QStringList marks;
        for (int i = 0; i < rows; ++i) marks << QStringLiteral("(?, ?, ?, ?, ?)");
        return QStringLiteral("INSERT INTO GZ_GZDetail (ID, ObjID, EmpID, OrderNo, GZDepartMent) VALUES ") + marks.join(u',');
    };
    insert.prepare(insertSql(kInsertBatch));
    insertRest.prepare(insertSql(kStaff % kInsertBatch == 0 ? kInsertBatch : kStaff % kInsertBatch));
    for (auto _ : state) {
        db.transaction();
        maxMonth.exec();
        maxMonth.next();
        const int month = maxMonth.value(0).toInt() + 1;
        for (const QVariant& v : {QVariant(month), QVariant(QStringLiteral("2026年12月")), QVariant(QDate(2026, 12, 17)), QVariant(month)})
            addMonth.addBindValue(v);
        addMonth.exec();
        readStaff.exec();
        QList<QPair<int, QString>> staff;
        while (readStaff.next()) staff.append({readStaff.value(0).toInt(), readStaff.value(1).toString()});
        maxRow.exec();
        maxRow.next();
        const int first = maxRow.value(0).toInt() + 1;
        for (int at = 0; at < staff.size(); at += kInsertBatch) {
            QSqlQuery& batch = staff.size() - at >= kInsertBatch ? insert : insertRest;
            for (int i = at; i < std::min<int>(at + kInsertBatch, staff.size()); ++i)
                for (const QVariant& v : {QVariant(first + i), QVariant(month), QVariant(staff[i].first), QVariant(i + 1),
                                          QVariant(staff[i].second)})
                    batch.addBindValue(v);
            batch.exec();
        }
        findDefault.exec();
        findDefault.next();
        readDefault.addBindValue(findDefault.value(0));
        readDefault.exec();
        while (readDefault.next()) {
            for (int c = 1; c <= 3; ++c) update.addBindValue(readDefault.value(c));
            for (const QVariant& v : {readDefault.value(0), QVariant(month), QVariant(first)}) update.addBindValue(v);
            update.exec();
        }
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
