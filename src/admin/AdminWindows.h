#pragma once
// The administration windows as the rest of the program reaches them: the
// dispatcher's openers (company information, data clearing, backup,
// restore, compacting, the operation log) and the backup that the
// account-set chooser offers before a deletion.
namespace AdminWindows {

void Register();
// The modal backup of the open account set (gDbAdo).
void ShowBackup();

}  // namespace AdminWindows
