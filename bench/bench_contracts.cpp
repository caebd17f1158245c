// 项目单位收付款计划 (4144) over 5,000 contracts in 100 projects of 20
// vendors, with 60,000 plan lines, 10,000 receipts and payments, for six
// months beside its grouped sums run bare, prepared: the contracts by
// project and vendor, the plan lines by month and ten-day part, the first
// month's receipts and signings. Each run takes another six months of 2024.
#include "BenchRatio.h"
#include "BenchShop.h"
#include "editions/ContractPlans.h"

#include <QApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// At full size contract c belongs to project c % 100 and vendor c / 100 % 20, so contract 1234
// falls to project 34 and vendor 12. All 2,000 pairs occur, with two or three contracts each, and
// those pairs are the groups of the grouped sums.
const int kContracts = BenchRatio::Scaled(5000), kPlans = BenchRatio::Scaled(60000), kReceipts = BenchRatio::Scaled(10000);
constexpr int kProjects = 100, kVenders = 20, kMonths = 6;

// Year first and zero-padded, so the order of the texts is the order of the dates. The stored rows
// and the bare queries' bounds must both use this form to compare rightly.
QString stamp(const QDate& day) { return QDateTime(day, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
// 2024 has 366 days and 7 shares no factor with 366, so any 366 consecutive numbers hit each day
// once. For i = 53, 371 % 366 = 5 gives 6 January.
QDate dayOf(int i) { return QDate(2024, 1, 1).addDays((i * 7) % 366); }

struct Fixture {
    // Must live as long as the shop is open: QTemporaryDir removes its folder when it is
    // destroyed.
    QTemporaryDir dir;
    Fixture() {
        OpenBenchShopFilled(dir, [](const QSqlDatabase& db) {
            QSqlQuery contract(db), plan(db), receipt(db);
            contract.prepare("INSERT INTO HTB (ID, Code, XMName, Vender, TotalPrice, AuthMoney, AuthDiffMoney, SumWSFMoney, "
                             "SumYSFMoney, SumCont, BillDate) VALUES (?, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?)");
            plan.prepare("INSERT INTO HT_SFJH (ID, ObjID, YSMoney, JHDate) VALUES (?, ?, ?, ?)");
            receipt.prepare("INSERT INTO HT_SFB (ID, ObjID, SSMoney, SSDate) VALUES (?, ?, ?, ?)");
            for (int c = 1; c <= kContracts; ++c) {
                const double total = 10000 + c % 97 * 100;
                // The nine values follow the order of the nine placeholders; AuthMoney and
                // AuthDiffMoney are literal zeros in the statement and take none.
                for (const QVariant& v : QVariantList{c, QStringLiteral("HT%1").arg(c),
                                                      QStringLiteral("项目%1").arg(c % kProjects),
                                                      QStringLiteral("单位%1").arg(c / kProjects % kVenders), total,
                                                      total * 0.6, total * 0.4, total * 0.8, stamp(dayOf(c))})
                    contract.addBindValue(v);
                contract.exec();
            }
            for (int i = 1; i <= kPlans; ++i) {
                // 1 + i % kContracts stays within the contract ids 1 to kContracts, so the join to
                // HTB finds a contract for every line. At full size each contract gets 12 lines of
                // 100 to 149.
                for (const QVariant& v : QVariantList{i, 1 + i % kContracts, 100 + i % 50, stamp(dayOf(i))}) plan.addBindValue(v);
                plan.exec();
            }
            for (int i = 1; i <= kReceipts; ++i) {
                for (const QVariant& v : QVariantList{i, 1 + i % kContracts, 50 + i % 30, stamp(dayOf(i))}) receipt.addBindValue(v);
                receipt.exec();
            }
        });
    }
};

Fixture& fixture() {
    // Filled on the first call and shared by both benchmarks, which call it before their timed
    // loops, so the inserts are not measured.
    static Fixture f;
    return f;
}

// The period of the run: six months from January to July of 2024 in turn.
QDate firstMonth(int run) { return QDate(2024, 1 + run % 7, 1); }

void BM_ProjectVendorPlan(benchmark::State& state) {
    fixture();
    int run = 0;
    for (auto _ : state) {
        const QDate first = firstMonth(run++);
        mdlRpt::ContractPlanRequest r;
        r.gridType = 4144;
        r.begin = first.toString(Qt::ISODate);
        // The request carries the last day itself: a start of 1 March gives 31 August. The latest
        // start, 1 July, ends on 31 December, still inside the year the rows cover.
        r.end = first.addMonths(kMonths).addDays(-1).toString(Qt::ISODate);
        RecordsetPtr rs;
        // An empty result counts as a failure too, so a run that found no rows cannot pass as a
        // fast one.
        if (!mdlRpt::AnlyHTSFByMonth(r, nullptr, rs, nullptr) || rs->RecordCount() == 0)
            state.SkipWithError("the plan was not computed");
    }
}
BENCHMARK(BM_ProjectVendorPlan)->Unit(benchmark::kMillisecond);

void BM_ProjectVendorSumsBare(benchmark::State& state) {
    fixture();
    QSqlDatabase db = QSqlDatabase::database(gDbAdo->QtConnectionName());
    QSqlQuery contracts(db), plans(db), receipts(db), signings(db);
    contracts.prepare("SELECT XMName, Vender, SUM(TotalPrice), SUM(AuthMoney), SUM(AuthDiffMoney), SUM(SumWSFMoney), "
                      "SUM(SumYSFMoney), SUM(SumCont) FROM HTB WHERE XMName <> '' GROUP BY XMName, Vender ORDER BY XMName, Vender");
    QString months;
    // Nine sums, six months and three ten-day parts, take 18 placeholders; the WHERE adds two. The
    // loop below must bind all 20 in this same order.
    for (int k = 0; k < kMonths + 3; ++k) months += ", SUM(CASE WHEN P.JHDate >= ? AND P.JHDate < ? THEN P.YSMoney ELSE 0 END)";
    plans.prepare("SELECT H.XMName, H.Vender" + months +
                  " FROM HT_SFJH P JOIN HTB H ON H.ID = P.ObjID WHERE P.JHDate >= ? AND P.JHDate < ? GROUP BY H.XMName, H.Vender");
    receipts.prepare("SELECT H.XMName, H.Vender, SUM(F.SSMoney) FROM HT_SFB F JOIN HTB H ON H.ID = F.ObjID "
                     "WHERE F.SSDate >= ? AND F.SSDate < ? GROUP BY H.XMName, H.Vender");
    signings.prepare("SELECT XMName, Vender, SUM(TotalPrice) FROM HTB WHERE BillDate >= ? AND BillDate < ? GROUP BY XMName, Vender");
    // Steps through every group so that fetching the rows is timed along with the query.
    const auto read = [&](QSqlQuery& q) {
        if (!q.exec()) state.SkipWithError("a bare sum failed");
        while (q.next()) {
        }
    };
    int run = 0;
    for (auto _ : state) {
        const QDate first = firstMonth(run++);
        read(contracts);
        for (int k = 0; k < kMonths; ++k) {
            plans.addBindValue(stamp(first.addMonths(k)));
            plans.addBindValue(stamp(first.addMonths(k + 1)));
        }
        for (int k = 0; k < 3; ++k) {
            plans.addBindValue(stamp(first.addDays(10 * k)));
            // The parts are days 1 to 10, 11 to 20 and 21 to the month's end. The third ends at
            // the first of the next month, so it fits months of any length.
            plans.addBindValue(stamp(k == 2 ? first.addMonths(1) : first.addDays(10 * k + 10)));
        }
        plans.addBindValue(stamp(first));
        plans.addBindValue(stamp(first.addMonths(kMonths)));
        read(plans);
        for (QSqlQuery* q : {&receipts, &signings}) {
            q->addBindValue(stamp(first));
            q->addBindValue(stamp(first.addMonths(1)));
            read(*q);
        }
    }
}
BENCHMARK(BM_ProjectVendorSumsBare)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The names repeat the benchmark functions as text, so renaming a function means changing it
    // here as well.
    return BenchRatio::Main<QApplication>(argc, argv, {{"BM_ProjectVendorPlan", "BM_ProjectVendorSumsBare", 2.0}},
                                          CloseBenchShop);
}
