#include "admin/AdminRights.h"

#include "platform/ui/Prompt.h"
#include "users/mdlPermission.h"

namespace AdminRights {

bool IsAdministrator() { return !mdlSystem::IsOperDenied(1073, 1) && !mdlSystem::IsOperDenied(1249, 1); }

bool CheckAdministrator() {
    if (IsAdministrator()) return true;
    Ui::MsgBox(QStringLiteral("您没有权限执行此项操作，只有管理员才有此权限！在【文件】-【操作员管理】或【用户管理】可以设置权限管理！"),
               Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

}  // namespace AdminRights
