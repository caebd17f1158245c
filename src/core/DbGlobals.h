#pragma once
// The database connections of the run and the globals filled from the
// system database, the edition's row and the account set's parameters.
#include "platform/db/DbLink.h"

#include <QString>
#include <array>
#include <memory>

// --- connections, alive for the whole run (gDbAdo until another account
// set is opened)
extern std::unique_ptr<DbLink> gDbSys;   // system database "qzcfg.sys"
extern std::unique_ptr<DbLink> gDbLan;   // language database "qzLan.sys", opened only with LanMul 1
extern std::unique_ptr<DbLink> gDbTemp;  // template account set "tmpqz.sys", opened on first need
extern std::unique_ptr<DbLink> gDbAdo;   // the open account set
extern std::unique_ptr<DbLink> gDbMng;   // the account-set manager database

// --- run mode ("RunInfo" of "SysInfo.ini"): 1 puts the data folder beside
// the program folder and opens the template account set instead of the chosen one
extern int gRunInfo;

// --- version stamps
extern int gDBSysVer;      // structure level of the system database: 0, 1 or 2 (current)
extern int gSysVer;        // configuration version of the system database
extern int gDBVer;         // structure version of the open account set
extern int gUsePermGroup;  // 1: permissions by role group

// --- the edition
extern int gSoftID;
extern QString gSoftBrand, gSoftTitle, gSoftCorp, gSoftCorpName;
extern std::array<int, 1> gSoftOpt;
extern int gSoftOptB;
// Its row of SoftParm.
extern QString gTableGroup, gStrIndex, gRoleStrIndex, gStrGridListIndex, gRptStrIndex, gDftDBMtlFile,
    gTableColor, gDftCfgFile, gDBIDIndex, gCheckList;
extern int gColorObjID;

// --- the accounting period; 0 stands for the current month
extern int gCurYear, gCurMonth;

// --- business parameters of the open account set (table Pub_ParmSet)
extern double gCess;
extern int gNeedAudit, gAuditSame, gAllowSameMakeOrder, gOnlySeeMe, gYYCheck, gDelState, gPrintOne,
    gPrintFlagAuth, gUseSysUGruopDept, gMergeDeptGroup, gUseDftDept, gOnlySeeDept, gOnlyOperMe, gPrintExec,
    gAllowZeroKC, gAllowFKCJZ, gTHAutoCalcDD;
extern int gGoodsPriceCalcType, gAutoBuildLLD;
extern QString gStrBarCodeMode;
extern int gAmountLen, gMoneyLen, gZDDays, gWHDays, gUseZRDaysLY, gUseZRDaysWH;
extern int gImgSaveMode;
extern QString gServerFTP, gServerHTTP, gFtpUser, gFtpPwd;
extern int gImgPath;
extern QString gServerSharePath, gSoftVerPath;
extern int gSoftVerDB;
extern QString gSoftVerUser, gSoftVerPwd;
extern QString gUseServerShare;
extern int gFileSaveToDB;
extern int gUsePayroll;  // 1: the payroll windows and the 工资管理 tab are offered
extern int gUseGroup;  // set by the permission dialog only; starts at 0
// The hotel family of editions the account set runs as (HotelEdition): 0
// none, 21 hotel, 22 restaurant, 24 leisure; the hotel rules read it where
// they tell editions apart, gSoftID staying the book shop's edition.
extern int gHotelSoftID;
// The hotel charging parameters JFParm0 … JFParm10, as texts.
extern std::array<QString, 11> gJFParm;
