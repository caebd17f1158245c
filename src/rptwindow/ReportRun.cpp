// Running a report into the result grid.
#include "rptwindow/frmReport.h"

#include "platform/ui/StatusNote.h"

// The query itself comes with the next version of this window: until then
// the user is told so rather than shown an empty grid as a result.
void frmReport::LoadRsToGrid(int lngAnlyID) {
    if (lngAnlyID <= 0) return;
    Ui::ShowStatusNote(QStringLiteral("报表查询功能将在下一版本中提供：") + mAnlyName);
}
