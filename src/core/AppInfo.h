#pragma once
// What the running program knows about itself, set by start-up: the title,
// the version, the program folder and the debug switch, and the working
// folders that the run-time settings choose. The logs and the file dialogs
// read them; start-up (and tests) set them.
#include <QString>

namespace App {

// The title of the program, the first part of every log line and the
// caption of every prompt (kept in one place with the prompts' title).
QString Title();
void SetTitle(const QString& title);

struct Version {
    int Major = 1;
    int Minor = 0;
    int Revision = 0;
};
Version CurrentVersion();
void SetVersion(const Version& version);

// The program folder, without a trailing "/": the folder of the executable
// unless SetPath chose another (an empty path returns to the default).
QString Path();
void SetPath(const QString& folder);

}  // namespace App

// 1: extra diagnostic lines in the error log ("ShowDebug" of "SysInfo.ini").
extern int gShowDebug;

// Working folders of the run-time settings; empty until they are loaded.
extern QString gDftPathWork;
extern QString gDftPathPhoto;
extern QString gDftPathMtl;
extern QString gDftPathOutput;
extern QString gDftPathBackup;
extern QString gDftPathLog;
extern QString gDftPathRpt;
