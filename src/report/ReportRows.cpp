#include "report/ReportRows.h"

namespace mdlRpt {

namespace {

QVariantHash RowOf(Recordset& rs) {
    QVariantHash row;
    // A name met twice keeps its first column, as the templates read it.
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (!row.contains(rs.Field(i).Name)) row.insert(rs.Field(i).Name, rs.Value(i));
    return row;
}

}  // namespace

void FillReportData(Report::ReportData& data, Recordset* head, Recordset* lines) {
    data.ClearLines();
    if (head && head->RecordCount() > 0) {
        head->MoveFirst();
        data.SetHead(RowOf(*head));
    }
    if (!lines) lines = head;
    if (!lines) return;
    data.SetLineColumns(lines->FieldNames());
    if (lines->RecordCount() == 0) return;
    // Each line shares the recordset's row: a long bill is not held twice.
    for (lines->MoveFirst(); !lines->IsEOF(); lines->MoveNext()) data.AddLineValues(lines->Values());
    lines->MoveFirst();
}

void AddPartVariables(Report::ReportData& data, Recordset& part, const QString& prefix) {
    data.SetVariable(prefix + QStringLiteral("Count"), part.RecordCount());
    if (part.RecordCount() == 0) return;
    part.MoveFirst();
    for (const auto& [name, value] : RowOf(part).asKeyValueRange()) data.SetVariable(prefix + name, value);
}

}  // namespace mdlRpt
