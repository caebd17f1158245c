/*
 * Runs one dialog in two modes, backup or restore of the open set, chosen by Init. The constructor
 * only creates and wires the widgets; Init has to follow, because Backup and Restore return at
 * once while link_ is null. A backup joins the folder box and the name box into a target path,
 * while a restore takes the name box alone as the full path. AccountBackup does the actual work
 * and answers with a reason text, empty on success. Whichever way the dialog ends, done saves the
 * folder list, so LoadFolders finds it next time.
 */
#include "admin/dlgBackRestore.h"

#include "admin/AccountBackup.h"
#include "core/AppInfo.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlReg.h"
#include "core/mdlSystemDb.h"
#include "platform/db/DbLink.h"
#include "platform/os/Shell.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

namespace {

// The destructor puts the cursor back, so the end of the block, an early return or an exception
// all undo it. Backup and Restore close the block before they show a message, so the message box
// appears under the normal cursor.
struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

// The setting holds a position, not a path, so it means something only together with the folder
// list that done saves beside it.
const QString kFolderIndex = QStringLiteral("BackFilePathIndex");

// The list keeps eight folders: a folder not listed yet (letter case aside)
// goes on top and the ninth drops off. Its index in the list.
int addFolder(QComboBox& list, const QString& folder) {
    // MatchFixedString compares the whole text without regard to case, so d:\bak finds D:\Bak, but
    // D:\Bak2 does not.
    const int at = list.findText(folder, Qt::MatchFixedString);
    if (at >= 0) return at;
    list.insertItem(0, folder);
    while (list.count() > 8) list.removeItem(8);
    return 0;
}

}  // namespace

dlgBackRestore::dlgBackRestore(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgBackRestore"));
    setWindowTitle(QStringLiteral("备份恢复"));
    // setWindowFlags replaces the whole set of flags, so the title bar and close button have to be
    // named again beside the fixed-size hint.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* lblMsg = new QLabel(QStringLiteral("注意：网络版只能在安装SQL的服务器上执行备份恢复操作"), this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    auto* frame = new QGroupBox(QStringLiteral("数据库类别："), this);
    auto* kinds = new QHBoxLayout(frame);
    const char* captions[2] = {"&1.SQLite", "&2.PostgreSQL"};
    for (int i = 0; i < 2; ++i) {
        // The position in this array is the engine's number for Init: 0 is SQLite and 1 is
        // PostgreSQL. Reordering the captions means changing the index there too.
        optDbType_[i] = new QRadioButton(QString::fromLatin1(captions[i]), frame);
        optDbType_[i]->setObjectName(QStringLiteral("optDbType%1").arg(i));
        optDbType_[i]->setEnabled(false);  // the kind is the open set's
        kinds->addWidget(optDbType_[i]);
    }
    cmbDB = new QComboBox(this);
    cmbDB->setObjectName(QStringLiteral("cmbDB"));
    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    cmbBrow = new QToolButton(this);
    cmbBrow->setObjectName(QStringLiteral("cmbBrow"));
    cmbBrow->setText(QStringLiteral("…"));
    lblFolder = new QLabel(QStringLiteral("文件夹："), this);
    cmbFilePath = new QComboBox(this);
    cmbFilePath->setObjectName(QStringLiteral("cmbFilePath"));
    // Being editable, the box may hold a typed path that is no item of the list. TargetPath and
    // Backup therefore read currentText and not the chosen item.
    cmbFilePath->setEditable(true);
    cmbBrowFilePath = new QToolButton(this);
    cmbBrowFilePath->setObjectName(QStringLiteral("cmbBrowFilePath"));
    cmbBrowFilePath->setText(QStringLiteral("…"));
    cmdBrowFolder = new QPushButton(QStringLiteral("打开"), this);
    cmdBrowFolder->setObjectName(QStringLiteral("cmdBrowFolder"));
    cmdBackup = new QPushButton(QStringLiteral("备份"), this);
    cmdBackup->setObjectName(QStringLiteral("cmdBackup"));
    cmdRestore = new QPushButton(QStringLiteral("恢复"), this);
    cmdRestore->setObjectName(QStringLiteral("cmdRestore"));
    auto* cmdClose = new QPushButton(QStringLiteral("关闭"), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblMsg, 0, 0, 1, 4);
    grid->addWidget(frame, 1, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("数据库："), this), 2, 0);
    grid->addWidget(cmbDB, 2, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("备份库："), this), 3, 0);
    grid->addWidget(txtFileName, 3, 1, 1, 2);
    grid->addWidget(cmbBrow, 3, 3);
    grid->addWidget(lblFolder, 4, 0);
    grid->addWidget(cmbFilePath, 4, 1);
    grid->addWidget(cmbBrowFilePath, 4, 2);
    grid->addWidget(cmdBrowFolder, 4, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdBackup);
    buttons->addWidget(cmdRestore);
    buttons->addWidget(cmdClose);
    grid->addLayout(buttons, 5, 0, 1, 4);
    resize(520, 240);

    connect(cmdBackup, &QPushButton::clicked, this, &dlgBackRestore::Backup);
    connect(cmdRestore, &QPushButton::clicked, this, &dlgBackRestore::Restore);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmbBrow, &QToolButton::clicked, this, [this] {
        txtFileName->setText(mdlFile::ShowFileDialog(QStringLiteral("选择恢复库"), QStringLiteral("bak")));
    });
    connect(cmbBrowFilePath, &QToolButton::clicked, this, [this] {
        const QString folder = mdlFile::BrowseFolder(QStringLiteral("浏览其他文件夹："));
        // An empty folder leaves the choice as it is. A folder already in the list is only
        // selected, since addFolder then returns its present index and inserts nothing.
        if (!folder.isEmpty()) cmbFilePath->setCurrentIndex(addFolder(*cmbFilePath, folder));
    });
    connect(cmdBrowFolder, &QPushButton::clicked, this, [this] {
        const QString folder = cmbFilePath->currentText();
        Os::Shell::OpenDocument(folder, {folder});
    });
}

// Stores the link and the mode first, because fillDatabases at the end reads both. Only the
// address of the link is kept, so the connection must outlive the dialog.
void dlgBackRestore::Init(DbLink& link, int operType) {
    link_ = &link;
    operType_ = operType;
    const bool server = link.DbType == DbEngine::PostgreSQL;
    // Radio buttons under one parent exclude each other, so checking one clears the other;
    // disabling them stops the user but not this call.
    optDbType_[server ? 1 : 0]->setChecked(true);
    mdlReg::LoadFormPos(this);
    LoadFolders();
    const bool restore = operType == kRestore;
    // The casts give the braced list one element type; the widgets have different classes, and the
    // loop could not deduce a common type without them.
    for (QWidget* w : {static_cast<QWidget*>(cmdBackup), static_cast<QWidget*>(lblFolder),
                       static_cast<QWidget*>(cmbFilePath), static_cast<QWidget*>(cmbBrowFilePath),
                       static_cast<QWidget*>(cmdBrowFolder)})
        w->setVisible(!restore);
    cmdRestore->setVisible(restore);
    cmbBrow->setVisible(restore);
    fillDatabases();
}

void dlgBackRestore::LoadFolders() {
    cmbFilePath->clear();
    mdlReg::LoadComboList(this, cmbFilePath);
    if (cmbFilePath->count() > 0) {
        // The index is capped by the list as it is now: with 3 folders and a saved 5, entry 2 is
        // chosen. A saved -1 stays -1, chooses nothing and lets the default folder below step in.
        const int saved = mdlReg::GetRegSetting(kFolderIndex, 0).toInt();
        cmbFilePath->setCurrentIndex(std::min(saved, cmbFilePath->count() - 1));
    }
    if (cmbFilePath->currentIndex() < 0 && !gDftPathBackup.isEmpty()) {
        addFolder(*cmbFilePath, gDftPathBackup);
        cmbFilePath->setCurrentIndex(0);
    }
}

// accept, reject and the title bar's close button all end in done, which makes this the one place
// to save. The base call comes last, as it closes the dialog.
void dlgBackRestore::done(int result) {
    mdlReg::SaveComboList(this, cmbFilePath);
    mdlReg::SaveRegSetting(kFolderIndex, cmbFilePath->currentIndex());
    mdlReg::SaveFormPos(this);
    QDialog::done(result);
}

void dlgBackRestore::fillDatabases() {
    // Only the open set: the dialog backs up and restores that set alone.
    cmbDB->clear();
    cmbDB->addItem(link_->DbType == DbEngine::PostgreSQL ? link_->DatabaseName : link_->DataSource);
    cmbDB->setCurrentIndex(0);
    // The proposed name is made once, when Init runs. A second backup from the same open dialog
    // keeps that name, so Backup asks before it overwrites the first file. A restore starts with
    // an empty box, which Restore refuses.
    txtFileName->setText(operType_ == kRestore ? QString()
                                               : AccountBackup::BackupFileName(AccountBackup::SetName(*link_),
                                                                               QDateTime::currentDateTime()));
}

// With D:/Bak as the folder and x/a.bak typed as the name, the result is D:/Bak/a.bak.
QString dlgBackRestore::TargetPath() const {
    // Only the file's own name is taken from the name box: no folder parts.
    return QDir(cmbFilePath->currentText()).filePath(QFileInfo(txtFileName->text().trimmed()).fileName());
}

void dlgBackRestore::Backup() {
    if (!link_) return;
    const QString target = TargetPath();
    // The question comes up only when the file is already there, and anything but Yes leaves
    // before the folder or the file is touched.
    if (QFileInfo::exists(target) &&
        Ui::MsgBox(QStringLiteral("文件[") + target + QStringLiteral("] 已经存在，确实要覆盖吗？"), Ui::Buttons::YesNo,
                   Ui::Icon::Question) != Ui::Answer::Yes)
        return;
    // Creates missing parent folders as well and accepts a folder that already exists, so a newly
    // typed path can be used directly.
    QDir().mkpath(cmbFilePath->currentText());
    QString reason;
    {
        WaitCursor wait;
        reason = AccountBackup::Backup(*link_, target);
    }
    if (!reason.isEmpty()) {
        mdlFile::WriteErrLog(this, QStringLiteral("cmdBackup_Click"), target, reason);
        Ui::MsgBox(QStringLiteral("数据库备份失败！") + u'\r' + reason, Ui::Buttons::Ok, Ui::Icon::Critical);
        return;
    }
    Ui::MsgBox(QStringLiteral("数据库") + AccountBackup::SetName(*link_) + QStringLiteral("备份成功！"), Ui::Buttons::Ok,
               Ui::Icon::Information, Ui::AppTitle());
}

void dlgBackRestore::Restore() {
    if (!link_) return;
    // Unlike TargetPath, this keeps the folder part, because the backup to restore may lie
    // anywhere.
    const QString file = txtFileName->text().trimmed();
    if (file.isEmpty()) {
        Ui::MsgBox(QStringLiteral("请选需要恢复的库！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    QString reason;
    {
        WaitCursor wait;
        reason = AccountBackup::Restore(*link_, file);
    }
    if (!reason.isEmpty()) {
        // The live set is untouched: it opens again as it was.
        if (!link_->IsOpen()) link_->Open();
        mdlFile::WriteErrLog(this, QString(), file, reason);
        Ui::MsgBox(QStringLiteral("导入数据库失败 失败原因!") + u'\r' + reason, Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    Ui::MsgBox(QStringLiteral("数据库") + cmbDB->currentText() + QStringLiteral("恢复成功！请重新启动系统 使恢复的数据生效！"),
               Ui::Buttons::Ok, Ui::Icon::Information, Ui::AppTitle());
    // accept runs done, which saves the folders and the placement; it has to come before
    // EndProgram ends the program. The program ends here because the restored data takes effect
    // only after a restart.
    accept();
    mdlSystem::EndProgram(0);
}
