#pragma once
// The right every group command tests: group maintenance (command 1034)
// with the command's operation. Each answers true when denied, after
// telling the user.
namespace mdlIndex {

constexpr int kGroupCommand = 1034;
enum GroupOper { GroupAdd = 2, GroupEdit = 3, GroupDelete = 4 };

bool GroupOperDenied(GroupOper oper);
// Moves name the edit right they need in their refusal.
bool GroupMoveDenied();

}  // namespace mdlIndex
