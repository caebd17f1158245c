// The program's heavy paths on a shop's set at scale, each beside its bare
// floor: the same work on the bare driver, prepared, on the same indexes and
// with the same varied keys. One engine and size a run:
//   OSTREL_SCALE_LINES=10000|100000|1000000 (goods lines; books a tenth)
//   OSTREL_SCALE_ENGINE=sqlite|pg (pg: the server named by OSTREL_PG)
// The set is made on the first run and kept (see ScaleSet.h).
#include "../BenchBill.h"
#include "../BenchDb.h"
#include "../BenchRatio.h"
#include "../BenchRows.h"
#include "ScaleSet.h"
#include "billlist/ListQuery.h"
#include "billstore/BillActions.h"
#include "billstore/SourceBills.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "core/mdlSysSetting.h"
#include "analysis/StockCountAnalysis.h"
#include "grid/GridStyle.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {

constexpr int kSaveLines = 200;
// The stock count bill's line grid, and the fields its 自动盘点 groups by.
constexpr int kCountLineGrid = 3556;
const QString kCountFields = QStringLiteral("CLCode,Unit,CLName,XHType,Color,SizeEx ");

struct Fixture {
    ScaleSet::Size size;
    QString engine;
    int saves = 0;
    QTemporaryDir sysDir;
    Fixture() {
        gDbSys = std::make_unique<DbLink>();
        CreateBenchData(*gDbSys, sysDir.filePath(QStringLiteral("qzcfg.sys")), QStringLiteral(OSTREL_SOURCE_DIR "/data/qzcfg"));
        gDbAdo = std::make_unique<DbLink>();
        const ScaleSet::Opened set = ScaleSet::OpenFromEnvironment(*gDbAdo, 10000);
        mdlGridEx::InitGridDispFromDB();
        size = set.size;
        engine = set.engine;
        gDBVer = 15;
        gAutoLog = 1;
        gGoodsPriceCalcType = 0;
        gUserName = QStringLiteral("张三");
        RecordsetPtr rs;  // the analysis makes its work table on its first run
        mdlRpt::AnlyPDCKCJB(true, rs, nullptr, {}, QStringLiteral("CLCode,CLName"), 0, 0);
    }
    QSqlDatabase Bare() const { return QSqlDatabase::database(gDbAdo->QtConnectionName()); }

    // The books of the n-th save: 200 distinct ones, spread over the catalogue.
    QList<int> Books(int n) const {
        const int books = size.Books(), step = books / kSaveLines, start = (n * 211) % books;
        QList<int> out;
        for (int k = 0; k < kSaveLines; ++k) out << (start + k * step) % books;
        return out;
    }
    QString Warehouse(int n) const { return ScaleSet::Warehouse(n % ScaleSet::kWarehouses); }
    QString SaveCode(int n) const { return QStringLiteral("BS%1").arg(n, 8, 10, QLatin1Char('0')); }

    // Between two timed saves: the saved bill goes again (the set keeps its
    // size), and for a first sale the books' cache rows in the warehouse too.
    void Reset(int n, bool firstSale) {
        QSqlQuery q(Bare());
        q.exec(QStringLiteral("DELETE FROM JXC_IOCKCJB WHERE BillCode='") + SaveCode(n) + u'\'');
        q.exec(QStringLiteral("DELETE FROM JXC_IOCK WHERE Code='") + SaveCode(n) + u'\'');
        if (!firstSale) return;
        QStringList codes;
        for (int book : Books(n + 1)) codes << u'\'' + ScaleSet::BookCode(book) + u'\'';
        q.exec(QStringLiteral("DELETE FROM JXC_CKCJB WHERE CKName='") + Warehouse(n + 1) + QStringLiteral("' AND CLCode IN (") +
               codes.join(u',') + u')');
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

clsMtl SaleLine(int book, int k) { return BenchSaleLine(ScaleSet::BookCode(book), book, 1 + k % 3); }

void ProgramSave(benchmark::State& state, bool firstSale) {
    Fixture& f = fixture();
    f.Reset(f.saves, firstSale);
    for (auto _ : state) {
        const int n = ++f.saves;
        mdlJxc::GoodsList rows;
        const QList<int> books = f.Books(n);
        for (int k = 0; k < books.size(); ++k) rows.Lines << SaleLine(books[k], k);
        clsOrder bill = BenchSalesIssue(f.SaveCode(n), f.Warehouse(n), QStringLiteral("客户1"));
        bill.CustomerCode = QStringLiteral("C1");
        bill.BillDate = QStringLiteral("2026-12-15");
        mdlJxc::BillLines lines;
        lines.Goods = &rows;
        QString error;
        if (!mdlJxc::SaveBill(bill, lines, &error)) state.SkipWithError(qPrintable(error));
        state.PauseTiming();
        f.Reset(n, firstSale);
        state.ResumeTiming();
    }
}

// The same save on the bare driver: header, the 200 full line rows, the
// books' balances in one grouped query, their cache rows by one prepared
// upsert, the log row; one transaction.
void BareSave(benchmark::State& state, bool firstSale) {
    Fixture& f = fixture();
    f.Reset(f.saves, firstSale);
    QSqlDatabase db = f.Bare();
    const bool pg = gDbAdo->DbType == DbEngine::PostgreSQL;
    // Every column of a line as the program writes it, from one line.
    QSqlRecord shape = db.record(pg ? QStringLiteral("jxc_iockcjb") : QStringLiteral("JXC_IOCKCJB"));
    QStringList columns, marks;
    for (int c = 0; c < shape.count(); ++c) columns << shape.fieldName(c), marks << QStringLiteral("?");
    const RecordsetPtr row = gDbAdo->OpenRecordset(QStringLiteral("Select * From JXC_IOCKCJB Where 1=2"));
    row->AddNew();
    clsMtl base = SaleLine(0, 0);
    base.Serial(false, *row);
    QVariantList values;
    for (const QString& c : columns) values << row->Value(c);
    row->CancelUpdate();
    auto at = [&](const char* name) { return int(columns.indexOf(QRegularExpression(QLatin1String(name), QRegularExpression::CaseInsensitiveOption))); };
    const int cId = at("^id$"), cBill = at("^billcode$"), cCode = at("^clcode$"), cName = at("^clname$"), cCk = at("^ckname$"),
              cIo = at("^iotype$"), cAmount = at("^amount$"), cPrice = at("^price$"), cNo = at("^orderno$");
    QSqlQuery header(db), line(db), sums(db), newId(db), cache(db), log(db);
    header.prepare(QStringLiteral("INSERT INTO JXC_IOCK (ID, Code, OrderType, OrderCaption, InOutType, OutCK, CustomerCode, "
                                  "Customer, BillMan, TotalPrice, FlagE, CheckFlag, BillDate) VALUES (?,?,41,?,-1,?,?,?,?,?,0,0,?)"));
    line.prepare(QStringLiteral("INSERT INTO JXC_IOCKCJB (") + columns.join(u',') + QStringLiteral(") VALUES (") + marks.join(u',') + u')');
    QStringList in;
    for (int k = 0; k < kSaveLines; ++k) in << QStringLiteral("?");
    sums.prepare(QStringLiteral("SELECT CLCode, Sum(Amount*IOType) FROM JXC_IOCKCJB WHERE CKName=? AND EditFlag>-1 AND CLCode IN (") +
                 in.join(u',') + QStringLiteral(") GROUP BY CLCode"));
    cache.prepare(QStringLiteral("INSERT INTO JXC_CKCJB (ID, CKName, CLCode, Amount, GG) VALUES (?,?,?,?,'1') "
                                 "ON CONFLICT (CKName, CLCode) DO UPDATE SET Amount=excluded.Amount, GG='1'"));
    log.prepare(QStringLiteral("INSERT INTO Sys_Log (BillCode, Action, Operation, LoginUserName, Resultion) VALUES (?,'Add','销售出库单',?,'1')"));
    for (auto _ : state) {
        const int n = ++f.saves;
        const QList<int> books = f.Books(n);
        const QString ck = f.Warehouse(n), code = f.SaveCode(n);
        db.transaction();
        newId.exec(QStringLiteral("SELECT max(ID) FROM JXC_IOCK"));
        newId.next();
        const int billId = newId.value(0).toInt() + 1;
        for (const QVariant& v : QVariantList{billId, code, QStringLiteral("销售出库单"), ck, QStringLiteral("C1"), QStringLiteral("客户1"),
                                              gUserName, 100, QStringLiteral("2026-12-15 00:00:00")})
            header.addBindValue(v);
        header.exec();
        newId.exec(QStringLiteral("SELECT max(ID) FROM JXC_IOCKCJB"));
        newId.next();
        int lineId = newId.value(0).toInt() + 1;
        for (int k = 0; k < books.size(); ++k) {
            values[cId] = lineId++;
            values[cBill] = code;
            values[cCode] = ScaleSet::BookCode(books[k]);
            values[cName] = QStringLiteral("图书%1").arg(books[k]);
            values[cCk] = ck;
            values[cIo] = -1;
            values[cAmount] = 1 + k % 3;
            values[cPrice] = 20 + books[k] % 30;
            values[cNo] = k + 1;
            for (int c = 0; c < values.size(); ++c) line.bindValue(c, values[c]);
            line.exec();
        }
        sums.addBindValue(ck);
        for (int book : books) sums.addBindValue(ScaleSet::BookCode(book));
        sums.exec();
        QHash<QString, double> balance;
        while (sums.next()) balance.insert(sums.value(0).toString(), sums.value(1).toDouble());
        newId.exec(QStringLiteral("SELECT max(ID) FROM JXC_CKCJB"));
        newId.next();
        int cacheId = newId.value(0).toInt() + 1;
        for (int book : books) {
            const QString goods = ScaleSet::BookCode(book);
            for (const QVariant& v : QVariantList{cacheId++, ck, goods, balance.value(goods)}) cache.addBindValue(v);
            if (!cache.exec()) state.SkipWithError(qPrintable(cache.lastError().text()));
        }
        log.addBindValue(code);
        log.addBindValue(gUserName);
        log.exec();
        db.commit();
        state.PauseTiming();
        f.Reset(n, firstSale);
        state.ResumeTiming();
    }
}

void BM_SaveFirstSale(benchmark::State& s) { ProgramSave(s, true); }
void BM_BareSaveFirstSale(benchmark::State& s) { BareSave(s, true); }
void BM_SaveCached(benchmark::State& s) { ProgramSave(s, false); }
void BM_BareSaveCached(benchmark::State& s) { BareSave(s, false); }

// The stock of every book in one warehouse, a different warehouse each time.
void BM_StockPerWarehouse(benchmark::State& state) {
    Fixture& f = fixture();
    int n = 0;
    for (auto _ : state) {
        const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select CLCode, Sum(Amount*IOType) As SumAmount From v_cjkc Where CKName=") +
                                                      Sql::Text(f.Warehouse(n++)) + QStringLiteral(" Group By CLCode"));
        double sum = 0;
        for (; rs && !rs->IsEOF(); rs->MoveNext()) sum += rs->Value(1).toDouble();
        benchmark::DoNotOptimize(sum);
    }
}

void BM_BareStockPerWarehouse(benchmark::State& state) {
    Fixture& f = fixture();
    QSqlQuery q(f.Bare());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT CLCode, Sum(Amount*IOType) FROM JXC_IOCKCJB WHERE CKName=? AND EditFlag>-1 GROUP BY CLCode"));
    int n = 0;
    for (auto _ : state) {
        q.addBindValue(f.Warehouse(n++));
        q.exec();
        double sum = 0;
        while (q.next()) {
            benchmark::DoNotOptimize(q.value(0).toString());
            sum += q.value(1).toDouble();
        }
        benchmark::DoNotOptimize(sum);
    }
}

// 商品库存统计 over every warehouse.
void BM_AnlyPDCKCJB(benchmark::State& state) {
    fixture();
    for (auto _ : state) {
        RecordsetPtr rs;
        if (!mdlRpt::AnlyPDCKCJB(true, rs, nullptr, {}, QStringLiteral("CLCode,CLName"), 0, 0)) state.SkipWithError("analysis failed");
        else benchmark::DoNotOptimize(rs->RecordCount());
    }
}

// A stock count's 自动盘点 of one warehouse (a different one each time) as
// the count bill's window runs it: grouped by its six fields, the book
// stock laid into the bill's line grid.
void BM_StockCountWarehouse(benchmark::State& state) {
    Fixture& f = fixture();
    Flex::FlexGrid grid;
    mdlGridEx::InitGrid(&grid, kCountLineGrid, true, 0);
    if (grid.ColIndex(QStringLiteral("CLCode")) < 0) state.SkipWithError("the count bill's line grid has no goods column");
    int n = 0;
    for (auto _ : state) {
        RecordsetPtr rs;
        if (!mdlRpt::AnlyPDCKCJB(true, rs, &grid, QStringLiteral("CKName=") + Sql::Text(f.Warehouse(n++)), kCountFields, 0, 0))
            state.SkipWithError("analysis failed");
        else
            benchmark::DoNotOptimize(grid.Rows());
    }
}

// Its floor: the bare grouped read of the same sums by the same fields over
// the lines of the bills dated up to the run, each priced at its goods'
// cost, every row read.
void BM_BareStockCountWarehouse(benchmark::State& state) {
    Fixture& f = fixture();
    QSqlQuery read(f.Bare());
    read.setForwardOnly(true);
    read.prepare(QStringLiteral("SELECT G.*, Coalesce(P.CostPrice, 0) FROM (SELECT CKName, CLCode, Unit, CLName, XHType, Color, "
                                "SizeEx, Sum(Amount*IOType), Sum(Amount*CostPrice*IOType), Sum(CusVal1*IOType), Sum(CusVal2*IOType), "
                                "Sum(CusVal3*IOType) FROM JXC_IOCKCJB WHERE EditFlag > -1 AND BillCode IN (SELECT Code FROM JXC_IOCK "
                                "WHERE BillDate <= ?) AND CKName = ? GROUP BY CLCode, Unit, CLName, XHType, Color, SizeEx, CKName) G "
                                "LEFT JOIN Pub_CJB P ON P.Code = G.CLCode"));
    int n = 0;
    for (auto _ : state) {
        read.addBindValue(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        read.addBindValue(f.Warehouse(n++));
        if (!read.exec()) state.SkipWithError(qPrintable(read.lastError().text()));
        benchmark::DoNotOptimize(ReadAllRows(read));
    }
}

// The analysis's floor on the bare driver: the balance itself, one grouped
// sum of the lines of the bills dated up to the run (the set's last weeks
// lie after it; a line of no bill counts nowhere), written into the work
// table after the user's rows went out, and its goods columns and figures
// read back. Grouped by the code first: a server sorts its case-blind
// texts faster so than with the warehouse first. The lines are kept by the
// counted bills' numbers, a list the engine builds once; on SQLite the sum
// reads the lines' numbers once through their index instead and leaves out
// those of no counted bill, its quicker way there.
void BM_BareAnalysis(benchmark::State& state) {
    const Fixture& f = fixture();
    QSqlDatabase db = f.Bare();
    QSqlQuery del(db), leftOut(db), ins(db), read(db);
    // A server keeps deleted rows until a vacuum and every later read steps
    // over them: there the table (the benchmark's alone) is truncated, by
    // a statement of its own (a server prepares no TRUNCATE).
    const bool server = db.driverName() != QLatin1String("QSQLITE");
    const bool byNumbersLeftOut = !server;  // on SQLite
    if (!server) del.prepare(QStringLiteral("DELETE FROM Anly_CKCJB WHERE UserName=?"));
    const auto insert = [&](const QString& kept) {
        ins.prepare(
            QStringLiteral("INSERT INTO Anly_CKCJB (UserName, CKName, CLCode, CLName, CostPrice, QMAmount, QMSumPrice, CusVal1, "
                           "CusVal2, CusVal3) SELECT ?, CKName, CLCode, CLName, Max(CostPrice), Sum(Amount*IOType), "
                           "Sum(Amount*CostPrice*IOType), Sum(CusVal1*IOType), Sum(CusVal2*IOType), Sum(CusVal3*IOType) FROM "
                           "JXC_IOCKCJB WHERE EditFlag > -1") +
            kept + QStringLiteral(" GROUP BY CLCode, CLName, CKName"));
    };
    if (byNumbersLeftOut) {
        leftOut.setForwardOnly(true);
        leftOut.prepare(QStringLiteral("SELECT C.BillCode FROM (SELECT BillCode FROM JXC_IOCKCJB GROUP BY BillCode) C WHERE NOT "
                                       "EXISTS (SELECT 1 FROM JXC_IOCK H WHERE H.Code = C.BillCode AND H.BillDate <= ?)"));
    } else {
        insert(QStringLiteral(" AND BillCode IN (SELECT Code FROM JXC_IOCK WHERE BillDate <= ?)"));
    }
    read.setForwardOnly(true);
    read.prepare(QStringLiteral("SELECT CKName, CLCode, Unit, CLName, XHType, Color, SizeEx, PiHao, CostPrice, QMAmount, "
                                "QMSumPrice, CusVal1, CusVal2, CusVal3 FROM Anly_CKCJB WHERE UserName=? ORDER BY CLCode"));
    for (auto _ : state) {
        const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        db.transaction();  // the table emptied and filled again in one commit, as the analysis does
        if (!server) del.addBindValue(gUserName);
        if (!(server ? del.exec(QStringLiteral("TRUNCATE Anly_CKCJB")) : del.exec()))
            state.SkipWithError(qPrintable(del.lastError().text()));
        QVariantList left;
        if (byNumbersLeftOut) {
            leftOut.addBindValue(now);
            if (!leftOut.exec()) state.SkipWithError(qPrintable(leftOut.lastError().text()));
            bool none = true;
            for (; leftOut.next(); none = false)
                if (!leftOut.isNull(0)) left << leftOut.value(0);
            QStringList marks(left.size(), QStringLiteral("?"));
            insert(none ? QString()
                        : QStringLiteral(" AND BillCode IS NOT NULL") +
                              (left.isEmpty() ? QString() : QStringLiteral(" AND BillCode NOT IN (") + marks.join(u',') + u')'));
        }
        ins.addBindValue(gUserName);
        if (byNumbersLeftOut)
            for (const QVariant& code : left) ins.addBindValue(code);
        else
            ins.addBindValue(now);
        if (!ins.exec()) state.SkipWithError(qPrintable(ins.lastError().text()));
        db.commit();
        read.addBindValue(gUserName);
        read.exec();
        benchmark::DoNotOptimize(ReadAllRows(read));
    }
}


// The sales issues of a month (a different one each time) or of a year.
BillListQuery::ListFilter ListOf(int n, bool year) {
    BillListQuery::ListFilter filter;
    filter.orderType = 41;
    filter.table = QStringLiteral("JXC_IOCK");
    const int y = 2025 + n % 2, m = 1 + n % 12;
    filter.start = year ? QDate(y, 1, 1) : QDate(y, m, 1);
    filter.end = year ? QDate(y, 12, 31) : QDate(y, m, 1).addMonths(1).addDays(-1);
    return filter;
}

void ProgramList(benchmark::State& state, bool year) {
    fixture();
    int n = 0, rows = 0;
    for (auto _ : state) {
        const RecordsetPtr rs = gDbAdo->OpenRecordset(BillListQuery::ListSql(ListOf(n++, year)));
        rows = 0;
        for (; rs && !rs->IsEOF(); rs->MoveNext()) {
            for (int c = 0; c < rs->FieldCount(); ++c) benchmark::DoNotOptimize(rs->Value(c));
            ++rows;
        }
    }
    state.counters["rows"] = rows;
}

void BareList(benchmark::State& state, bool year) {
    Fixture& f = fixture();
    QSqlQuery q(f.Bare());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM JXC_IOCK WHERE OrderType=41 AND BillDate>=? AND BillDate<=? AND FlagE>-1"));
    int n = 0, rows = 0;
    for (auto _ : state) {
        const BillListQuery::ListFilter filter = ListOf(n++, year);
        q.addBindValue(filter.start.toString(QStringLiteral("yyyy-MM-dd 00:00:00")));
        q.addBindValue(filter.end.toString(QStringLiteral("yyyy-MM-dd 23:59:59")));
        q.exec();
        rows = ReadAllRows(q);
    }
    state.counters["rows"] = rows;
}

// 重新计算已经执行量 over the sales orders of a month (the n-th run another
// month): each line's executed quantity from the issues made against it,
// then each order's FlagF.
QStringList OrdersOfMonth(int n) {
    static std::map<int, QStringList> months;
    const int month = n % 24;
    auto found = months.find(month);
    if (found != months.end()) return found->second;
    const QDate first = QDate(2025 + month / 12, 1 + month % 12, 1);
    QSqlQuery q(fixture().Bare());
    q.prepare(QStringLiteral("SELECT Code FROM JXC_Order WHERE OrderType=2 AND BillDate>=? AND BillDate<? ORDER BY Code"));
    q.addBindValue(first.toString(QStringLiteral("yyyy-MM-dd 00:00:00")));
    q.addBindValue(first.addMonths(1).toString(QStringLiteral("yyyy-MM-dd 00:00:00")));
    q.exec();
    QStringList codes;
    while (q.next()) codes << q.value(0).toString();
    return months.emplace(month, codes).first->second;
}

// Before each run (untimed): the month's executed quantities and flags as a
// recount finds them to put right, so that every run does the writes.
QStringList ResetMonth(int n) {
    const QStringList codes = OrdersOfMonth(n);
    QStringList quoted;
    for (const QString& code : codes) quoted << u'\'' + code + u'\'';  // the set's own codes
    QSqlQuery q(fixture().Bare());
    q.exec(QStringLiteral("UPDATE JXC_OrderCJB SET AmountExec=0 WHERE BillCode IN (") + quoted.join(u',') + u')');
    q.exec(QStringLiteral("UPDATE JXC_Order SET FlagF=0 WHERE Code IN (") + quoted.join(u',') + u')');
    return codes;
}

void BM_RecountOrders(benchmark::State& state) {
    fixture();
    int n = 0, orders = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QStringList codes = ResetMonth(n++);
        state.ResumeTiming();
        QString error;
        if (!mdlJxc::RecountOrdersExec(codes, &error)) state.SkipWithError(qPrintable(error));
        orders = int(codes.size());
    }
    state.counters["orders"] = orders;
    // The issues fill every other order: those of the last month are done now.
    if (gDbAdo->Scalar(QStringLiteral("Select Count(*) From JXC_Order Where OrderType=2 And FlagF=1")).toInt() == 0)
        state.SkipWithError("no recounted order is done");
}

// The same two updates on the bare driver, prepared once for a full share
// of orders with the codes bound, in one transaction; a flag is written
// only where it changes, as the program does.
void BM_BareRecountOrders(benchmark::State& state) {
    Fixture& f = fixture();
    constexpr int kShare = 500;
    const auto marks = [](int count) {
        QStringList m;
        for (int i = 0; i < count; ++i) m << QStringLiteral("?");
        return u'(' + m.join(u',') + u')';
    };
    const auto prepared = [&](int count) {
        auto q = std::make_unique<std::pair<QSqlQuery, QSqlQuery>>(QSqlQuery(f.Bare()), QSqlQuery(f.Bare()));
        q->first.prepare(QStringLiteral("UPDATE JXC_OrderCJB SET AmountExec = (SELECT COALESCE(SUM(D.Amount-D.AmountExec), 0) "
                                        "FROM JXC_IOCKCJB D WHERE D.RelBillCode = JXC_OrderCJB.BillCode AND D.CLCode = "
                                        "JXC_OrderCJB.CLCode) WHERE BillCode IN ") + marks(count));
        const QString flag = QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM JXC_OrderCJB L WHERE L.BillCode = JXC_Order.Code "
                                            "AND L.Amount-L.AmountExec>0) THEN 0 ELSE 1 END");
        q->second.prepare(QStringLiteral("UPDATE JXC_Order SET FlagF = ") + flag + QStringLiteral(" WHERE Code IN ") +
                          marks(count) + QStringLiteral(" AND COALESCE(FlagF, -1) <> ") + flag);
        return q;
    };
    const auto full = prepared(kShare);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QStringList codes = ResetMonth(n++);
        state.ResumeTiming();
        f.Bare().transaction();
        for (qsizetype at = 0; at < codes.size(); at += kShare) {
            const QStringList share = codes.mid(at, kShare);
            std::unique_ptr<std::pair<QSqlQuery, QSqlQuery>> rest;
            auto* q = full.get();
            if (share.size() < kShare) q = (rest = prepared(int(share.size()))).get();
            for (QSqlQuery* statement : {&q->first, &q->second}) {
                for (int i = 0; i < share.size(); ++i) statement->bindValue(i, share[i]);
                if (!statement->exec()) state.SkipWithError(qPrintable(statement->lastError().text()));
            }
        }
        f.Bare().commit();
    }
}

void BM_BillListMonth(benchmark::State& s) { ProgramList(s, false); }
void BM_BareBillListMonth(benchmark::State& s) { BareList(s, false); }
void BM_BillListYear(benchmark::State& s) { ProgramList(s, true); }
void BM_BareBillListYear(benchmark::State& s) { BareList(s, true); }

}  // namespace

// A minimum time per benchmark, so that a slow first run is never the only one.
BENCHMARK(BM_SaveFirstSale)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BareSaveFirstSale)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_SaveCached)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BareSaveCached)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_StockPerWarehouse)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BareStockPerWarehouse)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_AnlyPDCKCJB)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BareAnalysis)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
// A count's pass takes over a second at a shop's size: the longer least
// time lets a pass after the first, slower one be the measure.
BENCHMARK(BM_StockCountWarehouse)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);
BENCHMARK(BM_BareStockCountWarehouse)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);
BENCHMARK(BM_RecountOrders)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BareRecountOrders)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BillListMonth)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BareBillListMonth)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BillListYear)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BareBillListYear)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(argc, argv,
                            {{"BM_SaveFirstSale", "BM_BareSaveFirstSale", 2.0},
                             {"BM_SaveCached", "BM_BareSaveCached", 2.0},
                             {"BM_StockPerWarehouse", "BM_BareStockPerWarehouse", 1.5},
                             {"BM_AnlyPDCKCJB", "BM_BareAnalysis", 1.5},
                             {"BM_StockCountWarehouse", "BM_BareStockCountWarehouse", 1.5},
                             {"BM_RecountOrders", "BM_BareRecountOrders", 2.0},
                             {"BM_BillListMonth", "BM_BareBillListMonth", 1.5},
                             {"BM_BillListYear", "BM_BareBillListYear", 1.5}},
                            [] {
                                gDbAdo.reset();
                                gDbSys.reset();
                            });
}
