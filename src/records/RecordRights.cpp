/*
 * Reads the stored row and answers whether it may be changed or deleted, showing the warning
 * itself when it refuses. The single-record test asks in a fixed order: administrator row, audit
 * right, approval state, maker. The grid test hands it one selected row after another. Both only
 * answer, so the caller has to stop on false.
 */
#include "records/RecordRights.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlMachine.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "users/mdlPermission.h"

#include <cmath>

namespace mdlDoc {

bool CheckRecordEditRight(int lMsgID, int lngID, const QString& strTable) {
    const QString table = Sql::Name(strTable);
    if (table.isEmpty() || !gDbAdo) return true;
    const RecordsetPtr rs =
        gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + table + QStringLiteral(" Where ID=") + Sql::Num(lngID));
    if (!rs || rs->IsEOF()) return true;
    QString name = rs->ValueOr(QStringLiteral("Name")).toString();
    if (rs->HasField(QStringLiteral("Title"))) name = rs->ValueOr(QStringLiteral("Title")).toString();
    const QString maker = rs->ValueOr(QStringLiteral("BillMan")).toString();
    // Tested before the audit right, so that a user who holds operation 5 is refused here as well.
    if (table.compare(QStringLiteral("sys_users"), Qt::CaseInsensitive) == 0 &&
        name.compare(QStringLiteral("admin"), Qt::CaseInsensitive) == 0) {
        Ui::MsgBox(QStringLiteral("用户Admin为系统管理员不能删除，请勿修改或删除！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    // A denied operation 5 leads on to the two tests below; whoever holds the right skips both.
    if (!mdlSystem::IsOperDenied(lMsgID, 5)) return true;
    const QString result = rs->ValueOr(QStringLiteral("AuthResult")).toString();
    // A record sent back with "未通过" (not passed), or one with no result yet, goes on to the maker
    // test; a table without AuthStatus does too.
    if (rs->HasField(QStringLiteral("AuthStatus")) && !result.isEmpty() && result != QStringLiteral("未通过")) {
        Ui::MsgBox(name + QStringLiteral("已提交审核，不能修改或删除！\r如果想要删除该记录，除非取得相应的审核权限\r"
                                         "或请下阶段审核不通过退回，修改后重新提交！"),
                   Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    if (gOnlyOperMe == 1 && !maker.isEmpty() && maker != gUserName) {
        Ui::MsgBox(QStringLiteral("该单据由[") + maker +
                       QStringLiteral("]制作，只有具有审核权限能够修改其他人的信息，无审核权限只能修改自己的信息！"),
                   Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    return true;
}

bool CheckGridRowsEditRight(int lMsgID, Flex::FlexGrid& grid, const QString& strTable) {
    const int count = grid.SelectedRows();
    if (count < 1) return false;
    const int idCol = grid.ColIndex(QStringLiteral("ID"));
    for (int i = 0; i < count; ++i) {
        const int row = grid.SelectedRow(i);
        const int id = idCol < 0 ? 0 : int(std::lround(Vb::Val(grid.TextMatrix(row, idCol))));
        if (!CheckRecordEditRight(lMsgID, id, strTable)) return false;
    }
    return true;
}

}  // namespace mdlDoc
