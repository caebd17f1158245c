#pragma once
// The workstation's run-time settings: read from the settings store into
// shared variables, each with its default, and the working folders made.
// The folder variables (gDftPathWork …) are declared in AppInfo.h.
#include <QString>

extern int gRemindMinutes, gShowRemind, gShowRemindMinutesFlag;
extern int gShowSysIcon, gKeyDownAppend, gKeyEnter;
extern int gSkinType, gSkinFile;
extern QString gSkinColor, gSkinFontSize, gSysFontSize;
extern int gSkinSaveToolBar, gVisualTheme, gShowIconSize;
extern int gShowHideRpt, gPrintByType, gPrintAfter;
extern QString gPrinterDftNamePre, gPrinterDftNameAfter;
extern int gAutoLog;
extern QString gDftCK, gCurDept;
extern int gAutoCKTip, gAutoCalcCMtlAmount, gDftPriceType, gUseFZUnit, gImgBrowMode;

namespace mdlSystem {

// Runs at start-up and again whenever a settings window has saved. A value
// that is not a number where a whole number is needed leaves its variable
// as it was; failures are gathered into at most one error-log line.
void LoadSysSetting();

// The folder in which the company and working folders are made by default:
// the user's home folder.
QString CorpRootFolder();

}  // namespace mdlSystem
