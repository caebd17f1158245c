#pragma once
// The demo shop as the open account set on each engine, in a program folder
// of the test's own that holds the shipped goods library template.
#include "core/DbGlobals.h"
#include "core/SysDbFixture.h"
#include "platform/ui/Prompt.h"
#include "support/TestDb.h"
#include "support/TestProgramFolder.h"
#include "support/TestWindows.h"

#include <QFile>

class GoodsDataTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::copy(TestFolders::Shipped(QStringLiteral("Data/qzMtl.mtl")), folder.BinData(QStringLiteral("qzMtl.mtl"))));
        ASSERT_TRUE(shop->IsOpen());
        gDbAdo = shop.Connect();
        ASSERT_TRUE(gDbAdo && gDbAdo->IsOpen());
    }
    void TearDown() override { gDbAdo.reset(); }

    void Exec(const QString& sql) {
        ASSERT_TRUE(shop->ExecuteSql(sql)) << sql.toStdString() << ": " << shop->LastErrorText().toStdString();
    }
    QString File(const QString& name) const { return folder.Bin() + QStringLiteral("/") + name; }

    SysDbTest::ProgramFolder folder;
    TestDb::FreshDb shop{GetParam(), TestDb::DemoShopData()};
    Ui::PromptScript prompts = StrictPrompts();
};
