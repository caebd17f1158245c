// The demo shop's stored figures agree with its own bills: each party's
// running totals are what a saved bill would make them, each member's
// spending and balance what its bills and payments add up to, each sale's paid
// amount is what its receipts paid, and on the server every counter is past
// the shipped ids.
#include "billfollow/PartyTotals.h"
#include "bills/clsOrder.h"
#include "platform/db/DbSchema.h"
#include "platform/db/SqlQuote.h"
#include "support/DemoShop.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

class DemoFiguresTest : public DemoShopFixture {
protected:
    // Amounts become text with two decimals, so comparisons are to the cent and unaffected by
    // binary rounding. A code with no row gives an empty list.
    QStringList Totals(const QString& table, const QString& code) {
        const RecordsetPtr rs = gDbAdo->OpenRecordset("Select TotalJE, TotalYSFMoney, TotalWSFMoney From " + table +
                                                      " Where Code=" + Sql::Text(code));
        if (!rs || rs->IsEOF()) return {};
        return {QString::number(rs->Value(0).toDouble(), 'f', 2), QString::number(rs->Value(1).toDouble(), 'f', 2),
                QString::number(rs->Value(2).toDouble(), 'f', 2)};
    }
};

// Each party's totals are read as shipped, recomputed from its bills, and read again; the two
// readings must match. The table name and the bill type must go together, 41 for customers and 31
// for vendors.
TEST_P(DemoFiguresTest, EveryPartysTotalsAreWhatItsBillsMakeThem) {
    struct Side {
        const char* table;
        int orderType;
    } sides[] = {{"Pub_Customer", 41}, {"Pub_Vender", 31}};
    for (const Side& side : sides) {
        const QString table = QString::fromLatin1(side.table);
        const RecordsetPtr parties = gDbAdo->OpenRecordset("Select Code, Name From " + table + " Order By Code");
        ASSERT_TRUE(parties);
        for (; !parties->IsEOF(); parties->MoveNext()) {
            const QString code = parties->Value(0).toString();
            SCOPED_TRACE(code.toStdString());
            // This has to be read before the recomputation, which overwrites the same three
            // columns.
            const QStringList shipped = Totals(table, code);
            clsOrder bill;
            bill.SetOrderType(side.orderType);
            // CustomerCode carries the code for vendors as well; only the name goes into a
            // different field, Vender or Customer, depending on the type.
            bill.CustomerCode = code;
            (side.orderType == 31 ? bill.Vender : bill.Customer) = parties->Value(1).toString();
            ASSERT_TRUE(mdlJxc::UpdateCrmInfoByOrder(bill));
            EXPECT_EQ(shipped, Totals(table, code));
        }
    }
    // Fixed figures catch a mistake that the stored totals and the recomputation might share: 2779
    // billed less 1637 paid leaves 1142 open.
    EXPECT_EQ(Totals("Pub_Customer", "C001"), (QStringList{"2779.00", "1637.00", "1142.00"}));
}

TEST_P(DemoFiguresTest, EveryMembersPointsAndGradeAreWhatItsRowsAndTheThresholdsMakeThem) {
    // Reads points, grade and discount as text, so one list comparison covers all three, and a
    // discount of 0.9 reads "0.90" however the engine returns it.
    const auto figures = [](int id) {
        const RecordsetPtr rs =
            gDbAdo->OpenRecordset(QStringLiteral("Select TotalJF, MemGrade, YHAgio From Member Where ID=") + Sql::Num(id));
        if (!rs || rs->IsEOF()) return QStringList();
        return QStringList{QString::number(rs->Value(0).toDouble(), 'f', 2), rs->Value(1).toString(),
                           QString::number(rs->Value(2).toString().toDouble(), 'f', 2)};
    };
    const RecordsetPtr members = gDbAdo->OpenRecordset(QStringLiteral("Select ID, Code From Member Order By ID"));
    ASSERT_TRUE(members);
    int count = 0;
    for (; !members->IsEOF(); members->MoveNext(), ++count) {
        const int id = members->Value(0).toInt();
        SCOPED_TRACE(members->Value(1).toString().toStdString());
        // Taken before UpdateMemberTotals rewrites the row, otherwise the figures would be
        // compared with themselves.
        const QStringList shipped = figures(id);
        ASSERT_TRUE(mdlJxc::UpdateMemberTotals(QStringLiteral("JXC_IOCK"), id, members->Value(1).toString()));
        EXPECT_EQ(figures(id), shipped);
    }
    // An empty or nearly empty member table would pass the loop without checking much, so a
    // minimum is required.
    EXPECT_GT(count, 10);
    // 郑小雨 keeps her gold card: 500 charged and 1600 points she came with.
    EXPECT_EQ(figures(1), (QStringList{"2100.00", QStringLiteral("金卡会员"), "0.90"}));
}

TEST_P(DemoFiguresTest, EveryMembersSpendingAndBalanceAreWhatItsBillsAndPaymentsMake) {
    // The column order (spent, spent from the card, balance) must match the order in which the
    // expected list is built below.
    const auto account = [](int id) {
        const RecordsetPtr rs = gDbAdo->OpenRecordset(
            QStringLiteral("Select TotalXF, TotalXFCZK, TotalJE From Member Where ID=") + Sql::Num(id));
        if (!rs || rs->IsEOF()) return QStringList();
        QStringList out;
        for (int f = 0; f < 3; ++f) out << QString::number(rs->Value(f).toDouble(), 'f', 2);
        return out;
    };
    const auto sum = [](const QString& sql) { return gDbAdo->Scalar(sql).toDouble(); };
    const RecordsetPtr members = gDbAdo->OpenRecordset(QStringLiteral("Select ID, Code From Member Order By ID"));
    ASSERT_TRUE(members);
    int count = 0;
    for (; !members->IsEOF(); members->MoveNext(), ++count) {
        const int id = members->Value(0).toInt();
        SCOPED_TRACE(members->Value(1).toString().toStdString());
        // Spent: the member's sales the till took money for (a sale held at
        // the till is not paid yet), less returns; the card's part of it; the
        // balance what was paid in less what the card paid.
        const QString sales = QStringLiteral(" From JXC_IOCK Where ObjID=") + Sql::Num(id) +
                              QStringLiteral(" And Not (OrderType=44 And CheckFlag=0)");
        // Stock sense is negative for goods going out, so a sale of 78 with InOutType -1 counts as
        // +78 and a return of 20 with InOutType 1 as -20, together 58. Coalesce gives a member
        // without bills 0 instead of null.
        const double spent = sum(QStringLiteral("Select Coalesce(Sum(-1*TotalPrice*InOutType),0)") + sales);
        // Extends the same condition, so held sales are left out of the card's part as well.
        const double fromCard = sum(QStringLiteral("Select Coalesce(Sum(-1*TotalPrice*InOutType),0)") + sales +
                                    QStringLiteral(" And SKMode='储值卡扣除'"));
        const double paidIn = sum(QStringLiteral("Select Coalesce(Sum(JFValue),0) From Mem_Pay Where ObjID=") + Sql::Num(id));
        // With 500 paid in and 120 spent from the card, the balance is 380; purchases paid for in
        // other ways raise the spending but leave the balance alone.
        const QStringList expected{QString::number(spent, 'f', 2), QString::number(fromCard, 'f', 2),
                                   QString::number(paidIn - fromCard, 'f', 2)};
        // The shipped row is compared before anything recomputes it; the second comparison below
        // then covers the recomputation.
        EXPECT_EQ(account(id), expected);
        // A payment's recomputation moves nothing that the bills did not.
        ASSERT_TRUE(mdlJxc::RefreshMemberAccountOf(QStringLiteral("Mem_Pay"), id));
        EXPECT_EQ(account(id), expected);
    }
    EXPECT_GE(count, 50);
}

TEST_P(DemoFiguresTest, EverySalesPaidAmountIsWhatItsReceiptsPaid) {
    // Only receipt lines whose header has FlagE above -1 are summed. A sale without such receipts
    // gets a null sum, which reads as 0, so its stored amount must be 0 too.
    const RecordsetPtr bills = gDbAdo->OpenRecordset(QStringLiteral(
        "Select Code, YSFMoney, (Select Sum(D.BCSFMoney) From JXC_SFDetail D Inner Join JXC_SFB S On S.Code = D.BillCode "
        "Where D.RelBillCode = JXC_IOCK.Code And S.FlagE > -1) As Receipts From JXC_IOCK Where OrderType = 41"));
    ASSERT_TRUE(bills) << gDbAdo->LastErrorText().toStdString();
    int paid = 0;
    for (; !bills->IsEOF(); bills->MoveNext()) {
        const double stored = bills->Value(1).toDouble();
        EXPECT_DOUBLE_EQ(stored, bills->Value(2).toDouble()) << bills->Value(0).toString().toStdString();
        // Counts sales with money on them, since a shop of unpaid sales would match 0 against 0
        // throughout.
        if (stored > 0) ++paid;
    }
    EXPECT_GE(paid, 4);
}

TEST_P(DemoFiguresTest, EveryCounterIsPastTheShippedIds) {
    if (gDbAdo->DbType != DbEngine::PostgreSQL) GTEST_SKIP() << "SQLite's counters follow the rows";
    bool ok = false;
    QStringList counted;
    for (const QList<DbSchema::Column>& columns : DbSchema::Tables(*gDbAdo, &ok)) {
        for (const DbSchema::Column& c : columns) {
            // A column fed by a sequence is recognised by its default; other columns have no
            // counter to check.
            if (!c.DefaultValue.startsWith(QLatin1String("nextval("))) continue;
            counted << c.Table.toLower();
            // pg_get_serial_sequence reads its first argument as an identifier and folds it to
            // lower case unless it is quoted, but takes the column name literally. The quotes
            // therefore belong in the table's text and not in the column's.
            const QString table = u'"' + c.Table + u'"';
            // Runs on the link's existing Qt connection; false asks Qt not to open it if it is
            // closed.
            QSqlQuery query(QSqlDatabase::database(gDbAdo->QtConnectionName(), false));
            ASSERT_TRUE(query.exec(QStringLiteral("SELECT nextval(pg_get_serial_sequence('%1', '%2')), "
                                                  "(SELECT COALESCE(MAX(\"%2\"), 0) FROM %1)")
                                       .arg(table, c.Name)) &&
                        query.next())
                << c.Table.toStdString() << ": " << query.lastError().text().toStdString();
            // The next value must lie above the largest stored id: with 900 stored, 901 passes and
            // 900 would collide on the next insert. Asking for it uses the number up, which does
            // no harm because gaps are allowed.
            EXPECT_GT(query.value(0).toLongLong(), query.value(1).toLongLong()) << c.Table.toStdString();
        }
    }
    ASSERT_TRUE(ok);
    // Makes sure the loop really met counters, and a known table among them; names were lowered
    // when collected, so this one is written in lower case.
    EXPECT_TRUE(counted.contains(QStringLiteral("sys_log"))) << counted.join(u' ').toStdString();
    EXPECT_GT(gDbAdo->Scalar(QStringLiteral("Select Max(ID) From Sys_Log")).toInt(), 900);
}

OSTREL_ON_EVERY_ENGINE(DemoFiguresTest);

}  // namespace
