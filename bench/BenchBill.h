#pragma once
// The sales issues the save benchmarks store, built as the bill window hands
// them to the save: a new bill of type 41 and its lines of the benchmarks'
// books (BenchShop.h names book i 图书i and sells it at 20 + i % 30).
#include "bills/clsMtl.h"
#include "bills/clsOrder.h"

// amount copies of book i under its code, new (no stored id).
inline clsMtl BenchSaleLine(const QString& code, int i, int amount) {
    clsMtl m;
    m.Code = code;
    m.Name = QStringLiteral("图书%1").arg(i);
    m.Unit = QStringLiteral("本");
    m.SetAmount(Money::FromInt(amount));
    m.UpdatePrice(Money::FromInt(20 + i % 30));
    m.ID = -1;
    return m;
}

// A sales issue not yet stored, numbered (or not yet, for an empty number),
// out of the warehouse to the customer.
inline clsOrder BenchSalesIssue(const QString& number, const QString& warehouse, const QString& customer) {
    clsOrder b;
    b.SetOrderType(41);
    b.Code = number;
    b.OrderCaption = QStringLiteral("销售出库单");
    b.InOutType = -1;
    b.OutCK = warehouse;
    b.Customer = customer;
    b.OperType = 2;
    return b;
}
