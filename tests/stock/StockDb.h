#pragma once
// A fresh blank account set as the open one (gDbAdo), on each engine, with
// goods, stock bills and their lines written in a line each.
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "support/TestDb.h"
#include "support/TestProgramFolder.h"

#include <QFile>

// A program folder of the test's own for the error log.
class ErrorLogFolder {
public:
    ErrorLogFolder() { App::SetPath(folder_.Bin()); }
    ~ErrorLogFolder() { App::SetPath({}); }
    QString ErrorLog() const {
        QFile f(folder_.Bin() + QStringLiteral("/Log/ErrorOper.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
private:
    TestProgramFolder folder_;
};

class StockDbTest : public testing::TestWithParam<int> {
protected:
    TestDb::FreshDb db{GetParam(), TestDb::BlankSetData()};

    void SetUp() override {
        ASSERT_TRUE(db->IsOpen());
        gDbAdo = db.Connect();
        ASSERT_TRUE(gDbAdo && gDbAdo->IsOpen());
    }
    void TearDown() override { gDbAdo.reset(); }

    void Exec(const QString& sql) {
        ASSERT_TRUE(db->ExecuteSql(sql)) << sql.toStdString() << ": " << db->LastErrorText().toStdString();
    }
    QVariant Value(const QString& sql) { return db->Scalar(sql); }

    // A goods record: code, name, unit and the prices sale, Price1, Price2, cost.
    void Goods(int id, const QString& code, const QString& name, double sale = 0, double price1 = 0,
               double price2 = 0, double cost = 0, const QString& barCode = {}) {
        Exec(QStringLiteral("Insert Into Pub_CJB (ID, Code, Name, Unit, BarCode, SalePrice, Price1, Price2, CostPrice, "
                            "AgioFlag) Values (%1, %2, %3, '本', %4, %5, %6, %7, %8, 1)")
                 .arg(id)
                 .arg(Sql::Text(code), Sql::Text(name), Sql::Text(barCode))
                 .arg(sale)
                 .arg(price1)
                 .arg(price2)
                 .arg(cost));
    }
    // A stock bill header.
    void Bill(const QString& code, int orderType, const QString& date, const QString& customer = {}) {
        Exec(QStringLiteral("Insert Into JXC_IOCK (ID, Code, OrderType, Customer, BillDate) Values (%1, %2, %3, %4, %5)")
                 .arg(++billId_)
                 .arg(Sql::Text(code))
                 .arg(orderType)
                 .arg(Sql::Text(customer), Sql::Text(date)));
    }
    // One line of a stock bill.
    void Line(const QString& bill, const QString& goods, const QString& warehouse, int ioType, double amount,
              const QString& unit = QStringLiteral("本"), double price = 0, double cjPrice = 0,
              const QString& barCode = {}) {
        Exec(QStringLiteral("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, Code, Unit, CKName, IOType, Amount, Price, "
                            "CJPrice, BarCode) Values (%1, %2, %3, %3, %4, %5, %6, %7, %8, %9, %10)")
                 .arg(++lineId_)
                 .arg(Sql::Text(bill), Sql::Text(goods), Sql::Text(unit), Sql::Text(warehouse))
                 .arg(ioType)
                 .arg(amount)
                 .arg(price)
                 .arg(cjPrice)
                 .arg(Sql::Text(barCode)));
    }

private:
    int billId_ = 0;
    int lineId_ = 0;
};
