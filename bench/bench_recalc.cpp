// The recalculation after a save on two heavy owners: a receipt of a
// contract with 5,000 receipts, 500 invoices and 1,000 progress rows (its
// plan items, receipt and invoice sums, project totals) beside the same sum
// queries run bare, prepared, over the ObjID index; and a payment of a
// member with 10,000 bills beside the same account summed and stored by
// bare prepared statements.
#include "BenchRatio.h"
#include "BenchShop.h"
#include "billfollow/PartyTotals.h"
#include "editions/AfterSaveRows.h"
#include "forms/ControlItems.h"
#include "records/EditionActions.h"

#include <QApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// These counts go through BenchRatio::Scaled, so they are fixed at start-up rather than at compile
// time like the ones below. The worked numbers in the comments that follow take the unscaled
// values.
const int kReceipts = BenchRatio::Scaled(5000), kInvoices = BenchRatio::Scaled(500), kProgress = BenchRatio::Scaled(1000);
const int kBills = BenchRatio::Scaled(10000);
// kContract must lie within 1 to kContracts, and kMember within the five members the fixture
// inserts, or the benchmarks would ask for an owner that has no row.
constexpr int kContracts = 20, kPlanItems = 4, kContract = 7, kMember = 3;

// Dates as the account set stores them, spread over two years back from now.
QString stamp(const QDateTime& at) { return at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
// The remainder wraps the offset at 700 days: i = 705 gives five days ago. No row is dated ahead
// of the moment it is filled in, so the sums that end at the present can take in the whole spread.
QString when(int i) { return stamp(QDateTime::currentDateTime().addDays(-(i % 700))); }

struct Fixture {
    QTemporaryDir dir;
    Fixture() {
        OpenBenchShop(dir, [] {
            // The prepared inserts below run on the connection gDbAdo itself uses, so this one
            // transaction covers them together with the ExecuteSql calls, and the load commits
            // once instead of once per row.
            gDbAdo->BeginTrans();
            QSqlDatabase db = QSqlDatabase::database(gDbAdo->QtConnectionName());
            QSqlQuery contract(db), plan(db), receipt(db), invoice(db), progress(db), bill(db);
            // Every contract gets XMID 1, the project inserted below, so the project's sums run
            // over all twenty contracts.
            contract.prepare("INSERT INTO HTB (ID, Code, TotalPrice, AuthMoney, ParentID, XMID) VALUES (?, ?, 1000000, 0, 0, 1)");
            // Four items of 250000 add up to the contract's TotalPrice of 1000000.
            plan.prepare("INSERT INTO HT_SFJH (ID, ObjID, SFKName, YSMoney) VALUES (?, ?, ?, 250000)");
            receipt.prepare("INSERT INTO HT_SFB (ID, ObjID, SFKName, SSMoney, SSDate) VALUES (?, ?, ?, ?, ?)");
            invoice.prepare("INSERT INTO HT_FPGL (ID, ObjID, KPMoney, KPDate) VALUES (?, ?, ?, ?)");
            progress.prepare("INSERT INTO HT_JDGL (ID, ObjID, CurExec, JDDate) VALUES (?, ?, ?, ?)");
            bill.prepare("INSERT INTO JXC_IOCK (ID, Code, ObjID, OrderType, InOutType, TotalPrice, SKMode, CheckFlag, TotalJF) "
                         "VALUES (?, ?, ?, ?, -1, ?, ?, 1, 1)");
            gDbAdo->ExecuteSql("Insert Into HT_XMB (ID, Code, Name, YearJHExec, YearJHTZ) Values (1, 'XM1', '校园书展', 100, 100)");
            // The counter runs on across contracts to keep the plan IDs unique: contract 7 gets 25
            // to 28.
            int plans = 0;
            for (int c = 1; c <= kContracts; ++c) {
                contract.addBindValue(c);
                contract.addBindValue(QStringLiteral("HT%1").arg(c));
                contract.exec();
                for (int p = 0; p < kPlanItems; ++p) {
                    plan.addBindValue(++plans);
                    plan.addBindValue(c);
                    plan.addBindValue(QStringLiteral("第%1期").arg(p + 1));
                    plan.exec();
                }
            }
            // The chosen contract holds the rows; its neighbours a few each.
            const auto owner = [](int i, int count) { return i < count ? kContract : 1 + i % kContracts; };
            // The second half of the rows goes round all contracts, the chosen one included: i =
            // 5006 gives 1 + 5006 % 20 = 7. Contract 7 therefore ends with 5,000 + 250 receipts.
            for (int i = 0; i < kReceipts * 2; ++i) {
                receipt.addBindValue(i + 1);
                receipt.addBindValue(owner(i, kReceipts));
                // The text must equal the plan item's SFKName set above, because the sums per item
                // match receipts by that name.
                receipt.addBindValue(QStringLiteral("第%1期").arg(1 + i % kPlanItems));
                // Amounts run from 10 to 99 and are never zero, which the check for a positive sum
                // in BM_ReceiptRecalc relies on.
                receipt.addBindValue(10 + i % 90);
                receipt.addBindValue(when(i));
                receipt.exec();
            }
            for (int i = 0; i < kInvoices * 2; ++i) {
                invoice.addBindValue(i + 1);
                invoice.addBindValue(owner(i, kInvoices));
                invoice.addBindValue(100 + i % 50);
                invoice.addBindValue(when(i));
                invoice.exec();
            }
            for (int i = 0; i < kProgress * 2; ++i) {
                progress.addBindValue(i + 1);
                progress.addBindValue(owner(i, kProgress));
                progress.addBindValue(5 + i % 20);
                progress.addBindValue(when(i));
                progress.exec();
            }
            for (int m = 1; m <= 5; ++m)
                gDbAdo->ExecuteSql(QStringLiteral("Insert Into Member (ID, Code, Name) Values (%1, 'M%1', '会员%1')").arg(m));
            gDbAdo->ExecuteSql(QStringLiteral("Insert Into Mem_Pay (ID, ObjID, JFValue, JF) Values (1, %1, 5000, 100)").arg(kMember));
            for (int i = 0; i < kBills * 2; ++i) {
                bill.addBindValue(i + 1);
                bill.addBindValue(QStringLiteral("XS%1").arg(i + 1));
                // Here too the second half includes the chosen member: i % 5 == 2 gives member 3,
                // another 2,000 bills on top of the 10,000.
                bill.addBindValue(i < kBills ? kMember : 1 + i % 5);
                // Every tenth bill has type 46, whose TotalJF counts towards the points. Types 44
                // and 47 do not occur, so those branches of the bare sums are evaluated but add
                // nothing.
                bill.addBindValue(i % 10 == 0 ? 46 : 41);
                bill.addBindValue(1 + i % 40);
                bill.addBindValue(i % 3 == 0 ? QStringLiteral("储值卡扣除") : QStringLiteral("现金"));
                bill.exec();
            }
            gDbAdo->CommitTrans();
            // Created after the load, the index is built once over the finished rows instead of
            // being updated by each insert.
            gDbAdo->ExecuteSql(QStringLiteral("Create Index ix_bench_iock_objid On JXC_IOCK (ObjID)"));
        });
        Recalc::RegisterAfterSave();
    }
};

// The database is filled on the first call and shared by all the benchmarks here. Each calls this
// before its timed loop, so the filling is not measured, and before it touches gDbAdo.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_ReceiptRecalc(benchmark::State& state) {
    fixture();
    ControlItems none;
    for (auto _ : state) {
        QString why;
        if (!mdlControl::UpdateAfterSave(none, QStringLiteral("HT_SFB"), kContract, 1, nullptr, &why))
            state.SkipWithError(why.toStdString().c_str());
    }
    // Without this check a recalculation that returned true but stored nothing would pass as a
    // very fast one.
    if (gDbAdo->Scalar(QStringLiteral("Select SumYSFMoney From HTB Where ID=%1").arg(kContract)).toDouble() <= 0)
        state.SkipWithError("the contract's receipts were not summed");
}
BENCHMARK(BM_ReceiptRecalc)->Unit(benchmark::kMillisecond);

// The sums the receipt needs, as one prepared statement each: the latest
// receipt, each plan item's receipts, all / year / month of the receipts and
// of the invoices, the project's six sums.
void BM_ReceiptSumsBare(benchmark::State& state) {
    fixture();
    QSqlDatabase db = QSqlDatabase::database(gDbAdo->QtConnectionName());
    QSqlQuery latest(db), items(db), item(db), receipts(db), invoices(db), project(db);
    latest.prepare("SELECT GCJSState FROM HT_SFB WHERE ObjID = ? ORDER BY SSDate DESC LIMIT 1");
    items.prepare("SELECT DISTINCT SFKName FROM HT_SFJH WHERE ObjID = ?");
    item.prepare("SELECT SUM(SSMoney) FROM HT_SFB WHERE ObjID = ? AND SFKName = ?");
    receipts.prepare("SELECT SUM(SSMoney) FROM HT_SFB WHERE ObjID = ? AND SSDate >= ? AND SSDate < ?");
    invoices.prepare("SELECT SUM(KPMoney) FROM HT_FPGL WHERE ObjID = ? AND KPDate >= ? AND KPDate < ?");
    project.prepare("SELECT SUM(SumExec), SUM(SumYSFMoney), SUM(CurMonExec), SUM(CurMonYSF), SUM(CurYearYSF), "
                    "SUM(CurYearExec) FROM HTB WHERE XMID = ?");
    // Reading to the last row puts the fetching into the measured time as well; the values
    // themselves are dropped.
    const auto run = [&](QSqlQuery& q, const QVariantList& values) {
        if (!ExecBound(q, values)) state.SkipWithError("a bare sum failed");
        while (q.next()) {
        }
    };
    for (auto _ : state) {
        // The time is read once per pass so that all ranges share one end. In mid-March the starts
        // are the year 1900, 1 January and 1 March, and each range includes its start but not its
        // end.
        const QDateTime now = QDateTime::currentDateTime();
        const QString end = stamp(now);
        const QList<QDateTime> starts{QDateTime(QDate(1900, 1, 1), QTime(0, 0)),
                                      QDateTime(QDate(now.date().year(), 1, 1), QTime(0, 0)),
                                      QDateTime(QDate(now.date().year(), now.date().month(), 1), QTime(0, 0))};
        // With four plan items one pass runs 13 statements: the latest receipt, the item names,
        // four item sums, three receipt sums, three invoice sums and the project's.
        run(latest, {kContract});
        QStringList names;
        items.addBindValue(kContract);
        items.exec();
        while (items.next()) names << items.value(0).toString();
        for (const QString& name : names) run(item, {kContract, name});
        for (const QDateTime& start : starts) {
            run(receipts, {kContract, stamp(start), end});
            run(invoices, {kContract, stamp(start), end});
        }
        run(project, {1});
    }
}
BENCHMARK(BM_ReceiptSumsBare)->Unit(benchmark::kMillisecond);

void BM_MemberPaymentRecalc(benchmark::State& state) {
    fixture();
    // The program's own sessions plan without the server's JIT: a compiled
    // plan would cost a member's sums more than it saves.
    if (BenchShopOnServer() && gDbAdo->Scalar(QStringLiteral("SHOW jit")).toString() != QLatin1String("off")) {
        // SkipWithError only marks the run as failed and does not leave the function, so the
        // return is needed to keep the loop from running.
        state.SkipWithError("the program's session runs with jit on");
        return;
    }
    // No payment is inserted here; each pass recalculates the same stored rows, so the work does
    // not grow with the number of iterations.
    for (auto _ : state)
        if (!mdlJxc::RefreshMemberAccountOf(QStringLiteral("Mem_Pay"), kMember)) state.SkipWithError("the account failed");
}
BENCHMARK(BM_MemberPaymentRecalc)->Unit(benchmark::kMillisecond);

// The member's account the bare way, in one transaction on the Qt driver:
// the member read and locked, one prepared sum statement per source (bills,
// payments, hotel receipts), the grade its points reach, and one update.
void BM_MemberAccountBare(benchmark::State& state) {
    fixture();
    QSqlDatabase db = QSqlDatabase::database(gDbAdo->QtConnectionName());
    QSqlQuery member(db), lock(db), bills(db), payments(db), hotel(db), grade(db), store(db);
    member.prepare("SELECT ID, Code FROM Member WHERE ID = ?");
    // Setting the column to itself changes no value but takes the write lock, which is held until
    // the commit. It has to come before the sums, so that no other session can update this member
    // between summing and storing.
    lock.prepare("UPDATE Member SET TotalJE = TotalJE WHERE ID = ?");
    const QString paid = QStringLiteral("NOT (OrderType = 44 AND CheckFlag = 0 AND EXISTS (SELECT 1 FROM JXC_IOCKCJB L "
                                        "WHERE L.BillCode = B.Code AND L.EditFlag = -1))");
    // Sales carry InOutType -1, so the factor -1 turns them positive: a price of 20 gives -1 * 20
    // * -1 = 20. The condition in paid is inserted twice and refers to the alias B.
    bills.prepare(QStringLiteral("SELECT SUM(CASE WHEN %1 THEN -1 * TotalPrice * InOutType ELSE 0 END), "
                                 "SUM(CASE WHEN SKMode = '储值卡扣除' AND %1 THEN -1 * TotalPrice * InOutType ELSE 0 END), "
                                 "SUM(CASE WHEN OrderType = 47 THEN -1 * TotalJF ELSE 0 END), "
                                 "SUM(CASE WHEN OrderType = 46 THEN TotalJF ELSE 0 END) FROM JXC_IOCK B WHERE ObjID = ?")
                      .arg(paid));
    payments.prepare("SELECT SUM(JFValue), SUM(JF) FROM Mem_Pay WHERE ObjID = ?");
    hotel.prepare("SELECT SUM(TotalPrice), SUM(CASE WHEN SKMode = '储值卡扣除' THEN CardMoney ELSE 0 END) FROM Hotel_SFB "
                  "WHERE CustomerCode = ?");
    // The comparison is strict, so a grade whose Data equals the points is not yet reached.
    grade.prepare("SELECT Agio, Name FROM Mem_Grade WHERE Data < ? ORDER BY Data DESC LIMIT 1");
    store.prepare("UPDATE Member SET TotalJE = ?, TotalJF = ?, TotalXF = ?, TotalXFCZK = ?, "
                  "YHAgio = COALESCE(?, YHAgio), MemGrade = COALESCE(?, MemGrade) WHERE ID = ?");
    // A sum over no rows comes back as NULL and is read as 0. After a failure the list may be
    // empty, which is why callers use value(i), giving 0 where an index would be out of range.
    // finish() releases the cursor before the next statements and the commit.
    const auto sums = [&](QSqlQuery& q, const QVariantList& values) {
        QList<double> row;
        if (!ExecBound(q, values)) state.SkipWithError("a bare sum failed");
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i) row << q.value(i).toDouble();
        q.finish();
        return row;
    };
    for (auto _ : state) {
        db.transaction();
        if (!ExecBound(member, {kMember}) || !member.next()) state.SkipWithError("no member");
        const QString code = member.value(1).toString();
        member.finish();
        if (!ExecBound(lock, {kMember})) state.SkipWithError("the lock failed");
        const QList<double> b = sums(bills, {kMember}), p = sums(payments, {kMember}), h = sums(hotel, {code});
        // The member's points are 100 from the payment, 0 from type 47 and 1,000 from the type 46
        // bills, together 1,100.
        const double points = p.value(1) + b.value(2) + b.value(3);
        QVariant agio, name;
        // If no grade is reached, both variants stay null, and COALESCE in the update then keeps
        // the member's present discount and grade.
        if (ExecBound(grade, {points}) && grade.next()) agio = grade.value(0), name = grade.value(1);
        grade.finish();
        // The values must follow the order of the placeholders: the balance (paid in, less what
        // bills and hotel took from the card), points, total spent, spent by card.
        if (!ExecBound(store, {p.value(0) - b.value(1) - h.value(1), points, b.value(0) + h.value(0), b.value(1) + h.value(1),
                               agio, name, kMember}))
            state.SkipWithError("the totals were not stored");
        db.commit();
    }
}
BENCHMARK(BM_MemberAccountBare)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The benchmarks are named by plain strings, so renaming one of the functions above means
    // changing its name here too.
    return BenchRatio::Main<QApplication>(argc, argv,
                                          {{"BM_ReceiptRecalc", "BM_ReceiptSumsBare", 2.0},
                                           {"BM_MemberPaymentRecalc", "BM_MemberAccountBare", 1.2}},
                                          CloseBenchShop);
}
