// 应收管理's 生成 of 200 receipts (one open sale of each of 200 customers)
// as the user waits for it: ListReceipts::Write (one transaction: the
// numbers claimed under the lock, each sale's open amount read again, each
// receipt with its line, the sale's paid money and the customer's totals),
// then the list showing the new amounts (RefreshListedBills in a loaded
// 应收管理 window of the year's sales, the 200 among kListed). Beside the bare
// floor of the same writes: statements prepared once on the Qt driver, in
// one transaction, the open amounts read by code, each receipt's header
// copied from its sale by one insert from a select, the numbers and ids
// counted on from one read each, and, as the program keeps them, the paid
// money summed again from the stored lines and the customer's totals from
// the stored bills (the customer's row locked first on a server); then
// each paid sale's row read again by a prepared select by its number.
// OSTREL_BENCH_ENGINE=pg runs both on the server of OSTREL_PG.
// Goal: at most twice the floor.
#include "BenchDb.h"
#include "BenchRatio.h"
#include "BenchShop.h"
#include "billlist/ListReceipts.h"
#include "billlist/dlgFindOrder.h"
#include "core/DbGlobals.h"
#include "core/mdlReg.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kCustomers = 200;
// The year's other sales in the list, paid before: a shop's list is long.
const int kListed = BenchRatio::Scaled(30000);

QString sale(int i) { return QStringLiteral("XS2026%1").arg(i, 5, 10, QLatin1Char('0')); }
QString customerCode(int i) { return QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')); }
QString customer(int i) { return QStringLiteral("客户%1").arg(i); }
Money total(int i) { return Money::FromInt(500 + i % 300); }
Money amount(int i) { return Money::FromInt(50 + i % 40); }

struct Fixture {
    QTemporaryDir dir;
    QList<ListReceipts::Group> groups;
    QStringList codes;  // the sales paid
    Fixture() {
        OpenBenchShop(dir, [] {
            gDbAdo->BeginTrans();
            for (int i = 0; i < kCustomers; ++i) {
                gDbAdo->ExecuteSql(QStringLiteral("Insert Into Pub_Customer (ID, Code, Name) Values (%1, '%2', '%3')")
                                       .arg(i + 1)
                                       .arg(customerCode(i), customer(i)));
                gDbAdo->ExecuteSql(QStringLiteral("Insert Into JXC_IOCK (ID, Code, CustomerCode, Customer, OrderType, InOutType, "
                                                  "TotalPrice, CheckFlag, BillDate, OrderCaption) Values (%1, '%2', '%3', '%4', "
                                                  "41, -1, %5, 1, '2026-12-01 09:00:00', '销售出库单')")
                                       .arg(i + 1)
                                       .arg(sale(i), customerCode(i), customer(i), total(i).ToText()));
            }
            QSqlQuery paid(QSqlDatabase::database(gDbAdo->QtConnectionName()));
            paid.prepare(QStringLiteral("Insert Into JXC_IOCK (ID, Code, CustomerCode, Customer, OrderType, InOutType, "
                                        "TotalPrice, YSFMoney, CheckFlag, BillDate, OrderCaption) Values (?, ?, ?, ?, 41, -1, "
                                        "?, ?, 1, ?, '销售出库单')"));
            for (int i = 0; i < kListed; ++i) {
                const double total = 100 + i % 50;
                for (const QVariant& v : {QVariant(kCustomers + i + 1), QVariant(QStringLiteral("XS2025%1").arg(i, 6, 10, QLatin1Char('0'))),
                                          QVariant(QStringLiteral("P%1").arg(i % 500)), QVariant(QStringLiteral("老客户%1").arg(i % 500)),
                                          QVariant(total), QVariant(total),
                                          QVariant(QDate(2026, 1, 1).addDays(i % 334).toString(QStringLiteral("yyyy-MM-dd 10:00:00")))})
                    paid.addBindValue(v);
                paid.exec();
            }
            gDbAdo->CommitTrans();
        });
        for (int i = 0; i < kCustomers; ++i) codes << sale(i);
        for (int i = 0; i < kCustomers; ++i)
            groups.append({customer(i),
                           {{customer(i), sale(i), customerCode(i), total(i), Money(), total(i), amount(i)}}});
    }
    // The set as before a run: no receipts, the 200 sales open.
    void reset() {
        gDbAdo->BeginTrans();
        gDbAdo->ExecuteSql(QStringLiteral("Delete From JXC_SFDetail"));
        gDbAdo->ExecuteSql(QStringLiteral("Delete From JXC_SFB"));
        gDbAdo->ExecuteSql(QStringLiteral("Update JXC_IOCK Set YSFMoney=0 Where Code Like 'XS2026%'"));
        gDbAdo->ExecuteSql(QStringLiteral("Update Pub_Customer Set TotalJE=0, TotalYSFMoney=0, TotalWSFMoney=0"));
        gDbAdo->CommitTrans();
    }
};

// The columns of JXC_SFB that JXC_IOCK has too, but for those named, joined by commas.
QString sharedColumns(const QSqlDatabase& db, const QStringList& set) {
    // A server keeps the names as they were created: in small letters.
    const auto columns = [&db](const QString& table) {
        const QSqlRecord record = db.record(table);
        return record.isEmpty() ? db.record(table.toLower()) : record;
    };
    const QSqlRecord sale = columns(QStringLiteral("JXC_IOCK")), receipt = columns(QStringLiteral("JXC_SFB"));
    QStringList shared;
    for (int i = 0; i < receipt.count(); ++i) {
        const QString name = receipt.fieldName(i);
        if (sale.indexOf(name) >= 0 && !set.contains(name, Qt::CaseInsensitive)) shared << name;
    }
    return shared.join(u',');
}

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The 应收管理 window over the year's sales, loaded.
std::unique_ptr<dlgFindOrder> ReceivablesList() {
    auto w = std::make_unique<dlgFindOrder>();
    w->Init(nullptr, 41);
    w->SetMsgID(1404);
    w->Form_Load();
    w->chkShowWSF->setChecked(false);
    w->dtpStart->setDate(QDate(2026, 1, 1));
    w->dtpEnd->setDate(QDate(2026, 12, 31));
    w->LoadRsOrderToGrid();
    return w;
}

void BM_WriteReceipts(benchmark::State& state) {
    Fixture& f = fixture();
    const ListReceipts::Kind kind = ListReceipts::KindOf(1404);
    const std::unique_ptr<dlgFindOrder> list = ReceivablesList();
    for (auto _ : state) {
        state.PauseTiming();
        f.reset();
        list->LoadRsOrderToGrid();
        state.ResumeTiming();
        const ListReceipts::Written written = ListReceipts::Write(kind, f.groups);
        if (written.codes.size() != kCustomers) state.SkipWithError(written.error.toStdString().c_str());
        list->RefreshListedBills(f.codes);
    }
    state.counters["listed"] = list->grdPage->Rows() - list->grdPage->FixedRows();
}
BENCHMARK(BM_WriteReceipts)->Unit(benchmark::kMillisecond);

void BM_BareReceipts(benchmark::State& state) {
    Fixture& f = fixture();
    const bool server = BenchShopOnServer();
    QSqlDatabase db = server ? OpenBareServer(QStringLiteral("bare"), gDbAdo->DatabaseName)
                             : OpenBareFile(QStringLiteral("bare"), gDbAdo->DataSource);
    QSqlQuery lastCode(db), lastId(db), lastLineId(db), open(db), header(db), line(db), paid(db), lock(db), goods(db),
        money(db), totals(db), shown(db);
    shown.setForwardOnly(true);
    shown.prepare(QStringLiteral("SELECT *, (TotalPrice-YSFMoney-YTMoney-YUSFK) AS WSFMoney FROM JXC_IOCK WHERE Code = ?"));
    QList<QStringList> rows;
    lastCode.prepare(QStringLiteral("SELECT Code FROM JXC_SFB WHERE Code LIKE ? ORDER BY Code DESC LIMIT 1"));
    lastId.prepare(QStringLiteral("SELECT Max(ID) FROM JXC_SFB"));
    lastLineId.prepare(QStringLiteral("SELECT Max(ID) FROM JXC_SFDetail"));
    open.prepare(QStringLiteral("SELECT TotalPrice - YSFMoney - YTMoney - YUSFK, YSFMoney FROM JXC_IOCK WHERE Code = ?"));
    // The receipt's header is a copy of its sale's: every column the two
    // tables share, but for those the receipt sets.
    const QString copied = sharedColumns(db, {"ID", "Code", "OrderType", "CustomerCode", "TotalPrice", "TotalSumHK",
                                              "RealSFMoney", "BillDate", "BillMan", "InAccount", "OldCode", "Remark",
                                              "OrderCaption", "YSFMoney", "YTMoney", "YUSFK", "CheckFlag", "FlagE", "FlagF",
                                              "FlagY", "AuthMan", "AuthDate", "AuthStatus", "FlowID", "SKType"});
    header.prepare(QStringLiteral("INSERT INTO JXC_SFB (ID, Code, OrderType, CustomerCode, TotalPrice, TotalSumHK, "
                                  "RealSFMoney, BillDate, BillMan, InAccount, OldCode, Remark, OrderCaption, ") + copied +
                   // A value of a select takes no type from its column: the server is told.
                   QStringLiteral(") SELECT CAST(? AS INTEGER), ?, 81, ?, CAST(? AS NUMERIC), CAST(? AS NUMERIC), "
                                  "CAST(? AS NUMERIC), ") +
                   (server ? QStringLiteral("CAST(? AS TIMESTAMP)") : QStringLiteral("?")) +
                   QStringLiteral(", ?, '现金', ?, ?, '销售收款单', ") + copied +
                   QStringLiteral(" FROM JXC_IOCK WHERE Code = ?"));
    line.prepare(QStringLiteral("INSERT INTO JXC_SFDetail (ID, BillCode, RelBillCode, RelBillDate, RelTotalPrice, "
                                "RelOrderType, YSFMoney, WSFMoney, BCSFMoney) VALUES (?, ?, ?, ?, ?, 41, ?, ?, ?)"));
    paid.prepare(QStringLiteral("UPDATE JXC_IOCK SET YSFMoney = (SELECT Coalesce(Sum(BCSFMoney), 0) FROM JXC_SFDetail "
                                "WHERE RelBillCode = ? AND EditFlag > -1) WHERE Code = ?"));
    lock.prepare(QStringLiteral("SELECT 1 FROM Pub_Customer WHERE Code = ? AND Name = ? FOR UPDATE"));
    goods.prepare(QStringLiteral("SELECT Coalesce(Sum(TotalPrice * InOutType), 0) FROM JXC_IOCK WHERE OrderType IN (41, 42, 48) "
                                 "AND CustomerCode = ? AND Customer = ? AND FlagE > -1"));
    money.prepare(QStringLiteral("SELECT Coalesce(Sum(TotalPrice), 0) FROM JXC_SFB WHERE OrderType = 81 "
                                 "AND CustomerCode = ? AND Customer = ? AND FlagE > -1"));
    totals.prepare(QStringLiteral("UPDATE Pub_Customer SET TotalJE = ?, TotalYSFMoney = ?, TotalWSFMoney = ? "
                                  "WHERE Code = ? AND Name = ?"));
    const auto sum = [](QSqlQuery& q, const ListReceipts::ListRow& row) {
        q.addBindValue(row.customerCode);
        q.addBindValue(row.party);
        q.exec();
        const double value = q.next() ? q.value(0).toDouble() : 0;
        q.finish();
        return value;
    };
    const QString date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString prefix = QStringLiteral("SK") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    for (auto _ : state) {
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
        db.transaction();
        lastCode.addBindValue(prefix + u'%');
        lastCode.exec();
        int number = lastCode.next() ? lastCode.value(0).toString().mid(prefix.size()).toInt() : 0;
        lastCode.finish();
        lastId.exec();
        int id = lastId.next() ? lastId.value(0).toInt() : 0;
        lastId.finish();
        lastLineId.exec();
        int lineId = lastLineId.next() ? lastLineId.value(0).toInt() : 0;
        lastLineId.finish();
        for (const ListReceipts::Group& g : f.groups) {
            const ListReceipts::ListRow& row = g.lines.first();
            open.addBindValue(row.code);
            open.exec();
            if (!open.next()) {
                open.finish();
                continue;
            }
            const double left = open.value(0).toDouble(), before = open.value(1).toDouble();
            open.finish();
            const double pays = std::min(row.now.ToDouble(), left);
            if (pays <= 0) continue;
            const QString code = prefix + QStringLiteral("%1").arg(++number, 3, 10, QLatin1Char('0'));
            for (const QVariant& v : {QVariant(++id), QVariant(code), QVariant(row.customerCode), QVariant(pays),
                                      QVariant(pays), QVariant(pays), QVariant(date), QVariant(QStringLiteral("张三")),
                                      QVariant(row.code), QVariant(QStringLiteral("直接生成[") + row.code + u']'),
                                      QVariant(row.code)})
                header.addBindValue(v);
            if (!header.exec() || header.numRowsAffected() != 1) {
                state.SkipWithError(header.lastError().text().toStdString().c_str());
                break;
            }
            for (const QVariant& v : {QVariant(++lineId), QVariant(code), QVariant(row.code), QVariant(QStringLiteral("2026-12-01 09:00:00")),
                                      QVariant(row.total.ToDouble()), QVariant(before), QVariant(left), QVariant(pays)})
                line.addBindValue(v);
            line.exec();
            paid.addBindValue(row.code);
            paid.addBindValue(row.code);
            paid.exec();
            if (server) {
                lock.addBindValue(row.customerCode);
                lock.addBindValue(row.party);
                lock.exec();
                lock.finish();
            }
            const double net = -sum(goods, row), received = sum(money, row);
            for (const QVariant& v : {QVariant(net), QVariant(received), QVariant(net - received), QVariant(row.customerCode),
                                      QVariant(row.party)})
                totals.addBindValue(v);
            totals.exec();
        }
        db.commit();
        rows.clear();
        for (const QString& code : f.codes) {
            shown.addBindValue(code);
            shown.exec();
            if (!shown.next()) {
                shown.finish();
                continue;
            }
            QStringList texts;
            for (int c = 0, n = shown.record().count(); c < n; ++c) texts << shown.value(c).toString();
            shown.finish();
            rows << texts;
        }
    }
}
BENCHMARK(BM_BareReceipts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    mdlReg::InitRegPath(QStringLiteral("Software/OstrelBench"), QStringLiteral("Postion"), QStringLiteral("Setting"));
    return BenchRatio::Main<QApplication>(argc, argv, {{"BM_WriteReceipts", "BM_BareReceipts", 2.0}}, CloseBenchShop);
}
