#pragma once
// The stock test of outgoing bill lines against one warehouse: the stock the
// warehouse would hold after the bill, a warning when it passes the goods'
// stock limits there, and a refusal when it falls below zero while negative
// stock is not allowed (gAllowZeroKC 0; labour, rooms and services are never
// refused).
#include "bills/clsMtl.h"

#include <QString>
#include <vector>

namespace mdlMtl {

enum class StockTest {
    Passed,
    Refused,  // a goods would fall below zero (its message shown)
    NotRun,   // the stock could not be read: nothing is known (logged, and the user told)
};

// The lines of one bill in one warehouse with their stock sense there (+1
// passes at once). The lines of one goods code are tested together, against
// the warehouse's balance without the bill's saved lines; each line of the
// code gets the stock after the bill (CurCkSumAmount), the limits and the
// limit flag. Refused at the first code refused.
StockTest TestMtlsStock(const QString& sCkName, const std::vector<clsMtl*>& lines, int lngIOType);
// True only when the test passed.
bool IsValidMtlsEx(const QString& sCkName, const std::vector<clsMtl*>& lines, int lngIOType);
// A bill of one line.
bool IsValidMtlEx(const QString& sCkName, clsMtl& mtl, int lngIOType);

}  // namespace mdlMtl
