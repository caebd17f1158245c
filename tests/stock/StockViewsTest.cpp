// The stock views of the demo shop: v_cjio joins each line's bill once and
// v_cjkc looks a bill column up only where it is read; both give every line
// of a stock bill that is not deleted, with its bill's columns, as a lookup
// of the bill line by line gives them, a line whose bill is missing included.
#include "support/DemoShop.h"

namespace {

class StockViewsTest : public DemoShopFixture {
protected:
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
    }
};

// The rows as a lookup of each line's bill gives them, in line order.
QString LookedUp() {
    QString columns;
    for (const char* c : {"OrderType", "OrderCaption", "BillDate", "Customer", "Vender", "CheckFlag", "FlagE"})
        columns += QStringLiteral(", (Select H.%1 From JXC_IOCK H Where H.Code = L.BillCode) As %1").arg(QLatin1String(c));
    return QStringLiteral("Select L.ID, L.BillCode, L.CLCode, L.CKName, L.IOType, L.Amount, L.CostPrice") + columns +
           QStringLiteral(" From JXC_IOCKCJB L Where L.EditFlag > -1 Order By L.ID");
}

QString Rows(const QString& sql) {
    const RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
    EXPECT_TRUE(rs) << sql.toStdString() << gDbAdo->LastErrorText().toStdString();
    QString text;
    for (; rs && !rs->IsEOF(); rs->MoveNext()) {
        for (int c = 0; c < rs->FieldCount(); ++c) text += rs->Value(c).toString() + u'|';
        text += u'\n';
    }
    return text;
}

TEST_P(StockViewsTest, BothViewsGiveEachLineItsBillsColumns) {
    // A deleted line leaves the views; a line of a missing bill stays.
    Exec("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, CKName, IOType, Amount, EditFlag) "
         "Values (9001, 'NOBILL', '9787020024759', '门市库', 1, 2, 0)");
    Exec("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, CKName, IOType, Amount, EditFlag) "
         "Values (9002, 'RK20261202001', '9787020024759', '门市库', 1, 3, -1)");
    const QString expected = Rows(LookedUp());
    EXPECT_TRUE(expected.contains(QStringLiteral("9001|NOBILL|"))) << expected.toStdString();
    EXPECT_FALSE(expected.contains(QStringLiteral("9002|")));
    const QString columns = QStringLiteral("ID, BillCode, CLCode, CKName, IOType, Amount, CostPrice, OrderType, "
                                           "OrderCaption, BillDate, Customer, Vender, CheckFlag, FlagE");
    for (const char* view : {"v_cjio", "v_cjkc"})
        EXPECT_EQ(Rows(QStringLiteral("Select ") + columns + QStringLiteral(" From ") + QLatin1String(view) +
                       QStringLiteral(" Order By ID")),
                  expected)
            << view;
}

OSTREL_ON_EVERY_ENGINE(StockViewsTest);

}  // namespace
