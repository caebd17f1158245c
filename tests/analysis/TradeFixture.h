#pragma once
// The demo shop without its bills and opening balances, and trade lines of one's own, one bill
// each: the price and balance analyses then show only what a test wrote.
#include "support/DemoShop.h"
#include "users/UserGlobals.h"

#include <QMap>
#include <QStringList>
#include <cmath>

class TradeFixture : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        userBefore_ = gUserID;
        gUserID = 7;
        for (const char* table : {"JXC_IOCKCJB", "JXC_IOCK", "JXC_OrderCJB", "JXC_Order", "JXC_SFB", "JXC_SFDetail", "Pub_OpenBalance"})
            Exec(QStringLiteral("Delete From ") + QLatin1String(table));
    }
    void TearDown() override {
        gUserID = userBefore_;
        gDbAdo.reset();
        gDbSys.reset();
    }
    struct Line {
        int orderType;
        const char* date;
        const char* goods;
        int ioType;
        double amount;
        double price;
        const char* partner = "";  // the vendor of a purchase, the customer of a sale
        const char* type = "";
        double cost = 0;
    };
    void Add(const Line& l) {
        ++id_;
        const bool purchase = l.orderType < 40;
        Exec(QStringLiteral("Insert Into JXC_IOCK (ID, Code, OrderType, BillDate, Vender, Customer) Values (%1, 'B%1', %2, "
                            "#%3#, '%4', '%5')")
                 .arg(id_)
                 .arg(l.orderType)
                 .arg(QLatin1String(l.date), purchase ? QString::fromUtf8(l.partner) : QString(),
                      purchase ? QString() : QString::fromUtf8(l.partner)));
        Exec(QStringLiteral("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, CLName, Unit, XHType, CKName, IOType, Amount, "
                            "Price, CostPrice, SumP, EditFlag) Values (%1, 'B%1', '%2', '书', '本', '%3', '门市库', %4, %5, "
                            "%6, %7, %8, 0)")
                 .arg(id_)
                 .arg(QLatin1String(l.goods), QString::fromUtf8(l.type))
                 .arg(l.ioType)
                 .arg(l.amount)
                 .arg(l.price)
                 .arg(l.cost)
                 .arg(l.amount * l.price));
    }
    // The rows of a result: the key columns joined by "|" to the columns'
    // values, numbers rounded to 4 places.
    using Rows = QMap<QString, QStringList>;
    static Rows Read(const RecordsetPtr& rs, const QStringList& key, const QStringList& columns) {
        Rows rows;
        for (; rs && !rs->IsEOF(); rs->MoveNext()) {
            QStringList k, values;
            for (const QString& c : key) k << rs->Value(c).toString();
            for (const QString& c : columns) {
                const QVariant v = rs->Value(c);
                bool number = false;
                const double d = v.toDouble(&number);
                values << (number && v.typeId() != QMetaType::QString ? QString::number(std::round(d * 1e4) / 1e4)
                                                                      : v.toString());
            }
            rows.insert(k.join(u'|'), values);
        }
        return rows;
    }
    int id_ = 0;
    int userBefore_ = 0;
};
