/*
 * Moves the program between user rights and group rights after asking what the user would hold in
 * the new mode. KeepsAdministrator and ownerIn both ask under ModeAsked, which sets the global
 * gUsePermGroup to the mode in question and puts it back. SwitchTo then changes the user's rights
 * if needed, the stored mode, the running mode and the loaded permissions, in that order.
 */
#include "usermgr/PermMode.h"

#include "core/DbGlobals.h"
#include "core/mdlParmSet.h"
#include "usermgr/RightsStore.h"
#include "users/mdlPermission.h"

namespace PermMode {
namespace {

// The operator manager, its rights and the system options.
constexpr int kAdministratorCommands[] = {1073, 1249, 1266};

// The running mode set aside while a question is asked of another mode.
class ModeAsked {
public:
    explicit ModeAsked(int mode) : kept_(gUsePermGroup) { gUsePermGroup = mode; }
    // Runs on an early return and on an exception too, so a failed question does not leave the
    // program in the wrong mode.
    ~ModeAsked() { gUsePermGroup = kept_; }
    ModeAsked(const ModeAsked&) = delete;
    ModeAsked& operator=(const ModeAsked&) = delete;

private:
    int kept_;
};

int ownerIn(int mode, int userId, QString& ownerName) {
    const ModeAsked asked(mode);
    int tempFlag = 0;
    return mdlSystem::GetPermTemplateUser(userId, tempFlag, ownerName);
}

}  // namespace

bool KeepsAdministrator(int userId, int mode) {
    const ModeAsked asked(mode);
    for (int command : kAdministratorCommands)
        if (!mdlSystem::HasUserOperPerm(userId, command, 1)) return false;
    return true;
}

Outcome SwitchTo(int mode, int userId) {
    const QString saved = QStringLiteral("已经成功保存！");
    if (mode == gUsePermGroup) return {true, saved};
    QString message = saved;
    if (!KeepsAdministrator(userId, mode)) {
        QString newName;
        const int newOwner = ownerIn(mode, userId, newName);
        if (newOwner != userId)
            return {false, QStringLiteral("权限组[") + newName +
                               QStringLiteral("]没有操作员管理、权限设置和系统选项的权限，切换后您将不能再管理操作员。"
                                              "授权模式没有改变，请先为该权限组授权。")};
        QString oldName;
        const int oldOwner = ownerIn(gUsePermGroup, userId, oldName);
        if (oldOwner != userId) {
            RightsStore::CopyRights(oldOwner, userId);
            message += u'\r' + QStringLiteral("您现在的权限已复制给您自己，切换后您仍可管理操作员。");
        }
    }
    // Stored before the running mode changes: if this raises, the program goes on in the old mode.
    mdlSystem::SetParmValue(QStringLiteral("UsePermGroup"), QString::number(mode));
    gUsePermGroup = mode;
    mdlSystem::ReloadUserPermissions(0);
    return {true, message};
}

}  // namespace PermMode
