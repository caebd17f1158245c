/*
 * Pins the exact SQL text that the bill list builds from a filter, and runs the main statements on
 * a database. ListSql gives the whole statement and SqlContent only the conditions, which is where
 * the filter strip and the field panel come in. Each test starts from the same plain one-day
 * filter and changes just what it examines, so a difference in the text comes from that change.
 * Spacing counts, because the texts are compared literally.
 */
#include "billlist/ListQuery.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

using BillListQuery::FilterField;
using BillListQuery::ListFilter;

// The base filter asks for type 41 in the stock table on a single day; start and end are equal on
// purpose of the day-range test.
ListFilter Plain() {
    ListFilter f;
    f.orderType = 41;
    f.table = QStringLiteral("JXC_IOCK");
    f.start = f.end = QDate(2026, 12, 5);
    return f;
}

TEST(BillListSql, DateRangeCoversWholeDaysFromMidnight) {
    const QString sql = BillListQuery::ListSql(Plain());
    // One day given as both ends becomes 00:00:00 to 23:59:59, so a bill written at 17:30 that day
    // is found. Only the start is compared, as further conditions follow it.
    EXPECT_TRUE(sql.startsWith(QStringLiteral("Select *, (TotalPrice-YSFMoney-YTMoney-YUSFK) As WSFMoney From JXC_IOCK "
                                              "Where OrderType=41 And  BillDate>=#2026-12-05 00:00:00# "
                                              "And BillDate<=#2026-12-05 23:59:59#")))
        << sql.toStdString();
    EXPECT_FALSE(sql.contains(QStringLiteral("Order By")));
    ListFilter ordered = Plain();
    ordered.ordered = true;
    EXPECT_TRUE(BillListQuery::ListSql(ordered).endsWith(QStringLiteral(" Order By CustomerCode, Customer,Vender, BillDate")));
    EXPECT_TRUE(BillListQuery::ApprovalSql(QStringLiteral("HT_Auth"), QDate(2026, 1, 1), QDate(2026, 1, 2))
                    .endsWith(QStringLiteral("  Order By BillDate Desc")));
}

// The statements read right above also run on each engine.
class BillListSqlRuns : public testing::TestWithParam<int> {
protected:
    TestDb::FreshDb db{GetParam(), TestDb::BlankSetData()};
};

TEST_P(BillListSqlRuns, TheListAndApprovalStatementsRun) {
    ListFilter ordered = Plain();
    ordered.ordered = true;
    // A statement the engine rejects gives no recordset, and the message then shows both the SQL
    // and the engine's own error.
    for (const QString& sql : {BillListQuery::ListSql(Plain()), BillListQuery::ListSql(ordered),
                               BillListQuery::ApprovalSql(QStringLiteral("HT_Auth"), QDate(2026, 1, 1), QDate(2026, 1, 2))})
        EXPECT_TRUE(db->OpenRecordset(sql)) << sql.toStdString() << ": " << db->LastErrorText().toStdString();
}

OSTREL_ON_EVERY_ENGINE(BillListSqlRuns);

TEST(BillListSql, ConditionsOfTheStrip) {
    struct Case {
        const char* what;
        std::function<void(ListFilter&)> set;
        const char* expected;
    };
    // FlagE closes every condition text: above -1 normally, equal to -1 for voided bills. Audit
    // index 1 asks for CheckFlag above 0 and 2 for exactly 0. The maker 所有 means everyone and adds
    // nothing, and a quote in a name is doubled.
    const Case cases[] = {
        {"nothing", [](ListFilter&) {}, " And FlagE>-1"},
        {"audited", [](ListFilter& f) { f.auditIndex = 1; }, " And CheckFlag>0 And FlagE>-1"},
        {"not audited", [](ListFilter& f) { f.auditIndex = 2; }, " And CheckFlag=0 And FlagE>-1"},
        {"any maker", [](ListFilter& f) { f.billMan = QStringLiteral("所有"); }, " And FlagE>-1"},
        {"maker", [](ListFilter& f) { f.billMan = QStringLiteral("O'Neil"); }, " And BillMan='O''Neil' And FlagE>-1"},
        {"own bills", [](ListFilter& f) { f.ownBillsOf = QStringLiteral("张三"); }, " And BillMan='张三' And FlagE>-1"},
        {"number with line break", [](ListFilter& f) { f.code = QStringLiteral(" XS001\r\n"); },
         " And Code='XS001' And FlagE>-1"},
        {"voided only", [](ListFilter& f) { f.showVoided = true; }, " And FlagE=-1"},
        {"unpaid", [](ListFilter& f) { f.unpaidBox = true; }, " And (TotalPrice-YSFMoney-YTMoney)>0 And FlagE>-1"},
        {"unpaid off the stock table",
         [](ListFilter& f) {
             // The unpaid box counts only for JXC_IOCK; on JXC_Order it is ignored, although it is
             // still set.
             f.unpaidBox = true;
             f.table = QStringLiteral("JXC_Order");
         },
         " And FlagE>-1"},
    };
    for (const Case& c : cases) {
        ListFilter f = Plain();
        c.set(f);
        EXPECT_EQ(BillListQuery::SqlContent(f), QString::fromUtf8(c.expected)) << c.what;
    }
}

TEST(BillListSql, FilterFieldsOnlyWhileThePanelIsShown) {
    ListFilter f = Plain();
    // Each field shows one way to become a condition. Customer is matched by part, Agio is
    // compared as a number, and InvoiceType uses its attached value 3 rather than the shown text.
    // SKType without a value falls back to a text match, while FKTpe and BillDate add nothing
    // here. The quote in Remark is doubled, so the rest of the text stays inside the literal.
    f.fields = {FilterField{QStringLiteral("Customer"), 0, QStringLiteral("小学"), {}},
                FilterField{QStringLiteral("Agio"), 0, QStringLiteral("0.8"), {}},
                FilterField{QStringLiteral("InvoiceType"), 1, QStringLiteral("普通发票"), QVariant(3)},
                FilterField{QStringLiteral("SKType"), 1, QStringLiteral("typed"), {}},
                FilterField{QStringLiteral("FKTpe"), 1, QStringLiteral("typed"), {}},
                FilterField{QStringLiteral("BillDate"), 2, QStringLiteral("2026-12-01"), {}},
                FilterField{QStringLiteral("Remark"), 0, QStringLiteral("x' Or 1=1 --"), {}}};
    EXPECT_EQ(BillListQuery::SqlContent(f), QStringLiteral(" And FlagE>-1"));
    f.withFields = true;
    EXPECT_EQ(BillListQuery::SqlContent(f),
              QStringLiteral(" And FlagE>-1 And Customer like '%小学%' And Agio= 0.8 And InvoiceType= 3"
                             " And SKType like '%typed%' And Remark like '%x'' Or 1=1 --%'"));
}

TEST(BillListSql, BillNumberCleaning) {
    // Line breaks go, even inside the number, but the trailing space stays. SqlContent trims as
    // well, as its case with a line break shows.
    EXPECT_EQ(BillListQuery::CleanBillCode(QStringLiteral("XS\r\n001 ")), QStringLiteral("XS001 "));
}

}  // namespace
