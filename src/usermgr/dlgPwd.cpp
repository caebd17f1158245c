#include "usermgr/dlgPwd.h"

#include "accounts/RememberToken.h"
#include "core/mdlFile.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Prompt.h"
#include "usermgr/DialogForm.h"
#include "users/PasswordHash.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLabel* redNote(QWidget* parent, const char* objectName, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: red"));
    return label;
}

}  // namespace

dlgPwd::dlgPwd(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgPwd"));
    setWindowTitle(QStringLiteral("修改密码"));
    auto* grid = new QGridLayout;
    lblNote = redNote(this, "lblNote", "原密码为当前用户登陆密码，如果输入的新密码为空，则表示取消密码");
    lblNote2 = redNote(this, "lblNote2", "对于具有用户设置管理员权限的无需输入原密码");
    grid->addWidget(lblNote, 0, 0, 1, 2);
    grid->addWidget(lblNote2, 1, 0, 1, 2);
    txtPwdOld = DialogForm::AddBox(*this, *grid, "txtPwdOld", "原  密  码", true);
    txtPwdNew = DialogForm::AddBox(*this, *grid, "txtPwdNew", "新  密  码", true);
    txtPwdCheck = DialogForm::AddBox(*this, *grid, "txtPwdCheck", "确认新密码", true);
    DialogForm::Finish(*this, grid, cmdOk, cmdCancel);
    connect(cmdOk, &QPushButton::clicked, this, &dlgPwd::cmdOkClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void dlgPwd::Init(DbLink* db, const QString& strUsrName, int lPermType) {
    mDbAdo = db;
    mstrUserName = strUsrName;
    mlngPermType = lPermType;
}

void dlgPwd::showEvent(QShowEvent* event) {
    ModalResult = 2;
    setWindowTitle(QStringLiteral("修改密码") + mstrUserName);
    lblNote2->setVisible(mlngPermType == 1);
    QDialog::showEvent(event);
}

void dlgPwd::cmdOkClick() {
    auto fail = [this](const QString& why) {
        mdlFile::WriteErrLog(this, QStringLiteral("cmdOk_Click"), QString(), why);
        Ui::MsgBox(QStringLiteral("修改密码失败：") + why, Ui::Buttons::Ok, Ui::Icon::Warning, Ui::AppTitle());
    };
    if (!mDbAdo || !mDbAdo->IsOpen()) return fail(QStringLiteral("没有打开的帐套"));
    RecordsetPtr rs = mDbAdo->OpenRecordset(QStringLiteral("Select * From Sys_Users Where Name =") + Sql::Text(mstrUserName));
    if (!rs) return fail(mDbAdo->LastErrorText());
    if (rs->IsEOF()) {
        Ui::MsgBox(QStringLiteral("用户") + mstrUserName + QStringLiteral("不存在！"), Ui::Buttons::Ok, Ui::Icon::Warning,
                   Ui::AppTitle());
        return;
    }
    const QString userId = rs->Value(QStringLiteral("ID")).toString();
    const QString stored = rs->ValueOr(QStringLiteral("Pwd"), QString()).toString().trimmed();
    rs.reset();
    if (mlngPermType == 0 && !PasswordHash::Verify(txtPwdOld->text().trimmed(), stored)) {
        Ui::MsgBox(QStringLiteral("原密码不正确！"), Ui::Buttons::Ok, Ui::Icon::Warning, Ui::AppTitle());
        return;
    }
    if (txtPwdNew->text().trimmed() != txtPwdCheck->text().trimmed()) {
        Ui::MsgBox(QStringLiteral("校验密码必须和新密码一致！"), Ui::Buttons::Ok, Ui::Icon::Warning, Ui::AppTitle());
        txtPwdCheck->setFocus();
        return;
    }
    const QString hash = PasswordHash::Make(txtPwdNew->text().trimmed());
    if (!mDbAdo->ExecuteSql(QStringLiteral("Update Sys_Users Set Pwd=") + Sql::Text(hash) + QStringLiteral(" Where ID =") +
                                Sql::IntFrom(userId),
                            600))
        return fail(mDbAdo->LastErrorText());
    if (mDbAdo->RowsAffected() < 1) return fail(QStringLiteral("用户") + mstrUserName + QStringLiteral("的密码没有改变"));
    // A remembered login stands for the old password: it ends with it.
    RememberToken::RevokeEverywhere(*mDbAdo, userId);
    ModalResult = 1;
    accept();
    Ui::MsgBox(QStringLiteral("修改密码成功！"), Ui::Buttons::Ok, Ui::Icon::Information);
}
