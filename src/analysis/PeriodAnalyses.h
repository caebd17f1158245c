#pragma once
// The analyses that set periods of a year side by side in the user's work
// tables: a month or quarter against the one before it, and the sales of
// each month with the change of its gross profit. The report window's
// condition keeps the lines it names (LinesMeeting).
#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <optional>

class QComboBox;
namespace Flex { class FlexGrid; }

namespace mdlRpt {

// The previous period from `previous` up to before `chosen`, the chosen one
// up to before `after`.
struct ComparedPeriods {
    QDate previous, chosen, after;
};

// The periods of item n of a month list (1 to 12) or quarter list (1 to 4)
// of the year; nothing for the first of the year, which has no period
// before it, or for an n out of range.
std::optional<ComparedPeriods> PeriodsOf(int year, int n, bool quarter);

// 进货/销售时期比较: per goods key the quantity and value bought (sense 1) or
// sold (sense -1) in the period chosen in the list and in the one before,
// the increase and the increase in per cent (100 where the previous figure
// is 0), in the user's copy of Anly_IOAmountByPeriod, shown with a total
// row whose per cents come from its totals. No item chosen: "请选择时期"
// and nothing runs; the first month or quarter runs nothing. False (logged,
// nothing of the run kept, the grid as it was) when the year is no whole
// number or a statement fails.
bool AnlyIOAmountByPeriod(int sense, QComboBox* period, RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& year,
                          const QString& keyList, const QString& condition = {});

// 年度销售月报: twelve rows of the user's copy of Anly_SaleInYear, one per
// month of the year: sales at the transaction price, quantity, cost, tax,
// sales value, gross profit and the gain's change against the month before
// (in per cent of it, 0 where it was 0). A year without sales leaves the
// grid as it was. False as above.
bool AnlySalesByMonthInYear(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& year, const QString& condition = {});

}  // namespace mdlRpt
