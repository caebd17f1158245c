// 库存物资登记 over 100,000 approved movements of 2,000 stock materials in a
// year, beside the same work done bare: one prepared insert-select of the
// movements into the work table and one prepared update per row with the
// balance kept in a loop, in one transaction.
#include "BenchRatio.h"
#include "BenchShop.h"
#include "editions/AssetRegister.h"

#include <QApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// At full size the ratio of the two constants gives each material 50 movements.
const int kMovements = BenchRatio::Scaled(100000), kAssets = BenchRatio::Scaled(2000);
// One bill carries 100 movements, so 100,000 make 1,000 bills. The floor of 2 matters on
// scaled-down runs: below 100 movements the division gives 0, and i % kBills further down would
// divide by zero.
const int kBills = qMax(2, kMovements / 100);

struct Fixture {
    QTemporaryDir dir;
    Fixture() {
        OpenBenchShopFilled(dir, [](const QSqlDatabase& db) {
            QSqlQuery asset(db), bill(db), line(db);
            asset.prepare("INSERT INTO EquipMent (ID, Code, Name, Spec, Unit, Price) VALUES (?, ?, ?, ?, '个', ?)");
            bill.prepare("INSERT INTO Equip_IOM (ID, Code, ZCIOType, IODate, EmpMan) VALUES (?, ?, ?, ?, '王五')");
            // The fixed EquipType and AuthStatus are the two values the bare statement filters on.
            // A row written with anything else would drop out of its result and fail the row
            // count.
            line.prepare("INSERT INTO Equip_IOD (ID, PID, ObjID, AmountEx, Price, AuthStatus, EquipType, DepartMent) "
                         "VALUES (?, ?, ?, ?, ?, '办理审结', '库存物资', '门市部')");
            for (int i = 1; i <= kAssets; ++i) {
                asset.addBindValue(i);
                asset.addBindValue(QStringLiteral("WZ%1").arg(i));
                // With 2,000 materials the modulus is 1001, so materials 1 and 1002 are both 物资1.
                // As 1001 is 7 × 143, i % 7 is 1 for both as well, and the pair shares its model
                // too.
                asset.addBindValue(QStringLiteral("物资%1").arg(i % (kAssets / 2 + 1)));  // two units a name and model
                asset.addBindValue(QStringLiteral("型号%1").arg(i % 7));
                asset.addBindValue(1 + i % 50);
                // After exec() the next addBindValue starts again at the first placeholder, so the
                // one prepared statement serves all rows as long as the bind order matches the
                // column order.
                asset.exec();
            }
            const QDate first(2026, 1, 1);
            for (int b = 1; b <= kBills; ++b) {
                bill.addBindValue(b);
                bill.addBindValue(QStringLiteral("WZ%1").arg(b));
                bill.addBindValue(b % 3 == 0 ? QStringLiteral("出库") : QStringLiteral("入库"));
                // The offset runs from 0 to 364 and 2026 has 365 days, so no bill leaves the year
                // that both benchmarks ask for: bill 364 falls on 31 December and bill 365 on 1
                // January.
                bill.addBindValue(first.addDays(b % 365).toString(Qt::ISODate));
                bill.exec();
            }
            for (int i = 1; i <= kMovements; ++i) {
                line.addBindValue(i);
                // The 1 + shifts the remainder into 1..kBills, the ids given out above, so no
                // movement points at a bill that does not exist. The material's id on the next
                // line works the same way.
                line.addBindValue(1 + i % kBills);
                line.addBindValue(1 + i % kAssets);
                line.addBindValue(1 + i % 9);
                line.addBindValue(1 + i % 50);
                line.exec();
            }
        });
    }
};

// Built on the first call, ahead of the timed loop of whichever benchmark runs first, and then
// shared, so both measure the same rows.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_AnlyEquipIO(benchmark::State& state) {
    fixture();
    for (auto _ : state) {
        RecordsetPtr rs;
        // The count is part of the test: a call that succeeds but lists too few rows would
        // otherwise pass as a fast run.
        if (!Editions::AnlyEquipIO(rs, nullptr, "2026-01-01", "2026-12-31", Editions::kStockMaterials, {}, false, false) ||
            !rs || rs->RecordCount() != kMovements)
            state.SkipWithError("the register did not list every movement");
    }
}
BENCHMARK(BM_AnlyEquipIO)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

// The same rows and balances by hand: the movements inserted by one
// statement, read back in the register's order and each row's balance
// written by its row id.
void BM_AnlyEquipIOBare(benchmark::State& state) {
    // This has to come before gDbAdo is asked for its connection name.
    fixture();
    // The queries use the link's own connection, which puts them inside the transaction that
    // BeginTrans opens in the loop.
    QSqlDatabase db = QSqlDatabase::database(gDbAdo->QtConnectionName());
    QSqlQuery empty(db), insert(db), read(db), update(db);
    empty.prepare("DELETE FROM Anly_EquipIO");
    insert.prepare(
        "INSERT INTO Anly_EquipIO (NameX, Department, BillDate, EquipType, ZCIOType, Code, Name, XHType, Unit, Price, "
        "SumP, AmountEx, Amount1, SumP1, Amount2, SumP2, MemoF) SELECT COALESCE(Name || '_' || XHType, ''), Department, "
        "BillDate, EquipType, ZCIOType, Code, Name, XHType, Unit, Price, SumP, AmountEx, Amount1, SumP1, Amount2, SumP2, "
        "COALESCE(BuyDate, '') || '_' || COALESCE(EmpMan, '') || '_' || COALESCE(Vender, '') FROM v_Equip_ZCIOEx "
        "WHERE EquipType = ? AND AuthStatus = ? AND BillDate >= ? AND BillDate < ?");
    // The row id settles ties, and there are many: at full size movements 1 and 2001 both fall on
    // material 2 and bill 2, hence on one name and one date. Without it their running balances
    // would have no fixed order.
    read.prepare("SELECT rowid, NameX, Amount1, Amount2, SumP1, SumP2 FROM Anly_EquipIO ORDER BY NameX, BillDate, rowid");
    update.prepare("UPDATE Anly_EquipIO SET Amount3 = ?, SumP3 = ? WHERE rowid = ?");
    for (auto _ : state) {
        gDbAdo->BeginTrans();
        // The work table is emptied in every pass, or the rows of the last pass would be counted
        // again.
        empty.exec();
        insert.addBindValue(QStringLiteral("库存物资"));
        insert.addBindValue(QStringLiteral("办理审结"));
        insert.addBindValue(QStringLiteral("2026-01-01"));
        // The upper bound is exclusive here, so the day after the last one matches the register's
        // 2026-12-31.
        insert.addBindValue(QStringLiteral("2027-01-01"));
        if (!insert.exec() || !read.exec()) state.SkipWithError("a bare statement failed");
        QString group;
        double amount = 0, value = 0;
        int rows = 0;
        while (read.next()) {
            const QString name = read.value(1).toString();
            const double a = read.value(2).toDouble() - read.value(3).toDouble(),
                         v = read.value(4).toDouble() - read.value(5).toDouble();
            // The balance restarts where the name changes. Rows of one name with Amount1 5 and
            // then Amount2 2 give 5 and 3; a following name with Amount1 4 starts at 4. This
            // relies on the read being sorted by NameX first.
            if (name != group) amount = a, value = v;
            else amount += a, value += v;
            group = name;
            // The update runs while the read is still open. It changes Amount3 and SumP3, which
            // the read neither selects nor sorts by, so the order of the remaining rows stands.
            update.addBindValue(amount);
            update.addBindValue(value);
            update.addBindValue(read.value(0));
            update.exec();
            ++rows;
        }
        gDbAdo->CommitTrans();
        if (rows != kMovements) state.SkipWithError("the bare register missed movements");
    }
}
BENCHMARK(BM_AnlyEquipIOBare)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(argc, argv, {{"BM_AnlyEquipIO", "BM_AnlyEquipIOBare", 2.0}}, CloseBenchShop);
}
