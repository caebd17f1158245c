// Databases made from data folders start as copies of one template: each
// holds what loading the folders gives, and each is a database of its own.
#include "support/TestDb.h"

#include <gtest/gtest-spi.h>

namespace {

const QStringList kTables{QStringLiteral("Sys_Permission"), QStringLiteral("Pub_TypeDetail"),
                          QStringLiteral("Pub_ParmSet"), QStringLiteral("Pub_CJGroup")};

class FreshDbTest : public testing::TestWithParam<int> {};

TEST_P(FreshDbTest, ACopyHoldsWhatLoadingTheFoldersGivesAndIsItsOwn) {
    TestDb::FreshDb loaded(GetParam());
    ASSERT_TRUE(TestDb::LoadData(loaded.Link(), QStringLiteral("tmpqz")));
    TestDb::FreshDb first(GetParam(), TestDb::BlankSetData());
    TestDb::FreshDb second(GetParam(), TestDb::BlankSetData());
    ASSERT_TRUE(first->IsOpen() && second->IsOpen());
    EXPECT_NE(first.Name(), second.Name());
    const QString expected = TestDb::Snapshot(loaded.Link(), kTables);
    EXPECT_EQ(TestDb::Snapshot(first.Link(), kTables), expected);

    ASSERT_TRUE(first->ExecuteSql(QStringLiteral("Delete From Pub_CJGroup")));
    EXPECT_EQ(first->Scalar(QStringLiteral("Select Count(*) From Pub_CJGroup")).toInt(), 0);
    EXPECT_EQ(TestDb::Snapshot(second.Link(), kTables), expected);
    // A copy made after the change still starts from the template.
    TestDb::FreshDb third(GetParam(), TestDb::BlankSetData());
    EXPECT_EQ(TestDb::Snapshot(third.Link(), kTables), expected);
}

// A data folder that does not load stops every test that asks for it.
TEST_P(FreshDbTest, AFolderThatDoesNotLoadFailsEachTestFatally) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        testing::TestPartResultArray results;
        {
            testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            TestDb::FreshDb db(GetParam(), {QStringLiteral("no-such-folder")});
        }
        bool fatal = false;
        for (int i = 0; i < results.size(); ++i) fatal = fatal || results.GetTestPartResult(i).fatally_failed();
        EXPECT_TRUE(fatal) << "attempt " << attempt;
    }
}

OSTREL_ON_EVERY_ENGINE(FreshDbTest);

}  // namespace
