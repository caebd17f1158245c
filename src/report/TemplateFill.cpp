#include "report/TemplateFill.h"

#include "report/ReportRows.h"

namespace mdlRpt {

DataRoad RoadOf(const Report::Sheet& sheet) {
    switch (sheet.GetCellUserValue(1, 1)) {
    case kRoadMainSub: return DataRoad::MainSub;
    case kRoadGrid: return DataRoad::Grid;
    case 1001:
    case 1003: return DataRoad::None;
    default: return DataRoad::DetailAlone;
    }
}

void SetRecordset(Report::Sheet& sheet, Recordset* lines, Recordset* headInstead) {
    if (!lines) lines = headInstead;
    Report::ReportData& data = sheet.Data();
    data.SetHead({});
    FillReportData(data, lines, lines);
}

void SetMainSubRecordset(Report::Sheet& sheet, Recordset* head, Recordset* lines) {
    Report::ReportData& data = sheet.Data();
    data.SetHead({});
    FillReportData(data, head, lines ? lines : head);
}

void BindRecordsets(Report::Sheet& sheet, Recordset* head, Recordset* lines) {
    // Templates made before the mark was kept read the head's fields too: a
    // head the caller gives stays bound, only the padding needs the mark.
    if (RoadOf(sheet) != DataRoad::MainSub || !head) {
        if (head && lines) return SetMainSubRecordset(sheet, head, lines);
        return SetRecordset(sheet, lines, head);
    }
    SetMainSubRecordset(sheet, head, lines);
    // The padding goes into the report's copy of the lines, never into the recordset.
    const int minimum = sheet.GetCellUserValue(1, 2);
    Report::ReportData& data = sheet.Data();
    if (minimum > 0 && data.LineCount() % minimum > 0) data.PadLines(minimum - data.LineCount() % minimum);
}

}  // namespace mdlRpt
