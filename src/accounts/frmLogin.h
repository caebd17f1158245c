#pragma once
// The login window that follows every opening of an account set: checks a
// user name and password against Sys_Users of gDbAdo, marks this run's
// login, remembers the last user name (and, on request, a token in place of
// the password) per login of the workstation's user, and hands the user to
// the caller through Modal (1 logged in, 2 cancelled), mstrUserName,
// mstrUserPwd and mlngLoginID.
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    // For a confirmation (deleting a set): the password must be typed; no
    // remembered login counts, and the login is neither recorded nor remembered.
    void RequireTypedPassword();

    int Modal = 0;
    QString mstrUserName;
    QString mstrUserPwd;
    QString mlngLoginID;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void FormLoad();
    void FillUsersFromDb(const QString& sql);
    void FillUsersFromList();
    void LoadRememberedPassword(const QString& userName);
    void chkLoadDBClick();
    void cmdOKClick();
    void cmdCancelClick();
    static QString Setting(const QString& name);
    static QString RememberedSetting(const QString& userName);
    static bool AdministratorHasNoPassword();

    bool loaded_ = false;
    bool shown_ = false;
    bool typedOnly_ = false;
    // The password box shows a remembered login, not a typed password.
    QString rememberedToken_;

    QLabel* imgBanner;
    QLabel* lblNote;
    QComboBox* cmbUserID;
    QPushButton* cmdClear;
    QLineEdit* txtPwd;
    QCheckBox* chkIsSave;
    QCheckBox* chkLoadDB;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};
