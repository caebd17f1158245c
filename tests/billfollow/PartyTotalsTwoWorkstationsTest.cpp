// A sale and a receipt of one customer saved at once on two workstations:
// the customer's totals count both, whichever holds its transaction first.
#include "billfollow/PartyTotals.h"
#include "billstore/BillActions.h"
#include "bills/clsOrder.h"
#include "support/DemoShop.h"
#include "support/SecondWorkstation.h"

#include <functional>

namespace {

// A bill of 文三路小学 (C001) saved as the bill window saves it: the bill,
// then the customer's totals.
bool Save(clsOrder bill) {
    bill.CustomerCode = QStringLiteral("C001");
    bill.Customer = QStringLiteral("文三路小学");
    bill.BillDate = QStringLiteral("2026-12-10");
    bill.OperType = 2;
    mdlJxc::BillLines lines;
    QString error;
    const bool ok = mdlJxc::SaveBill(bill, lines, &error) && mdlJxc::UpdateCrmInfoByOrder(bill, &error);
    EXPECT_TRUE(ok) << error.toStdString();
    return ok;
}

bool Sale() {
    clsOrder sale;
    sale.SetOrderType(41);
    sale.Code = QStringLiteral("XS-P");
    sale.OrderCaption = QStringLiteral("销售出库单");
    sale.InOutType = -1;
    sale.OutCK = QStringLiteral("门市库");
    sale.TotalPrice = Money::FromInt(487);
    return Save(sale);
}

bool Receipt() {
    clsOrder receipt;
    receipt.SetOrderType(81);
    receipt.Code = QStringLiteral("SK-P");
    receipt.OrderCaption = QStringLiteral("销售收款单");
    receipt.TotalPrice = Money::FromInt(2964);
    return Save(receipt);
}

class PartyTotalsTwoWorkstations : public DemoShopFixture {
protected:
    void TearDown() override {
        other.Join();
        gDbAdo.reset();
        gDbSys.reset();
    }
    double Number(const char* sql) { return gDbAdo->Scalar(QString::fromUtf8(sql)).toDouble(); }
    SecondWorkstation other{shop, sys};
};

TEST_P(PartyTotalsTwoWorkstations, ASaleAndAReceiptSavedAtOnceBothCount) {
    const std::pair<const char*, std::function<bool()>> orders[] = {{"the sale first", Sale}, {"the receipt first", Receipt}};
    for (int first = 0; first < 2; ++first) {
        SCOPED_TRACE(orders[first].first);
        Exec(QStringLiteral("Delete From JXC_IOCK Where Code='XS-P'"));
        Exec(QStringLiteral("Delete From JXC_SFB Where Code='SK-P'"));
        // The first holds its transaction open, totals written, while the other saves.
        EXPECT_TRUE(other.Holding(orders[first].second, orders[1 - first].second));
        EXPECT_TRUE(other.Join());
        const double sales = -Number("Select Sum(TotalPrice*InOutType) From JXC_IOCK Where CustomerCode='C001' And "
                                     "OrderType In (41, 42, 48) And FlagE>-1");
        const double received =
            Number("Select Sum(TotalPrice) From JXC_SFB Where CustomerCode='C001' And OrderType=81 And FlagE>-1");
        EXPECT_DOUBLE_EQ(Number("Select TotalJE From Pub_Customer Where Code='C001'"), sales);
        EXPECT_DOUBLE_EQ(Number("Select TotalYSFMoney From Pub_Customer Where Code='C001'"), received);
        EXPECT_DOUBLE_EQ(Number("Select TotalWSFMoney From Pub_Customer Where Code='C001'"), sales - received);
    }
}

OSTREL_ON_EVERY_ENGINE(PartyTotalsTwoWorkstations);

}  // namespace
