#pragma once
// Filling a template sheet without the report window: the settings a
// template keeps in its fixed cells, recordsets bound as a head and lines
// (padded to the form's minimum rows), a grid copied in with its headings,
// widths and number styles, and the named values written into cells.
#include "lookups/Dictionary.h"
#include "platform/db/Recordset.h"
#include "platform/report/ReportSheet.h"

namespace Flex { class FlexGrid; }

namespace mdlRpt {

// What the user value of cell (1, 1) says about the data.
enum class DataRoad { DetailAlone, MainSub, Grid, None };
DataRoad RoadOf(const Report::Sheet& sheet);
constexpr int kRoadMainSub = 1, kRoadGrid = 1000;

// The lines recordset as lines with its first row as the head (lines
// missing: the head's rows are the lines).
void SetRecordset(Report::Sheet& sheet, Recordset* lines, Recordset* headInstead = nullptr);
// The head's first row as the head, every row of lines a line.
void SetMainSubRecordset(Report::Sheet& sheet, Recordset* head, Recordset* lines);
// The recordset road: a main and sub template with a head binds both, the
// lines padded with empty ones up to a multiple of the minimum rows of cell
// (1, 2); the recordsets themselves keep their rows. Any other template
// binds them unpadded (the lines alone when there is no head).
void BindRecordsets(Report::Sheet& sheet, Recordset* head, Recordset* lines);

// The text before a carriage return when the text after it is the same
// ("A\rA" -> "A"); any other text as it is.
QString MergeText(const QString& text);

struct ShowStyle {
    int style = Report::kStyleText;
    int decimals = 0;
    bool operator==(const ShowStyle&) const = default;
};
// The style of a grid column's numbers by its data type and format.
ShowStyle GridShowStyle(int dataType, const QString& format);
// The printed width in pixels (96 dpi) of grid column col: its screen width,
// or what its widest text needs at the printed 10 points.
int PrintedColWidth(const Flex::FlexGrid& grid, int col);

// The grid road: the visible columns, the fixed rows as headings from the
// row in cell (2, 1)'s user value (at least 3), merged where they repeat,
// the rows below them with their number styles, borders round it all. A
// title goes into parms as "rpttitle". Columns are as wide as on screen or
// as their texts print, whichever is wider, and every page repeats the rows
// down to the headings. False when the grid has no rows.
bool BuildRptDataFromGrid(Report::Sheet& sheet, const Flex::FlexGrid& grid, const QString& title,
                          Dictionary<QString>& parms);

// Named values into cells: a cell's hidden string names a key (or several
// joined by "|"), its trimmed, lower-cased text may be a key itself.
void CalcRptUserValue(Report::Sheet& sheet, const Dictionary<QString>& parms);

}  // namespace mdlRpt
