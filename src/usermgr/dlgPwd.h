#pragma once
// Changes the stored password of one user, named by the opener. Type 0 (own
// password) asks for the old password of that user; type 1 (an
// administrator in the operator manager) does not. The new password is
// stored as a salted hash; success is told only when the user's row changed.
#include <QDialog>
#include <QString>

class DbLink;
class QLabel;
class QLineEdit;
class QPushButton;

class dlgPwd : public QDialog {
    Q_OBJECT
public:
    explicit dlgPwd(QWidget* parent = nullptr);

    void Init(DbLink* db, const QString& strUsrName, int lPermType);

    int ModalResult = 2;
    DbLink* mDbAdo = nullptr;
    QString mstrUserName;
    int mlngPermType = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdOkClick();

    QLabel* lblNote;
    QLabel* lblNote2;
    QLineEdit* txtPwdOld;
    QLineEdit* txtPwdNew;
    QLineEdit* txtPwdCheck;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};
