/*
 * Builds in memory the header and goods lines that the bill tests hand to SaveBill; nothing here
 * touches a database. The caller picks the code, the amount and the number of lines.
 */
#pragma once
// A sale of the demo shop's counter (门市库) not yet stored, and its lines
// of 围城 at 39.
#include "billstore/BillActions.h"
#include "bills/clsMtl.h"
#include "bills/clsOrder.h"

inline const QString kCounterWarehouse = QStringLiteral("门市库");
inline const QString kWeiChengCode = QStringLiteral("9787020024759");

inline clsOrder CounterSale(const QString& code) {
    clsOrder b;
    b.SetOrderType(41);
    b.Code = code;
    b.OrderCaption = QStringLiteral("销售出库单");
    b.InOutType = -1;
    b.OutCK = kCounterWarehouse;
    b.BillDate = QStringLiteral("2026-12-10");
    b.OperType = 2;
    return b;
}

inline mdlJxc::GoodsList WeiChengLines(int amount, int lines = 1) {
    mdlJxc::GoodsList rows;
    for (int i = 0; i < lines; ++i) {
        clsMtl m;
        m.Code = kWeiChengCode;
        m.Name = QStringLiteral("围城");
        m.SetAmount(Money::FromInt(amount));
        m.UpdatePrice(Money::FromInt(39));
        // Every line carries -1, so a list of several lines has no distinct IDs before it is
        // saved.
        m.ID = -1;
        rows.Lines << m;
    }
    return rows;
}
