#pragma once
// The shipped system database as gDbSys and a blank account set as gDbAdo,
// SQLite files in a folder of the benchmark's own, for the benchmarks of
// windows: the rows the benchmark adds (fill), then 张三 logged in and the
// grid layouts cached.
#include "BenchDb.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "grid/mdlGridEx.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariantList>
#include <functional>

// The engine of the account set: PostgreSQL (a new database on the server
// of OSTREL_PG) when OSTREL_BENCH_ENGINE is "pg", else a SQLite file.
inline bool BenchShopOnServer() { return qEnvironmentVariable("OSTREL_BENCH_ENGINE") == QLatin1String("pg"); }

inline void OpenBenchShop(const QTemporaryDir& dir, const std::function<void()>& fill) {
    gDbSys = std::make_unique<DbLink>();
    CreateBenchData(*gDbSys, dir.filePath(QStringLiteral("qzcfg.sys")), QStringLiteral(OSTREL_SOURCE_DIR "/data/qzcfg"));
    gDbAdo = std::make_unique<DbLink>();
    const QString tmpqz = QStringLiteral(OSTREL_SOURCE_DIR "/data/tmpqz");
    if (BenchShopOnServer()) {
        CreateBenchServerDb(*gDbAdo, QStringLiteral("ostrel_bench_shop"));
        gDbAdo->BeginTrans();
        gDbAdo->ExecuteScript(DataFolderScript(tmpqz));
        gDbAdo->CommitTrans();
    } else {
        CreateBenchData(*gDbAdo, dir.filePath(QStringLiteral("set.sys")), tmpqz);
    }
    fill();
    gUserName = QStringLiteral("张三");
    mdlGridEx::InitGridDispFromDB();
}

// The same with the rows added in one transaction through the account set's
// own Qt connection, for fills written as prepared statements.
inline void OpenBenchShopFilled(const QTemporaryDir& dir, const std::function<void(const QSqlDatabase&)>& fill) {
    OpenBenchShop(dir, [&] {
        gDbAdo->BeginTrans();
        fill(QSqlDatabase::database(gDbAdo->QtConnectionName()));
        gDbAdo->CommitTrans();
    });
}

// A prepared statement run once on these values, in order.
inline bool ExecBound(QSqlQuery& query, const QVariantList& values) {
    for (const QVariant& v : values) query.addBindValue(v);
    return query.exec();
}

// Books 0 to count - 1 in the account set, in one transaction: code and
// barcode code(i), sold at 20 + i % 30 with the discount allowed.
inline void InsertBenchBooks(int count, const std::function<QString(int)>& code) {
    gDbAdo->BeginTrans();
    for (int i = 0; i < count; ++i)
        gDbAdo->ExecuteSql(QStringLiteral("Insert Into Pub_CJB (ID, Code, Name, BarCode, Unit, SalePrice, AgioFlag) "
                                          "Values (%1, '%2', '图书%1', '%2', '本', %3, 1)")
                               .arg(i)
                               .arg(code(i))
                               .arg(20 + i % 30));
    gDbAdo->CommitTrans();
}

inline void CloseBenchShop() {
    gDbSys.reset();
    gDbAdo.reset();
}
