#pragma once
// A shop's sale saved by a caller that commits right after it (the bill
// window, the till), on the demo shop: the number a window shows, the
// sale's save, and the same save on another workstation while this one
// holds the balance of its book.
#include "CounterSale.h"
#include "billstore/BillActions.h"
#include "billstore/BillSteps.h"
#include "billstore/OrderInfo.h"
#include "core/mdlSysSetting.h"
#include "lookups/OrderCode.h"
#include "platform/db/DbLink.h"
#include "stock/StockCache.h"
#include "support/DemoShop.h"
#include "support/SecondWorkstation.h"

#include <functional>
#include <memory>

class TripSaleFixture : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        gGoodsPriceCalcType = 0;
        gAutoLog = 1;
    }
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
    }

    // The number the window shows for a new sale of the day.
    static QString Shown() {
        mdlJxc::OrderInfo info;
        mdlJxc::InitOrderInfo(41, info);
        QString date = CounterSale({}).BillDate;
        return mdlSystem::GetOrderCodeByType(41, info.PreCode, info.Format, date);
    }
    static QString Plus(const QString& code, int n) {
        const int digits = 3;
        return code.left(code.size() - digits) + QStringLiteral("%1").arg(code.right(digits).toInt() + n, digits, 10, QLatin1Char('0'));
    }

    // A sale of 围城 saved as the window saves it, for the customer set
    // below with its totals taken by partyTotals; whether it committed in its trip.
    bool Save(const QString& shown, QString* stored, int amount = 1) {
        clsOrder bill = CounterSale(shown);
        bill.CustomerCode = customerCode;
        bill.Customer = customerName;
        mdlJxc::GoodsList rows = WeiChengLines(amount);
        for (const clsMtl& line : rows.Lines) bill.TotalPrice += line.SumP();
        mdlJxc::BillLines lines;
        lines.Goods = &rows;
        if (partyTotals) partyTotals(lines, bill);
        lines.CommitsRightAfter = true;
        bool inTrip = false;
        QString error;
        const bool ok = BillStore::InOneTransaction("test", {}, [&] {
            QString why;
            if (!mdlJxc::SaveBill(bill, lines, &why)) throw BillStore::StoreError(why);
            inTrip = gDbAdo->CommittedInTrip();
            return true;
        }, &error);
        EXPECT_TRUE(ok) << error.toStdString();
        *stored = bill.Code;
        return inTrip;
    }
    QVariant Value(const QString& sql) { return gDbAdo->Scalar(sql); }
    QString customerCode, customerName;
    std::function<void(mdlJxc::BillLines&, clsOrder&)> partyTotals;

    struct Waited {
        QString stored;
        bool inTrip = true;
    };
    // A sale of two 围城 saved on another workstation while this one holds
    // the book's balance, which it lets go after meanwhile ran on its connection.
    Waited SaleWaitingForTheBalance(const QString& shown, const std::function<void(DbLink&)>& meanwhile) {
        const std::unique_ptr<DbLink> watch = shop.Connect();
        Waited w;
        EXPECT_TRUE(watch->BeginTrans());
        EXPECT_TRUE(mdlMtl::LockStockRows(*watch, {{kCounterWarehouse, kWeiChengCode}}));
        SecondWorkstation other{shop, sys};
        other.Start([&] {
            w.inTrip = Save(shown, &w.stored, 2);
            return !w.stored.isEmpty();
        });
        meanwhile(*watch);
        EXPECT_TRUE(watch->CommitTrans());
        EXPECT_TRUE(other.Join());
        return w;
    }
};
