/*
 * Small helpers that do nothing when their target is absent, so callers need not test for a
 * progress display or a column first.
 */
#include "billfollow/FollowSupport.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Progress.h"

namespace BillFollow {

void HideProgress() {
    if (Ui::ProgressDisplay* display = Ui::CurrentProgressDisplay()) display->SetProgressOff(QString());
}

void SetCellByKey(Flex::FlexGrid& grid, int row, const QString& key, const QString& text) {
    if (const int c = grid.ColIndex(key); c >= 0) grid.SetTextMatrix(row, c, text);
}

}  // namespace BillFollow
