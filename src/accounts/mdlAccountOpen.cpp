#include "accounts/mdlAccountOpen.h"

#include "accounts/AccountGlobals.h"
#include "accounts/AccountHooks.h"
#include "accounts/AccountSets.h"
#include "accounts/AccountUpgrade.h"
#include "accounts/ServerProbe.h"
#include "accounts/WaitCursor.h"
#include "accounts/dlgWzdFile.h"
#include "accounts/frmLoginDB.h"
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/clsIniFile.h"
#include "core/mdlFile.h"
#include "core/mdlSystemDb.h"
#include "dialogs/dlgInputDB.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "shell/frmMain.h"

#include <QFile>
#include <QFileInfo>

namespace mdlSystem {

AccountHooks& Hooks() {
    static AccountHooks hooks;
    return hooks;
}

QWidget* MainWindowOrNull() { return frmMain::Instance(); }

namespace {

void progressOn(const QString& text) {
    if (frmMain* main = frmMain::Instance()) main->SetProgressOn(text);
}

void progressOff() {
    if (frmMain* main = frmMain::Instance()) main->SetProgressOff();
}

DbLink& manager() {
    if (!gDbMng) gDbMng = std::make_unique<DbLink>();
    return *gDbMng;
}

enum class Reached { Opened, NoAccountSet, Ended };

// The embedded engine's manager file, copied from the shipped one on first use.
Reached openManagerFile() {
    const QString path = ManagerFilePath();
    if (!QFileInfo::exists(path)) {
        mdlFile::CreateFolderTree(QFileInfo(path).absolutePath());
        AccountSets::CopyFile(ManagerTemplatePath(), path);
    }
    if (!QFileInfo::exists(path)) {
        Ui::MsgBox(path + QStringLiteral(" 文件丢失，请修复或重新安装！"), Ui::Buttons::Ok, Ui::Icon::Critical);
        return Reached::NoAccountSet;
    }
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    DbLink& mng = manager();
    mng.DbType = DbEngine::SQLite;
    mng.DataSource = path;
    if (!mng.Open()) {
        Ui::MsgBox(QStringLiteral("打开系统文件失败,请确认是否安装好！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        EndProgram();
        return Reached::Ended;
    }
    return Reached::Opened;
}

// The server branch up to the open manager database; may switch this run
// to the embedded engine (gDBType 0), which the caller then takes.
Reached openManagerServer() {
    if (gRunInfo == 1) gDBProj = kServerTestManagerDb;
    DbLink& mng = manager();
    mng.DbType = DbEngine::PostgreSQL;
    progressOn(QStringLiteral("正在连接远程数据库，请稍后！"));
    if (gShowDebug == 1)
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("ShowWzdFile"), QStringLiteral("开始连接 ConnectDBMng"), QString());
    if (!ConnectDBMng(false)) {
        mng.DatabaseName = gDBProj;
        if (!ConnectDBMng(true)) {
            Ui::MsgBox(QStringLiteral("连接服务器错误，请确定PostgreSQL服务器是否开启以及网络连接是否正确!") +
                           QStringLiteral("\r\r") + QStringLiteral("错误信息：") + mng.LastErrorText(),
                       Ui::Buttons::Ok, Ui::Icon::Warning, Ui::AppTitle());
            const QString ask =
                QStringLiteral("系统可以自动切换到单机版模式下运行,您是否愿意将本次运行自动切换到单机版模式下运行? ") +
                QStringLiteral("\r\r") +
                QStringLiteral("如果您想永久转化为单机版模式，可以在【工具】-【系统选项】-【版本设置】里面重新设置成为单机版！") +
                QStringLiteral("\r\r") + QStringLiteral("单击是自动转为单机版，单击否将退出程序");
            if (Ui::MsgBox(ask, Ui::Buttons::YesNo, Ui::Icon::Question) == Ui::Answer::Yes) {
                gDBType = DbEngine::SQLite;
                return Reached::NoAccountSet;  // the caller takes the embedded branch
            }
            EndProgram();
            return Reached::Ended;
        }
    }
    mng.DatabaseName = gDBProj;
    bool createdNow = false;
    if (!mng.DatabaseExists(gDBProj)) {
        if (Ui::MsgBox(QStringLiteral("已经连接上远程PostgreSQL服务器，但是未创建项目库,单击确定创建项目库!"),
                       Ui::Buttons::OkCancel, Ui::Icon::Question) != Ui::Answer::Ok) {
            EndProgram();
            return Reached::Ended;
        }
        const QString script = DataScriptPath(QStringLiteral("dbmng"));
        if (!QFileInfo::exists(script)) {
            mdlFile::WriteErrLog("mdlSystem", QStringLiteral("ShowWzdFile"), script, QStringLiteral("文件不存在"));
            EndProgram();
            return Reached::Ended;
        }
        dlgInputDB input(MainWindowOrNull());
        // Both fields filled: a newcomer keeps them with 确定, and the window takes no empty name.
        input.Init(QStringLiteral("创建项目库"), gDBProj, QStringLiteral("项目库"));
        Ui::ExecModal(input);
        if (input.Modal != 1) return Reached::NoAccountSet;
        const QString name = input.mstrCode.trimmed();
        if (!AccountSets::IsValidCode(name)) {
            Ui::MsgBox(AccountSets::InvalidCodeMessage(name), Ui::Buttons::Ok, Ui::Icon::Warning);
            return Reached::NoAccountSet;
        }
        mng.DatabaseName = name;
        gIniFile.WriteString(QStringLiteral("DBSet"), QStringLiteral("DBProj"), name);
        QString error;
        if (!CreateServerDatabase(mng, name, script, &error)) {
            Ui::MsgBox(QStringLiteral("创建项目库出现错误，请联系系统管理员！") + error, Ui::Buttons::Ok,
                       Ui::Icon::Information);
            EndProgram();
            return Reached::Ended;
        }
        createdNow = true;
    }
    if (!mng.Open()) {
        Ui::MsgBox(QStringLiteral("数据库可能处于装载状态中,请先删除") + mng.DatabaseName +
                       QStringLiteral("再重新创建项目库！") + u'\r' + mng.LastErrorText(),
                   Ui::Buttons::Ok, Ui::Icon::None);
        EndProgram();
        return Reached::Ended;
    }
    if (createdNow) {
        // The demo sets the new list names come onto the server with it.
        progressOn(QStringLiteral("正在服务器上建立演示帐套，请稍后！"));
        const QString failed = AccountSets::BringShippedSets(mng);
        Ui::MsgBox(failed.isEmpty() ? QStringLiteral("已经成功创建项目库和演示帐套！")
                                    : QStringLiteral("已经成功创建项目库！以下演示帐套没有建立，已从帐套列表中去掉：\r") + failed,
                   Ui::Buttons::Ok, Ui::Icon::Information);
    }
    return Reached::Opened;
}

Reached openManager() {
    if (gDBType == DbEngine::PostgreSQL) {
        const Reached server = openManagerServer();
        if (server != Reached::NoAccountSet || gDBType == DbEngine::PostgreSQL) return server;
    }
    if (gDBType == DbEngine::SQLite) return openManagerFile();
    // A hand-edited DBType: the manager connection as it stands.
    return manager().Open() ? Reached::Opened : Reached::NoAccountSet;
}

}  // namespace

bool DBAdoConnect(std::unique_ptr<DbLink>& link) {
    try {
        link = std::make_unique<DbLink>();
        link->DbType = gDBType;
        link->DataSource = gDBSource;
        link->DatabaseName = gDBName;
        link->UserName = gDBUser;
        link->Password = link->DbType != DbEngine::SQLite ? gDBPwd : AccountDbPassword();
        if (!link->Open()) return false;
        // Made again after a drop, the set's connection waits behind the
        // login's window with its 取消 rather than holding the window.
        if (link->DbType == DbEngine::PostgreSQL) DbLink::SetReconnectGate(&ServerProbe::Gate);
        // A set made by an earlier build gains what the current template has.
        AccountUpgrade::UpgradeOpenedSet(*link);
        return true;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("DBAdoConnect"), {}, e);
        return false;
    }
}

bool ConnectDBMng(bool ask) {
    DbLink& mng = manager();
    bool opened = false;
    const ServerProbe::Scope serverWait;
    try {
        if (ask) {
            frmLoginDB dialog(MainWindowOrNull());
            dialog.Init(mng);
            {
                WaitCursor normal(true);
                Ui::ExecModal(dialog);
            }
            if (dialog.Modal == 1) {
                mng.DataSource = dialog.Server().trimmed();
                mng.UserName = dialog.UserName().trimmed();
                mng.Password = dialog.Password().trimmed();
                mng.DatabaseName = QStringLiteral("master");
                gDBPwd = mng.Password;
                gDBUser = mng.UserName;
                gDBSource = mng.DataSource;
                opened = mng.Open();
            }
        } else {
            mng.DataSource = gDBSource;
            mng.UserName = gDBUser;
            mng.Password = gDBPwd;
            opened = mng.Open();
        }
    } catch (const std::exception& e) {
        Ui::MsgBox(QString::fromUtf8(e.what()), Ui::Buttons::Ok, Ui::Icon::Warning);
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("ConnectDBMng"), {}, e);
        opened = false;
    }
    progressOff();
    return opened;
}

QString ManagerFilePath() {
    if (gRunInfo == 1) return mdlFile::JoinPath(DataFolder(1), QStringLiteral("dbmngtest.sys"));
    return mdlFile::JoinPath(mdlFile::JoinPath(gDftPathWork, QStringLiteral("Data")), QStringLiteral("dbmng.sys"));
}

QString ManagerTemplatePath() { return DataFilePath(QStringLiteral("dbmng.sys")); }

void ShowWzdFile() {
    try {
        progressOn(QStringLiteral("正在连接数据库，请稍候..."));
        if (openManager() == Reached::Opened) {
            auto chooser = std::make_unique<dlgWzdFile>(MainWindowOrNull());
            Ui::ExecModal(*chooser);
            if (chooser->ModalResult == 2) {
                if (frmMain* main = frmMain::Instance()) main->OpenFile();
            } else {
                EndProgram(0);  // the user's choice, not a failure
            }
        }
    } catch (const std::exception& e) {
        Ui::MsgBox(QString::fromUtf8(e.what()), Ui::Buttons::Ok, Ui::Icon::Warning);
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("ShowWzdFile"), {}, e);
    }
    progressOff();
}

}  // namespace mdlSystem
