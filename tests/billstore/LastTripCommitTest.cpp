// A new sale saved by a caller that commits right after (the bill window,
// the till): on a server it commits in the round trip that raises its
// stock and draws its number, unless the number cannot be drawn there or a
// book has no cache row; then it goes on as any save. Either way the sale
// ends as a shop expects: its number the shown one or the next free one,
// its lines under it, no provisional number left, the next sale shown
// the number after it and the cache equal to the lines. A file always saves as before.
#include "TripSale.h"
#include "platform/db/SqlQuote.h"

namespace {

using LastTripCommitTest = TripSaleFixture;

// The cases run in turn on one shop, each after a sale of its own but the
// first, which is the day's first of its series.
TEST_P(LastTripCommitTest, ASaleCommittedInItsTripOrNotEndsAsTheShopExpects) {
    const bool server = GetParam() == DbEngine::PostgreSQL;
    struct Numbers {
        QString shown, expected;
    };
    struct Case {
        const char* name;
        bool inTrip;
        std::function<Numbers()> ready;  // the shop readied, the sale's numbers
    };
    const QString pair = QStringLiteral(" Where CKName=") + Sql::Text(kCounterWarehouse) + QStringLiteral(" And CLCode=") + Sql::Text(kWeiChengCode);
    const auto afterASale = [&] {
        QString first;
        Save(Shown(), &first);
        return first;
    };
    const Case cases[] = {
        {"the series' first sale of the day, with no counter yet", false,
         [] { return Numbers{Shown(), Shown()}; }},
        {"a free shown number", true,
         [&] {
             const QString first = afterASale();
             return Numbers{Shown(), Plus(first, 1)};
         }},
        {"a shown number another sale took meanwhile", true,
         [&] {
             const QString first = afterASale(), shown = Shown();
             QString taken;
             Save(shown, &taken);
             return Numbers{shown, Plus(first, 2)};
         }},
        {"a book without its cache row", false,
         [&] {
             const QString first = afterASale();
             Exec(QStringLiteral("Delete From JXC_CKCJB") + pair);
             return Numbers{Shown(), Plus(first, 1)};
         }},
        {"the shown number and the 32 after it taken", false,
         [&] {
             const QString first = afterASale(), shown = Shown();
             for (int i = 1; i <= 33; ++i)
                 Exec(QStringLiteral("Insert Into JXC_IOCK (ID, Code, OrderType, BillDate) Values (%1, %2, 41, #2026-12-10#)")
                            .arg(90000 + i)
                            .arg(Sql::Text(Plus(first, i))));
             return Numbers{shown, Plus(first, 34)};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Numbers numbers = c.ready();
        QString stored;
        EXPECT_EQ(Save(numbers.shown, &stored, 2), server && c.inTrip);
        EXPECT_EQ(stored, numbers.expected);
        EXPECT_EQ(Value(QStringLiteral("Select Count(*) From JXC_IOCKCJB Where BillCode=") + Sql::Text(stored)).toInt(), 1);
        EXPECT_EQ(Value(QStringLiteral("Select Count(*) From JXC_IOCK Where Code Like '~%'")).toInt(), 0);
        EXPECT_EQ(Value(QStringLiteral("Select Count(*) From JXC_IOCKCJB Where BillCode Like '~%'")).toInt(), 0);
        EXPECT_EQ(Shown(), Plus(stored, 1)) << "the next sale's number";
        EXPECT_DOUBLE_EQ(Value(QStringLiteral("Select Amount From JXC_CKCJB") + pair).toDouble(),
                         Value(QStringLiteral("Select Sum(Amount*IOType) From v_cjkc") + pair).toDouble());
    }
}

// On a server a new sale reserves its number before its stock trip, without
// waiting for the series: it passes a number another workstation's sale
// reserved, and when a bill typed with its own reserved number is stored
// meanwhile, it takes the next one and leaves that bill its lines.
TEST_P(LastTripCommitTest, ANumberReservedElsewhereIsPassedAndOneTypedMeanwhileKeepsItsLines) {
    if (GetParam() != DbEngine::PostgreSQL) GTEST_SKIP() << "a server's case";
    const std::unique_ptr<DbLink> watch = shop.Connect();
    const auto typedBill = [&](const QString& code, int id) {
        ASSERT_TRUE(watch->ExecuteSql(QStringLiteral("Insert Into JXC_IOCK (ID, Code, OrderType, BillDate) Values (%1, %2, 41, #2026-12-10#)")
                                          .arg(id)
                                          .arg(Sql::Text(code))));
        ASSERT_TRUE(watch->ExecuteSql(QStringLiteral("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, CKName, Amount, IOType, EditFlag) "
                                                     "Values (%1, %2, 'OTHER', %3, 1, -1, 0)")
                                          .arg(id)
                                          .arg(Sql::Text(code), Sql::Text(kCounterWarehouse))));
    };
    QString first;
    Save(Shown(), &first);

    // Another sale has reserved the number shown and is still writing.
    const QString shown = Shown();
    ASSERT_TRUE(watch->BeginTrans());
    mdlJxc::OrderInfo info;
    mdlJxc::InitOrderInfo(41, info);
    mdlSystem::OrderCodeRequest request = mdlSystem::OrderTypeRequest(41, info.PreCode, info.Format, CounterSale({}).BillDate);
    mdlSystem::ClaimWith with;
    with.writes = [](const QString& code) {
        return QStringList{QStringLiteral("Update JXC_IOCKCJB Set BillCode=") + code + QStringLiteral(" Where BillCode='~other'")};
    };
    with.provisional = QStringLiteral("~other");
    bool ok = false;
    EXPECT_EQ(mdlSystem::ReserveOrderCode(*watch, shown, request, with, &ok), shown);
    EXPECT_TRUE(ok);
    QString passing;
    EXPECT_TRUE(Save(shown, &passing));
    EXPECT_EQ(passing, Plus(first, 2));
    typedBill(shown, 95001);
    ASSERT_TRUE(watch->CommitTrans());

    // A bill typed with the number this sale reserved is stored while the
    // sale waits for its book's balance.
    const QString reserved = Plus(first, 3);
    ASSERT_EQ(Shown(), reserved);
    const auto [stored, inTrip] = SaleWaitingForTheBalance(reserved, [&](DbLink&) { typedBill(reserved, 95002); });
    EXPECT_FALSE(inTrip);
    EXPECT_EQ(stored, Plus(first, 4));
    EXPECT_EQ(Value(QStringLiteral("Select CLCode From JXC_IOCKCJB Where BillCode=") + Sql::Text(reserved)).toString(),
              QStringLiteral("OTHER"));
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From JXC_IOCKCJB Where BillCode=") + Sql::Text(reserved)).toInt(), 1);
    EXPECT_EQ(Value(QStringLiteral("Select Sum(Amount) From JXC_IOCKCJB Where BillCode=") + Sql::Text(stored)).toDouble(), 2);
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From JXC_IOCKCJB Where BillCode Like '~%'")).toInt(), 0);
    EXPECT_EQ(Shown(), Plus(stored, 1));
}

// A sale reads its books' cache rows before its stock trip. A row the goods
// window deletes and adds again meanwhile (under a new id) is the one the
// sale's quantity goes to: the trip, which finds the old row gone, goes
// back and the save raises the row as it stands.
TEST_P(LastTripCommitTest, ACacheRowAddedAgainWhileTheSaleWaitsTakesItsQuantity) {
    if (GetParam() != DbEngine::PostgreSQL) GTEST_SKIP() << "a server's case";
    const QString pair = QStringLiteral(" Where CKName=") + Sql::Text(kCounterWarehouse) + QStringLiteral(" And CLCode=") + Sql::Text(kWeiChengCode);
    QString first;
    Save(Shown(), &first);
    const double before = Value(QStringLiteral("Select Amount From JXC_CKCJB") + pair).toDouble();
    const auto [stored, inTrip] = SaleWaitingForTheBalance(Shown(), [&](DbLink& watch) {
        EXPECT_TRUE(watch.ExecuteSql(QStringLiteral("Delete From JXC_CKCJB") + pair));
        EXPECT_TRUE(watch.ExecuteSql(QStringLiteral("Insert Into JXC_CKCJB (ID, CKName, CLCode, Amount) Values (99001, %1, %2, %3)")
                                         .arg(Sql::Text(kCounterWarehouse), Sql::Text(kWeiChengCode))
                                         .arg(before)));
    });
    EXPECT_FALSE(inTrip);
    EXPECT_EQ(stored, Plus(first, 1));
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From JXC_CKCJB") + pair).toInt(), 1);
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("Select Amount From JXC_CKCJB") + pair).toDouble(), before - 2);
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("Select Amount From JXC_CKCJB") + pair).toDouble(),
                     Value(QStringLiteral("Select Sum(Amount*IOType) From v_cjkc") + pair).toDouble());
}

OSTREL_ON_EVERY_ENGINE(LastTripCommitTest);

}  // namespace
