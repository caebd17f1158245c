/*
 * Defines the shared login state; both ids start at 0.
 */
#include "users/UserGlobals.h"

int gUserID = 0;
int gPermUserID = 0;
PermDictionary gPermDict;
QString gUserCKList;
