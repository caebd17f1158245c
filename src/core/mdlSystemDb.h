#pragma once
// The system, language and template databases: where they lie, opening and
// upgrading them at start-up, their version stamps, group views, and
// building a shipped database on the server from its SQL text.
#include <QString>
#include <functional>

class DbLink;

namespace mdlSystem {

// The data folder: "Data" under the program folder, or, in run mode 1,
// "Data" under the program folder's parent.
QString DataFolder(int runInfo);
QString DataFolder();  // for the current gRunInfo
QString DataFilePath(const QString& fileName);

// The database passwords, kept as settings ("DbPwdSys" for the system and
// language databases, "DbPwdAccount" for account sets, the template and the
// default configuration file). Files of the embedded engine carry none, so
// the value is only handed on to the connection.
QString SysDbPassword();
QString AccountDbPassword();

// Ends the program: after a fatal failure with the exit code 1, or with 0
// when the user chose to end it (the chooser closed without an account set).
// The entry procedure installs the handler that ends the run (the code 0
// through the run's normal end); tests install their own. By default the
// process exits with the code.
void EndProgram(int exitCode = 1);
void SetEndProgramHandler(std::function<void(int exitCode)> handler);

// Opens "qzcfg.sys" into gDbSys and then runs OpenDbLan whatever the outcome;
// a missing file shows the missing-file message and ends the program.
bool OpenDbSys();
// Creates gDbLan; opens "qzLan.sys" only when LanMul is 1 and the file exists.
bool OpenDbLan();
// Opens "tmpqz.sys" into gDbTemp; a missing file ends the program.
bool OpenDbTemp();
// The start-up step: opens the system database and brings its structure up
// to date. False when the program has been told to end.
bool InitDbSys();

// Version stamps; 0 when the table is missing, empty or unreadable.
int GetSysDbVersion(DbLink& db);
int GetSysConfigVersion(DbLink& db);
// The account set's structure version, kept in gDBVer; 15 or more sets gUsePermGroup.
int GetAccountDbVersion(DbLink& db);

// Creates the view of the main table joined to its group table. A view of
// that name is left as it is, or with replace (a file from outside, whose
// own view could read anything) dropped and made anew. False when the view
// could not be made (the reason is the connection's LastErrorText).
bool CreateGroupView(DbLink& db, const QString& groupTable, const QString& mainTable, const QString& viewName,
                     const QString& keyColumn, bool replace = false);

// --- shipped databases on the server
// Names of the template account set and of the manager database in run mode 1.
inline const QString kServerTemplateDb = QStringLiteral("tmpqz");
inline const QString kServerTestManagerDb = QStringLiteral("qz_dbmng");
// The SQL text the build ships for a data folder ("tmpqz", "dbmng").
QString DataScriptPath(const QString& dataFolderName);
// Creates the database on the server that the admin connection reaches (its
// maintenance database) and runs the script in it in one transaction. A
// database of that name that exists already is refused; a failing script
// drops the new database again. False with the reason in error.
bool CreateServerDatabase(DbLink& admin, const QString& name, const QString& scriptPath, QString* error = nullptr);

}  // namespace mdlSystem
