#pragma once
// A bill type's configuration row (OrderList of the system database) as the
// bill window keeps it, and the kind of lines a bill type carries.
#include <QString>

namespace OrderConfig {

// The line kind of a bill type: 1 goods lines (below 60, and 4701 to 5099),
// 2 fee lines (61 to 4699), 4 voucher lines (above 5100), 0 for exactly 60,
// 4700 and 5100.
int GetPropType(int orderType);

struct OrderTypeRow {
    int ID = 0;
    int OrderType = 0;
    int GridType = 0;
    int ChildGridType = 0;
    QString Caption;
    int BusinessType = 0;
    int InOutType = 0;
    int RelGridType = 0;
    QString PreCode, Format, ParentPath, RptFileName;
    QString TableGroup, TableGroupEx, TableName, TableProp;
};

// The row with that ID; false (row untouched) when there is none or the
// system database cannot answer (logged under "InitOrderInfo"). A column
// the row lacks or cannot give as a number keeps its value; RelGridType is
// read as text, so a text that is no number gives 0.
bool InitOrderInfo(int id, OrderTypeRow& row);

// The edition rule for bill grid types 5, 6, 9, 19 and 20 under the editions
// 19 and 20 (5 becomes 19005 under 19); every other pair is unchanged.
int EditionGridType(int gridType, int softId);

}  // namespace OrderConfig
