#pragma once
// The rights of a permission group of the demo hotel, as its login reads
// them, and the administrator's unlimited rights back afterwards.
#include "users/UserGlobals.h"
#include "users/mdlPermission.h"

#include <gtest/gtest.h>

inline void LogInAsGroup(int group) {
    gUsePermGroup = 1;
    gPermUserID = group;
    gPermDict = {};
    mdlSystem::InitUserRoles();
    mdlSystem::InitUserPermission();
    ASSERT_FALSE(gPermDict.CommandRightsUnread);
}

inline void LogOutOfGroup() {
    gPermDict = {};
    gUsePermGroup = 0;
    gPermUserID = 0;
}
