#pragma once
// The demo hotel (演示帐套（客房）) as the open account set: the shipped
// system database as gDbSys and the demo hotel's account set as gDbAdo,
// fresh copies on the engine of the test's parameter, with 张三 logged in
// and the business parameters read as the login reads them (so the hotel
// edition is 21). Room 205 is a suite with 206 joined to it, both occupied.
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "core/mdlParmSet.h"
#include "core/mdlSoftParm.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

class DemoHotelFixture : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (HasFatalFailure()) return;
        ASSERT_TRUE(sys->IsOpen()) << sys->LastErrorText().toStdString();
        ASSERT_TRUE(hotel->IsOpen()) << hotel->LastErrorText().toStdString();
        gDbSys = sys.Connect();
        gDbAdo = hotel.Connect();
        gUserName = QStringLiteral("张三");
        gSoftID = 59;
        mdlSoftParm::InitSoftParm();
        mdlSystem::LoadParmSet();
    }
    // The connections close with the test, before the databases they reach are dropped.
    void TearDown() override {
        gHotelSoftID = 0;
        gDbAdo.reset();
        gDbSys.reset();
    }
    void Exec(const QString& sql) {
        ASSERT_TRUE(gDbAdo->ExecuteSql(sql)) << sql.toStdString() << ": " << gDbAdo->LastErrorText().toStdString();
    }
    // A number of the first row of a query, as text.
    QString Value(const QString& sql) { return gDbAdo->Scalar(sql).toString(); }

    static const QStringList& Data() {
        static const QStringList folders{QStringLiteral("tmpqz"), QStringLiteral("demohotel")};
        return folders;
    }
    TestDb::FreshDb sys{GetParam(), TestDb::SystemData()};
    TestDb::FreshDb hotel{GetParam(), Data()};
};
