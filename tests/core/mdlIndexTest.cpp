// Record ids and date texts.
#include "SysDbFixture.h"
#include "core/mdlIndex.h"

using namespace SysDbTest;

namespace {

// Books takes its ids in the order 3, 41, 9, so neither the first nor the last row gives the
// greatest. CertOrderNo holds 1 and 7 in March 2024 and 4 in April.
class RecordIds : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        db = std::make_unique<TestDb::FreshDb>(GetParam());
        ASSERT_TRUE(db->Link().ExecuteScript("Create Table Empty (ID Long, BillDate DateTime);\n"
                                              "Create Table Books (ID Long, CertOrderNo Long, BillDate DateTime);\n"
                                              "Insert Into Books (ID, CertOrderNo, BillDate) Values (3, 1, #2024-03-05#);\n"
                                              "Insert Into Books (ID, CertOrderNo, BillDate) Values (41, 7, #2024-03-20#);\n"
                                              "Insert Into Books (ID, CertOrderNo, BillDate) Values (9, 4, #2024-04-01#)"));
    }
    // The accounting month is global, so it is cleared here or the next test would start with the
    // month the counter test left.
    void TearDown() override { gCurYear = gCurMonth = 0; }
    ProgramFolder folder;
    std::unique_ptr<TestDb::FreshDb> db;
};

TEST_P(RecordIds, LargestSmallestAndNext) {
    DbLink& link = db->Link();
    bool ok = false;
    // On an empty table the greatest id counts as 0 and the next one is 1. The flag tells this
    // from a failure, which gives 0.
    EXPECT_EQ(mdlIndex::GetNewID(link, "Empty", {}, &ok), 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(mdlIndex::GetMaxID(link, "Empty"), 0);
    EXPECT_EQ(mdlIndex::GetMinID(link, "Empty"), 0);
    EXPECT_EQ(mdlIndex::GetNewID(link, "Books"), 42);
    EXPECT_EQ(mdlIndex::GetMaxID(link, "Books", "ID"), 41);
    EXPECT_EQ(mdlIndex::GetMinID(link, "Books"), 3);
    EXPECT_EQ(mdlIndex::GetNewID(link, "Books", "CertOrderNo"), 8);
}

// A failed query is never an empty table: a save would reuse an id.
TEST_P(RecordIds, AFailedQueryIsReportedNotTakenForAnEmptyTable) {
    // Set to true before each call, so that a false afterwards can only have been written by the
    // call.
    bool ok = true;
    EXPECT_EQ(mdlIndex::GetNewID(db->Link(), "NoSuchTable", {}, &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(folder.ErrorLog().contains("mdlIndexGetNewID(NoSuchTable)"));
    ok = true;
    EXPECT_EQ(mdlIndex::GetMaxID(db->Link(), "Books", "NoColumn", &ok), 0);
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(mdlIndex::GetNewID(db->Link(), "Books; Drop Table Books", {}, &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(db->Link().TableExists("Books"));
}

TEST_P(RecordIds, MonthCounterCountsWithinTheAccountingMonth) {
    gCurYear = 2024;
    gCurMonth = 3;
    EXPECT_EQ(mdlIndex::GetNewMonthID(db->Link(), "Books", "CertOrderNo"), 8);
    // April holds only CertOrderNo 4, so the next is 5 although March reaches 7. May has no rows
    // and starts at 1.
    gCurMonth = 4;
    EXPECT_EQ(mdlIndex::GetNewMonthID(db->Link(), "Books", "CertOrderNo"), 5);
    gCurMonth = 5;
    EXPECT_EQ(mdlIndex::GetNewMonthID(db->Link(), "Books", "CertOrderNo"), 1);
}

TEST_P(RecordIds, ExistenceInTheOpenAccountSet) {
    // IsExistID is given no link, so the global one must be set before the first call.
    gDbAdo = db->Connect();
    EXPECT_TRUE(mdlIndex::IsExistID("Books", 41));
    EXPECT_FALSE(mdlIndex::IsExistID("Books", 42));
    // A failed query answers false just as an absent id does; here only the error log tells them
    // apart.
    EXPECT_FALSE(mdlIndex::IsExistID("Missing", 17));
    EXPECT_TRUE(folder.ErrorLog().contains("mdlSystemIsExistID(17)"));
}

OSTREL_ON_EVERY_ENGINE(RecordIds);

TEST(DateTexts, ZeroPaddedOn24HourClock) {
    EXPECT_EQ(mdlPrint::FormatDateYMD(QDate(2024, 3, 5)), "2024-03-05");
    EXPECT_EQ(mdlPrint::FormatDateTimeYMDHMS(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), "2024-03-05 14:07:09");
}

}  // namespace
