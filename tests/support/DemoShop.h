#pragma once
// The demo book shop as the open account set: the shipped system database
// as gDbSys and the demo shop's account set as gDbAdo, fresh copies on the
// engine of the test's parameter, with 张三 logged in and the edition's
// settings read from its shipped SoftParm row (edition 59). The folders' window
// fixtures build on it and add their own settings; each closes the
// connections when it always did, for windows that outlive the test body.
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "core/mdlSoftParm.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

class DemoShopFixture : public testing::TestWithParam<int> {
protected:
    // A fixture that builds on this returns at once when it failed fatally.
    void SetUp() override {
        if (HasFatalFailure()) return;
        ASSERT_TRUE(sys->IsOpen()) << sys->LastErrorText().toStdString();
        ASSERT_TRUE(shop->IsOpen()) << shop->LastErrorText().toStdString();
        gDbSys = sys.Connect();
        gDbAdo = shop.Connect();
        gUserName = QStringLiteral("张三");
        gSoftID = 59;
        mdlSoftParm::InitSoftParm();
    }
    // Runs a statement on the open account set.
    void Exec(const QString& sql) {
        ASSERT_TRUE(gDbAdo->ExecuteSql(sql)) << sql.toStdString() << ": " << gDbAdo->LastErrorText().toStdString();
    }

    TestDb::FreshDb sys{GetParam(), TestDb::SystemData()};
    TestDb::FreshDb shop{GetParam(), TestDb::DemoShopData()};
};
