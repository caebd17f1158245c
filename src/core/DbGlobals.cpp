#include "core/DbGlobals.h"

std::unique_ptr<DbLink> gDbSys;
std::unique_ptr<DbLink> gDbLan;
std::unique_ptr<DbLink> gDbTemp;
std::unique_ptr<DbLink> gDbAdo;
std::unique_ptr<DbLink> gDbMng;

int gRunInfo = 0;

int gDBSysVer = 0;
int gSysVer = 0;
int gDBVer = 0;
int gUsePermGroup = 0;

int gSoftID = 0;
QString gSoftBrand, gSoftTitle, gSoftCorp, gSoftCorpName;
std::array<int, 1> gSoftOpt{};
int gSoftOptB = 0;
QString gTableGroup, gStrIndex, gRoleStrIndex, gStrGridListIndex, gRptStrIndex, gDftDBMtlFile, gTableColor,
    gDftCfgFile, gDBIDIndex, gCheckList;
int gColorObjID = 0;

int gCurYear = 0, gCurMonth = 0;

double gCess = 0;
int gNeedAudit = 0, gAuditSame = 0, gAllowSameMakeOrder = 0, gOnlySeeMe = 0, gYYCheck = 0, gDelState = 0,
    gPrintOne = 0, gPrintFlagAuth = 0, gUseSysUGruopDept = 0, gMergeDeptGroup = 0, gUseDftDept = 0,
    gOnlySeeDept = 0, gOnlyOperMe = 0, gPrintExec = 0, gAllowZeroKC = 0, gAllowFKCJZ = 0, gTHAutoCalcDD = 0;
int gGoodsPriceCalcType = 0, gAutoBuildLLD = 0;
QString gStrBarCodeMode;
int gAmountLen = 0, gMoneyLen = 0, gZDDays = 22, gWHDays = 22, gUseZRDaysLY = 0, gUseZRDaysWH = 0;
int gImgSaveMode = 0;
QString gServerFTP, gServerHTTP, gFtpUser, gFtpPwd;
int gImgPath = 0;
QString gServerSharePath, gSoftVerPath;
int gSoftVerDB = 0;
QString gSoftVerUser, gSoftVerPwd;
QString gUseServerShare = QStringLiteral("0");
int gFileSaveToDB = 0;
int gUsePayroll = 0;
int gUseGroup = 0;
int gHotelSoftID = 0;
std::array<QString, 11> gJFParm;
