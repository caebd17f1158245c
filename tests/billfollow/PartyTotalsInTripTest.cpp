// A sale for a customer, saved by a caller that commits right after it:
// on a server it stores the customer's totals in its stock trip, from the
// sums it read before. A receipt stored meanwhile counts, and a customer's
// row another save holds when the trip runs sends the sale the common way,
// which waits for it. Each time the totals are what the customer's bills
// and receipts add up to.
#include "billfollow/PartyTotals.h"
#include "billstore/TripSale.h"

namespace {

using PartyTotalsInTripTest = TripSaleFixture;

TEST_P(PartyTotalsInTripTest, CountWhatOthersStoredMeanwhile) {
    if (GetParam() != DbEngine::PostgreSQL) GTEST_SKIP() << "a server's case";
    QString first;
    Save(Shown(), &first);  // the series' first of the day, which makes its counter
    customerCode = QStringLiteral("C001");
    customerName = QStringLiteral("文三路小学");
    partyTotals = mdlJxc::PartyTotalsBeforeStock;
    const QString row = QStringLiteral(" From Pub_Customer Where Code='C001'");
    const double sold = Value(QStringLiteral("Select TotalJE") + row).toDouble();
    const double paid = Value(QStringLiteral("Select TotalYSFMoney") + row).toDouble();
    const auto expectTotals = [&](double je, double ysf) {
        EXPECT_DOUBLE_EQ(Value(QStringLiteral("Select TotalJE") + row).toDouble(), je);
        EXPECT_DOUBLE_EQ(Value(QStringLiteral("Select TotalYSFMoney") + row).toDouble(), ysf);
        EXPECT_DOUBLE_EQ(Value(QStringLiteral("Select TotalWSFMoney") + row).toDouble(), je - ysf);
    };
    QString sale;
    EXPECT_TRUE(Save(Shown(), &sale, 2));
    expectTotals(sold + 78, paid);

    // A receipt of 100 is stored, with the totals its save leaves, while the sale waits for its balance.
    const Waited waited = SaleWaitingForTheBalance(Shown(), [&](DbLink& watch) {
        EXPECT_TRUE(watch.ExecuteSql(QStringLiteral("Insert Into JXC_SFB (ID, Code, CustomerCode, Customer, FlagE, OrderType, TotalPrice, "
                                                    "BillDate) Values (95003, 'SK-MEANWHILE', 'C001', '文三路小学', 0, 81, 100, #2026-12-10#)")));
        EXPECT_TRUE(watch.ExecuteSql(QStringLiteral("Update Pub_Customer Set TotalYSFMoney=TotalYSFMoney+100, "
                                                    "TotalWSFMoney=TotalWSFMoney-100 Where Code='C001'")));
    });
    EXPECT_TRUE(waited.inTrip);
    expectTotals(sold + 156, paid + 100);

    // Another save holds the customer's row when the trip comes to it.
    const std::unique_ptr<DbLink> holder = shop.Connect();
    ASSERT_TRUE(holder->BeginTrans());
    ASSERT_TRUE(holder->ExecuteSql(QStringLiteral("Update Pub_Customer Set TotalJE=TotalJE Where Code='C001'")));
    SecondWorkstation other{shop, sys};
    QString stored;
    bool inTrip = true;
    other.Start([&] {
        inTrip = Save(Shown(), &stored, 2);
        return !stored.isEmpty();
    });
    ASSERT_TRUE(holder->CommitTrans());
    ASSERT_TRUE(other.Join());
    EXPECT_FALSE(inTrip);
    expectTotals(sold + 234, paid + 100);
    EXPECT_EQ(stored, Plus(first, 3));
}

OSTREL_ON_EVERY_ENGINE(PartyTotalsInTripTest);

}  // namespace
