#pragma once
// The analyses of one year by month and by goods: the stock built up by the
// end of each month, the purchases or sales of each month, and the year's
// net movement as a share of the whole stock. Each reads the stock lines of
// the year's bills in one statement that gives one row per goods key, its
// months laid out in columns; a row stands for one whole goods key (code,
// unit, name, type, and colour, size and batch when the key list has them).
// The report window's condition keeps the lines it names (LinesMeeting).
#include "platform/db/Recordset.h"

#include <QString>

namespace Flex { class FlexGrid; }

namespace mdlRpt {

// 月度库存: per goods key the net quantity ("Amount" + month) and value
// ("Sum" + month) of the year's movements up to the end of each month, from
// its first month with a movement on, and a closing "合计：" row; a year
// without movements leaves the total row alone. rs receives the rows as
// the grid shows them. False (logged, the grid as it was) when the year
// is no whole number or the query fails.
bool AnlyCKKCByMonth(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& year, const QString& keyList,
                     const QString& condition = {});

// 月度进货 (sense 1) or 月度销售 (sense -1): per goods key the quantity and
// value of each month of the year on the purchase or sales side, lines of
// the other direction counted against them, the row's totals under Amount
// and TotalPrice (values in the base currency at each bill's rate) and a
// closing "合计：" row; rs receives the rows. A year without lines leaves the
// grid and rs as they were. False as above.
bool AnlyIOAmountByMonth(int sense, RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& year, const QString& keyList,
                         const QString& condition = {});

// 库存结构: per goods key the net quantity, tax and value of the year's
// movements (money in the base currency at each bill's rate), and quantity
// and value in per cent of the whole stock of every date (a whole of 0 counts as 1; a negative one is used as it is), with a
// total row; under a condition the whole is the stock it keeps. A year
// without movements leaves the grid and rs as they were.
bool AnlyCKKCJG(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& year, const QString& keyList,
                const QString& condition = {});

}  // namespace mdlRpt
