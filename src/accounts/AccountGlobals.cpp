/*
 * Defines the three shared strings, all empty until other code fills them.
 */
#include "accounts/AccountGlobals.h"

QString gDBName;
QString gCurCorpName;
QString gUserPwd;
