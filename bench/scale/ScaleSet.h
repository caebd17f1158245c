#pragma once
// A shop's account set at scale, made from the shipped template: books,
// five warehouses, receipts and sales over two years with a given number of
// goods lines, each sale issued against a sales order of its own, and the
// stock cache of every book in every warehouse. Kept
// between runs (a file under the benchmark folder, or a database on the
// server named by OSTREL_PG) and made again when the template changes.
#include "../BenchDb.h"
#include "platform/db/DbLink.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace ScaleSet {

constexpr int kWarehouses = 5;
constexpr int kLinesPerBill = 20;

struct Size {
    int lines = 10000;
    int books = 0;  // 0: a tenth of the lines, at least 1000
    int Books() const { return books > 0 ? books : std::max(1000, lines / 10); }
    int Bills() const { return lines / kLinesPerBill; }
};

inline QString BookCode(int i) { return QStringLiteral("97870%1").arg(i, 8, 10, QLatin1Char('0')); }
inline QString Warehouse(int i) { return QStringLiteral("仓库%1").arg(i + 1); }
inline QString BillCode(int b) { return QStringLiteral("D%1").arg(b + 1, 8, 10, QLatin1Char('0')); }
// Every sales issue follows a sales order of its own lines; every other
// order was asked one more of each book than was issued, so it stays open.
inline QString SalesOrderCode(int b) { return QStringLiteral("SO%1").arg(b + 1, 8, 10, QLatin1Char('0')); }
inline int OrderedMore(int b) { return b % 2; }
// Bills spread evenly over 2025 and 2026, every third one a receipt.
inline QDateTime BillTime(int b, int bills) {
    const qint64 span = QDateTime(QDate(2025, 1, 1), QTime(0, 0)).secsTo(QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
    return QDateTime(QDate(2025, 1, 1), QTime(8, 0)).addSecs(span * b / std::max(1, bills));
}
inline bool IsReceipt(int b) { return b % 3 == 0; }
// The warehouse of bill b: the bills go round the warehouses, one further
// at each pass of the lines through the catalogue, so that every book is
// kept and sold in every warehouse, as in a shop.
inline int WarehouseOf(int b, const Size& size) {
    const int pass = int(qint64(b) * kLinesPerBill / std::max(1, size.Books()));
    return (b + pass) % kWarehouses;
}

// Rows bound to one prepared insert of up to `batch` rows a statement.
class BulkInsert {
public:
    BulkInsert(QSqlDatabase db, const QString& table, const QStringList& columns, int batch = 200)
        : db_(db), table_(table), columns_(columns), batch_(batch), full_(db) {
        full_.prepare(statement(batch_));
    }
    ~BulkInsert() { Flush(); }
    void Add(const QVariantList& row) {
        values_ << row;
        if (++rows_ == batch_) run(full_), values_.clear(), rows_ = 0;
    }
    void Flush() {
        if (rows_ == 0) return;
        QSqlQuery rest(db_);
        rest.prepare(statement(rows_));
        run(rest);
        values_.clear();
        rows_ = 0;
    }

private:
    QString statement(int rows) const {
        QStringList marks;
        for (int i = 0; i < columns_.size(); ++i) marks << QStringLiteral("?");
        const QString one = u'(' + marks.join(u',') + u')';
        QStringList all;
        for (int r = 0; r < rows; ++r) all << one;
        return QStringLiteral("INSERT INTO ") + table_ + QStringLiteral(" (") + columns_.join(u',') +
               QStringLiteral(") VALUES ") + all.join(u',');
    }
    void run(QSqlQuery& q) {
        for (int i = 0; i < values_.size(); ++i) q.bindValue(i, values_[i]);
        if (!q.exec()) std::fprintf(stderr, "insert into %s failed\n", qPrintable(table_));
    }
    QSqlDatabase db_;
    QString table_;
    QStringList columns_;
    int batch_, rows_ = 0;
    QVariantList values_;
    QSqlQuery full_;
};

inline void Fill(DbLink& link, const Size& size) {
    QSqlDatabase db = QSqlDatabase::database(link.QtConnectionName());
    link.BeginTrans();
    QMap<std::pair<int, int>, qint64> balance;  // warehouse, book
    {
        BulkInsert books(db, QStringLiteral("Pub_CJB"),
                         {"ID", "OrderNo", "Code", "Name", "BarCode", "Unit", "SalePrice", "CostPrice", "AgioFlag", "GroupID"});
        for (int i = 0; i < size.Books(); ++i)
            books.Add({i + 1, i + 1, BookCode(i), QStringLiteral("图书%1").arg(i), BookCode(i), QStringLiteral("本"),
                       20 + i % 30, 12 + i % 20, 1, 1});
        BulkInsert bills(db, QStringLiteral("JXC_IOCK"),
                         {"ID", "Code", "OrderType", "OrderCaption", "InOutType", "InCK", "OutCK", "CustomerCode",
                          "Customer", "Vender", "BillMan", "TotalPrice", "YSFMoney", "YTMoney", "FlagE", "CheckFlag",
                          "BillDate"});
        BulkInsert lines(db, QStringLiteral("JXC_IOCKCJB"),
                         {"ID", "OrderNo", "BillCode", "CLCode", "CLName", "Unit", "CKName", "IOType", "Amount", "Price",
                          "CostPrice", "SumP", "EditFlag", "RelBillCode", "RelOrderType"});
        BulkInsert orders(db, QStringLiteral("JXC_Order"),
                          {"ID", "Code", "OrderType", "OrderCaption", "CustomerCode", "Customer", "BillMan", "CheckFlag",
                           "FlagF", "BillDate"});
        BulkInsert orderLines(db, QStringLiteral("JXC_OrderCJB"),
                              {"ID", "OrderNo", "BillCode", "CLCode", "CLName", "Unit", "Amount", "AmountExec", "Price",
                               "SumP", "EditFlag"});
        for (int b = 0; b < size.Bills(); ++b) {
            const bool in = IsReceipt(b);
            const int warehouse = WarehouseOf(b, size);
            const QString ck = Warehouse(warehouse);
            bills.Add({b + 1, BillCode(b), in ? 31 : 41, in ? QStringLiteral("采购入库单") : QStringLiteral("销售出库单"),
                       in ? 1 : -1, in ? ck : QString(), in ? QString() : ck, QStringLiteral("C%1").arg(b % 300),
                       QStringLiteral("客户%1").arg(b % 300), in ? QStringLiteral("供应商%1").arg(b % 40) : QString(),
                       QStringLiteral("用户%1").arg(b % 10), 100 + b % 50, b % 3 == 1 ? 100 + b % 50 : 0, 0, 0, 1,
                       BillTime(b, size.Bills()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
            if (!in)
                orders.Add({b + 1, SalesOrderCode(b), 2, QStringLiteral("销售订单"), QStringLiteral("C%1").arg(b % 300),
                            QStringLiteral("客户%1").arg(b % 300), QStringLiteral("用户%1").arg(b % 10), 1, 0,
                            BillTime(b, size.Bills()).addDays(-3).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
            for (int i = 0; i < kLinesPerBill; ++i) {
                const int n = b * kLinesPerBill + i;
                const int book = int((qint64(n) * 7919) % size.Books());
                const int amount = in ? 5 + n % 20 : 1 + n % 4;
                balance[{warehouse, book}] += in ? amount : -amount;
                lines.Add({n + 1, i + 1, BillCode(b), BookCode(book), QStringLiteral("图书%1").arg(book), QStringLiteral("本"), ck,
                           in ? 1 : -1, amount, 20 + book % 30, 12 + book % 20, amount * (20 + book % 30), 0,
                           in ? QString() : SalesOrderCode(b), in ? 0 : 2});
                if (!in)
                    orderLines.Add({n + 1, i + 1, SalesOrderCode(b), BookCode(book), QStringLiteral("图书%1").arg(book),
                                    QStringLiteral("本"), amount + OrderedMore(b), 0, 20 + book % 30,
                                    (amount + OrderedMore(b)) * (20 + book % 30), 0});
            }
        }
    }
    // The cache as the program leaves it: every book in every warehouse that
    // has lines.
    BulkInsert cache(db, QStringLiteral("JXC_CKCJB"), {"ID", "CKName", "CLCode", "Amount", "GG"});
    int id = 0;
    for (auto it = balance.cbegin(); it != balance.cend(); ++it)
        cache.Add({++id, Warehouse(it.key().first), BookCode(it.key().second), it.value(), QStringLiteral("1")});
    cache.Flush();
    link.CommitTrans();
}

inline QString TemplateMark(const QString& script) {
    QFile f(script);
    f.open(QIODevice::ReadOnly);
    return QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex().left(16));
}

// Opens the set called name on the engine ("sqlite" or "pg"), making it
// first with fill when it is missing or its mark differs (another template,
// another version of the fill).
inline bool OpenNamed(DbLink& link, const QString& engine, const QString& name, const QString& mark, const QString& folder,
                      const QString& script, const std::function<void(DbLink&)>& fill) {
    auto current = [&] {
        return link.TableExists(QStringLiteral("Bench_ScaleMark")) &&
               link.Scalar(QStringLiteral("Select Mark From Bench_ScaleMark")).toString() == mark;
    };
    if (engine == QLatin1String("pg")) {
        ApplyBenchServer(link, name);
        if (link.Open() && current()) return true;
        link.Close();
        if (!CreateBenchServerDb(link, name)) return false;
    } else {
        QDir().mkpath(folder);
        link.DbType = DbEngine::SQLite;
        link.DataSource = folder + QStringLiteral("/") + name + QStringLiteral(".sys");
        if (QFile::exists(link.DataSource) && link.Open() && current()) return true;
        link.Close();
        QFile::remove(link.DataSource);
        link.CreateIfMissing = true;
        if (!link.Open()) return false;
    }
    std::fprintf(stderr, "making the set %s on %s ...\n", qPrintable(name), qPrintable(engine));
    QFile f(script);
    f.open(QIODevice::ReadOnly);
    link.BeginTrans();
    const bool made = link.ExecuteScript(QString::fromUtf8(f.readAll()));
    link.CommitTrans();
    if (!made) return false;
    fill(link);
    // A server keeps its statistics by itself (autovacuum); do it now rather
    // than at some point during the runs.
    if (engine == QLatin1String("pg")) link.ExecuteSql(QStringLiteral("Vacuum Analyze"));
    return link.ExecuteSql(QStringLiteral("Create Table Bench_ScaleMark (Mark Text(64))")) &&
           link.ExecuteSql(QStringLiteral("Insert Into Bench_ScaleMark (Mark) Values ('") + mark + QStringLiteral("')"));
}

// Opens the set of the size on the engine, making it first when it is
// missing or was made from another template.
inline bool Open(DbLink& link, const QString& engine, const Size& size, const QString& folder, const QString& script) {
    const QString books = size.books > 0 ? QStringLiteral("_%1").arg(size.books) : QString();
    // The last part names the version of Fill: a set filled otherwise is made again.
    const QString mark = TemplateMark(script) + u'-' + QString::number(size.lines) + books + QStringLiteral("-spread");
    return OpenNamed(link, engine, QStringLiteral("ostrel_scale_%1").arg(size.lines) + books, mark, folder, script,
                     [&](DbLink& l) { Fill(l, size); });
}

// What a benchmark run names in its environment:
//   OSTREL_SCALE_LINES (goods lines; defaultLines when not given)
//   OSTREL_SCALE_BOOKS (titles; a tenth of the lines when not given)
//   OSTREL_SCALE_ENGINE=sqlite|pg (pg: the server named by OSTREL_PG)
//   OSTREL_SCALE_DIR (the folder of the SQLite files)
struct Opened {
    Size size;
    QString engine;
    QString folder;
};
inline Opened FromEnvironment(int defaultLines) {
    Opened set;
    set.size.lines = qEnvironmentVariableIntValue("OSTREL_SCALE_LINES");
    if (set.size.lines <= 0) set.size.lines = defaultLines;
    set.size.books = qEnvironmentVariableIntValue("OSTREL_SCALE_BOOKS");
    set.engine = qEnvironmentVariable("OSTREL_SCALE_ENGINE", QStringLiteral("sqlite"));
    set.folder = qEnvironmentVariable("OSTREL_SCALE_DIR", QStringLiteral(OSTREL_SOURCE_DIR "/build/bench-scale"));
    return set;
}

// A run without its set measures nothing: the program ends.
inline void MadeOrExit(bool opened, DbLink& link) {
    if (opened) return;
    std::fprintf(stderr, "cannot make the set: %s\n", qPrintable(link.LastErrorText()));
    std::exit(1);
}

// The set the environment names, opened on the link.
inline Opened OpenFromEnvironment(DbLink& link, int defaultLines) {
    const Opened set = FromEnvironment(defaultLines);
    MadeOrExit(Open(link, set.engine, set.size, set.folder, QStringLiteral(OSTREL_BENCH_TEMPLATE_SCRIPT)), link);
    return set;
}

}  // namespace ScaleSet
