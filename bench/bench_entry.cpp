// A new customer saved through the record entry dialog into a set of
// 100,000 customers: its code drawn from the layout's numbering, its id,
// its system columns, all in the save's transaction, and the next code
// proposed for continuous entry. Beside it the bare way on the Qt driver:
// one prepared transaction that reads the greatest code and id through
// their indexes and inserts the row.
// Goal: the dialog's save at most 6 times the bare insert.
// The duplicate check of a new customer against the same 100,000, field by
// field of the customers' list (name, QQ, mobile, phone, web site), beside
// one bare prepared query per listed field, both on the indexes the account
// set has for these checks. Goal: at most 2 times the bare.
#include "BenchRatio.h"
#include "BenchShop.h"
#include "core/DbGlobals.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "records/dlgInputEx.h"

#include <QApplication>
#include <QCheckBox>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <memory>
#include <vector>
#include <benchmark/benchmark.h>

namespace {

const int kCustomers = BenchRatio::Scaled(100000);

struct Fixture {
    QTemporaryDir dir;
    QString setPath;
    Fixture() {
        OpenBenchShop(dir, [] {
            gDbAdo->BeginTrans();
            QSqlQuery insert(QSqlDatabase::database(gDbAdo->QtConnectionName()));
            insert.prepare("INSERT INTO Pub_Customer (ID, ParentID, Code, Name, OrderNo, GroupID) VALUES (?, 0, ?, ?, ?, ?)");
            for (int i = 1; i <= kCustomers; ++i) {
                insert.addBindValue(i);
                insert.addBindValue(QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0')));
                insert.addBindValue(QStringLiteral("客户%1").arg(i));
                insert.addBindValue(i);
                insert.addBindValue(1 + i % 5);
                insert.exec();
            }
            gDbAdo->CommitTrans();
        });
        gSysVer = 7;
        setPath = gDbAdo->DataSource;
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The library calls a benchmark several times over one set: each new
// customer takes the next name, whichever benchmark adds it.
int nextCustomer = 0;

void BM_DialogSavesNewCustomer(benchmark::State& state) {
    fixture();
    dlgInputEx w;
    w.Init(2, 2101, 1, nullptr, gDbAdo->OpenRecordset(QStringLiteral("Select * From Pub_Customer Where ID=-1")), {},
           nullptr, {}, 0);
    w.Form_Load();
    w.chkAddType->setChecked(true);  // each save proposes the next code
    for (auto _ : state) {
        w.Field(QStringLiteral("Name"))->SetText(QStringLiteral("新客户%1").arg(nextCustomer++));
        if (!w.SaveData(false)) state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_DialogSavesNewCustomer)->Unit(benchmark::kMillisecond);

void BM_BareInsertCustomer(benchmark::State& state) {
    QSqlDatabase db = OpenBareFile(QStringLiteral("bare"), fixture().setPath);
    QSqlQuery maxId(db), lastCode(db), insert(db);
    maxId.prepare(QStringLiteral("SELECT MAX(ID) FROM Pub_Customer"));
    lastCode.prepare(QStringLiteral("SELECT Code FROM Pub_Customer WHERE Code LIKE 'C%' ORDER BY Code DESC LIMIT 1"));
    insert.prepare(QStringLiteral("INSERT INTO Pub_Customer (ID, ParentID, Code, Name, OrderNo, GroupID, BillMan) "
                                  "VALUES (?, 0, ?, ?, 0, 1, ?)"));
    for (auto _ : state) {
        db.transaction();
        maxId.exec();
        maxId.next();
        const int id = maxId.value(0).toInt() + 1;
        lastCode.exec();
        lastCode.next();
        const int counter = lastCode.value(0).toString().mid(1).toInt() + 1;
        insert.addBindValue(id);
        insert.addBindValue(QStringLiteral("C%1").arg(counter, 3, 10, QLatin1Char('0')));
        insert.addBindValue(QStringLiteral("新客户%1").arg(nextCustomer++));
        insert.addBindValue(QStringLiteral("张三"));
        insert.exec();
        db.commit();
    }
}
BENCHMARK(BM_BareInsertCustomer)->Unit(benchmark::kMillisecond);

// The values a new customer is checked with; none of them is taken.
const QStringList kCheckedFields = {QStringLiteral("Name"), QStringLiteral("QQ"), QStringLiteral("MobileTel"),
                                    QStringLiteral("Phone"), QStringLiteral("CorpWebUrl")};
QString checkedValue(const QString& field, int i) { return field + QStringLiteral("-新%1").arg(i); }

void BM_DuplicateCheckNewCustomer(benchmark::State& state) {
    fixture();
    dlgInputEx w;
    w.Init(2, 2101, 1, nullptr, gDbAdo->OpenRecordset(QStringLiteral("Select * From Pub_Customer Where ID=-1")), {},
           nullptr, {}, 0);
    w.Form_Load();
    int i = 0;
    for (auto _ : state) {
        for (const QString& field : kCheckedFields) w.Field(field)->SetText(checkedValue(field, i));
        ++i;
        if (!w.IsValidCrm(w.Fields(), QStringLiteral("Pub_Customer"), 0)) state.SkipWithError("a duplicate was found");
    }
}
BENCHMARK(BM_DuplicateCheckNewCustomer)->Unit(benchmark::kMillisecond);

void BM_BareDuplicateQueries(benchmark::State& state) {
    QSqlDatabase db = OpenBareFile(QStringLiteral("bare-checks"), fixture().setPath);
    std::vector<std::unique_ptr<QSqlQuery>> queries;
    for (const QString& field : kCheckedFields) {
        queries.push_back(std::make_unique<QSqlQuery>(db));
        queries.back()->prepare(QStringLiteral("SELECT * FROM Pub_Customer WHERE %1 = ? AND ID <> 0").arg(field));
    }
    int i = 0;
    for (auto _ : state) {
        for (int f = 0; f < kCheckedFields.size(); ++f) {
            QSqlQuery& q = *queries[f];
            q.addBindValue(checkedValue(kCheckedFields[f], i));
            q.exec();
            if (q.next()) state.SkipWithError("a duplicate was found");
        }
        ++i;
    }
}
BENCHMARK(BM_BareDuplicateQueries)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(argc, argv,
                                          {{"BM_DialogSavesNewCustomer", "BM_BareInsertCustomer", 6.0},
                                           {"BM_DuplicateCheckNewCustomer", "BM_BareDuplicateQueries", 2.0}},
                                          CloseBenchShop);
}
