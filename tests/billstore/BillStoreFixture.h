#pragma once
// An open account set built from the shipped template on one engine, the
// operation log switched on, the program folder of the error log, and small
// readers of the stored rows.
#include "core/SysDbFixture.h"
#include "core/DbGlobals.h"
#include "core/mdlSysSetting.h"
#include "core/mdlMachine.h"

class BillStoreTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(set->IsOpen());
        gDbAdo = set.Connect();
        gDBVer = 15;
        gAutoLog = 1;
        gUserName = QStringLiteral("张三");
    }
    void TearDown() override { gAutoLog = 1; }

    void Exec(const QString& sql) { ASSERT_TRUE(gDbAdo->ExecuteSql(sql)) << sql.toStdString() << gDbAdo->LastErrorText().toStdString(); }
    QVariant Value(const QString& sql) { return gDbAdo->Scalar(sql); }
    int Count(const QString& table, const QString& where = QStringLiteral("1=1")) {
        return gDbAdo->Scalar(QStringLiteral("Select Count(*) From ") + table + QStringLiteral(" Where ") + where).toInt();
    }
    double Number(const QString& sql) { return gDbAdo->Scalar(sql).toDouble(); }
    // Every row of the tables as text, to compare a database before and after an action.
    QString Snapshot(const QStringList& tables) { return TestDb::Snapshot(*gDbAdo, tables); }

    SysDbTest::ProgramFolder folder;
    TestDb::FreshDb set{GetParam(), TestDb::BlankSetData()};
};
