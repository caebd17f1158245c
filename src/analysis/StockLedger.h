#pragma once
// The stock ledger summary of a period: opening, in, out and closing
// quantity, value and user numbers per goods key, from the stock lines.
#include "platform/db/Recordset.h"

#include <QString>

namespace Flex { class FlexGrid; }

namespace mdlRpt {

// How the summary's rows are shown.
struct LedgerOptions {
    bool byWarehouse = false;
    bool subtotals = false;       // 显示小计
    bool total = false;           // 显示总计
    bool colourSize = false;      // 按颜色尺寸统计
    bool unitMerge = false;       // quantities in base units, one row per goods
    int groupMode = 0;            // 0 none, 1 rows with their goods group, 2 one row per group
    bool hideZeroClosing = false; // 不显示期末数量为0的商品
    bool batch = false;           // 按批号统计
};

// Fills the user's summary table for the period startDate to endDate (ISO
// dates, both included) and the lines meeting the condition, opens the
// result into rs and, with a grid, loads it there with its 小计：/合计：
// rows. Lines of transfers count only by warehouse; returns count against
// the side they reverse. False, with nothing of the run kept and the failure
// logged, when a date or the key list is bad or a statement fails.
bool AnlyCKCJB(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& startDate, const QString& endDate,
               const QString& condition, const QString& keyList, const LedgerOptions& options);

}  // namespace mdlRpt
