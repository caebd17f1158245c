/*
 * Prepares what the tests around it share: an account set on the engine given by the test
 * parameter, known values in the globals, and short helpers to write and read rows. SetUp comes
 * first, and OpenBillTypes adds the system database only for suites that need bill types. The
 * links live in globals, so TearDown releases them while the databases behind them still exist.
 */
#include "FollowDb.h"

#include "core/DbGlobals.h"
#include "core/mdlMachine.h"

#include "platform/flexgrid/FlexGrid.h"

#include <QFile>

void KeyedGrid(Flex::FlexGrid& grid, const QStringList& keys, int rows) {
    grid.SetCols(int(keys.size()));
    grid.SetRows(rows);
    for (int c = 0; c < keys.size(); ++c) grid.SetColKey(c, keys[c]);
}

void FollowDb::SetUp() {
    ASSERT_TRUE(set->IsOpen());
    gDbAdo = set.Connect();
    gDBVer = 15;
    gGoodsPriceCalcType = 0;
    gUserName = QStringLiteral("张三");
}

void FollowDb::TearDown() {
    // The fixture's databases are destroyed after TearDown, so both links are dropped here;
    // resetting gDbSys is harmless when it was never opened.
    gDbAdo.reset();
    gDbSys.reset();
}

void FollowDb::OpenBillTypes() {
    // SQLite whichever engine the account set runs on.
    sys = std::make_unique<TestDb::FreshDb>(DbEngine::SQLite);
    QFile types(TestDb::SourceDir() + QStringLiteral("/data/qzcfg/095_bill_types.sql"));
    ASSERT_TRUE(types.open(QIODevice::ReadOnly));
    ASSERT_TRUE(sys->Link().ExecuteScript(
        QStringLiteral("Create Table OrderList (ID Long, OrderType Long, Name Text(100), Caption Text(100), SoftID Long, "
                       "IsHide Long, InOutType Long, GridType Long, ChildGridType Long, RelGridType Long, PreCode Text(20), "
                       "Format Text(50), ParentPath Text(250), RptFileName Text(100), TableName Text(100));\n") +
        QString::fromUtf8(types.readAll())))
        << sys->Link().LastErrorText().toStdString();
    gDbSys = sys->Connect();
}

void FollowDb::Exec(const QString& sql) {
    ASSERT_TRUE(set->ExecuteSql(sql)) << sql.toStdString() << ": " << set->LastErrorText().toStdString();
}

QVariant FollowDb::Value(const QString& sql) {
    RecordsetPtr rs = set->OpenRecordset(sql);
    // A failed query fails the test here, so the 0 that Count or Number makes of an invalid value
    // cannot pass unnoticed.
    EXPECT_TRUE(rs) << sql.toStdString() << ": " << set->LastErrorText().toStdString();
    if (!rs || rs->IsEOF()) return {};
    return rs->Value(0);
}

int FollowDb::Count(const QString& table, const QString& condition) {
    return Value(QStringLiteral("Select Count(*) From ") + table + QStringLiteral(" Where ") + condition).toInt();
}

void FollowDb::AddBill(const QString& table, const QString& code, int orderType, int inOut, double total,
                       const QString& extraColumns, const QString& extraValues) {
    // Both extras need their leading comma: ", ID" and ", 90" extend the column list and the
    // values in step.
    Exec(QStringLiteral("Insert Into %1 (Code, OrderType, InOutType, TotalPrice%2) Values ('%3', %4, %5, %6%7)")
             .arg(table, extraColumns, code)
             .arg(orderType)
             .arg(inOut)
             .arg(total)
             .arg(extraValues));
}
