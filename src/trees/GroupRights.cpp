/*
 * Answers whether the current user is barred from a group command, passing the shared command
 * number to the permission module.
 */
#include "trees/GroupRights.h"

#include "core/mdlMachine.h"
#include "platform/ui/Prompt.h"
#include "users/mdlPermission.h"

namespace mdlIndex {

bool GroupOperDenied(GroupOper oper) { return mdlSystem::CheckOperPerm(kGroupCommand, oper); }

bool GroupMoveDenied() {
    // Only a denial goes on to the message, which names the edit right.
    if (!mdlSystem::IsOperDenied(kGroupCommand, GroupEdit)) return false;
    Ui::MsgBox(QStringLiteral("用户") + gUserName +
                   QStringLiteral("没有对该操作的权限，请联系管理员为您开通权限,需要有分组管理修改权限！\r\r"
                                  "您也可以 单击 【文件】再选择【用户设置】或者【操作员管理】进行操作授权！"),
               Ui::Buttons::Ok, Ui::Icon::Warning);
    return true;
}

}  // namespace mdlIndex
