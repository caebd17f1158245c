// The bill window's save of a 200-line sales issue through ProcSaveOrder
// (collecting the header, the checks, the stock test, the store's save and
// what follows it) beside the bare floor of the same save (BareSave: the
// same reads and writes on statements prepared once on the Qt driver, in
// one transaction); and showing a stored 1,000-line bill in the window
// beside a bare prepared select of its lines.
// OSTREL_BENCH_ENGINE=pg runs both on the server of OSTREL_PG.
// Goal: the window's save at most twice the bare one.
#include "BenchBill.h"
#include "BenchRatio.h"
#include "BenchShop.h"
#include "billstore/BillActions.h"
#include "billstore/OrderInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "core/mdlSysSetting.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "grid/mdlGridEx.h"
#include "order/dlgOrder.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kSaved = 200;
constexpr int kShown = 1000;

QString code(int i) { return QStringLiteral("978%1").arg(i, 10, 10, QLatin1Char('0')); }

// Priced as the goods picker hands a book to a sale: at its sale price.
clsMtl line(int i) {
    clsMtl m = BenchSaleLine(code(i), i, 1 + i % 5);
    m.SalePrice = m.Price();
    return m;
}

clsOrder issue(const QString& number) { return BenchSalesIssue(number, QStringLiteral("门市库"), QStringLiteral("散客")); }

struct Fixture {
    QTemporaryDir dir;
    // Every message of the window is answered at once: nobody is there to read it.
    Ui::PromptScript quiet{[](const QString&) {}};
    Fixture() {
        OpenBenchShop(dir, [] {
            InsertBenchBooks(kShown, code);
            // The window saves only into a warehouse of the set: the blank set has 总仓 alone.
            gDbAdo->ExecuteSql(QStringLiteral("Insert Into JXC_CK (ID, ParentID, Code, Name, OrderNo) Values (2, 0, '02', '门市库', 2)"));
        });
        gAllowZeroKC = 1;
        gAutoLog = 1;
        mdlJxc::BillLines lines;
        mdlJxc::GoodsList big;
        for (int i = 0; i < kShown; ++i) big.Lines << line(i);
        clsOrder shown = issue(QStringLiteral("XS-SHOWN"));
        lines.Goods = &big;
        mdlJxc::SaveBill(shown, lines);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The floor's own connection to the account set, on its engine.
QSqlDatabase bare() {
    return BenchShopOnServer() ? OpenBareServer(QStringLiteral("bare"), gDbAdo->DatabaseName)
                               : OpenBareFile(QStringLiteral("bare"), gDbAdo->DataSource);
}

// A stored 200-line issue saved again from the window.
void BM_ProcSaveOrder(benchmark::State& state) {
    fixture();
    dlgOrder w;
    w.Init(nullptr, 41, 0, 0, {});
    w.Form_Load();
    w.mCtrlItems->GetItem(QStringLiteral("Customer"))->SetText(QStringLiteral("散客"));
    w.mCtrlItems->GetItem(QStringLiteral("OutCK"))->SetText(QStringLiteral("门市库"));
    for (int i = 0; i < kSaved; ++i) w.InsertMtl(line(i), true);
    w.CalcOrderMtlPrice();
    if (!w.ProcSaveOrder(false)) state.SkipWithError("first save failed");
    for (auto _ : state)
        if (!w.ProcSaveOrder(false)) state.SkipWithError("save failed");
}
BENCHMARK(BM_ProcSaveOrder)->Unit(benchmark::kMillisecond);

// The columns a stored line of this bill holds other than what a column
// takes when left out, as the window's save writes them (the executed
// quantity kept besides), in the order the values are bound.
const QStringList kLineColumns{
    "OrderNo", "ID", "AuthMan", "BillMan", "IOType", "Code", "CLCode", "ParentCode", "BarCode", "Color", "SizeEx",
    "PinPai", "PiHao", "SNPre", "FCode", "PosCode", "Name", "CLName", "sName", "GroupName", "BillCode", "RelBillCode",
    "RelBillDate", "ProductArea", "Provide", "XHType", "Unit", "MoneyType", "CodeEx", "Amount", "AmountExec",
    "OriginPrice", "CJPrice", "SalePrice", "Price", "DefaultCK", "AgioFlag", "EmpMan", "Remark", "Memos", "SumP",
    "SumPEx", "XFDate", "CKName", "CusText1", "CusText2", "CusText3", "CusText4", "CusText5", "XQDate", "SJJHDate",
    "FZUnit", "UBAmount"};

QString placeholders(int count) {
    QStringList marks;
    for (int i = 0; i < count; ++i) marks << QStringLiteral("?");
    return marks.join(u',');
}

// The bare save of the stored bill: what a save must do, on statements
// prepared once, in one transaction. The bill's stored header is read by
// its number (the stale-copy check) and its stored lines by their index
// (the balances without them, and the executed quantities they keep); the
// cache rows of the bill's goods for the stock test; then the header, the
// lines in place of the stored ones, each cache row raised by the bill,
// the party's totals and the log row. On a server the header and the
// cache rows are read for update (the locks that other saves wait on) and
// each kind of row goes in one round trip.
class BareSave {
public:
    explicit BareSave(const QSqlDatabase& db)
        : db_(db), server_(db.driverName() == QLatin1String("QPSQL")), stored_(db), lines_(db), cache_(db), header_(db),
          drop_(db), goods_(db), raise_(db), party_(db), log_(db) {
        const QString forUpdate = server_ ? QStringLiteral(" FOR UPDATE") : QString();
        stored_.prepare(QStringLiteral("SELECT EditNo, OutCK FROM JXC_IOCK WHERE Code = ?") + forUpdate);
        lines_.prepare(QStringLiteral("SELECT CLCode, Amount * IOType, AmountExec FROM JXC_IOCKCJB WHERE BillCode = ?"));
        // On a server all the goods' rows in one round trip each way, joined
        // to the bound codes typed as the column is (a generic plan of an IN
        // list of 200 codes compares each row case-blind with every code);
        // on a file one kept statement per goods.
        QStringList keys;
        for (int i = 0; i < kSaved; ++i) keys << QStringLiteral("(CAST(? AS citext))");
        cache_.prepare(server_ ? QStringLiteral("SELECT c.CLCode, c.Amount, c.UpAmount, c.DownAmount FROM JXC_CKCJB AS c JOIN (VALUES ") +
                                     keys.join(u',') +
                                     QStringLiteral(") AS k(code) ON c.CLCode = k.code WHERE c.CKName = ? FOR UPDATE OF c")
                               : QStringLiteral("SELECT CLCode, Amount, UpAmount, DownAmount FROM JXC_CKCJB WHERE CLCode = ? AND CKName = ?"));
        header_.prepare(QStringLiteral("UPDATE JXC_IOCK SET EditNo = ?, EditMan = ?, OutCK = ?, Customer = ?, TotalPrice = ?, "
                                       "TotalSumHK = ? WHERE Code = ?"));
        drop_.prepare(QStringLiteral("DELETE FROM JXC_IOCKCJB WHERE BillCode = ?"));
        // On a server all the lines in one round trip; on a file one kept row
        // at a time is as fast as one statement of all of them.
        QStringList rows;
        for (int i = 0; i < (server_ ? kSaved : 1); ++i) rows << u'(' + placeholders(int(kLineColumns.size())) + u')';
        goods_.prepare(QStringLiteral("INSERT INTO JXC_IOCKCJB (") + kLineColumns.join(u',') + QStringLiteral(") VALUES ") +
                       rows.join(u','));
        if (server_) {
            // The bill's balances as rows joined to the cache rows by the key, typed as the columns are.
            QStringList balances;
            for (int i = 0; i < kSaved; ++i) balances << QStringLiteral("(CAST(? AS citext), CAST(? AS DOUBLE PRECISION))");
            raise_.prepare(QStringLiteral("UPDATE JXC_CKCJB AS c SET GG = '1', Amount = v.amount FROM (VALUES ") + balances.join(u',') +
                           QStringLiteral(") AS v(code, amount) WHERE c.CKName = ? AND c.CLCode = v.code"));
        } else {
            raise_.prepare(QStringLiteral("UPDATE JXC_CKCJB SET GG = '1', Amount = ? WHERE CKName = ? AND CLCode = ?"));
        }
        const QString sales = QStringLiteral("(SELECT ROUND(CAST(COALESCE(SUM(-1 * TotalPrice * InOutType), 0) AS NUMERIC), 4) FROM JXC_IOCK "
                                             "WHERE OrderType IN (41, 42, 48) AND CustomerCode = ? AND Customer = ? AND FlagE > -1)");
        const QString paid = QStringLiteral("(SELECT ROUND(CAST(COALESCE(SUM(TotalPrice), 0) AS NUMERIC), 4) FROM JXC_SFB WHERE OrderType = 81 "
                                            "AND CustomerCode = ? AND Customer = ? AND FlagE > -1)");
        party_.prepare(QStringLiteral("UPDATE Pub_Customer SET TotalJE = ") + sales + QStringLiteral(", TotalYSFMoney = ") + paid +
                       QStringLiteral(", TotalWSFMoney = ") + sales + QStringLiteral(" - ") + paid +
                       QStringLiteral(" WHERE Code = ? AND Name = ?"));
        log_.prepare(QStringLiteral("INSERT INTO Sys_Log (BillCode, Action, Operation, LoginUserName, ComputerName, ComputerIP, "
                                    "ComputerUser, OccurTime) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    }

    // Saves the bill's 200 lines again; false when a statement failed or the bill is not stored.
    bool Save(const QString& number) {
        // Text the bill leaves empty is stored as empty text, as the window stores it (not Null).
        const QString warehouse = QStringLiteral("门市库"), customer = QStringLiteral("散客"), user = QStringLiteral("张三"),
                      empty = QStringLiteral("");
        const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        bool ok = db_.transaction() && bound(stored_, {number}) && stored_.next();
        const int editNo = ok ? stored_.value(0).toInt() + 1 : 0;
        QHash<QString, double> own, executed;
        ok = ok && bound(lines_, {number});
        while (ok && lines_.next()) {
            own[lines_.value(0).toString()] += lines_.value(1).toDouble();
            executed[lines_.value(0).toString()] = lines_.value(2).toDouble();
        }
        // The stock test: the balance without the bill's stored lines, less this bill's quantity.
        QHash<QString, std::array<double, 3>> figures;  // the balance and the limits by goods
        const auto readCache = [&](const QStringList& codes) {
            QVariantList values;
            for (const QString& c : codes) values << c;
            ok = ok && bound(cache_, values << warehouse);
            while (ok && cache_.next())
                figures[cache_.value(0).toString()] = {cache_.value(1).toDouble(), cache_.value(2).toDouble(),
                                                       cache_.value(3).toDouble()};
        };
        if (server_) readCache(codes_);
        else for (const QString& c : codes_) readCache({c});
        std::vector<double> after(kSaved);
        double total = 0;
        for (int i = 0; ok && i < kSaved; ++i) {
            const int amount = 1 + i % 5;
            const auto f = figures.find(code(i));
            ok = f != figures.end();
            after[i] = ok ? (*f)[0] - own.value(code(i)) - amount : 0;
            const double up = ok ? (*f)[1] : 0, down = ok ? (*f)[2] : 0;
            refused_ += (after[i] < 0 && !gAllowZeroKC) || (up > 0 && after[i] > up) || (down > 0 && after[i] < down);
            total += amount * (20 + i % 30);
        }
        ok = ok && bound(header_, {editNo, user, warehouse, customer, total, total, number}) && bound(drop_, {number});
        const QString date = now.left(10);
        QVariantList lineValues;
        for (int i = 0; ok && i < kSaved; ++i) {
            const int amount = 1 + i % 5, price = 20 + i % 30;
            const QString name = QStringLiteral("图书%1").arg(i);
            lineValues << QVariantList{i + 1, kFirstId + i, empty, empty, -1, code(i), code(i), empty, empty, empty, empty,
                                empty, empty, empty, empty, empty, name, name, empty, empty, number, empty,
                                now, empty, empty, empty, QStringLiteral("本"), empty, empty, amount,
                                executed.value(code(i)), price, price, price, price, empty, 1, empty, empty, empty,
                                amount * price, amount * price, now, warehouse, empty, empty, empty, empty, empty, date,
                                QStringLiteral("1901-01-01"), empty, amount};
            if (!server_) {
                ok = bound(goods_, lineValues);
                lineValues.clear();
            }
        }
        if (server_) {
            ok = ok && bound(goods_, lineValues);
            QVariantList values;
            for (int i = 0; i < kSaved; ++i) values << code(i) << after[i];
            values << warehouse;
            ok = ok && bound(raise_, values);
        } else {
            for (int i = 0; ok && i < kSaved; ++i) ok = bound(raise_, {after[i], warehouse, code(i)});
        }
        ok = ok && bound(party_, {empty, customer, empty, customer, empty, customer, empty, customer, empty, customer});
        ok = ok && bound(log_, {number, QStringLiteral("修改操作"), QStringLiteral("销售出库单"), user, empty, empty, empty, now});
        if (ok) return db_.commit();
        db_.rollback();
        return false;
    }

    int Refused() const { return refused_; }

private:
    static constexpr int kFirstId = 1000000;
    static bool bound(QSqlQuery& q, const QVariantList& values) {
        for (const QVariant& v : values) q.addBindValue(v);
        if (q.exec()) return true;
        std::fprintf(stderr, "%s: %s\n", qPrintable(q.lastQuery()), qPrintable(q.lastError().text()));
        return false;
    }
    QSqlDatabase db_;
    bool server_;
    QStringList codes_ = [] {
        QStringList codes;
        for (int i = 0; i < kSaved; ++i) codes << code(i);
        return codes;
    }();
    QSqlQuery stored_, lines_, cache_, header_, drop_, goods_, raise_, party_, log_;
    int refused_ = 0;
};

void BM_BareSave(benchmark::State& state) {
    fixture();
    // The bill stored once as the window stores it, then saved again.
    clsOrder stored = issue(QStringLiteral("XS-BARE"));
    mdlJxc::GoodsList lines;
    for (int i = 0; i < kSaved; ++i) lines.Lines << line(i);
    mdlJxc::BillLines held;
    held.Goods = &lines;
    if (!mdlJxc::SaveBill(stored, held)) state.SkipWithError("first save failed");
    BareSave save(bare());
    for (auto _ : state)
        if (!save.Save(stored.Code)) state.SkipWithError("save failed");
    benchmark::DoNotOptimize(save.Refused());
}
BENCHMARK(BM_BareSave)->Unit(benchmark::kMillisecond);

void BM_ShowStoredBill(benchmark::State& state) {
    fixture();
    dlgOrder w;
    w.Init(nullptr, 41, 0, 0, {});
    w.Form_Load();
    clsOrder shown = issue(QStringLiteral("XS-SHOWN"));
    RecordsetPtr rs;
    mdlJxc::GetOrderInfo(shown, 41, rs);
    for (auto _ : state) {
        w.LoadUIFromOrder(&shown);
        if (w.grdPage->Rows() - w.grdPage->FixedRows() != kShown) state.SkipWithError("lines missing");
    }
}
BENCHMARK(BM_ShowStoredBill)->Unit(benchmark::kMillisecond);

void BM_SelectTheLines(benchmark::State& state) {
    fixture();
    QSqlQuery q(bare());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM JXC_IOCKCJB WHERE BillCode = ? ORDER BY OrderNo"));
    for (auto _ : state) {
        q.addBindValue(QStringLiteral("XS-SHOWN"));
        q.exec();
        int n = 0;
        for (; q.next(); ++n) benchmark::DoNotOptimize(q.value(2));
        if (n != kShown) state.SkipWithError("lines missing");
    }
}
BENCHMARK(BM_SelectTheLines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(
        argc, argv, {{"BM_ProcSaveOrder", "BM_BareSave", 2.0}, {"BM_ShowStoredBill", "BM_SelectTheLines", 10.0}},
        CloseBenchShop);
}
