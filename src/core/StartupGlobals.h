#pragma once
// What start-up reads from "SysInfo.ini" and learns about the workstation,
// shared with the whole program for the rest of the run.
#include <QString>
#include <array>

class clsIniFile;

// Words of the audit command and its reversal.
extern QString gAuditCaption;
extern QString gUnAuditCaption;

// The object on "SysInfo.ini".
extern clsIniFile gIniFile;

// Support contacts and web pages (gEmail carries "mailto:" in front).
extern QString gTelePhone, gMobile, gQQ, gEmail, gURL, gURLAdv;

extern int gFirstRun;
extern int gHTProjName;
extern int gAnitCodeMode;
extern std::array<QString, 5> gExternExe;

// Language switches: second-language captions, collecting captions, the
// language in use.
extern double gLanMul, gLanDebug, gLanKind;

// Section "DBSet": 0 embedded files, 1 database server; the password plain.
extern int gDBType;
extern QString gDBSource, gDBUser, gDBPwd, gDBProj;

// The workstation and this run: first IPv4 address, computer name, login
// name, and the start time text that keys this run's login row.
extern QString gLocalIP, gComputerName, gWinUserName, gStartTimeText;
