#pragma once
// Detail blocks of a template expanded into sheet rows before the sheet is
// laid out. A list-driven block ("2,7010|15,7012" in cell (2, 2)'s hidden
// string: row 2 takes the records of layout 7010) reads the layout's table
// or view for the records whose ObjID is the main record's ID; a marked
// block (cell (r, 1) hidden "subrs2" / "subrs3") takes the caller's second
// or third detail part. A block row's cells name the fields; the row is
// copied once per record and each copy gets its record's values.
#include "platform/db/Recordset.h"
#include "platform/report/ReportSheet.h"

class DbLink;

namespace mdlRpt {

// The layouts (DBTblList) live in sys, their records in set; main is the
// report's head. Entries run bottom-up, so that an expanded block shifts
// no block still to come.
void BuildSubRptList(Report::Sheet& sheet, DbLink* sys, DbLink* set, Recordset* main);
void BuildSubRpt(Report::Sheet& sheet, int row, int layoutId, DbLink* sys, DbLink* set, Recordset* main);
// The marker rows from the bottom up; every marker is cleared.
void BuildSubRptOtherList(Report::Sheet& sheet, Recordset* sub2, Recordset* sub3);
void BuildSubRptOther(Report::Sheet& sheet, int row, Recordset* rs);

}  // namespace mdlRpt
