#include "admin/AdminRights.h"

#include "users/mdlPermission.h"

namespace AdminRights {

bool IsAdministrator() { return mdlSystem::IsAdministrator(); }

bool CheckAdministrator() { return mdlSystem::CheckAdministrator(); }

}  // namespace AdminRights
