#pragma once
// Adds one user under a folder of the user tree. The opener calls Init with
// the folder, shows the dialog modally and reads ModalResult (1 added, 2
// otherwise), mlngUserID and mstrUserName. The password is stored only as a
// salted hash.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

class dlgAddUser : public QDialog {
    Q_OBJECT
public:
    explicit dlgAddUser(QWidget* parent = nullptr);

    // The Sys_Users.ID of the folder that will hold the user; 0: a top row.
    void Init(int lParentID);

    int ModalResult = 2;
    QString mstrUserName;
    int mlngUserID = 0;
    int mlngGrade = 0;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void cmdOkClick();
    bool nameTaken(const QString& name);

    int parentId_ = 0;
    QLineEdit* txtUserName;
    QLineEdit* txtPwdNew;
    QLineEdit* txtPwdCheck;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};
