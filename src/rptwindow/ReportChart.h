#pragma once
// The pie of a charted report: one slice per result row, sized by its
// SumCount, its legend "n. Name[SumCount]" and its share beside it.
#include <QString>
#include <vector>

class Recordset;

namespace ReportChart {

struct Slice {
    QString legend;   // "1. A[10]": the row's number, Name and SumCount as it stands
    double value;     // SumCount; 0 when it holds no number
    QString percent;  // the share, "10.00%"
};

// The slices of the rows from the first to the end (the recordset is left
// there). Raises when the result has no Name or SumCount column.
std::vector<Slice> Slices(Recordset& rs);

}  // namespace ReportChart
