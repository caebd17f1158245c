// Saving a sales issue of 200 lines as the bill window does (header, lines,
// the stock cache of every goods, the log, in one transaction) beside a bare
// prepared insert of the same 200 line rows in one transaction.
// Goal: the save at most 2 times the bare insert. The lines were read back
// after each insert: 3.1 (70.5 ms against 18.0 ms on a loaded machine, 3.9).
// Written without reading them back: 1.3 (23.2 ms against 18.2 ms); with the
// look-ups by code kept prepared as well: 1.07 (19.3 ms against 18.0 ms).
#include "BenchDb.h"
#include "BenchRatio.h"
#include "BenchShop.h"
#include "billstore/BillActions.h"
#include "bills/clsMtl.h"
#include "bills/clsOrder.h"
#include "core/DbGlobals.h"
#include "core/mdlSysSetting.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLines = 200;


clsMtl line(int i) {
    clsMtl m;
    m.Code = QStringLiteral("G%1").arg(i);
    m.Name = QStringLiteral("图书%1").arg(i);
    m.SetAmount(Money::FromInt(1 + i % 5));
    m.UpdatePrice(Money::FromInt(20 + i % 30));
    m.ID = -1;
    return m;
}

struct Fixture {
    QTemporaryDir dir;
    mdlJxc::GoodsList rows;
    clsOrder issue;
    Fixture() {
        gDbAdo = std::make_unique<DbLink>();
        CreateBenchData(*gDbAdo, dir.filePath(QStringLiteral("set.sys")), QStringLiteral(OSTREL_SOURCE_DIR "/data/tmpqz"));
        gDbAdo->BeginTrans();
        for (int i = 0; i < kLines; ++i)
            gDbAdo->ExecuteSql(QStringLiteral("Insert Into Pub_CJB (ID, Code, Name) Values (%1, 'G%1', '图书%1')").arg(i));
        gDbAdo->CommitTrans();
        gDBVer = 15;
        gAutoLog = 1;
        gGoodsPriceCalcType = 1;
        for (int i = 0; i < kLines; ++i) rows.Lines << line(i);
        issue.SetOrderType(41);
        issue.Code = QStringLiteral("XS1");
        issue.OrderCaption = QStringLiteral("销售出库单");
        issue.InOutType = -1;
        issue.OutCK = QStringLiteral("门市库");
        issue.OperType = 2;
        save();
    }
    bool save() {
        mdlJxc::BillLines lines;
        lines.Goods = &rows;
        return mdlJxc::SaveBill(issue, lines);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_SaveSalesIssue(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        if (!f.save()) state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveSalesIssue)->Unit(benchmark::kMillisecond);



// The same rows, every column the save writes, bound to one prepared insert.
void BM_BareInsertOfTheLines(benchmark::State& state) {
    Fixture& f = fixture();
    const RecordsetPtr shape = gDbAdo->OpenRecordset(QStringLiteral("Select * From JXC_IOCKCJB Where 1=2"));
    QStringList columns, marks;
    for (int c = 0; c < shape->FieldCount(); ++c) columns << shape->Field(c).Name, marks << QStringLiteral("?");
    QList<QVariantList> rows;
    for (const clsMtl& m : f.rows.Lines) {
        shape->AddNew();
        clsMtl copy = m;
        copy.Serial(false, *shape);
        (*shape)[QStringLiteral("BillCode")] = QStringLiteral("BARE");
        QVariantList values;
        for (int c = 0; c < shape->FieldCount(); ++c) values << shape->Value(c);
        rows << values;
        shape->CancelUpdate();
    }
    QSqlDatabase db = QSqlDatabase::database(gDbAdo->QtConnectionName());
    for (auto _ : state) {
        db.transaction();
        QSqlQuery del(db);
        del.exec(QStringLiteral("DELETE FROM JXC_IOCKCJB WHERE BillCode='BARE'"));
        QSqlQuery ins(db);
        ins.prepare(QStringLiteral("INSERT INTO JXC_IOCKCJB (") + columns.join(u',') + QStringLiteral(") VALUES (") +
                    marks.join(u',') + u')');
        for (const QVariantList& values : rows) {
            for (const QVariant& v : values) ins.addBindValue(v);
            ins.exec();
        }
        db.commit();
    }
}
BENCHMARK(BM_BareInsertOfTheLines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatio::Main(argc, argv, {{"BM_SaveSalesIssue", "BM_BareInsertOfTheLines", 2.0}}, CloseBenchShop);
}
