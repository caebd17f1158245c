#pragma once
// A report's head row and lines taken from recordsets.
#include "platform/db/Recordset.h"
#include "platform/report/ReportLayout.h"

namespace mdlRpt {

// The first head row becomes the head; every row of lines a line, or the
// head rows themselves when there is no lines recordset. Both recordsets are
// left on their first row.
void FillReportData(Report::ReportData& data, Recordset* head, Recordset* lines);
// A further detail part as variables: prefix + "Count" its rows, prefix +
// column the values of its first row. Leaves the part on its first row.
void AddPartVariables(Report::ReportData& data, Recordset& part, const QString& prefix);

}  // namespace mdlRpt
