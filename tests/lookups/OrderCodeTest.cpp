// Bill and record numbers: patterns, counters across days and years, the
// department marker, failures, the per-type counter, and two workstations
// claiming numbers at the same time.
#include "core/SysDbFixture.h"
#include "lookups/OrderCode.h"

#include <QSet>
#include <thread>

using namespace SysDbTest;
using mdlSystem::OrderCodeRequest;

namespace {

class Numbering : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        db = std::make_unique<TestDb::FreshDb>(GetParam());
        ASSERT_TRUE(db->Link().ExecuteScript("Create Table Bills (ID Counter, Code Text(50), BarCode Text(50));\n"
                                              "Create Unique Index UX_Bills_Code On Bills (Code);\n"
                                              "Create Table JXC_Order (ID Counter, Code Text(50));\n"
                                              "Create Table Pub_CusGroup (ID Long, Code Text(20), Name Text(50));\n"
                                              // as the account set's template makes it
                                              "Create Table Sys_CodeSeries (CodeTable Text(100), Series Text(100), LastCode Text(100));\n"
                                              "Create Unique Index ux_Sys_CodeSeries On Sys_CodeSeries (CodeTable, Series)"));
        gDbAdo = db->Connect();
    }
    void Have(std::initializer_list<const char*> codes, const char* table = "Bills") {
        for (const char* c : codes)
            ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral("Insert Into %1 (Code) Values (%2)").arg(table, Sql::Text(c))));
    }
    QString Next(const QString& prefix, const QString& pattern, QString date = "2024-01-15",
                 const QString& column = "Code") {
        return mdlSystem::GetOrderCode(column, "Bills", {}, 0, prefix, pattern, date);
    }
    ProgramFolder folder;
    std::unique_ptr<TestDb::FreshDb> db;
};

TEST_P(Numbering, EachPatternBuildsItsBaseOnAnEmptyTable) {
    struct Case { const char* prefix; const char* pattern; const char* number; };
    const Case cases[] = {
        {"XS", "yyyymmdd", "XS20240115001"},     {"XS", "", "XS20240115001"},
        {"XS", "yyyymmdd_", "XS20240115-001"},   {"XS", "yyyymmdd-", "XS20240115-001"},
        {"XS", "yyyymmdd-0000", "XS20240115-001"}, {"XS", "_yyyymmdd_", "XS-20240115-001"},
        {"XS", "yymmdd", "XS240115001"},         {"XS", "yyyy0000", "XS2024001"},
        {"XS", "yyyymm0000", "XS202401001"},     {"XS", "yyyymm-0000", "XS202401001"},
        {"XS", "YYYYMMDD", "XS20240115001"},     {"KH", "0000", "KH0001"},
        {"", "00000000", "00000001"},            {"CK", "abc", "CK001"},
    };
    for (const Case& c : cases) EXPECT_EQ(Next(c.prefix, c.pattern), c.number) << c.pattern;
}

TEST_P(Numbering, CountersGoOnAcrossDaysAndStartAgainInAYearOnlyWithAFourDigitYear) {
    Have({"XS20240114007"});
    EXPECT_EQ(Next("XS", "yyyymmdd"), "XS20240115008");
    EXPECT_EQ(Next("XS", "yyyymmdd", "2025-01-02"), "XS20250102001");
    // Without "yyyy" in the pattern as written the search is the prefix alone.
    EXPECT_EQ(Next("XS", "", "2025-01-02"), "XS20250102008");
    EXPECT_EQ(Next("XS", "YYYYMMDD", "2025-01-02"), "XS20250102008");
    Have({"CG2023005"});
    EXPECT_EQ(Next("CG", "yyyy0000", "2023-12-31"), "CG2023006");
    EXPECT_EQ(Next("CG", "yyyy0000", "2024-01-01"), "CG2024001");
    Have({"PD231231004"});
    EXPECT_EQ(Next("PD", "yymmdd", "2024-01-01"), "PD240101005");
    Have({"KH0001"});
    EXPECT_EQ(Next("KH", "0000"), "KH0002");
}

TEST_P(Numbering, TakenCandidatesAreSteppedPast) {
    // "_yyyymmdd_" never finds its own numbers, so each one is stepped past.
    Have({"XS-20240115-001", "XS-20240115-002"});
    EXPECT_EQ(Next("XS", "_yyyymmdd_"), "XS-20240115-003");
    EXPECT_EQ(Next("XS", "_yyyymmdd_", "2024-01-16"), "XS-20240116-001");
    // Past 999 the number with 999 stays the greatest in text order.
    Have({"TH20240115999"});
    EXPECT_EQ(Next("TH", "yyyymmdd"), "TH202401151000");
    Have({"TH202401151000"});
    EXPECT_EQ(Next("TH", "yyyymmdd"), "TH202401151001");
    // A number of a later date typed by hand is the greatest: the next ones
    // of this day after its counter may be taken.
    Have({"CK20240116001", "CK20240115002"});
    EXPECT_EQ(Next("CK", "yyyymmdd"), "CK20240115003");
    // A hand-typed tail that is no number counts as 0.
    Have({"RK20240115abc", "RK20240115001"});
    EXPECT_EQ(Next("RK", "yyyymmdd"), "RK20240115002");
}

TEST_P(Numbering, PrefixRules) {
    EXPECT_EQ(Next("BC", "0000", "2024-01-15", "BarCode"), "0001");
    EXPECT_EQ(Next("69", "0000", "2024-01-15", "BarCode"), "690001");
    // Wildcards and quotes in a prefix are taken as they stand.
    Have({"A_20240115005", "A'20240115002"});
    EXPECT_EQ(Next("A%", "yyyymmdd"), "A%20240115001");
    EXPECT_EQ(Next("A'", "yyyymmdd"), "A'20240115003");
    // The group row's code stands for the marker of a record.
    ASSERT_TRUE(gDbAdo->ExecuteSql("Insert Into Pub_CusGroup (ID, Code, Name) Values (5, 'HZ', '杭州')"));
    QString date = "2024-01-15";
    EXPECT_EQ(mdlSystem::GetOrderCode("Code", "Bills", "Pub_CusGroup", 5, "[deptcode]", "0000", date), "HZ0001");
    // Bills: only the two known spellings of the marker are taken out.
    EXPECT_EQ(mdlSystem::OrderTypeRequest(1, "[DeptCode]XS", "", {}).Prefix, "XS");
    EXPECT_EQ(mdlSystem::OrderTypeRequest(1, "[DEPTCODE]XS", "", {}).Prefix, "[DEPTCODE]XS");
    EXPECT_EQ(mdlSystem::GetOrderCodeByType(1, "[DEPTCODE]XS", "0000", date), "0001");
    EXPECT_TRUE(folder.ErrorLog().contains("mdlJXCGetValueByName"));
}

TEST_P(Numbering, DateTexts) {
    QString date;
    const QString today = QDate::currentDate().toString("yyyyMMdd");
    EXPECT_EQ(mdlSystem::GetOrderCode("Code", "Bills", {}, 0, "XS", "yyyymmdd", date), "XS" + today + "001");
    EXPECT_EQ(date, QDate::currentDate().toString(Qt::ISODate));
    date = "日期2024/3/5";
    EXPECT_EQ(mdlSystem::GetOrderCode("Code", "Bills", {}, 0, "XS", "yyyymmdd", date), "XS20240305001");
    EXPECT_EQ(date, "2024-03-05");
    date = "2024-03-05 14:30:00";
    EXPECT_EQ(mdlSystem::GetOrderCode("Code", "Bills", {}, 0, "XS", "yyyymmdd", date), "XS20240305001");
    EXPECT_EQ(date, "2024-03-05 14:30:00");
}

TEST_P(Numbering, FailuresGiveNoNumberAndALogLine) {
    bool ok = true;
    // A 13-digit barcode found with an empty base is past the counter's range.
    ASSERT_TRUE(gDbAdo->ExecuteSql("Insert Into Bills (Code, BarCode) Values ('X', '6901234567892')"));
    QString date = "2024-01-15";
    EXPECT_EQ(mdlSystem::GetOrderCode("BarCode", "Bills", {}, 0, "", "0000", date, &ok), "");
    EXPECT_FALSE(ok);
    EXPECT_TRUE(folder.ErrorLog().contains("mdlSystemGetOrderCode()"));
    Have({"QT2147483647"});
    EXPECT_EQ(mdlSystem::GetOrderCode("Code", "Bills", {}, 0, "QT", "0000", date, &ok), "");
    EXPECT_FALSE(ok);
    // Bill types 20 and 60 have no header table.
    ok = true;
    EXPECT_EQ(mdlSystem::GetOrderCodeByType(20, "XS", "", date, &ok), "");
    EXPECT_FALSE(ok);
    EXPECT_EQ(mdlSystem::GetOrderCodeByType(60, "XS", "", date), "");
    ok = false;
    EXPECT_EQ(mdlSystem::GetOrderCodeByType(2, "XS", "yyyymmdd", date, &ok), "XS20240115001");
    EXPECT_TRUE(ok);
    EXPECT_EQ(mdlSystem::GetOrderCode("Code", "Bills; Drop Table Bills", {}, 0, "XS", "", date), "");
    EXPECT_TRUE(gDbAdo->TableExists("Bills"));
}

TEST_P(Numbering, ExistenceTestQuotesItsValue) {
    Have({"O'Neil"});
    EXPECT_TRUE(mdlSystem::IsExistRs("Bills", "O'Neil", "Code"));
    EXPECT_FALSE(mdlSystem::IsExistRs("Bills", "x' Or '1'='1", "Code"));
    EXPECT_FALSE(mdlSystem::IsExistRs("NoTable", "1", "Code"));
    EXPECT_TRUE(folder.ErrorLog().contains("mdlSystemIsExistRs(1)"));
}

TEST_P(Numbering, CounterPerBillTypeNeverGoesBelowZero) {
    ASSERT_TRUE(gDbAdo->ExecuteScript("Create Table TP_OrderCode (OrderType Long, OrderNumber Long);\n"
                                      "Insert Into TP_OrderCode (OrderType, OrderNumber) Values (41, 2);\n"
                                      "Insert Into TP_OrderCode (OrderType, OrderNumber) Values (31, 0)"));
    auto count = [](int type) { return gDbAdo->Scalar(QStringLiteral("Select OrderNumber From TP_OrderCode Where OrderType=%1").arg(type)).toInt(); };
    mdlSystem::UpdateOrderCodeFlag(41, 1);
    EXPECT_EQ(count(41), 3);
    for (int i = 0; i < 4; ++i) mdlSystem::UpdateOrderCodeFlag(41, -1);
    EXPECT_EQ(count(41), 0);
    mdlSystem::UpdateOrderCodeFlag(31, 1);
    EXPECT_EQ(count(31), 0);
    gDbAdo->ExecuteSql("Drop Table TP_OrderCode");
    mdlSystem::UpdateOrderCodeFlag(41, -1);  // refused quietly
    EXPECT_FALSE(folder.ErrorLog().contains("UpdateOrderCodeFlag"));
}

TEST_P(Numbering, ClaimKeepsAFreeShownNumberAndNeedsATransaction) {
    OrderCodeRequest r{"Code", "Bills", {}, 0, "XS", "yyyymmdd", "2024-01-15"};
    bool ok = true;
    EXPECT_EQ(mdlSystem::ClaimOrderCode(*gDbAdo, {}, r, &ok), "");
    EXPECT_FALSE(ok);
    ASSERT_TRUE(gDbAdo->BeginTrans());
    EXPECT_EQ(mdlSystem::ClaimOrderCode(*gDbAdo, "XS20240115009", r, &ok), "XS20240115009");
    EXPECT_TRUE(ok);
    Have({"XS20240115009"});
    EXPECT_EQ(mdlSystem::ClaimOrderCode(*gDbAdo, "XS20240115009", r, &ok), "XS20240115010");
    EXPECT_TRUE(gDbAdo->CommitTrans());
}

TEST_P(Numbering, ASeriesWithoutPrefixPassesOverTheSavesProvisionalNumber) {
    // The bill being saved is written under its provisional number first; a
    // series without a prefix matches it too, and its hex digits ("94194d8"
    // reads as 94194 × 10^8) once ran the counter out of range.
    ASSERT_TRUE(gDbAdo->BeginTrans());
    const QString provisional = mdlSystem::ProvisionalOrderCode();
    ASSERT_TRUE(provisional.startsWith(u'~'));
    Have({"20240115004", "~275e820094194d8bbc7bd845f46d4f91"});
    ASSERT_TRUE(gDbAdo->ExecuteSql("Insert Into Bills (Code) Values (" + Sql::Text(provisional) + ")"));
    OrderCodeRequest r{"Code", "Bills", {}, 0, {}, {}, "2024-01-15"};
    bool ok = false;
    EXPECT_EQ(mdlSystem::ClaimOrderCode(*gDbAdo, "20240115004", r, &ok), "20240115005");
    EXPECT_TRUE(ok);
    EXPECT_TRUE(gDbAdo->CommitTrans());
}

TEST_P(Numbering, SeveralNumbersAreClaimedInOrderPassingOverTakenOnes) {
    // "_yyyymmdd_" never finds its own numbers, so the taken ones are met among the candidates.
    Have({"XS-20240115-002", "XS-20240115-004"});
    OrderCodeRequest r{"Code", "Bills", {}, 0, "XS", "_yyyymmdd_", "2024-01-15"};
    bool ok = true;
    EXPECT_EQ(mdlSystem::ClaimOrderCodes(*gDbAdo, r, 3, &ok), QStringList());
    EXPECT_FALSE(ok) << "outside a transaction";
    ASSERT_TRUE(gDbAdo->BeginTrans());
    EXPECT_EQ(mdlSystem::ClaimOrderCodes(*gDbAdo, r, 3, &ok),
              (QStringList{"XS-20240115-001", "XS-20240115-003", "XS-20240115-005"}));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(gDbAdo->CommitTrans());
}

// A number shown and taken meanwhile: the claim continues after the
// numbers given since, whether those follow it closely or not.
TEST_P(Numbering, ATakenShownNumberIsFollowedByTheNextAfterTheGreatest) {
    QStringList forty;
    for (int i = 1; i <= 40; ++i) forty << QStringLiteral("XS20240115%1").arg(i, 3, 10, QLatin1Char('0'));
    struct Case { QStringList have; const char* shown; const char* claimed; };
    const Case cases[] = {
        {{"XS20240115001", "XS20240115002", "XS20240115003"}, "XS20240115001", "XS20240115004"},
        {{"XS20240115001", "XS20240115002", "XS20240115004"}, "XS20240115001", "XS20240115005"},  // past a gap
        {forty, "XS20240115002", "XS20240115041"},                                                 // more than 32 given since
        {{"XS20240115998", "XS20240115999"}, "XS20240115998", "XS202401151000"},                   // the counter widens
        {{"XS20240115001", "XS20240115003"}, "XS20240115002", "XS20240115002"},                    // a free one is kept
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(gDbAdo->ExecuteSql("Delete From Bills"));
        for (const QString& code : c.have)
            ASSERT_TRUE(gDbAdo->ExecuteSql("Insert Into Bills (Code) Values (" + Sql::Text(code) + ")"));
        OrderCodeRequest r{"Code", "Bills", {}, 0, "XS", "yyyymmdd", "2024-01-15"};
        bool ok = false;
        ASSERT_TRUE(gDbAdo->BeginTrans());
        EXPECT_EQ(mdlSystem::ClaimOrderCode(*gDbAdo, c.shown, r, &ok), QString(c.claimed)) << c.shown;
        EXPECT_TRUE(ok);
        EXPECT_TRUE(gDbAdo->CommitTrans());
    }
}

// A busy day of one series: 2,000 bills, the counter widening past 999.
// Every number is the next one without a gap, and each is drawn in the same
// number of statements (counted through the data layer) at 5 bills as at 1,995.
TEST_P(Numbering, TwoThousandNumbersOfADayTakeTheSameStatementsEach) {
    constexpr int kBills = 2000;
    ASSERT_TRUE(gDbAdo->BeginTrans());
    QList<qlonglong> statements;
    for (int i = 1; i <= kBills; ++i) {
        OrderCodeRequest r{"Code", "Bills", {}, 0, "XS", "yyyymmdd", "2024-01-15"};
        bool ok = false;
        const qlonglong before = gDbAdo->StatementsRun();
        const QString code = mdlSystem::ClaimOrderCode(*gDbAdo, {}, r, &ok);
        statements << gDbAdo->StatementsRun() - before;
        ASSERT_TRUE(ok) << i;
        ASSERT_EQ(code, QStringLiteral("XS20240115%1").arg(i, 3, 10, QLatin1Char('0')));
        ASSERT_TRUE(gDbAdo->ExecuteSql("Insert Into Bills (Code) Values (" + Sql::Text(code) + ")"));
    }
    ASSERT_TRUE(gDbAdo->CommitTrans());
    EXPECT_EQ(QSet<qlonglong>(statements.begin(), statements.end()), QSet<qlonglong>{statements.first()});
    EXPECT_LE(statements.first(), 4) << "the lock, the series' counter, the next one's test and the counter's rise";
    EXPECT_EQ(gDbAdo->Scalar("Select LastCode From Sys_CodeSeries Where CodeTable='bills.code' And Series='xs2024'").toString(),
              "XS202401152000");
}

// The series' counter gives the greatest number while that is still given
// and the one after it free; else the greatest is read from the rows and
// the counter set to it. A number typed by hand raises it only when the
// series writes it.
TEST_P(Numbering, TheSeriesCounterStandsForTheGreatestWhileItHolds) {
    auto days = [](std::initializer_list<int> counters) {
        QStringList codes;
        for (const int c : counters) codes << QStringLiteral("XS20240115%1").arg(c, 3, 10, QLatin1Char('0'));
        return codes;
    };
    struct Case { QStringList have; const char* counter; const char* shown; const char* claimed; const char* after; };
    const Case cases[] = {
        {days({1, 2, 3, 4, 5, 9}), "XS20240115005", "", "XS20240115006", "XS20240115006"},  // the rows not sought through
        {days({1, 2}), "XS20240115003", "", "XS20240115003", "XS20240115003"},               // its number deleted: given again
        {days({1, 2, 3}), "XS20240115002", "", "XS20240115004", "XS20240115004"},            // the next one stored beside it
        {days({1, 7}), nullptr, "", "XS20240115008", "XS20240115008"},                       // a first claim starts it
        {days({1, 2, 3}), nullptr, "XS20240115002", "XS20240115004", "XS20240115004"},       // a taken shown one, first
        {days({1}), "XS20240115001", "XS20240115050", "XS20240115050", "XS20240115050"},     // typed ahead
        {days({1, 5}), nullptr, "XS20240115003", "XS20240115003", "XS20240115005"},          // typed below the greatest
        {days({1}), "XS20240115001", "A1", "A1", "XS20240115001"},                           // typed, not of the series
        {days({999}), "XS20240115999", "", "XS202401151000", "XS202401151000"},              // widening past the mask
    };
    const QString counterRow = "Select LastCode From Sys_CodeSeries Where CodeTable='bills.code' And Series='xs2024'";
    for (const Case& c : cases) {
        ASSERT_TRUE(gDbAdo->ExecuteSql("Delete From Bills"));
        ASSERT_TRUE(gDbAdo->ExecuteSql("Delete From Sys_CodeSeries"));
        for (const QString& code : c.have)
            ASSERT_TRUE(gDbAdo->ExecuteSql("Insert Into Bills (Code) Values (" + Sql::Text(code) + ")"));
        if (c.counter)
            ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral("Insert Into Sys_CodeSeries (CodeTable, Series, LastCode) "
                                                          "Values ('bills.code', 'xs2024', %1)").arg(Sql::Text(c.counter))));
        if (c.counter && !*c.shown) EXPECT_EQ(Next("XS", "yyyymmdd"), QString(c.claimed)) << "proposed, " << c.claimed;
        OrderCodeRequest r{"Code", "Bills", {}, 0, "XS", "yyyymmdd", "2024-01-15"};
        bool ok = false;
        ASSERT_TRUE(gDbAdo->BeginTrans());
        EXPECT_EQ(mdlSystem::ClaimOrderCode(*gDbAdo, c.shown, r, &ok), QString(c.claimed)) << c.claimed;
        EXPECT_TRUE(ok);
        EXPECT_TRUE(gDbAdo->CommitTrans());
        EXPECT_EQ(gDbAdo->Scalar(counterRow).toString(), QString(c.after)) << c.claimed;
    }
    // A set whose upgrade has not made the table yet still gets its proposal.
    ASSERT_TRUE(gDbAdo->ExecuteSql("Drop Table Sys_CodeSeries"));
    EXPECT_EQ(Next("XS", "yyyymmdd"), "XS202401151000");
}

// The caller's writes (a bill written under a provisional number taking the
// claimed one) go with the counter's, in one statement on a server; one that
// fails fails the claim.
TEST_P(Numbering, TheCallersWritesGoWithTheClaimedNumber) {
    const QString provisional = mdlSystem::ProvisionalOrderCode();
    Have({"XS20240115001"});
    ASSERT_TRUE(gDbAdo->BeginTrans());
    ASSERT_TRUE(gDbAdo->ExecuteSql("Insert Into Bills (Code, BarCode) Values (" + Sql::Text(provisional) + ", 'b1')"));
    ASSERT_TRUE(gDbAdo->ExecuteSql("Insert Into JXC_Order (Code) Values (" + Sql::Text(provisional) + ")"));
    OrderCodeRequest r{"Code", "Bills", {}, 0, "XS", "yyyymmdd", "2024-01-15"};
    const auto renaming = [&](const QString& to) {
        return QStringList{"Update Bills Set Code=" + to + " Where Code=" + Sql::Text(provisional),
                           "Update JXC_Order Set Code=" + to + " Where Code=" + Sql::Text(provisional)};
    };
    bool ok = false;
    EXPECT_EQ(mdlSystem::ClaimOrderCode(*gDbAdo, "XS20240115001", r, &ok, {renaming}), "XS20240115002");
    EXPECT_TRUE(ok);
    ASSERT_TRUE(gDbAdo->CommitTrans());
    EXPECT_EQ(gDbAdo->Scalar("Select Code From Bills Where BarCode='b1'").toString(), "XS20240115002");
    EXPECT_EQ(gDbAdo->Scalar("Select Count(*) From JXC_Order Where Code='XS20240115002'").toInt(), 1);

    // The number is the unique one of another row by now: the write fails and so does the claim.
    ASSERT_TRUE(gDbAdo->BeginTrans());
    ASSERT_TRUE(gDbAdo->ExecuteSql("Insert Into Bills (Code) Values (" + Sql::Text(provisional) + ")"));
    const auto clashing = [&](const QString&) {
        return QStringList{"Update Bills Set Code='XS20240115001' Where Code=" + Sql::Text(provisional)};
    };
    EXPECT_EQ(mdlSystem::ClaimOrderCode(*gDbAdo, {}, r, &ok, {clashing}), "");
    EXPECT_FALSE(ok);
    gDbAdo->RollbackTrans();
    EXPECT_EQ(gDbAdo->Scalar("Select LastCode From Sys_CodeSeries").toString(), "XS20240115002");
}

// A save's claim begun ahead of its stock step, its writes going with the
// commit: the number is the one a claim at once gives, the transaction reads
// its rows renamed, and a write that clashes fails the commit, which leaves
// neither the rows nor the counter moved.
TEST_P(Numbering, AClaimBegunAheadWritesWithTheCommit) {
    const QString provisional = mdlSystem::ProvisionalOrderCode();
    Have({"XS20240115001"});
    OrderCodeRequest r{"Code", "Bills", {}, 0, "XS", "yyyymmdd", "2024-01-15"};
    const auto claim = [&](const QString& shown, const mdlSystem::ClaimWrites& writes) {
        mdlSystem::ClaimWith with{writes, true, {}};
        bool ok = false;
        with.ahead = mdlSystem::SendClaimAhead(*gDbAdo, shown, r, &ok);
        EXPECT_TRUE(ok && with.ahead);
        // The save's own round trip, which the claim's reads ride on a server.
        EXPECT_EQ(gDbAdo->OpenInOneTrip({"Select Count(*) From Bills"}).size(), 1);
        const QString code = mdlSystem::ClaimOrderCode(*gDbAdo, shown, r, &ok, with);
        EXPECT_TRUE(ok);
        return code;
    };
    ASSERT_TRUE(gDbAdo->BeginTrans());
    ASSERT_TRUE(gDbAdo->ExecuteSql("Insert Into Bills (Code, BarCode) Values (" + Sql::Text(provisional) + ", 'b1')"));
    EXPECT_EQ(claim("XS20240115001", [&](const QString& to) {
                  return QStringList{"Update Bills Set Code=" + to + " Where Code=" + Sql::Text(provisional)};
              }),
              "XS20240115002");
    EXPECT_EQ(gDbAdo->Scalar("Select Code From Bills Where BarCode='b1'").toString(), "XS20240115002");
    ASSERT_TRUE(gDbAdo->CommitTrans());
    EXPECT_EQ(gDbAdo->Scalar("Select LastCode From Sys_CodeSeries").toString(), "XS20240115002");

    ASSERT_TRUE(gDbAdo->BeginTrans());
    ASSERT_TRUE(gDbAdo->ExecuteSql("Insert Into Bills (Code, BarCode) Values (" + Sql::Text(provisional) + ", 'b2')"));
    EXPECT_EQ(claim({}, [&](const QString&) {
                  return QStringList{"Update Bills Set Code='XS20240115001' Where Code=" + Sql::Text(provisional)};
              }),
              "XS20240115003");
    EXPECT_FALSE(gDbAdo->CommitTrans());
    EXPECT_FALSE(gDbAdo->InTransaction());
    EXPECT_EQ(gDbAdo->Scalar("Select Count(*) From Bills Where BarCode='b2'").toInt(), 0);
    EXPECT_EQ(gDbAdo->Scalar("Select LastCode From Sys_CodeSeries").toString(), "XS20240115002");
}

// A save's claim begun ahead with its provisional number: on a server the
// number is drawn in the stock step's trip, its rows renamed and the counter
// raised there; when the numbers after the one shown are all taken (or the
// series has no counter yet) the claim goes on as before. Either way the
// numbers are those a claim at once gives.
TEST_P(Numbering, AClaimBegunAheadWithItsRowsNumberGivesTheNumberAClaimGives) {
    Have({"XS20240115001"});
    OrderCodeRequest r{"Code", "Bills", {}, 0, "XS", "yyyymmdd", "2024-01-15"};
    int saved = 0;
    const auto save = [&](const QString& shown) {
        const QString provisional = mdlSystem::ProvisionalOrderCode(), mark = QString::number(++saved);
        EXPECT_TRUE(gDbAdo->BeginTrans());
        EXPECT_TRUE(gDbAdo->ExecuteSql("Insert Into Bills (Code, BarCode) Values (" + Sql::Text(provisional) + ", '" + mark + "')"));
        mdlSystem::ClaimWith with;
        with.writes = [&](const QString& to) {
            return QStringList{"Update Bills Set Code=" + to + " Where Code=" + Sql::Text(provisional)};
        };
        with.atCommit = true;
        with.provisional = provisional;
        bool ok = false;
        with.ahead = mdlSystem::SendClaimAhead(*gDbAdo, shown, r, &ok, with);
        EXPECT_TRUE(ok && with.ahead);
        EXPECT_EQ(gDbAdo->OpenInOneTrip({"Select Count(*) From Bills"}).size(), 1);
        const QString code = mdlSystem::ClaimOrderCode(*gDbAdo, shown, r, &ok, with);
        EXPECT_TRUE(ok);
        EXPECT_TRUE(gDbAdo->CommitTrans());
        EXPECT_EQ(gDbAdo->Scalar("Select Code From Bills Where BarCode='" + mark + "'").toString(), code);
        EXPECT_EQ(gDbAdo->Scalar("Select LastCode From Sys_CodeSeries").toString(), code);
        return code;
    };
    EXPECT_EQ(save("XS20240115001"), "XS20240115002");  // no counter row yet
    EXPECT_EQ(save("XS20240115001"), "XS20240115003");  // the shown one and the next taken
    EXPECT_EQ(save("XS20240115004"), "XS20240115004");  // the shown one free
    for (int n = 5; n <= 40; ++n) Have({qPrintable(QStringLiteral("XS20240115%1").arg(n, 3, 10, QLatin1Char('0')))});
    EXPECT_EQ(save("XS20240115004"), "XS20240115041");  // all 33 from the shown one taken
    EXPECT_EQ(save("xs20240115041"), "XS20240115042");  // taken whatever its case
}

// Two workstations saving new bills at the same moment: each save claims its
// number inside its transaction and writes the row; no number is given twice
// and no save fails.
TEST_P(Numbering, TwoWorkstationsSavingAtOnceGetNoDuplicate) {
    gDbAdo.reset();
    constexpr int kSaves = 15;
    auto workstation = [this](QStringList* numbers, QString* error) {
        std::unique_ptr<DbLink> link = db->Connect();
        for (int i = 0; i < kSaves; ++i) {
            OrderCodeRequest r{"Code", "Bills", {}, 0, "XS", "yyyymmdd", "2024-01-15"};
            bool ok = false;
            if (!link->BeginTrans()) { *error = link->LastErrorText(); return; }
            const QString code = mdlSystem::ClaimOrderCode(*link, {}, r, &ok);
            // The rest of the save takes a moment, so that the other workstation draws meanwhile.
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            if (!ok || !link->ExecuteSql("Insert Into Bills (Code) Values (" + Sql::Text(code) + ")") ||
                !link->CommitTrans()) {
                *error = link->LastErrorText();
                if (link->InTransaction()) link->RollbackTrans();
                return;
            }
            numbers->append(code);
        }
    };
    QStringList a, b;
    QString errorA, errorB;
    std::thread first(workstation, &a, &errorA), second(workstation, &b, &errorB);
    first.join();
    second.join();
    EXPECT_EQ(errorA, "");
    EXPECT_EQ(errorB, "");
    const QStringList all = a + b;
    EXPECT_EQ(all.size(), 2 * kSaves);
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
    std::unique_ptr<DbLink> check = db->Connect();
    EXPECT_EQ(check->Scalar("Select Count(*) From Bills").toInt(), 2 * kSaves);
    EXPECT_EQ(check->Scalar("Select Max(Code) From Bills").toString(), "XS20240115030");
}

OSTREL_ON_EVERY_ENGINE(Numbering);

}  // namespace
