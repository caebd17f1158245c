// Running a report into the result grid.
#include "rptwindow/frmReport.h"

#include "platform/ui/Prompt.h"

// The query itself comes with the next version of this window: until then
// the user is told so rather than left with an empty grid as the result.
void frmReport::LoadRsToGrid(int lngAnlyID) {
    if (lngAnlyID <= 0) return;
    Ui::MsgBox(QStringLiteral("报表[") + mAnlyName + QStringLiteral("]的查询功能将在下一版本中提供。"), Ui::Buttons::Ok,
               Ui::Icon::Information);
}
