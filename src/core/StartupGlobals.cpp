#include "core/StartupGlobals.h"

#include "core/clsIniFile.h"

QString gAuditCaption;
QString gUnAuditCaption;
clsIniFile gIniFile;
QString gTelePhone, gMobile, gQQ, gEmail, gURL, gURLAdv;
int gFirstRun = 0;
int gHTProjName = 0;
int gAnitCodeMode = 0;
std::array<QString, 5> gExternExe;
double gLanMul = 0, gLanDebug = 0, gLanKind = 0;
int gDBType = 0;
QString gDBSource, gDBUser, gDBPwd, gDBProj;
QString gLocalIP, gComputerName, gWinUserName, gStartTimeText;
