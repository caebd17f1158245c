/*
 * Leaves both answers to mdlSystem's administrator tests and stores nothing itself.
 */
#include "grid/LayoutRight.h"

#include "users/mdlPermission.h"

namespace mdlGridEx {

bool MayDesignLayouts() { return mdlSystem::IsAdministrator(); }

bool CheckDesignRight() { return mdlSystem::CheckAdministrator(); }

}  // namespace mdlGridEx
