#include "accounts/frmLoginDB.h"

#include "accounts/ServerProbe.h"
#include "core/StartupGlobals.h"
#include "core/clsIniFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlStartup.h"
#include "core/mdlString.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit* box(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, bool blue = false) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    if (blue) l->setStyleSheet(QStringLiteral("color: blue"));
    return l;
}

}  // namespace

frmLoginDB::frmLoginDB(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLoginDB"));
    setWindowTitle(QStringLiteral("数据库连接设置"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* frame = new QGroupBox(QStringLiteral("数据库连接设置"), this);
    txtServer = box(frame, "txtServer");
    txtUserName = box(frame, "txtUserName");
    txtPwd = box(frame, "txtPwd");
    txtPwd->setEchoMode(QLineEdit::Password);
    txtDBName = box(frame, "txtDBName");
    auto* grid = new QGridLayout(frame);
    grid->addWidget(label(frame, "lblMsg",
                          QStringLiteral("说明：数据库服务器填写那台安装PostgreSQL的机器的机器名称 或者IP地址 "
                                         "用户名和密码填写登陆那台安装PostgreSQL机器登陆 PostgreSQL的用户名及密码    "),
                          true),
                    0, 0, 1, 2);
    grid->addWidget(label(frame, "Label1", QStringLiteral("数据库服务器:")), 1, 0);
    grid->addWidget(txtServer, 1, 1);
    grid->addWidget(label(frame, "lblUserName", QStringLiteral("用户名：")), 2, 0);
    grid->addWidget(txtUserName, 2, 1);
    grid->addWidget(label(frame, "lblPwd", QStringLiteral("密码：")), 3, 0);
    grid->addWidget(txtPwd, 3, 1);
    grid->addWidget(label(frame, "lblDBName", QStringLiteral("数据库：")), 4, 0);
    grid->addWidget(txtDBName, 4, 1);
    grid->addWidget(label(frame, "Label2", QStringLiteral("数据库是缺省的工程项目库名称，建议不要随便修改，按缺省即可"), true),
                    5, 0, 1, 2);

    cmdTest = button(this, "cmdTest", QStringLiteral("测试连接"));
    cmdOK = button(this, "cmdOK", QStringLiteral("确  定"));
    cmdCancel = button(this, "cmdCancel", QStringLiteral("取  消"));
    cmdApply = button(this, "cmdApply", QStringLiteral("应用(&A)"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdTest);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdApply);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    connect(cmdTest, &QPushButton::clicked, this, &frmLoginDB::cmdTestClick);
    connect(cmdOK, &QPushButton::clicked, this, &frmLoginDB::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLoginDB::cmdCancelClick);
    connect(cmdApply, &QPushButton::clicked, this, &frmLoginDB::Save);
}

void frmLoginDB::Init(const DbLink& link) { InitEx(link.DataSource, link.UserName, link.Password, link.DatabaseName); }

void frmLoginDB::InitEx(const QString& strServer, const QString& strUser, const QString& strPwd,
                        const QString& strDBName) {
    server_ = strServer;
    user_ = strUser;
    pwd_ = strPwd;
    dbName_ = strDBName;
}

QString frmLoginDB::Server() const { return txtServer->text(); }
QString frmLoginDB::UserName() const { return txtUserName->text(); }
QString frmLoginDB::Password() const { return txtPwd->text(); }
QString frmLoginDB::DBName() const { return txtDBName->text(); }

QStringList frmLoginDB::Attempt() const {
    return {txtServer->text().trimmed(), txtUserName->text().trimmed(), txtPwd->text().trimmed()};
}

void frmLoginDB::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    txtUserName->setText(user_);
    txtPwd->setText(pwd_);
    txtServer->setText(server_);
    txtDBName->setText(dbName_);
    mdlReg::LoadFormPos(this);
}

void frmLoginDB::Save() {
    const QString section = QStringLiteral("DBSet");
    gIniFile.WriteString(section, QStringLiteral("DBSource"), txtServer->text().trimmed());
    gIniFile.WriteString(section, QStringLiteral("DBUser"), txtUserName->text().trimmed());
    // A password that just failed its test is not kept in place of the saved one.
    if (Attempt() != failedTest_)
        gIniFile.WriteString(section, QStringLiteral("DBPwd"), mdlString::EncodePwd(txtPwd->text().trimmed()));
    else
        Ui::MsgBox(QStringLiteral("测试连接失败的密码没有保存！"), Ui::Buttons::Ok, Ui::Icon::Warning, Ui::AppTitle());
    gIniFile.WriteString(section, QStringLiteral("DBProj"), txtDBName->text().trimmed());
    try {
        mdlSystem::ReadDbConnSettings();
    } catch (const std::exception&) {
        // A hand-edited DBType keeps the settings read at start-up.
    }
}

void frmLoginDB::cmdTestClick() {
    QString error;
    const ServerProbe::TestResult result = ServerProbe::TestServer(
        txtServer->text(), txtUserName->text().trimmed(), txtPwd->text(), txtDBName->text().trimmed(), &error);
    failedTest_ = result == ServerProbe::TestResult::Failed ? Attempt() : QStringList();
    if (result == ServerProbe::TestResult::Connected)
        Ui::MsgBox(QStringLiteral("连接服务器和数据库成功!"), Ui::Buttons::Ok, Ui::Icon::Information, Ui::AppTitle());
    else if (result == ServerProbe::TestResult::NoDatabase)
        Ui::MsgBox(QStringLiteral("连接服务器成功，但是数据库") + txtDBName->text() +
                       QStringLiteral("并不存在，建议先创建数据库！"),
                   Ui::Buttons::Ok, Ui::Icon::Information, Ui::AppTitle());
    else
        Ui::MsgBox(QStringLiteral("连接服务器错误，请确定PostgreSQL服务器是否开启以及网络连接是否正确!错误信息：") + error,
                   Ui::Buttons::Ok, Ui::Icon::Warning, Ui::AppTitle());
}

void frmLoginDB::cmdOKClick() {
    Modal = 1;
    Save();
    accept();
}

void frmLoginDB::cmdCancelClick() {
    Modal = 2;
    reject();
}

void frmLoginDB::done(int result) {
    mdlReg::SaveFormPos(this);
    QDialog::done(result);
}
