#pragma once
// The administrator test of the administration windows: neither the
// operator manager (1073) nor command 1249 may be denied for opening.

namespace AdminRights {

bool IsAdministrator();
// False after telling a user who is not an administrator so.
bool CheckAdministrator();

}  // namespace AdminRights
