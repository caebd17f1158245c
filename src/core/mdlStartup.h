#pragma once
// The start of the program: the entry procedure, the start-up steps in
// their fixed order, reading "SysInfo.ini", and the first-run path.
#include "core/mdlSoftParm.h"
#include "platform/os/SingleInstance.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace mdlSystem {

// The start-up steps that other modules own, in the order they run. A step
// returning false has told the program to end (EndProgram); an unset step
// is skipped. Tests replace steps to follow the order and inject failures.
struct StartupSteps {
    std::function<bool()> InitIniInfo;
    std::function<void()> ReadDbConnSettings;
    std::function<void()> LoadSysSetting;
    std::function<bool()> InitDbSys;
    std::function<void()> SetPosToDB;
    std::function<bool()> InitSoftParm;
    std::function<void()> DBSysInit;
    std::function<void()> InitGridDispFromDB;  // the grid layer's; installed by the program
    // The steps of this program.
    static StartupSteps Standard();
};

// What the user is told when the step running now ends the program
// without a message of its own; empty otherwise.
QString StartupEndNotice();

// Runs the start-up initialisation. An error that a step does not handle is
// logged under "InitSysInfo" and the remaining steps are skipped, but the
// start goes on (true). False when a step has ended the program.
bool InitSysInfo();
bool InitSysInfo(const StartupSteps& steps);

// Reads section "SysInfo" of "SysInfo.ini" (creating a missing file after a
// warning) and runs the first-run path. False when the program was ended.
bool InitIniInfo();
// Reads section "DBSet" into the connection settings; a DBType that is not
// a whole number raises a type-mismatch error to the caller.
void ReadDbConnSettings();
// Counts its runs in "RegTimes"; from the second run on it tells the user
// how to repair the installation and ends the program (false).
bool RegisterControls();

}  // namespace mdlSystem

namespace mdlMain {

// The executable's name without extension ("ostrel").
QString ExeName();
// The command line with what follows a tab or "/" cut off, quotes removed
// and outer blanks trimmed.
QString GetCmdLineFile(const QString& commandLine);
// The same for this run's arguments.
QString GetCmdLineFile();

// What the entry procedure needs from the layers above this one.
struct StartHooks {
    std::function<void()> InitEditionConstants = [] { mdlSoftParm::InitEditionConstants(); };
    mdlSystem::StartupSteps Steps = mdlSystem::StartupSteps::Standard();
    // Creates the main window (not shown yet).
    std::function<std::unique_ptr<QWidget>()> LoadMainWindow;
    // The account-set chooser and login, run when the command line is empty.
    std::function<void()> ShowWzdFile;
    QString CommandLine;
    QString LockFolder;  // empty: the user's runtime folder
};

// A run from its start to the shown main window.
struct Run {
    std::unique_ptr<Os::SingleInstance> Lock;  // held for the whole run
    std::unique_ptr<QWidget> MainWindow;       // null when start-up ended the program
    int ExitCode = 0;
};

// The start in its order: refuse a second instance, the edition, the
// splash, the start-up initialisation, the main window, then the chooser.
Run Start(const StartHooks& hooks);
// Start, then the event loop; the program's exit code.
int SubMain(const StartHooks& hooks);

}  // namespace mdlMain
