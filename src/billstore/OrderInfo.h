#pragma once
// A bill type's configuration row in OrderList of the system database, and
// the two look-ups of a stored bill by its number.
#include "platform/db/Recordset.h"

#include <QString>

class clsOrder;

namespace mdlJxc {

// The outputs of InitOrderInfo, filled in the order the row's columns are
// read; a field the row cannot give keeps the caller's value.
struct OrderInfo {
    int ChildGridType = 0;
    QString Caption;
    int SoftID = 0;
    int InOutType = 0;
    double RelGridType = 0;
    QString PreCode;
    QString RptFileName;
    QString ParentPath;
    QString Format;
};

// Fills info from the OrderList row with that ID. No row leaves info as it
// was. A whole-number column that is Null or no number ends the filling
// there (logged): the later fields keep the caller's values. The result is
// always the empty text.
QString InitOrderInfo(int id, OrderInfo& info);

// The bill of bill.Code and that bill type: rs receives the query's rows (the
// caller closes it), the first of them is copied into bill; false when there
// is none or the query fails (logged).
bool GetOrderInfo(clsOrder& bill, int orderType, RecordsetPtr& rs);

// A bill with this number is in the header table of its type, whatever its
// own type: several types share one table and one numbering.
bool IsExistOrder(const clsOrder& bill);

}  // namespace mdlJxc
