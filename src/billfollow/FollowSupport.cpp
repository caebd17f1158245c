#include "billfollow/FollowSupport.h"

#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Progress.h"

namespace BillFollow {

bool InTransaction(DbLink& db, const std::function<bool()>& work) {
    if (!db.BeginTrans()) return false;
    bool done = false;
    try {
        done = work();
    } catch (...) {
        db.RollbackTrans();
        throw;
    }
    if (done && db.CommitTrans()) return true;
    db.RollbackTrans();
    return false;
}

void HideProgress() {
    if (Ui::ProgressDisplay* display = Ui::CurrentProgressDisplay()) display->SetProgressOff(QString());
}

void SetCellByKey(Flex::FlexGrid& grid, int row, const QString& key, const QString& text) {
    if (const int c = grid.ColIndex(key); c >= 0) grid.SetTextMatrix(row, c, text);
}

}  // namespace BillFollow
