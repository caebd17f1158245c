/*
 * Appends one row to the log table, filled from the arguments and from global values for the user
 * and the computer. Problems go to the error log and are not passed on, so a caller can't tell
 * whether the row was written.
 */
#include "records/RecordLog.h"

#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "core/mdlSysSetting.h"
#include "platform/db/DbLink.h"

#include <QDate>

namespace mdlDoc {

void AddRecordLog(const QString& billCode, const QString& operation, const QString& action, bool force) {
    if (!force && gAutoLog == 0) return;
    if (!gDbAdo) return;
    // Matches no row; it only opens the table's columns for the new entry.
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From Sys_Log Where 1=2"));
    if (!rs) {
        mdlFile::WriteErrLog("mdlDoc", QStringLiteral("AddRecordLog"), action, gDbAdo->LastErrorText());
        return;
    }
    try {
        rs->AddNew();
        // Code and action are cut to 50 characters, while the operation is passed on whole.
        rs->SetValue(QStringLiteral("BillCode"), billCode.left(50));
        rs->SetValue(QStringLiteral("Action"), action.left(50));
        rs->SetValue(QStringLiteral("Operation"), operation);
        rs->SetValue(QStringLiteral("LoginUserName"), gUserName);
        rs->SetValue(QStringLiteral("ComputerName"), gComputerName);
        rs->SetValue(QStringLiteral("ComputerIP"), gLocalIP);
        rs->SetValue(QStringLiteral("ComputerUser"), gWinUserName);
        // These columns are filled only when the database version is above 12.
        if (gDBVer > 12) {
            const QDate today = QDate::currentDate();
            rs->SetValue(QStringLiteral("TJYear"), today.year());
            rs->SetValue(QStringLiteral("TJMonth"), today.month());
            rs->SetValue(QStringLiteral("FlagL"), 0);
            rs->SetValue(QStringLiteral("FlagO"), 1);
        }
        if (!rs->Update()) mdlFile::WriteErrLog("mdlDoc", QStringLiteral("AddRecordLog"), action, rs->LastError());
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlDoc", QStringLiteral("AddRecordLog"), action, e);
    }
}

}  // namespace mdlDoc
