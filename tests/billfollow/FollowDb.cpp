#include "FollowDb.h"

#include "core/DbGlobals.h"
#include "core/mdlMachine.h"

void FollowDb::SetUp() {
    ASSERT_TRUE(TestDb::LoadData(set.Link(), QStringLiteral("tmpqz")));
    gDbAdo = set.Connect();
    gDBVer = 15;
    gGoodsPriceCalcType = 0;
    gUserName = QStringLiteral("张三");
}

void FollowDb::TearDown() { gDbAdo.reset(); }

void FollowDb::Exec(const QString& sql) {
    ASSERT_TRUE(set->ExecuteSql(sql)) << sql.toStdString() << ": " << set->LastErrorText().toStdString();
}

QVariant FollowDb::Value(const QString& sql) {
    RecordsetPtr rs = set->OpenRecordset(sql);
    EXPECT_TRUE(rs) << sql.toStdString() << ": " << set->LastErrorText().toStdString();
    if (!rs || rs->IsEOF()) return {};
    return rs->Value(0);
}

int FollowDb::Count(const QString& table, const QString& condition) {
    return Value(QStringLiteral("Select Count(*) From ") + table + QStringLiteral(" Where ") + condition).toInt();
}

void FollowDb::AddBill(const QString& table, const QString& code, int orderType, int inOut, double total,
                       const QString& extraColumns, const QString& extraValues) {
    Exec(QStringLiteral("Insert Into %1 (Code, OrderType, InOutType, TotalPrice%2) Values ('%3', %4, %5, %6%7)")
             .arg(table, extraColumns, code)
             .arg(orderType)
             .arg(inOut)
             .arg(total)
             .arg(extraValues));
}
