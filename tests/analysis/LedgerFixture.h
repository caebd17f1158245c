#pragma once
// The demo shop with its stock lines taken out, and lines of one's own
// added one bill each: the ledgers then show only what a test wrote.
#include "support/DemoShop.h"

class LedgerFixture : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        Exec("Delete From JXC_IOCKCJB");
        Exec("Delete From JXC_IOCK");
    }
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
    }
    // One bill of one line.
    void Line(const QString& code, int orderType, const QString& date, const QString& goods, const QString& unit,
              const QString& warehouse, int ioType, double amount, double value, double cost = 0) {
        ++id_;
        Exec(QStringLiteral("Insert Into JXC_IOCK (ID, Code, OrderType, BillDate) Values (%1, '%2', %3, #%4#)")
                 .arg(id_).arg(code).arg(orderType).arg(date));
        Exec(QStringLiteral("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, CLName, Unit, XHType, CKName, IOType, Amount, "
                            "SumP, CostPrice, CusVal1, EditFlag) Values (%1, '%2', '%3', '书', '%4', '', '%5', %6, %7, %8, "
                            "%9, 1, 0)")
                 .arg(id_).arg(code, goods, unit, warehouse).arg(ioType).arg(amount).arg(value).arg(cost));
    }
    // Sets a column of the last line written (colour, size, batch).
    void Mark(const QString& column, const QString& value) {
        Exec(QStringLiteral("Update JXC_IOCKCJB Set %1='%2' Where ID=%3").arg(column, value).arg(id_));
    }
    int id_ = 0;
};
