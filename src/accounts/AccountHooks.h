#pragma once
// What the account-set windows take from parts of the program that are
// built beside them: the backup offered before a deletion, the
// initialisation of a new set and the restore of a server backup. The
// program installs them; tests set what they need. Unset hooks are skipped
// (no backup offered, nothing initialised, no restore possible).
#include <QString>
#include <functional>

class QWidget;

namespace mdlSystem {

struct AccountHooks {
    // The backup dialog for the open account set (gDbAdo), before a deletion.
    std::function<void()> OfferBackup;
    // Runs once on a new account set: (data source, user name, database name).
    std::function<void(const QString&, const QString&, const QString&)> InitNewAccountSet;
    // Restores a server backup file into a new database: the empty text on
    // success, otherwise the reason.
    std::function<QString(const QString& backupFile, const QString& database)> RestoreDatabase;
};

AccountHooks& Hooks();
// The owner for the account-set dialogs: the main window, or none when it
// is not loaded.
QWidget* MainWindowOrNull();

}  // namespace mdlSystem
