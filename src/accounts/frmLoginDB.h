#pragma once
// How this workstation reaches the database server: server, login,
// password and the manager database. Tests the connection against the
// server's maintenance database and keeps the values in section "DBSet" of
// "SysInfo.ini". Modal is 1 after OK (the window is then hidden, still
// readable), 2 after Cancel.
#include <QDialog>
#include <QString>
#include <QStringList>

class DbLink;
class QLabel;
class QLineEdit;
class QPushButton;

class frmLoginDB : public QDialog {
    Q_OBJECT
public:
    explicit frmLoginDB(QWidget* parent = nullptr);

    // Prefills from the connection's DataSource, UserName, Password and DatabaseName.
    void Init(const DbLink& link);
    void InitEx(const QString& strServer, const QString& strUser, const QString& strPwd, const QString& strDBName);

    int Modal = 0;
    // The boxes as the user left them (ConnectDBMng reads them).
    QString Server() const;
    QString UserName() const;
    QString Password() const;
    QString DBName() const;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void Save();
    void cmdTestClick();
    void cmdOKClick();
    void cmdCancelClick();

    // Server, user and password as they would be saved.
    QStringList Attempt() const;

    QString server_, user_, pwd_, dbName_;
    QStringList failedTest_;  // the attempt whose test failed last
    bool shown_ = false;
    QLineEdit* txtServer;
    QLineEdit* txtUserName;
    QLineEdit* txtPwd;
    QLineEdit* txtDBName;
    QPushButton* cmdTest;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdApply;
};
