#include "accounts/frmLogin.h"

#include "accounts/AccountGlobals.h"
#include "accounts/AdminPasswordNote.h"
#include "accounts/LoginCheck.h"
#include "accounts/RememberToken.h"
#include "accounts/WaitCursor.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/mdlFile.h"
#include "core/CtrlFont.h"
#include "core/mdlFormPos.h"
#include "core/mdlMachine.h"
#include "core/mdlReg.h"
#include "lookups/WorkstationHelpers.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/ScreenCentre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Shown in the password box for a remembered login; never a real password.
const QString kRememberedMark = QStringLiteral("********");

}  // namespace

frmLogin::frmLogin(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("登录"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    QFont f(QStringLiteral("宋体"));
    f.setPointSize(12);
    setFont(f);

    imgBanner = new QLabel(this);
    imgBanner->setObjectName(QStringLiteral("imgBanner"));
    lblNote = new QLabel(QStringLiteral("第一次登录用户名Admin，密码为空，为了安全请在成功登录后设置用户及密码"), this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    QFont small = f;
    small.setPointSize(9);
    lblNote->setFont(small);
    auto* lblUser = new QLabel(QStringLiteral("用户名："), this);
    lblUser->setObjectName(QStringLiteral("lblUser"));
    cmbUserID = new QComboBox(this);
    cmbUserID->setObjectName(QStringLiteral("cmbUserID"));
    cmbUserID->setEditable(true);
    cmbUserID->setInsertPolicy(QComboBox::NoInsert);
    cmbUserID->setEditText(QStringLiteral("Admin"));
    cmdClear = new QPushButton(QStringLiteral("清空"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    auto* lblPwd = new QLabel(QStringLiteral("密  码："), this);
    lblPwd->setObjectName(QStringLiteral("lblPwd"));
    txtPwd = new QLineEdit(this);
    txtPwd->setObjectName(QStringLiteral("txtPwd"));
    txtPwd->setEchoMode(QLineEdit::Password);
    txtPwd->setMaxLength(20);
    chkIsSave = new QCheckBox(QStringLiteral("记住密码"), this);
    chkIsSave->setObjectName(QStringLiteral("chkIsSave"));
    chkLoadDB = new QCheckBox(QStringLiteral("从帐套中读用户名"), this);
    chkLoadDB->setObjectName(QStringLiteral("chkLoadDB"));
    cmdOK = new QPushButton(QStringLiteral("确定(&Y)"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("取消(&C)"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* grid = new QGridLayout;
    grid->addWidget(lblUser, 0, 0);
    grid->addWidget(cmbUserID, 0, 1);
    grid->addWidget(cmdClear, 0, 2);
    grid->addWidget(lblPwd, 1, 0);
    grid->addWidget(txtPwd, 1, 1);
    auto* checks = new QHBoxLayout;
    checks->addWidget(chkIsSave);
    checks->addWidget(chkLoadDB);
    checks->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(imgBanner);
    layout->addWidget(lblNote);
    layout->addLayout(grid);
    layout->addLayout(checks);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogin::cmdCancelClick);
    connect(cmdClear, &QPushButton::clicked, this, [this] { mdlReg::ClearComboList(this, cmbUserID); });
    connect(chkLoadDB, &QCheckBox::toggled, this, &frmLogin::chkLoadDBClick);
    connect(cmbUserID, &QComboBox::activated, this, [this](int index) { LoadRememberedPassword(cmbUserID->itemText(index)); });
    connect(txtPwd, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text != kRememberedMark) rememberedToken_.clear();
    });
}

QString frmLogin::Setting(const QString& name) { return gWinUserName + name; }

// A remembered login belongs to one account set.
QString frmLogin::RememberedSetting(const QString& userName) {
    return Setting(QStringLiteral("UserPwd")) + userName + u'@' + gDBName;
}

void frmLogin::RequireTypedPassword() {
    typedOnly_ = true;
    chkIsSave->hide();
}

void frmLogin::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FormLoad();
}

void frmLogin::FillUsersFromDb(const QString& sql) {
    cmbUserID->clear();
    if (!gDbAdo) return;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
    if (!rs) return;
    // A folder of users (所有用户) is no one to log in as.
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
        if (rs->ValueOr(QStringLiteral("IsGroup"), 0).toInt() != 1)
            cmbUserID->addItem(rs->ValueOr(QStringLiteral("Name")).toString());
}

void frmLogin::FillUsersFromList() {
    cmbUserID->clear();
    mdlReg::LoadComboList(this, cmbUserID);
}

void frmLogin::LoadRememberedPassword(const QString& userName) {
    txtPwd->clear();
    rememberedToken_.clear();
    if (typedOnly_ || !chkIsSave->isChecked()) return;
    const QString token = mdlReg::GetRegSetting(RememberedSetting(userName), QString()).toString();
    if (token.isEmpty()) return;
    // A token the set no longer takes (the password changed since) is
    // dropped: showing it would offer a login that is refused.
    if (!gDbAdo ||
        LoginCheck::Check(*gDbAdo, userName.trimmed(), {}, token, gDBName).outcome != LoginCheck::Outcome::Accepted) {
        mdlReg::SaveRegSetting(RememberedSetting(userName), QString());
        return;
    }
    rememberedToken_ = token;
    txtPwd->setText(kRememberedMark);
}

// The first-login note tells of the administrator's empty password; once
// one is set, the note would be false.
bool frmLogin::AdministratorHasNoPassword() {
    return !gDbAdo || AdminPasswordNote::HasNoPassword(*gDbAdo, gDBName);
}

void frmLogin::FormLoad() {
    loaded_ = false;
    Ui::CentreOnScreen(*this);
    chkLoadDB->setChecked(mdlReg::GetRegSetting(Setting(QStringLiteral("chkLoadDB")), 1).toInt() != 0);
    if (chkLoadDB->isChecked()) {
        FillUsersFromDb(QStringLiteral("Select * From Sys_Users  Order By Name"));
        // Older account sets lack the column; an error here means it is there.
        if (cmbUserID->count() == 0 && gDbAdo)
            gDbAdo->ExecuteSql(QStringLiteral("alter table Sys_Users add IsGroup int Default(0)"), 600);
        cmdClear->hide();
    } else {
        cmdClear->show();
        FillUsersFromList();
    }
    cmbUserID->setEditText(mdlReg::GetRegSetting(Setting(QStringLiteral("UserName")), QStringLiteral("Admin")).toString());
    chkIsSave->setChecked(mdlReg::GetRegSetting(Setting(QStringLiteral("IsSave")), 1).toInt() != 0);
    LoadRememberedPassword(cmbUserID->currentText());
    imgBanner->hide();
    lblNote->setVisible(AdministratorHasNoPassword());
    loaded_ = true;
    mdlReg::ApplyLanCaption(this, QStringLiteral("frmLogin"), windowTitle());
    mdlReg::LoadCtrlFont(this);
}

void frmLogin::chkLoadDBClick() {
    if (!loaded_) return;
    if (chkLoadDB->isChecked()) {
        WaitCursor wait;
        FillUsersFromDb(QStringLiteral("Select * From Sys_Users Where ParentID<>0 Order By Name"));
    } else {
        FillUsersFromList();
    }
    cmbUserID->setEditText(mdlReg::GetRegSetting(Setting(QStringLiteral("UserName")), QStringLiteral("Admin")).toString());
}

void frmLogin::cmdOKClick() {
    const QString typedName = cmbUserID->currentText();
    const QString userName = typedName.trimmed();
    const QString password = rememberedToken_.isEmpty() ? txtPwd->text().trimmed() : QString();
    if (!gDbAdo) return;
    const LoginCheck::Result check = LoginCheck::Check(*gDbAdo, userName, password, rememberedToken_, gDBName);
    if (check.outcome == LoginCheck::Outcome::Failed) {
        mdlFile::WriteErrLog(this, QStringLiteral("cmdOK_Click"),
                             QStringLiteral("Select * From Sys_Users Where Name =") + Sql::Text(userName), check.error);
        return;
    }
    if (check.outcome != LoginCheck::Outcome::Accepted) {
        Ui::MsgBox(LoginCheck::RefusalMessage(check.outcome, userName), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    if (rememberedToken_.isEmpty() && userName.compare(QLatin1String("Admin"), Qt::CaseInsensitive) == 0)
        AdminPasswordNote::Learn(gDBName, check.storedPwd, !password.isEmpty());
    mstrUserName = userName;
    mstrUserPwd = password;
    mlngLoginID = check.userId;
    // A locked set admits only the users who hold the lock command.
    if (!typedOnly_ && !mdlSystem::MayEnterAccountSet(check.userId.toInt())) {
        Ui::MsgBox(mdlSystem::SystemLockedMessage(), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    if (!mdlSystem::IsUserOnline(mstrUserName, gLocalIP)) return;

    Modal = 1;
    // A confirmation is no login to work in: no login row, nothing remembered.
    if (typedOnly_) {
        accept();
        return;
    }
    mdlSystem::AddLoginRecord(mstrUserName);
    mdlReg::SaveRegSetting(Setting(QStringLiteral("UserName")), typedName);
    mdlReg::SaveRegSetting(Setting(QStringLiteral("IsSave")), chkIsSave->isChecked() ? 1 : 0);
    QString token;
    if (!chkIsSave->isChecked())
        RememberToken::Revoke(*gDbAdo, check.userId);
    else if (!rememberedToken_.isEmpty())
        token = rememberedToken_;
    else if (!check.storedPwd.isEmpty())  // an empty password has nothing to remember
        token = RememberToken::Issue(*gDbAdo, gDBName, check.userId, check.storedPwd);
    mdlReg::SaveRegSetting(RememberedSetting(typedName), token);
    if (!chkLoadDB->isChecked()) {
        bool listed = false;
        for (int i = 0; i < cmbUserID->count() && !listed; ++i)
            listed = cmbUserID->itemText(i).compare(userName, Qt::CaseInsensitive) == 0;
        if (!listed) cmbUserID->addItem(userName);
        mdlReg::SaveComboList(this, cmbUserID);
    }
    accept();
}

void frmLogin::cmdCancelClick() {
    Modal = 2;
    reject();
}

void frmLogin::done(int result) {
    mdlReg::SaveRegSetting(Setting(QStringLiteral("chkLoadDB")), chkLoadDB->isChecked() ? 1 : 0);
    QDialog::done(result);
}
