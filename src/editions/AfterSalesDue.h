#pragma once
// The after-sales services falling due: each service record's next date of
// one kind of service (the later of its last service and its installation,
// plus the kind's interval in months), listed up to a limit day.
#include "platform/db/Recordset.h"

#include <QString>

namespace Flex { class FlexGrid; }

namespace mdlRpt {

// The records of v_Crm_SaleSvc with an interval of the kind, due by today
// plus days (overdue ones too),
// with their due date DQDate, into rs and, when any, the grid with a total
// row. The kind is named by its columns (BYDate1 and BYPeriod1, or BYDate2
// and BYPeriod2); the service records are only read. False for another
// pair of columns, a date that is none, or a failed query (logged).
bool AnlyCrmWX(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& dateColumn, const QString& periodColumn,
               const QString& today, int days);

}  // namespace mdlRpt
