/*
 * Switches and tests the lock of the account set, works out the next approval step of an object,
 * and reads the grid type of a row. The lock is a parameter whose number counts as on when it is
 * above 0; MayEnterAccountSet combines it with the user's right to the lock command. The approval
 * and grid type queries go through gDbAdo and tell a failed query apart from one without rows.
 */
#include "lookups/WorkstationHelpers.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlParmSet.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Prompt.h"
#include "users/mdlPermission.h"

namespace mdlSystem {
namespace {

constexpr int kSystemLockCommand = 1906;
const QString kSysLock = QStringLiteral("SysLock");

// Text without a leading number gives 0, which counts as unlocked.
int lockValue(const QString& text) { return int(Vb::Val(text)); }

}  // namespace

void ToggleSystemLock() {
    if (lockValue(GetParmValueCached(kSysLock, QStringLiteral("0"))) <= 0) {
        if (Ui::MsgBox(QStringLiteral("是否确定锁定系统？\r锁定之后，将只有具有系统锁定功能的人进入帐套哦，"
                                      "其他用户均无法进入帐套操作？"),
                       Ui::Buttons::OkCancel, Ui::Icon::Question) != Ui::Answer::Ok)
            return;
        SetParmValue(kSysLock, QStringLiteral("1"));
        Ui::MsgBox(QStringLiteral("系统已锁定！"), Ui::Buttons::Ok, Ui::Icon::Information);
        return;
    }
    if (Ui::MsgBox(QStringLiteral("当前系统已经锁定，是否确定解锁？"), Ui::Buttons::OkCancel, Ui::Icon::Question) !=
        Ui::Answer::Ok)
        return;
    SetParmValue(kSysLock, QStringLiteral("0"));
    Ui::MsgBox(QStringLiteral("系统已解锁！"), Ui::Buttons::Ok, Ui::Icon::Information);
}

bool IsSystemLocked() { return lockValue(GetParmValue(kSysLock, QStringLiteral("0")).toString()) > 0; }

bool MayEnterAccountSet(int userId) {
    // The user's right is looked up only while the set is locked.
    return !IsSystemLocked() || HasUserOperPerm(userId, kSystemLockCommand, 1);
}

QString SystemLockedMessage() {
    return QStringLiteral("帐套已锁定，只有具有系统锁定功能的用户才能进入帐套！");
}

// When there is no connection or the first query fails, step keeps the caller's value; when only
// the second query fails, it already holds the new number.
QString GetNextFlowStep(int gridType, int objectId, const QString& approvalTable, int& step) {
    if (!gDbAdo) return {};
    // The action with the highest FlowCurNo counts as the last one, whatever order the actions
    // were stored in.
    const RecordsetPtr last = gDbAdo->OpenRecordset(
        QStringLiteral("Select Top 1 FlowCurNo,AuthResult From ") + Sql::Name(approvalTable) +
        QStringLiteral(" Where ObjID=") + Sql::Num(objectId) + QStringLiteral(" Order By FlowCurNo Desc"));
    if (!last) {
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("GetNextFlowStep"), approvalTable, gDbAdo->LastErrorText());
        return {};
    }
    if (last->RecordCount() < 1) {
        step = 1;
    } else {
        step = int(Vb::Val(last->ValueOr(QStringLiteral("FlowCurNo")).toString()));
        // With FlowCurNo 2 as the last action, "通过" leads to step 3; any other result stays at
        // step 2.
        if (last->ValueOr(QStringLiteral("AuthResult")).toString() == QStringLiteral("通过")) ++step;
    }
    const RecordsetPtr flow = gDbAdo->OpenRecordset(QStringLiteral("Select * From OA_FLowDetail Where ObjID=") +
                                                    Sql::Num(gridType) + QStringLiteral(" And OrderNo=") +
                                                    Sql::Num(step));
    if (!flow) {
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("GetNextFlowStep"), approvalTable, gDbAdo->LastErrorText());
        return {};
    }
    // Once the last step of a flow of three is passed, step is 4 and no row matches, so an empty
    // name with a number beyond the flow marks its end.
    return flow->RecordCount() > 0 ? flow->ValueOr(QStringLiteral("Name")).toString() : QString();
}

QVariant GetGridTypeByID(const QString& table, int id) {
    // A missing connection becomes a null recordset, so both failures share the warning below.
    const RecordsetPtr rs = gDbAdo ? gDbAdo->OpenRecordset(QStringLiteral("Select GridType From ") + Sql::Name(table) +
                                                           QStringLiteral(" Where ID=") + Sql::Num(id))
                                   : nullptr;
    if (!rs) {
        Ui::MsgBox(gDbAdo ? gDbAdo->LastErrorText() : QStringLiteral("帐套未打开"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return {};
    }
    // This 0 is a valid QVariant, so callers can tell a missing row from a failed query by
    // isValid().
    return rs->RecordCount() > 0 ? int(Vb::Val(rs->ValueOr(QStringLiteral("GridType")).toString())) : 0;
}

}  // namespace mdlSystem
