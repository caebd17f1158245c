#pragma once
// The contract editions' computed reports of planned receipts and payments:
// by month over a period (plan lines spread over its months, the first
// month's ten-day parts, actuals and signings) and by days of a contract's
// term within a period. Each works in the user's own copy of its work table
// and leaves the contracts as they are.
#include "platform/db/Recordset.h"

#include <QString>

namespace Flex { class FlexGrid; }

namespace mdlRpt {

// The arguments the report window hands both analyses.
struct ContractPlanRequest {
    int gridType = 0;          // 4140 to 4146, or 4172/4173
    QString project;           // the panel's project (XMName)
    QString begin, end;        // the period's date texts
    QString condition;         // the panel's condition
    bool subtotals = false;
    bool total = false;
};

// The work table's month columns as the grid shows them: YSFM1 … YSFM12,
// the first n captioned "付款计划", a line break and the year and month
// counted from the period's first month; the others hidden.
void CaptionPlanMonths(Flex::FlexGrid& grid, int year, int month, int months);

// The monthly plans (4140 to 4146) into rs and the grid; for 4141 the
// project's row into projectRow. False when refused (no project, a period
// of no month or more than twelve) with its message, or failed (logged).
bool AnlyHTSFByMonth(const ContractPlanRequest& request, RecordsetPtr* projectRow, RecordsetPtr& rs,
                     Flex::FlexGrid* grid);

// The contracts the condition keeps with the days of their term within the
// period and what they are worth (4172, 4173): QJBeginDate and QJEndDate,
// QJDays and QJMoney within it, LJDays and LJMoney from the term's start to
// QJEndDate. False on a failure (logged) or a period of no dates.
bool AnlyHTSFByDays(const ContractPlanRequest& request, RecordsetPtr& rs, Flex::FlexGrid* grid);

}  // namespace mdlRpt
