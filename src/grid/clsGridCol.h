#pragma once
// One column of a grid layout, as a GridDisp row describes it.
#include <QString>

class clsGridCol {
public:
    QString Key;
    QString Name;
    QString Caption;
    int Width = 0;      // twips
    int DataType = 0;   // the grid's data type codes (5 number, 7 date, 8 text, 11 check box)
    int Alignment = 0;  // 1 left, 4 centre, 7 right
    QString Format;
    bool Hidden = false;
    int OrderNo = 0;
    int SqlNo = 0;      // place in the grid type's sort order; 0 or less: none
    int SQLFlag = 0;    // 1: offered as a search field
    int FlagC = 0;
    QString TotalFunc;  // "Sum" or "Avg"; the total rows add up the "Sum" columns
    bool CostValued = false;  // its figures are at cost: withheld without the cost right
};
