/*
 * Shows the list of account sets and lets the user open, create, delete, import or rename one.
 * Toolbar buttons arrive in ButtonClick by key, while the grid's double click, right click and
 * edits have handlers of their own. The manager connection gDbMng holds the list; the chosen set
 * is opened through gDbAdo after the globals gDBName and gDBSource name it, so opening and
 * deleting both change the program's current set. A set is either a file (SQLite) or a database on
 * a server (PostgreSQL), and most operations branch on that. Creating and importing write the list
 * row only after the storage exists; deleting removes the row only after the storage is gone.
 */
#include "accounts/dlgWzdFile.h"

#include "accounts/AccountGlobals.h"
#include "accounts/AccountHooks.h"
#include "accounts/AccountSets.h"
#include "accounts/SetInUse.h"
#include "accounts/WaitCursor.h"
#include "accounts/frmLogin.h"
#include "accounts/frmLoginDB.h"
#include "accounts/mdlAccountOpen.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlMachine.h"
#include "core/mdlSystemDb.h"
#include "dialogs/dlgInputDB.h"
#include "grid/mdlGridEx.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/ScreenCentre.h"
#include "users/UserGlobals.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QCursor>
#include <QFileInfo>
#include <QMetaObject>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Ties the menu entry made in ShowPopupMenu to the Execute handler in the constructor.
constexpr int kRenameId = 1;
// The commands an administrator may open: the operator manager and 1249.
constexpr int kOperatorManager = 1073;
constexpr int kAdminCommand = 1249;

void warn(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning); }
void inform(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Information); }

bool onServer() { return gDBType == DbEngine::PostgreSQL; }

QString alreadyThere(const QString& what) {
    return QStringLiteral("帐套") + what + QStringLiteral(" 已经存在,请重新输入!");
}

}  // namespace

// Builds only the widgets and connections. The grid's layout and rows come in FormLoad, once the
// window is first shown.
dlgWzdFile::dlgWzdFile(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgWzdFile"));
    setWindowTitle(QStringLiteral("帐套选择"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    tbrTop = new QToolBar(this);
    tbrTop->setObjectName(QStringLiteral("tbrTop"));
    tbrTop->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    AddButton(QStringLiteral("OK"), QStringLiteral("确定"));
    AddButton(QStringLiteral("Cancel"), QStringLiteral("取消"));
    AddButton(QStringLiteral("Add"), QStringLiteral("增加"));
    AddButton(QStringLiteral("Delete"), QStringLiteral("删除"), QStringLiteral("删除"));
    AddButton(QStringLiteral("Import"), QStringLiteral("导入"));
    AddButton(QStringLiteral("Set"), QStringLiteral("设置"), QStringLiteral("设置连接PostgreSQL 项目库"));

    grdPage = new Flex::FlexGrid(this);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grdPage, 1);
    layout->addWidget(tbrTop);
    resize(720, 420);

    CmdBars = std::make_unique<Bars::CommandBars>(this);
    connect(CmdBars.get(), &Bars::CommandBars::Execute, this, [this](int id, const QString&) {
        if (id == kRenameId) ProcRenameDB();
    });
    connect(grdPage, &Flex::FlexGrid::DblClick, this, &dlgWzdFile::ProcOpenFile);
    connect(grdPage, &Flex::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
        if (button == 2) ShowPopupMenu();
    });
    connect(grdPage, &Flex::FlexGrid::BeforeEdit, this, &dlgWzdFile::GridBeforeEdit);
    connect(grdPage, &Flex::FlexGrid::AfterEdit, this, &dlgWzdFile::GridAfterEdit);
}

dlgWzdFile::~dlgWzdFile() = default;

// The key does double duty: it is what ButtonClick receives and the object name by which FormLoad
// finds the "Set" button again. Without a tool tip the caption serves as one.
QAction* dlgWzdFile::AddButton(const QString& key, const QString& caption, const QString& toolTip) {
    QAction* action = tbrTop->addAction(caption);
    action->setObjectName(key);
    action->setToolTip(toolTip.isEmpty() ? caption : toolTip);
    connect(action, &QAction::triggered, this, [this, key] { ButtonClick(key); });
    return action;
}

// A show event comes again whenever the window is hidden and shown, so loaded_ keeps the load, and
// with it the offer of a first set, to a single run.
void dlgWzdFile::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (loaded_) return;
    loaded_ = true;
    FormLoad();
}

void dlgWzdFile::FormLoad() {
    try {
        mdlReg::LoadFormPos(this);
        Ui::CentreOnScreen(*this);
        if (gDbSys) {
            const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From GridList Where tblName ='wzdFile'"));
            if (rs && rs->RecordCount() > 0) {
                // Our GridList keeps the layout's display name in Name.
                objectWord_ = rs->ValueOr(QStringLiteral("Name")).toString();
                setWindowTitle(QStringLiteral("选择") + objectWord_);
                // The grid type names the stored layout, and done() saves the column widths under
                // the same number; with 0 it saves none.
                gridType_ = int(Vb::Val(rs->ValueOr(QStringLiteral("GridType")).toString()));
                mdlGridEx::InitGrid(grdPage, gridType_, true, 0);
            }
        }
        // The default mark is the one cell the user edits; one row at a time
        // is chosen, so a deletion never takes more rows than the set it removes.
        grdPage->SetEditable(Flex::EditKeyboardMouse);
        grdPage->SetSelectionMode(Flex::SelByRow);
        LoadDbList();
        // The connection settings matter only to a server, so the button is hidden for SQLite.
        tbrTop->findChild<QAction*>(QStringLiteral("Set"))->setVisible(gDBType != DbEngine::SQLite);
        // No rows beyond the fixed ones means an empty list. The offer is queued so that its
        // message box opens from the event loop after the show event has finished, not in the
        // middle of it.
        if (grdPage->Rows() == grdPage->FixedRows())
            QMetaObject::invokeMethod(this, &dlgWzdFile::OfferFirstSet, Qt::QueuedConnection);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("Form_Load"), {}, e);
    }
}

// Goes through ProcAddDelFile and not straight to CreateAccountSet, which gives it the hourglass
// and the logging of exceptions. Declining leaves the list empty.
void dlgWzdFile::OfferFirstSet() {
    if (Ui::MsgBox(QStringLiteral("系统检测到您还未创建帐套数据！单击确定将自动创建一个新的帐套！"), Ui::Buttons::OkCancel,
                   Ui::Icon::Question) == Ui::Answer::Ok)
        ProcAddDelFile(kActionAdd);
}

// Drops the data rows before loading, so it can be called again to bring the grid back in line
// with DBList, as after a failed deletion. Without a manager connection the list stays empty.
void dlgWzdFile::LoadDbList() {
    try {
        grdPage->SetRows(grdPage->FixedRows());
        if (gDbMng)
            mdlGridEx::LoadGridBySQL(*grdPage, *gDbMng, QStringLiteral("Select * From DBList"), false, 0, false);
        // The set ticked as default is the chosen one until the user picks another.
        const int mark = grdPage->ColIndex(QStringLiteral("IsDft"));
        // A layout without the IsDft column gives a negative mark and the loop does not run. With
        // several ticked rows the first is taken.
        for (int r = grdPage->FixedRows(); mark >= 0 && r < grdPage->Rows(); ++r)
            if (Vb::Val(grdPage->TextMatrix(r, mark)) != 0) {
                grdPage->SetRow(r);
                grdPage->SetRowSel(r);
                break;
            }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("LoadDbList"), {}, e);
    }
}

void dlgWzdFile::ButtonClick(const QString& key) {
    try {
        const QString k = key.toLower();
        if (k == QStringLiteral("ok")) {
            ProcOpenFile();
        } else if (k == QStringLiteral("cancel")) {
            close();
        } else if (k == QStringLiteral("add")) {
            ProcAddDelFile(kActionAdd);
        } else if (k == QStringLiteral("delete")) {
            ProcAddDelFile(kActionDelete);
        } else if (k == QStringLiteral("import")) {
            ProcImportDB();
        } else if (k == QStringLiteral("set") && gDbMng) {
            frmLoginDB dialog(mdlSystem::MainWindowOrNull());
            dialog.Init(*gDbMng);
            Ui::ExecModal(dialog);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("tbrTop_ButtonClick"), key, e);
    }
}

// A layout may lack a column: reading it then gives an empty text, and SetCell does nothing.
QString dlgWzdFile::Cell(int row, const QString& key) const {
    const int c = grdPage->ColIndex(key);
    return c < 0 ? QString() : grdPage->TextMatrix(row, c);
}

void dlgWzdFile::SetCell(int row, const QString& key, const QString& text) {
    const int c = grdPage->ColIndex(key);
    if (c >= 0) grdPage->SetTextMatrix(row, c, text);
}

// Guards each operation that needs a row. With 1 fixed row and 4 rows in all, rows 1 to 3 count as
// chosen; row 0, the heading, does not.
bool dlgWzdFile::HasChosenRow() const {
    return grdPage->Row() >= grdPage->FixedRows() && grdPage->Row() < grdPage->Rows();
}

// The globals for the current user change only when the login was confirmed, so a cancelled one
// leaves the earlier user in place. With confirmation the password has to be typed, which
// DeleteAccountSet asks for.
bool dlgWzdFile::RunLogin(bool confirmation) {
    frmLogin login(mdlSystem::MainWindowOrNull());
    if (confirmation) login.RequireTypedPassword();
    Ui::ExecModal(login);
    if (login.Modal != 1) return false;
    gUserName = login.mstrUserName;
    gUserPwd = login.mstrUserPwd;
    gUserID = login.mlngLoginID.toInt();
    return true;
}

// Sets the globals, checks that the storage exists, connects, then asks for the login.
// DBAdoConnect is handed no name or path, so the globals must be set before it. They keep the new
// values when a later step fails, and the dialog stays open for another choice.
void dlgWzdFile::ProcOpenFile() {
    try {
        if (!HasChosenRow()) {
            warn(QStringLiteral("请选定要打开的帐套！"));
            return;
        }
        const int r = grdPage->Row();
        const QString code = Cell(r, QStringLiteral("DBName"));
        const QString source = Cell(r, QStringLiteral("DBSource"));
        gCurCorpName = Cell(r, QStringLiteral("ChineseName"));
        gDBName = code;
        if (gDBType == DbEngine::SQLite) {
            // With gRunInfo 1 the template file is opened in place of the chosen set, and the
            // check for existence below then concerns the template.
            gDBSource = gRunInfo == 1 ? AccountSets::TemplateFilePath() : AccountSets::ResolveSource(source);
            gDBPwd.clear();
            if (!QFileInfo::exists(gDBSource)) {
                warn(QStringLiteral("文件") + gDBSource + QStringLiteral("不存在！请删掉该帐套后新建一个帐套！"));
                return;
            }
        } else if (gDBType == DbEngine::PostgreSQL) {
            if (!AccountSets::StorageExists(*gDbMng, gDBType, code)) {
                warn(QStringLiteral("数据库") + code + QStringLiteral(" 不存在！请联系系统管理员删掉该帐套后新建一个帐套！"));
                return;
            }
            // Here the existence check above has asked for the chosen set itself; only afterwards
            // does gRunInfo 1 switch the name to the template database.
            gDBName = gRunInfo == 1 ? AccountSets::ServerTemplateName() : code;
        }
        if (!mdlSystem::DBAdoConnect(gDbAdo)) {
            warn(QStringLiteral("连接数据库 ") + gDBSource + QStringLiteral(" 失败！"));
            return;
        }
        if (RunLogin()) {
            // Set before accept(), which ends the modal loop, so the caller finds it filled in.
            ModalResult = 2;
            accept();
        }
    } catch (const std::exception& e) {
        warn(QStringLiteral("打开文件 ") + gDBSource + QStringLiteral(" 失败！") + QString::fromUtf8(e.what()));
        mdlFile::WriteErrLog(this, QStringLiteral("ProcOpenFile"), {}, e);
    }
}

void dlgWzdFile::ProcAddDelFile(int action) {
    // Declared outside the try, so the pointer is restored on every way out, an exception
    // included. Override cursors stack, which is why the nested WaitCursor(true) objects further
    // down can show the arrow for a while and then give the hourglass back.
    WaitCursor wait(false);
    try {
        if (action == kActionAdd)
            CreateAccountSet();
        else if (action == kActionDelete)
            DeleteAccountSet();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("ProcAddDelFile"), {}, e);
    }
}

// Stores the list row first and shows it only when that worked, so the grid never gains a row that
// DBList lacks. The one time stamp serves both, so the grid shows the time that was stored.
void dlgWzdFile::AddRow(const QString& code, const QString& name, const QString& source) {
    const QDateTime now = QDateTime::currentDateTime();
    if (!AccountSets::AddListRow(*gDbMng, code, name, source, now)) {
        warn(QStringLiteral("帐套") + code + QStringLiteral("未成功增加!错误原因:") + gDbMng->LastErrorText());
        return;
    }
    const int r = mdlGridEx::GridAddRow(grdPage, true);
    SetCell(r, QStringLiteral("DBName"), code);
    SetCell(r, QStringLiteral("ChineseName"), name);
    SetCell(r, QStringLiteral("DBSource"), source);
    SetCell(r, QStringLiteral("CreateTime"), now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// Checks the template and, on a server, the machine before asking for code and name, then checks
// the code before creating anything. A file set is refused when its file exists; an existing
// server database can be taken into the list instead.
void dlgWzdFile::CreateAccountSet() {
    if (!gDbMng) return;
    const bool server = onServer();
    const QString templatePath =
        server ? mdlSystem::DataScriptPath(QStringLiteral("tmpqz")) : AccountSets::TemplateFilePath();
    // On a server the script file may be missing as long as the template database is already
    // there; a file set needs its template file.
    if (!QFileInfo::exists(templatePath) &&
        !(server && gDbMng->DatabaseExists(AccountSets::ServerTemplateName()))) {
        warn(QStringLiteral("模板文件[") + templatePath + QStringLiteral("]") + QStringLiteral("不存在!请修复之后再运行！"));
        return;
    }
    QString code = AccountSets::ProposeCode(*gDbMng, gDBType);
    if (server) {
        QString address;
        if (!AccountSets::IsServerMachine(gDBSource, true, &address)) {
            warn(QStringLiteral("只能在安装PostgreSQL的机器上创建帐套，不能在客户端机器创建帐套！") + u'\r' +
                 QStringLiteral("服务器IP [") + address + QStringLiteral("],本机IP[") + gLocalIP +
                 QStringLiteral("],请到服务器上去执行创建帐套操作！"));
            return;
        }
        const QString testSet = QStringLiteral("qz_tmpdata");
        // Only a proposal: the user can still change it in the dialog, and the entered code goes
        // through the same checks.
        if (gRunInfo == 1 && !gDbMng->DatabaseExists(testSet)) code = testSet;
    }

    dlgInputDB input(this);
    input.Init(QStringLiteral("新建") + objectWord_, code, QString());
    {
        // The inner scope gives the hourglass back as soon as the dialog closes.
        WaitCursor normal(true);
        Ui::ExecModal(input);
    }
    if (input.Modal != 1) return;
    code = input.mstrCode;
    const QString name = input.mstrName;
    if (code.isEmpty()) return;
    // Has to come before the code is made into a file path and handed to the creation of a
    // database.
    if (!AccountSets::IsValidCode(code)) {
        warn(AccountSets::InvalidCodeMessage(code));
        return;
    }
    const QString path = AccountSets::FilePath(code);
    // Being listed and existing in storage are checked separately, because either can be true
    // without the other: a database may exist that no row names, and a row may outlive its file.
    if (AccountSets::IsListed(*gDbMng, code)) {
        warn(alreadyThere(server ? code : path));
        return;
    }

    QString error;
    if (!server) {
        if (QFileInfo::exists(path)) {
            warn(alreadyThere(path));
            return;
        }
        if (!AccountSets::CreateFromTemplate(*gDbMng, gDBType, code, &error)) {
            warn(QStringLiteral("帐套") + code + QStringLiteral("未成功增加!错误原因:") + error);
            return;
        }
        // The hook is optional. A file set passes its path alone, a server set the data source,
        // user and code. Either way it runs before AddRow, so the set is initialised by the time
        // it appears in the list.
        if (mdlSystem::Hooks().InitNewAccountSet) mdlSystem::Hooks().InitNewAccountSet(path, {}, {});
        AddRow(code, name, path);
        return;
    }

    // An unlisted database is only added to the list when the user agrees: no template is applied
    // and the hook does not run, so its data stays as it is. Either answer ends here, before
    // CreateFromTemplate.
    if (gDbMng->DatabaseExists(code)) {
        if (Ui::MsgBox(QStringLiteral("数据库中已经存在帐套[") + code + QStringLiteral("],是否添加到帐套列表！"),
                       Ui::Buttons::YesNo, Ui::Icon::Question) == Ui::Answer::Yes)
            AddRow(code, name, gDbMng->DataSource);
        return;
    }
    if (!AccountSets::CreateFromTemplate(*gDbMng, gDBType, code, &error)) {
        inform(QStringLiteral("帐套") + code + QStringLiteral("未成功增加!错误原因:") + error);
        return;
    }
    inform(QStringLiteral("帐套") + code + QStringLiteral("增加成功"));
    if (mdlSystem::Hooks().InitNewAccountSet)
        mdlSystem::Hooks().InitNewAccountSet(gDbMng->DataSource, gDbMng->UserName, code);
    AddRow(code, name, gDbMng->DataSource);
}

void dlgWzdFile::RemoveChosenRow(const QString& code) {
    if (mdlGridEx::ConfirmDelRows(*grdPage)) AccountSets::RemoveListRows(*gDbMng, code);
}

// Works from the mildest step to the final one: connect, offer a backup, ask, log in, check the
// rights, look for other users, and only then drop the storage and its list row. Each refusal
// returns before anything is removed. The globals are pointed at the set first and stay so, even
// when the deletion is given up.
void dlgWzdFile::DeleteAccountSet() {
    if (!gDbMng) return;
    if (!HasChosenRow()) {
        warn(QStringLiteral("请选定要删除的帐套！"));
        return;
    }
    const int r = grdPage->Row();
    // Shrinks the selection to the current row, since ConfirmDelRows below works on the grid's
    // selection and must not take other sets' rows.
    grdPage->SetRowSel(r);
    const QString code = Cell(r, QStringLiteral("DBName"));
    const QString source = Cell(r, QStringLiteral("DBSource"));
    const bool server = onServer();
    gDBSource = server ? source : AccountSets::ResolveSource(source);
    gDBName = code;

    // A set that cannot be opened is never removed, only a row whose set is gone.
    if (!mdlSystem::DBAdoConnect(gDbAdo)) {
        warn(QStringLiteral("连接数据库服务器 ") + gDBSource + QStringLiteral(" 失败,无法删除！"));
        // A failed connection alone proves nothing about the storage. With a wrong password, for
        // example, the database still exists, gone is false and the row stays; only a missing
        // database or file lets the row be removed.
        const bool gone = server ? !AccountSets::StorageExists(*gDbMng, gDBType, code) : !QFileInfo::exists(gDBSource);
        if (gone) RemoveChosenRow(code);
        return;
    }

    QString prompt = QStringLiteral("在删除帐套前，请先备份该帐套，然后再删除该帐套，点击确定开始备份帐套");
    if (gDbAdo->DbType == DbEngine::PostgreSQL) {
        QString address;
        const QString head = QStringLiteral("只能在安装PostgreSQL的机器上删除帐套，在删除帐套前，请先备份该帐套，然后再删除该帐套");
        if (!AccountSets::IsServerMachine(gDBSource, false, &address)) {
            warn(head + u'\r' + QStringLiteral("服务器IP [") + address + QStringLiteral("],本机IP[") + gLocalIP +
                 QStringLiteral("],请到服务器上去执行删除帐套操作！"));
            return;
        }
        prompt = head + QStringLiteral("，点击确定开始备份帐套");
    }
    warn(prompt);
    // The hook reports nothing back, so the question that follows comes whether or not a backup
    // was made.
    if (mdlSystem::Hooks().OfferBackup) mdlSystem::Hooks().OfferBackup();

    if (Ui::MsgBox(QStringLiteral("删除帐套需要有该帐套管理员权限才可以删除,如果选择是将会弹出登录对话确认框确认您是否有删除权限！确信要删除帐套吗？"),
                   Ui::Buttons::YesNo, Ui::Icon::Question) != Ui::Answer::Yes)
        return;
    {
        WaitCursor normal(true);
        // The login runs while gDbAdo is connected to the set being deleted. It also replaces the
        // current user, whose rights are loaded next.
        if (!RunLogin(true)) return;
    }
    // The set's own version decides how its rights are kept.
    mdlSystem::GetAccountDbVersion(*gDbAdo);
    // Must follow the login and precede the two checks, which would otherwise answer from the
    // rights loaded for an earlier user. Being denied either command is enough to refuse.
    mdlSystem::ReloadUserPermissions(0);
    if (mdlSystem::IsOperDenied(kOperatorManager, 1) || mdlSystem::IsOperDenied(kAdminCommand, 1)) {
        warn(QStringLiteral("用户") + gUserName + QStringLiteral("没有对该操作的权限，需要具有管理员权限的才能删除帐套！") +
             QStringLiteral("\r\r") + QStringLiteral("管理员可以 单击 【文件】再选择【用户设置】或者【操作员管理】进行操作授权！"));
        return;
    }
    // Read now because the login rows lie in the set itself and can no longer be reached once its
    // connection is closed.
    const QStringList loggedIn = server ? SetInUse::LoggedInWorkstations(*gDbAdo) : QStringList();
    // ServerSessions leaves out only the manager's own session, so this connection would be
    // reported as another user. PostgreSQL also refuses to drop a database that still has
    // sessions.
    gDbAdo->Close();
    if (server) {
        const QStringList sessions = SetInUse::ServerSessions(*gDbMng, code);
        if (!sessions.isEmpty()) {
            // The sessions alone decide. The login rows just give the message better names, so a
            // login row left behind with no session does not block the deletion.
            warn(SetInUse::RefusalMessage(code, loggedIn.isEmpty() ? sessions : loggedIn));
            return;
        }
    }
    // The user can still decline here with the set untouched.
    if (!mdlGridEx::ConfirmDelRows(*grdPage)) return;
    // The row goes only with its set, so that a set that stays stays listed.
    if (!AccountSets::DropStorage(*gDbMng, gDBType, code, gDBSource)) {
        const QString reason = server ? gDbMng->LastErrorText() : QStringLiteral("不能删除文件 ") + gDBSource;
        warn(QStringLiteral("帐套") + code + QStringLiteral("未能删除!错误原因:") + reason);
        mdlFile::WriteErrLog(this, QStringLiteral("ProcAddDelFile"), code, reason);
        // The grid row was already given up in ConfirmDelRows, while the row in DBList is still
        // there; reloading shows the set again.
        LoadDbList();
        return;
    }
    AccountSets::RemoveListRows(*gDbMng, code);
}

// A file set is probed, copied under a proposed code and listed. A server backup needs a code from
// the user and goes through the RestoreDatabase hook into a new database. In both cases AddRow
// comes last, so a failed import leaves no list row.
void dlgWzdFile::ProcImportDB() {
    if (!gDbMng) return;
    try {
        const bool server = onServer();
        const QString file = mdlFile::ShowFileDialog(QString(), server ? QStringLiteral("bak") : QStringLiteral("sys"));
        if (file.isEmpty()) return;
        if (!server) {
            DbLink probe;
            probe.DbType = DbEngine::SQLite;
            probe.DataSource = file;
            probe.UserName = gDBUser;
            probe.Password = mdlSystem::AccountDbPassword();
            if (!probe.Open()) {
                warn(QStringLiteral("数据库 不是一个有效的数据库！请检查后再导入！"));
                return;
            }
            // Opening proves only that the file is a readable database; that Sys_DBInfo can be
            // queried is what marks it as one of this program's.
            if (!probe.OpenRecordset(QStringLiteral("Select * From Sys_DBInfo"))) {
                warn(QStringLiteral("数据库 不是") + gSoftCorp + QStringLiteral("系列的数据库！请检查后再导入！"));
                return;
            }
            // Closed before the copy, so that the probe no longer holds the file.
            probe.Close();
            const QString code = AccountSets::ProposeCode(*gDbMng, gDBType, file);
            const QString target = AccountSets::FilePath(code);
            QString error;
            if (!QFileInfo::exists(target) && !AccountSets::CopyFile(file, target, &error)) {
                warn(QStringLiteral("导入数据库失败 失败原因[") + error + QStringLiteral("]"));
                return;
            }
            if (AccountSets::IsListed(*gDbMng, code)) {
                warn(alreadyThere(target));
                return;
            }
            // No name is asked for here, so the set is listed with an empty one, which the rename
            // command can fill in later.
            AddRow(code, QString(), target);
            return;
        }

        dlgInputDB input(this);
        input.Init(QStringLiteral("导入") + objectWord_, AccountSets::ProposeCode(*gDbMng, gDBType), QString());
        Ui::ExecModal(input);
        if (input.Modal != 1) return;
        const QString code = input.mstrCode;
        if (!AccountSets::IsValidCode(code)) {
            warn(AccountSets::InvalidCodeMessage(code));
            return;
        }
        if (gDbMng->DatabaseExists(code)) {
            warn(alreadyThere(code));
            return;
        }
        const auto& restore = mdlSystem::Hooks().RestoreDatabase;
        // The hook answers with an empty text on success. A missing hook gives a reason of its own
        // and so takes the same path as a failed restore.
        const QString reason = restore ? restore(file, code) : QStringLiteral("没有可用的恢复功能");
        if (!reason.isEmpty()) {
            warn(QStringLiteral("导入数据库失败 失败原因!"));
            // The message box names no cause; the reason is found only in the log, together with
            // the chosen file.
            mdlFile::WriteErrLog(this, QStringLiteral("ProcImportDB"), file, reason);
            return;
        }
        if (AccountSets::IsListed(*gDbMng, code)) {
            warn(alreadyThere(code));
            return;
        }
        AddRow(code, input.mstrName, gDbMng->DataSource);
    } catch (const std::exception& e) {
        warn(QStringLiteral("导入数据库失败 失败原因[") + QString::fromUtf8(e.what()) + QStringLiteral("]"));
        mdlFile::WriteErrLog(this, QStringLiteral("ProcImportDB"), {}, e);
    }
}

// Changes only the display name; the code, and with it the file or database, stays. Cancelling and
// entering nothing both leave the name alone, and the grid follows only when the list row was
// changed.
void dlgWzdFile::ProcRenameDB() {
    if (!HasChosenRow()) {
        warn(QStringLiteral("请选定要修改的帐套！"));
        return;
    }
    const std::optional<QString> name = Ui::InputBox(QStringLiteral("请输入新的帐套名称"), Ui::AppTitle(), QString());
    if (!name || name->isEmpty()) return;
    const int r = grdPage->Row();
    if (gDbMng && AccountSets::Rename(*gDbMng, Cell(r, QStringLiteral("DBName")), *name))
        SetCell(r, QStringLiteral("ChineseName"), *name);
}

void dlgWzdFile::ShowPopupMenu() {
    try {
        std::unique_ptr<Bars::CommandBar> popup = CmdBars->CreatePopup();
        popup->AddButton(kRenameId, QStringLiteral("修改名称"));
        // The choice does not come back from here: it arrives through the Execute signal connected
        // in the constructor, which calls ProcRenameDB for the grid's current row.
        CmdBars->ShowPopup(*popup, QCursor::pos());
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("ShowPopupMenu"), {}, e);
    }
}

// The whole grid is editable, so the edit is refused here for every column but the default mark.
void dlgWzdFile::GridBeforeEdit(int row, int col, bool& cancel) {
    if (grdPage->ColKey(col) != QStringLiteral("IsDft")) cancel = true;
}

// Stores the mark first; when that fails the other rows keep theirs. Removing a tick ends there,
// which leaves the list without a default.
void dlgWzdFile::GridAfterEdit(int row, int col) {
    if (!gDbMng || grdPage->ColKey(col) != QStringLiteral("IsDft")) return;
    const bool isDefault = Vb::Val(grdPage->TextMatrix(row, col)) != 0;
    if (!AccountSets::SetDefault(*gDbMng, Cell(row, QStringLiteral("DBName")), isDefault)) return;
    if (!isDefault) return;
    // Keeps at most one tick in the grid: ticking row 3 of rows 1 to 4 writes "0" into rows 1, 2
    // and 4.
    for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r)
        if (r != row) grdPage->SetTextMatrix(r, col, QStringLiteral("0"));
}

// QDialog leads accept, reject and closing the window through done(), so position and column
// widths are saved here once for each way out.
void dlgWzdFile::done(int result) {
    try {
        mdlReg::SaveFormPos(this);
        if (gridType_ != 0) mdlGridEx::SaveGridColWidth(grdPage, gridType_);
    } catch (const std::exception&) {
        // Placement and widths are a convenience; closing goes on.
    }
    QDialog::done(result);
}
