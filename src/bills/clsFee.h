#pragma once
// One line of a fee bill (receipts, payments and the other bills with fee
// lines): the source bill it settles and the amounts, or a fee of its own.
#include "core/Money.h"

#include <QString>

class Recordset;

class clsFee {
public:
    int ID = 0;
    QString BillCode;
    QString RelBillCode;
    QString RelBillDate;
    Money RelTotalPrice;
    int RelOrderType = 0;
    Money YSFMoney;
    Money WSFMoney;
    Money YTMoney;
    Money BCSFMoney;
    Money BCJHMoney;
    QString Remark;
    QString Memos;
    QString FeeType;
    QString FeeName;

    // Copies the line from (bLoad) or into the current row. The first
    // column that fails ends the copy and its error reaches the caller.
    void Serial(bool bLoad, Recordset& rs);
};
