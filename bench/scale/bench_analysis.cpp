// The stock analyses on a shop's set at scale, each beside its bare floor:
// the same result on the bare driver in the best plain way (one grouped
// pass over the lines of the bills picked by date, prepared).
//   OSTREL_SCALE_LINES=10000|100000|1000000 (goods lines over 2025 and 2026)
//   OSTREL_SCALE_BOOKS=10000 (titles; a tenth of the lines when not given)
//   OSTREL_SCALE_ENGINE=sqlite|pg (pg: the server named by OSTREL_PG)
// The set is made on the first run and kept (see ScaleSet.h).
#include "../BenchRatio.h"
#include "../BenchRows.h"
#include "ScaleSet.h"
#include "../MoneyReportsBench.h"
#include "analysis/MonthAnalyses.h"
#include "analysis/PeriodAnalyses.h"
#include "analysis/StockLedger.h"
#include "analysis/StockLedgerDetail.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <array>
#include <benchmark/benchmark.h>

namespace {

const QString kKeys = QStringLiteral("CLCode,Unit,CLName,XHType ");

struct Fixture {
    ScaleSet::Size size;
    Fixture() {
        gDbAdo = std::make_unique<DbLink>();
        size = ScaleSet::OpenFromEnvironment(*gDbAdo, 10000).size;
        gUserName = QStringLiteral("张三");
    }
    QSqlDatabase Bare() const { return QSqlDatabase::database(gDbAdo->QtConnectionName()); }
    QString Book(int n) const { return ScaleSet::BookCode(int(qint64(n) * 7919 % size.Books())); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// Reads every column of every row, as a window showing them would.
int ReadAll(QSqlQuery& q) { return ReadAllRows(q); }

int ReadAll(Recordset& rs) {
    int rows = 0;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext(), ++rows)
        for (int c = 0; c < rs.FieldCount(); ++c) benchmark::DoNotOptimize(rs.Value(c));
    return rows;
}

// 库存汇总表 of 2026: the opening of 2025's lines, in and out of 2026.
void BM_AnlyCKCJB(benchmark::State& state) {
    fixture();
    int rows = 0;
    for (auto _ : state) {
        RecordsetPtr rs;
        if (!mdlRpt::AnlyCKCJB(rs, nullptr, QStringLiteral("2026-01-01"), QStringLiteral("2026-12-31"), {}, kKeys, {}))
            state.SkipWithError("analysis failed");
        else
            rows = ReadAll(*rs);
    }
    state.counters["rows"] = rows;
}

// Opening, in and out summed in one pass over the lines of the bills up to
// the end date, with the change and the closing, into the result table, and
// read back.
void BM_BareLedger(benchmark::State& state) {
    QSqlDatabase db = fixture().Bare();
    QSqlQuery del(db), ins(db), read(db);
    const auto part = [](const QString& when, const QString& figure) {
        return QStringLiteral("Sum(CASE WHEN ") + when + QStringLiteral(" THEN ") + figure + QStringLiteral(" ELSE 0 END)");
    };
    const QString opening = QStringLiteral("H.BillDate < '2026-01-01'");
    const QString in = QStringLiteral("H.BillDate >= '2026-01-01' AND ((L.IOType=1 AND H.OrderType NOT IN (42,52)) OR H.OrderType=33)");
    const QString out = QStringLiteral("H.BillDate >= '2026-01-01' AND ((L.IOType=-1 AND H.OrderType<>33) OR H.OrderType IN (42,52))");
    QStringList sums;
    for (const QString& when : {opening, in, out}) {
        const QString sign = when == out ? QStringLiteral("-") : QString();
        for (const char* f : {"L.Amount*L.IOType", "L.SumP*L.IOType", "L.CusVal1*L.Amount*L.IOType",
                              "L.CusVal2*L.Amount*L.IOType", "L.CusVal3*L.Amount*L.IOType"})
            sums << sign + part(when, QLatin1String(f));
    }
    // A server keeps deleted rows until a vacuum and every later run steps
    // over them: there the table is truncated (a statement of its own, as a
    // server prepares no TRUNCATE), and the grouped insert given the same
    // room to hash its groups as the analysis's.
    const bool server = db.driverName() != QLatin1String("QSQLITE");
    if (!server) del.prepare(QStringLiteral("DELETE FROM Anly_CKCJB"));
    // The change and the closing worked out from the sums in the same
    // statement (S0..S14: opening, in and out, five figures each).
    QStringList named;
    for (int k = 0; k < sums.size(); ++k) named << sums[k] + QStringLiteral(" AS S") + QString::number(k);
    QStringList grouped;
    for (int k = 0; k < sums.size(); ++k) grouped << QStringLiteral("S") + QString::number(k);
    ins.prepare(QStringLiteral("INSERT INTO Anly_CKCJB (CLCode, Unit, CLName, XHType, QCAmount, QCSumPrice, QCCusVal1, QCCusVal2, "
                               "QCCusVal3, BQAmountIn, BQSumPriceIn, BQCusValIn1, BQCusValIn2, BQCusValIn3, BQAmountOut, "
                               "BQSumPriceOut, BQCusValOut1, BQCusValOut2, BQCusValOut3, BQAmount, BQSumPrice, QMAmount, "
                               "QMSumPrice) SELECT CLCode, Unit, CLName, XHType, ") +
                grouped.join(u',') +
                QStringLiteral(", S5-S10, S6-S11, S0+S5-S10, S1+S6-S11 FROM (SELECT Coalesce(L.CLCode,'') AS CLCode, "
                               "Coalesce(L.Unit,'') AS Unit, Coalesce(L.CLName,'') AS CLName, Coalesce(L.XHType,'') AS XHType, ") +
                named.join(u',') +
                QStringLiteral(" FROM JXC_IOCKCJB L JOIN JXC_IOCK H ON H.Code = L.BillCode WHERE L.EditFlag > -1 AND "
                               "H.BillDate < '2027-01-01' AND H.OrderType <> 57 GROUP BY Coalesce(L.CLCode,''), "
                               "Coalesce(L.Unit,''), Coalesce(L.CLName,''), Coalesce(L.XHType,'')) S"));
    read.setForwardOnly(true);
    read.prepare(QStringLiteral("SELECT * FROM Anly_CKCJB ORDER BY CLCode, Unit, CLName, XHType"));
    int rows = 0;
    for (auto _ : state) {
        db.transaction();
        if (server) {
            del.exec(QStringLiteral("TRUNCATE Anly_CKCJB"));
            del.exec(QStringLiteral("SET LOCAL work_mem = '64MB'"));
        } else {
            del.exec();
        }
        if (!ins.exec()) state.SkipWithError(qPrintable(ins.lastError().text()));
        db.commit();
        read.exec();
        rows = ReadAll(read);
    }
    state.counters["rows"] = rows;
}

// 库存明细账 of one title (a different one each time) for 2026, its rows read.
void BM_AnlyCJBMX(benchmark::State& state) {
    Fixture& f = fixture();
    int n = 0, rows = 0;
    for (auto _ : state) {
        RecordsetPtr rs;
        const auto query = mdlRpt::AnlyCJBMX(rs, QStringLiteral("2026-01-01"), QStringLiteral("2026-12-31"), kKeys,
                                             QStringLiteral("CLCode=") + Sql::Text(f.Book(n++)), {});
        const RecordsetPtr shown = query ? gDbAdo->OpenRecordset(*query) : nullptr;
        if (!shown) state.SkipWithError("analysis failed");
        else rows = ReadAll(*shown);
    }
    state.counters["rows"] = rows;
}

// The same ledger written into the work table the window pages and read
// back in ledger order: the title's opening and closing rows, each one
// grouped insert, and its movements of the year, in one transaction.
void BM_BareLedgerDetail(benchmark::State& state) {
    Fixture& f = fixture();
    QSqlDatabase db = f.Bare();
    QSqlQuery del(db), opening(db), closing(db), moves(db), read(db);
    const QString lines = QStringLiteral(" FROM JXC_IOCKCJB L JOIN JXC_IOCK H ON H.Code = L.BillCode WHERE L.CLCode = ? AND "
                                         "L.EditFlag > -1 AND H.BillDate < '2027-01-01'");
    const auto balance = [&](QSqlQuery& q, const char* caption, const char* day, const char* before) {
        q.prepare(QStringLiteral("INSERT INTO Anly_CJMX (CLCode, Unit, CLName, XHType, Amount, SumP, OrderCaption, BillDate) "
                                 "SELECT L.CLCode, L.Unit, L.CLName, L.XHType, Sum(CASE WHEN H.BillDate < '%1' THEN "
                                 "L.Amount*L.IOType ELSE 0 END), Sum(CASE WHEN H.BillDate < '%1' THEN "
                                 "L.Amount*L.CostPrice*L.IOType ELSE 0 END), '%2', '%3'")
                      .arg(QLatin1String(before), QString::fromUtf8(caption), QLatin1String(day)) +
                  lines + QStringLiteral(" GROUP BY L.CLCode, L.Unit, L.CLName, L.XHType"));
    };
    del.prepare(QStringLiteral("DELETE FROM Anly_CJMX"));
    balance(opening, "期初", "2026-01-01", "2026-01-01");
    balance(closing, "期末", "2026-12-31", "2027-01-01");
    moves.prepare(QStringLiteral("INSERT INTO Anly_CJMX (Customer, Vender, BillCode, OrderType, OrderCaption, BillDate, CKName, "
                                 "CLCode, Unit, CLName, XHType, Amount, CostPrice, Price, SumP, SumPrice) SELECT H.Customer, "
                                 "H.Vender, L.BillCode, H.OrderType, H.OrderCaption, H.BillDate, L.CKName, L.CLCode, L.Unit, "
                                 "L.CLName, L.XHType, L.Amount*L.IOType, L.CostPrice, L.Price, L.Amount*L.CostPrice, L.SumP") +
                  lines + QStringLiteral(" AND H.BillDate >= '2026-01-01'"));
    read.setForwardOnly(true);
    read.prepare(QStringLiteral("SELECT * FROM Anly_CJMX ORDER BY CLCode, Unit, CASE WHEN BillCode IS NOT NULL THEN 1 WHEN "
                                "OrderCaption = '期初' THEN 0 ELSE 2 END, BillDate, OrderType, BillCode"));
    int n = 0, rows = 0;
    for (auto _ : state) {
        const QString book = f.Book(n++);
        db.transaction();
        del.exec();
        for (QSqlQuery* q : {&opening, &closing, &moves}) {
            q->addBindValue(book);
            if (!q->exec()) state.SkipWithError(qPrintable(q->lastError().text()));
        }
        db.commit();
        read.exec();
        rows = ReadAll(read);
    }
    state.counters["rows"] = rows;
}

// The month grid's columns: goods, then quantity and value of each month.
Flex::FlexGrid& MonthGrid() {
    static Flex::FlexGrid grid;
    if (grid.Cols() < 31) {
        grid.SetCols(31);
        grid.SetFixedRows(1);
        grid.SetFixedCols(1);
        const QStringList goods = {QStringLiteral("CLCode"), QStringLiteral("CLName"), QStringLiteral("Unit"), QStringLiteral("XHType")};
        for (int c = 0; c < goods.size(); ++c) grid.SetColKey(c + 1, goods[c]);
        for (int m = 1; m <= 12; ++m) {
            grid.SetColKey(3 + 2 * m, QStringLiteral("Amount") + QString::number(m));
            grid.SetColKey(4 + 2 * m, QStringLiteral("Sum") + QString::number(m));
            grid.SetColDataType(3 + 2 * m, 5);
            grid.SetColDataType(4 + 2 * m, 5);
        }
        // The year's totals of the in and out analyses.
        grid.SetColKey(29, QStringLiteral("Amount"));
        grid.SetColKey(30, QStringLiteral("TotalPrice"));
        grid.SetColDataType(29, 5);
        grid.SetColDataType(30, 5);
    }
    return grid;
}

// 月度库存 of 2026 into its grid.
void BM_AnlyCKKCByMonth(benchmark::State& state) {
    fixture();
    Flex::FlexGrid& grid = MonthGrid();
    for (auto _ : state) {
        RecordsetPtr rs;
        if (!mdlRpt::AnlyCKKCByMonth(rs, &grid, QStringLiteral("2026"), kKeys)) state.SkipWithError("analysis failed");
    }
    state.counters["rows"] = grid.Rows();
}

// One query of 2026 grouped by goods and month (the lines of the bills of
// the types given, all when empty, times sense), written into the same
// grid: running totals from the key's first month (the stock), or each
// month's figure with the year's total in the total columns. As the report
// shows it, a total row closes it and each figure column is wide enough for
// its longest text: the sums are kept and the longest text found while
// writing, and that one cell is measured at the end.
void bareByMonth(benchmark::State& state, const QString& orderTypes, int sense, bool running) {
    QSqlDatabase db = fixture().Bare();
    const bool pg = gDbAdo->DbType == DbEngine::PostgreSQL;
    const QString s = sense < 0 ? QStringLiteral("-1*") : QString();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT L.CLCode, L.Unit, L.CLName, L.XHType, ") +
              (pg ? QStringLiteral("Extract(MONTH FROM H.BillDate)") : QStringLiteral("CAST(substr(H.BillDate, 6, 2) AS INTEGER)")) +
              QStringLiteral(" AS M, Sum(") + s + QStringLiteral("L.Amount*L.IOType), Sum(") + s +
              QStringLiteral("L.SumP*L.IOType) FROM JXC_IOCKCJB L JOIN JXC_IOCK H ON "
                             "H.Code = L.BillCode WHERE L.EditFlag > -1 AND H.BillDate >= '2026-01-01' AND H.BillDate < "
                             "'2027-01-01' ") +
              (orderTypes.isEmpty() ? QString() : QStringLiteral("AND H.OrderType IN (") + orderTypes + QStringLiteral(") ")) +
              QStringLiteral("GROUP BY L.CLCode, L.Unit, L.CLName, L.XHType, M ORDER BY L.CLCode, L.Unit, L.CLName, L.XHType, M"));
    Flex::FlexGrid& grid = MonthGrid();
    constexpr int kFirstFigure = 5;
    const int figures = running ? 29 : 31;  // the stock has no year's totals
    for (auto _ : state) {
        q.exec();
        grid.SetRows(1);
        std::array<double, 31> total{};
        std::array<qsizetype, 31> longest{};
        std::array<int, 31> longestRow;
        longestRow.fill(-1);
        const auto put = [&](int r, int c, double v) {
            const QString text = QString::number(v);
            grid.SetTextMatrix(r, c, text);
            total[size_t(c)] += v;
            if (text.size() > longest[size_t(c)]) longest[size_t(c)] = text.size(), longestRow[size_t(c)] = r;
        };
        QString last;
        int row = 0, month = 0;
        double amount = 0, value = 0;
        const auto fill = [&](int to) {
            for (int m = month + 1; running && row > 0 && m <= to; ++m) {
                put(row, 3 + 2 * m, amount);
                put(row, 4 + 2 * m, value);
            }
            if (!running && row > 0 && to == 12) {
                put(row, 29, amount);
                put(row, 30, value);
            }
        };
        while (q.next()) {
            const QString key = q.value(0).toString() + u'|' + q.value(1).toString() + u'|' + q.value(3).toString();
            const int m = q.value(4).toInt();
            if (key != last) {
                fill(12);
                last = key;
                row = grid.Rows();
                grid.SetRows(row + 1);
                for (int c = 0; c < 4; ++c) grid.SetTextMatrix(row, c + 1, q.value(c).toString());
                month = m - 1, amount = 0, value = 0;
            }
            fill(m - 1);
            const double a = q.value(5).toDouble(), v = q.value(6).toDouble();
            amount += a;
            value += v;
            put(row, 3 + 2 * m, running ? amount : a);
            put(row, 4 + 2 * m, running ? value : v);
            month = m;
        }
        fill(12);
        const int totalRow = grid.Rows();
        grid.SetRows(totalRow + 1);
        grid.SetTextMatrix(totalRow, 1, QStringLiteral("合计："));
        for (int c = kFirstFigure; c < figures; ++c) put(totalRow, c, total[size_t(c)]);
        for (int c = kFirstFigure; c < figures; ++c)
            if (longestRow[size_t(c)] >= 0) grid.WidenToFit(c, {longestRow[size_t(c)]});
    }
    state.counters["rows"] = grid.Rows();
}

void BM_BareStockByMonth(benchmark::State& state) { bareByMonth(state, {}, 1, true); }

// 月度销售 of 2026 into the month grid (with its year's totals).
void BM_AnlySalesByMonth(benchmark::State& state) {
    fixture();
    Flex::FlexGrid& grid = MonthGrid();
    for (auto _ : state) {
        RecordsetPtr rs;
        if (!mdlRpt::AnlyIOAmountByMonth(-1, rs, &grid, QStringLiteral("2026"), kKeys)) state.SkipWithError("analysis failed");
    }
    state.counters["rows"] = grid.Rows();
}

void BM_BareSalesByMonth(benchmark::State& state) { bareByMonth(state, QStringLiteral("41,42,44"), -1, false); }

// 月度进货 of 2026 into the month grid.
void BM_AnlyPurchasesByMonth(benchmark::State& state) {
    fixture();
    Flex::FlexGrid& grid = MonthGrid();
    for (auto _ : state) {
        RecordsetPtr rs;
        if (!mdlRpt::AnlyIOAmountByMonth(1, rs, &grid, QStringLiteral("2026"), kKeys)) state.SkipWithError("analysis failed");
    }
    state.counters["rows"] = grid.Rows();
}

void BM_BarePurchasesByMonth(benchmark::State& state) { bareByMonth(state, QStringLiteral("31,33,35,36"), 1, false); }

// 销售时期比较 of July 2026 against June, its rows read back.
void BM_AnlyPeriodCompare(benchmark::State& state) {
    fixture();
    QComboBox period;
    period.addItem(QStringLiteral("7月"), 7);
    int rows = 0;
    for (auto _ : state) {
        RecordsetPtr rs;
        if (!mdlRpt::AnlyIOAmountByPeriod(-1, &period, rs, nullptr, QStringLiteral("2026"), kKeys) || !rs)
            state.SkipWithError("analysis failed");
        else
            rows = ReadAll(*rs);
    }
    state.counters["rows"] = rows;
}

// Both months' sales per title in one grouped pass over the lines of the
// two months, with the increases and per cents, into the work table and
// read back.
void BM_BarePeriodCompare(benchmark::State& state) {
    const auto sum = [](const char* when, const char* figure) {
        return QStringLiteral("Sum(CASE WHEN H.BillDate %1 '2026-07-01' THEN -%2*L.IOType ELSE 0 END)")
            .arg(QLatin1String(when), QLatin1String(figure));
    };
    MoneyReportsBench::BareRun(
        state, fixture().Bare(), QStringLiteral("Anly_IOAmountByPeriod"),
        QStringLiteral("INSERT INTO Anly_IOAmountByPeriod (CLCode, Unit, CLName, XHType, PreAmount, PreSumPrice, SumAmount, "
                       "SumPrice, IncAmount, IncSumPrice, PerAmount, PerSumPrice) SELECT CLCode, Unit, CLName, XHType, PA, PS, "
                       "SA, SS, SA-PA, SS-PS, CASE WHEN PA=0 THEN 100 ELSE 100.0*(SA-PA)/PA END, CASE WHEN PS=0 THEN 100 "
                       "ELSE 100.0*(SS-PS)/PS END FROM (SELECT L.CLCode, L.Unit, L.CLName, L.XHType, ") +
            sum("<", "L.Amount") + QStringLiteral(" AS PA, ") + sum("<", "L.SumP") + QStringLiteral(" AS PS, ") +
            sum(">=", "L.Amount") + QStringLiteral(" AS SA, ") + sum(">=", "L.SumP") +
            QStringLiteral(" AS SS FROM JXC_IOCKCJB L JOIN JXC_IOCK H ON H.Code = L.BillCode WHERE L.EditFlag > -1 AND "
                           "H.BillDate >= '2026-06-01' AND H.BillDate < '2026-08-01' AND H.OrderType IN (41,42,44) "
                           "GROUP BY L.CLCode, L.Unit, L.CLName, L.XHType) T"),
        QStringLiteral("CLCode, Unit, CLName, XHType"));
}

}  // namespace

BENCHMARK(BM_AnlyCKCJB)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BareLedger)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_AnlyCJBMX)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BareLedgerDetail)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_AnlyCKKCByMonth)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BareStockByMonth)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_AnlySalesByMonth)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BareSalesByMonth)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_AnlyPurchasesByMonth)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BarePurchasesByMonth)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_AnlyPeriodCompare)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BarePeriodCompare)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(argc, argv,
                                          {{"BM_AnlyCKCJB", "BM_BareLedger", 2.0},
                                           {"BM_AnlyCJBMX", "BM_BareLedgerDetail", 2.0},
                                           {"BM_AnlyCKKCByMonth", "BM_BareStockByMonth", 1.5},
                                           {"BM_AnlySalesByMonth", "BM_BareSalesByMonth", 1.5},
                                           {"BM_AnlyPurchasesByMonth", "BM_BarePurchasesByMonth", 1.5},
                                           {"BM_AnlyPeriodCompare", "BM_BarePeriodCompare", 1.5}},
                                          [] { gDbAdo.reset(); });
}
