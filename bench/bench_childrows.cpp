// A customer with 1,000 contacts saved through the record entry dialog: the
// record stored, then its child rows rewritten from the child grid (the old
// rows deleted, every row written with a new id and the customer's id),
// all in the save's one transaction. Beside it the bare way on the Qt
// driver: one transaction that updates the customer, deletes its contacts
// by the indexed PID, reads the greatest id through its index and inserts
// the 1,000 rows with one prepared statement.
// Goal: the dialog's save at most 2 times the bare one.
#include "BenchRatio.h"
#include "BenchShop.h"
#include "core/DbGlobals.h"
#include "forms/ControlItem.h"
#include "platform/flexgrid/FlexGrid.h"
#include "records/dlgInputEx.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kContacts = 1000;

QString contactName(int i) { return QStringLiteral("联系人%1").arg(i); }

struct Fixture {
    QTemporaryDir dir;
    QString setPath;
    Fixture() {
        OpenBenchShop(dir, [] {
            gDbAdo->BeginTrans();
            gDbAdo->ExecuteSql(QStringLiteral("Insert Into Pub_Customer (ID, ParentID, Code, Name, OrderNo, GroupID) "
                                              "Values (1, 0, 'C001', '文三路小学', 1, 1)"));
            QSqlQuery insert(QSqlDatabase::database(gDbAdo->QtConnectionName()));
            insert.prepare("INSERT INTO Pub_CustomerEx (ID, PID, OrderNo, Name, HeadShip, MobileTel, Phone, Email, Memo) "
                           "VALUES (?, 1, ?, ?, '老师', ?, '0571-88120001', 'a@b.cn', '备注')");
            for (int i = 1; i <= kContacts; ++i) {
                insert.addBindValue(i);
                insert.addBindValue(i);
                insert.addBindValue(contactName(i));
                insert.addBindValue(QStringLiteral("138%1").arg(i, 8, 10, QLatin1Char('0')));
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

void BM_DialogSavesCustomerWithContacts(benchmark::State& state) {
    fixture();
    dlgInputEx w;
    w.Init(3, 2101, 0, nullptr, gDbAdo->OpenRecordset(QStringLiteral("Select * From Pub_Customer Where ID=1")), {},
           nullptr, {}, 0);
    w.Form_Load();
    if (w.grdPage->Rows() - w.grdPage->FixedRows() != kContacts) state.SkipWithError("the contacts did not load");
    int i = 0;
    for (auto _ : state) {
        w.Field(QStringLiteral("LinkMan"))->SetText(contactName(i++));
        w.mbChanged = true;
        if (!w.SaveData(false)) state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_DialogSavesCustomerWithContacts)->Unit(benchmark::kMillisecond);

void BM_BareSaveCustomerWithContacts(benchmark::State& state) {
    QSqlDatabase db = OpenBareFile(QStringLiteral("bare"), fixture().setPath);
    QSqlQuery update(db), remove(db), maxId(db), insert(db);
    update.prepare(QStringLiteral("UPDATE Pub_Customer SET LinkMan=? WHERE ID=1"));
    remove.prepare(QStringLiteral("DELETE FROM Pub_CustomerEx WHERE PID=1"));
    maxId.prepare(QStringLiteral("SELECT MAX(ID) FROM Pub_CustomerEx"));
    insert.prepare(QStringLiteral("INSERT INTO Pub_CustomerEx (ID, PID, OrderNo, Name, HeadShip, MobileTel, Phone, Email, "
                                  "Birthday, Memo) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?)"));
    int round = 0;
    for (auto _ : state) {
        db.transaction();
        update.addBindValue(contactName(round++));
        update.exec();
        remove.exec();
        maxId.exec();
        maxId.next();
        int id = maxId.value(0).toInt() + 1;
        for (int i = 1; i <= kContacts; ++i) {
            insert.addBindValue(id++);
            insert.addBindValue(i);
            insert.addBindValue(contactName(i));
            insert.addBindValue(QStringLiteral("老师"));
            insert.addBindValue(QStringLiteral("138%1").arg(i, 8, 10, QLatin1Char('0')));
            insert.addBindValue(QStringLiteral("0571-88120001"));
            insert.addBindValue(QStringLiteral("a@b.cn"));
            insert.addBindValue(QVariant());
            insert.addBindValue(QStringLiteral("备注"));
            insert.exec();
        }
        db.commit();
    }
}
BENCHMARK(BM_BareSaveCustomerWithContacts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(argc, argv,
                                          {{"BM_DialogSavesCustomerWithContacts", "BM_BareSaveCustomerWithContacts", 2.0}},
                                          CloseBenchShop);
}
