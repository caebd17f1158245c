#include "recordlist/ListCommandRights.h"

#include "platform/ui/Prompt.h"
#include "core/mdlMachine.h"
#include "users/mdlPermission.h"

namespace ListCommandRights {
namespace {

// Operations of a command's permission string.
constexpr int kOpen = 1, kEdit = 3, kDelete = 4, kExecute = 6, kExport = 7;

// Operator management (1073) and user management (1249): an administrator has both.
std::vector<Check> administrator(Refusal refusal) { return {{1073, kOpen, refusal}, {1249, kOpen, refusal}}; }

const QString kHint = QStringLiteral("您也可以 单击 【文件】再选择【用户设置】或者【操作员管理】进行操作授权！");

}  // namespace

std::vector<Check> ChecksOf(int commandId) {
    switch (commandId) {
        case -2: return {{kOwnCommand, kExecute, Refusal::BatchEdit}};
        case 1076: return {{kOwnCommand, kExecute, Refusal::Import}};
        case 1034: return administrator(Refusal::Administrator);
        // The navigation lists are every workstation's.
        case 1123: return administrator(Refusal::Administrator);
        case 1037: return administrator(Refusal::GroupAdministrator);
        // The property tabs' settings are every workstation's.
        case 1150: return administrator(Refusal::Administrator);
        // The delete service tests the window's own command itself.
        case 1137: return {{kFallbackCommand, kDelete}};
        case 1138: return {{kFallbackCommand, kDelete}, {kOwnCommand, kDelete}};
        case 1159: return {{kFallbackCommand, kExecute}, {kOwnCommand, kExecute}};
        // Commands that write the listed records: the edit right, as moving
        // rows into a group and setting their parent ask it.
        case 1092:  // short names
        case 3:     // order numbers
        case 1069:  // a row's mark
        case 1068:  // every mark of the table
        case 22:    // the record's printed picture
        case 23:    // the record's picture
        case 20031: // a member card reported lost
        case 20032: // and found again
            return {{kOwnCommand, kEdit}};
        // Exports: the export right, as the toolbar's export asks it.
        case 2:
        case 1075:
        case 1094:
        case 1129:
        case 1052:
            return {{kOwnCommand, kExport}};
        // Recomputing a table's fields runs like renumbering: the execute right.
        case 1515: return {{kOwnCommand, kExecute}};
        default: return {};
    }
}

QString Message(Refusal refusal, const QString& caption) {
    switch (refusal) {
        case Refusal::BatchEdit:
        case Refusal::Import:
            return QStringLiteral("用户") + gUserName + QStringLiteral("需要有") + caption +
                   (refusal == Refusal::BatchEdit ? QStringLiteral("操作【执行】权限,才能批量修改数据！")
                                                  : QStringLiteral("操作【执行】权限,才能批量导入数据！")) +
                   QStringLiteral("\r\r") + kHint;
        case Refusal::GroupAdministrator:
            return QStringLiteral("您没有权限执行此项操作，请联系管理员为您开通此权限， 只有管理员才有此权限！在【文件】-"
                                  "【操作员管理】或【用户管理】可以设置权限管理！");
        case Refusal::Standard:
        case Refusal::Administrator: break;
    }
    return mdlSystem::OperDeniedMessage();
}

bool Refused(int commandId, int windowCommand, const QString& caption) {
    for (const Check& check : ChecksOf(commandId)) {
        const int command = check.command == kOwnCommand ? windowCommand : check.command;
        if (!mdlSystem::IsOperDenied(command, check.operation)) continue;
        Ui::MsgBox(Message(check.refusal, caption), Ui::Buttons::Ok, Ui::Icon::Warning);
        return true;
    }
    return false;
}

}  // namespace ListCommandRights
