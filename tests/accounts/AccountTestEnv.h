#pragma once
// The world of the account-set windows for one test: a program folder with
// the shipped databases in its Data folder, a working folder, the user's
// hive, the system database with the chooser's layout, and the manager
// database on the engine (a file on SQLite; on PostgreSQL a fresh database,
// with a template database of the test's own that is dropped at the end).
#include "support/TestWindows.h"
#include "accounts/AccountGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class AccountTestEnv {
public:
    explicit AccountTestEnv(int dbType);
    ~AccountTestEnv();

    int DbType() const { return dbType_; }
    QString Bin() const;
    QString Work() const;
    QString DataFile(const QString& name) const;
    // How often the program was told to end, and the exit code of the last time.
    int Ends() const { return ends_; }
    int EndCode() const { return endCode_; }
    // An account-set code of the test: on the server, where names are shared
    // by every run, the base with a suffix of this test's own.
    QString Code(const QString& base) const { return dbType_ == 1 ? base + suffix_ : base; }
    // Databases made on the server during the test, dropped at the end.
    void WillDrop(const QString& database) { drops_ << database; }
    // A second connection to the manager database.
    std::unique_ptr<DbLink> Manager() const;
    // A connection to an account set made by the test.
    std::unique_ptr<DbLink> AccountSet(const QString& code) const;

private:
    int dbType_;
    QTemporaryDir dir_;
    std::unique_ptr<TestDb::FreshDb> serverMng_;
    QStringList drops_;
    QString suffix_;
    int ends_ = 0;
    int endCode_ = -1;
};

// Answers the login window (frmLogin): types the name and the password
// (unless password is null: the box is left as the window filled it) and
// presses OK.
inline Ui::ModalScript::Act TypeLogin(const QString& user, const QString& password) {
    return [user, password](QDialog& w) {
        w.findChild<QComboBox*>("cmbUserID")->setEditText(user);
        if (!password.isNull()) w.findChild<QLineEdit*>("txtPwd")->setText(password);
        w.findChild<QPushButton*>("cmdOK")->click();
    };
}

