/*
 * Asks for a name and a password and adds the user in one transaction. cmdOkClick checks the name,
 * then the two passwords, and a failed check leaves the dialog open with the focus on the box to
 * correct. The results are filled in only once the row is stored; until then ModalResult stays at
 * 2, the value showEvent sets.
 */
#include "usermgr/dlgAddUser.h"

#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Prompt.h"
#include "usermgr/DialogForm.h"
#include "usermgr/RightsStore.h"
#include "users/AccountQuery.h"
#include "users/PasswordHash.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

dlgAddUser::dlgAddUser(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgAddUser"));
    setWindowTitle(QStringLiteral("增加用户"));
    auto* grid = new QGridLayout;
    txtUserName = DialogForm::AddBox(*this, *grid, "txtUserName", "用 户 名", false);
    txtPwdNew = DialogForm::AddBox(*this, *grid, "txtPwdNew", "密    码", true);
    txtPwdCheck = DialogForm::AddBox(*this, *grid, "txtPwdCheck", "确认密码", true);
    DialogForm::Finish(*this, grid, cmdOk, cmdCancel);
    connect(cmdOk, &QPushButton::clicked, this, &dlgAddUser::cmdOkClick);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        ModalResult = 2;
        reject();
    });
}

void dlgAddUser::Init(int lParentID) { parentId_ = lParentID; }

void dlgAddUser::showEvent(QShowEvent* event) {
    ModalResult = 2;  // closing the frame reports no user
    mdlReg::LoadFormPos(this);
    QDialog::showEvent(event);
}

void dlgAddUser::done(int result) {
    // accept, reject and closing the frame all end in done, so the position is saved whichever way
    // the dialog ends.
    mdlReg::SaveFormPos(this);
    QDialog::done(result);
}

bool dlgAddUser::nameTaken(const QString& name) {
    try {
        return !UsersDb::Open(QStringLiteral("Select * From Sys_Users Where Name =") + Sql::Text(name))->IsEOF();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("cmdOk_Click"), QString(), e);
        return true;  // a name that cannot be looked up is not added
    }
}

void dlgAddUser::cmdOkClick() {
    const QString name = txtUserName->text().trimmed();
    if (nameTaken(name)) {
        Ui::MsgBox(QStringLiteral("用户名") + name + QStringLiteral("已经存在，请重新输入！"), Ui::Buttons::Ok,
                   Ui::Icon::Warning);
        txtUserName->setFocus();
        return;
    }
    // The trimmed text goes back into the boxes, so the comparison and the hash below work on the
    // same text. Spaces around a password are therefore not part of it.
    txtPwdNew->setText(txtPwdNew->text().trimmed());
    txtPwdCheck->setText(txtPwdCheck->text().trimmed());
    if (txtPwdNew->text() != txtPwdCheck->text()) {
        Ui::MsgBox(QStringLiteral("校验密码必须和新密码一致！"), Ui::Buttons::Ok, Ui::Icon::Information, Ui::AppTitle());
        txtPwdCheck->setFocus();
        return;
    }
    // Made before the transaction begins, so no transaction is held open while the hash is
    // computed.
    const QString hash = PasswordHash::Make(txtPwdNew->text());
    int id = 0;
    try {
        RightsStore::InTransaction([&](DbLink& db) {
            // Drawn in the same transaction as the insert, so that the id is still free when the
            // row is written. A refused insert is thrown, because InTransaction rolls back only on
            // an exception.
            id = RightsStore::NewUserId(db);
            if (!db.ExecuteSql(QStringLiteral("Insert Into Sys_Users (ID, Name, ParentID, Pwd) Values (") + Sql::Num(id) +
                               u',' + Sql::Text(name) + u',' + Sql::Num(parentId_) + u',' + Sql::Text(hash) + u')'))
                throw std::runtime_error(db.LastErrorText().toStdString());
        });
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("cmdOk_Click"), QString(), e);
        Ui::MsgBox(QStringLiteral("增加用户失败：") + QString::fromUtf8(e.what()), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    // Reached only after the commit, so ModalResult 1 goes with a stored user and his id.
    mstrUserName = name;
    mlngUserID = id;
    ModalResult = 1;
    accept();
}
