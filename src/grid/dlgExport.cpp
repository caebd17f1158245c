/*
 * Asks for the kind, name and folder of an export and keeps the answers in members; the export
 * itself is not run here. The constructor builds the controls, and Init must run before the dialog
 * is shown, since it fills the type list, the folders and the suggested name. lstType_Click
 * follows the chosen type, and cmdOk_Click checks the input, stores the answers and sets mRet to
 * 1. Choices are remembered through mdlReg, so the next Init starts from them.
 */
#include "grid/dlgExport.h"

#include "core/AppInfo.h"
#include "core/EditCommands.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlReg.h"
#include "grid/mdlIO.h"
#include "platform/os/Shell.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/ScreenCentre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct TypeEntry {
    const char* text;
    int data;
    const char* note;
};
// The row in this table is what gets remembered as the last type, not the data code, so reordering
// the entries changes what a saved setting means. The code is what the export functions receive.
const TypeEntry kTypes[] = {{"Excel文件", mdlIO::kExportWorkbook, "导出为 Excel 文件格式"},
                            {"导出到数据库文件 (.sys)", mdlIO::kExportDatabase, "导出为本系统的数据库文件 (.sys)，可在列表中导入"},
                            {"导出到 CSV 文件", mdlIO::kExportCsv, ""}};

const QString kExportType = QStringLiteral("ExportType");
const QString kFolderIndex = QStringLiteral("ImpExpcmbFilePath");
const QString kUseRptTemp = QStringLiteral("UseRptTemp");

}  // namespace

dlgExport::dlgExport(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgExport"));
    setWindowTitle(QStringLiteral("导出向导"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Names a new control and hands it back as a plain QWidget. The casts below hold because each
    // control is created with that very type in the same expression.
    const auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    lblType = static_cast<QLabel*>(named(new QLabel(QStringLiteral("导出类型："), this), "lblType"));
    lstType = static_cast<QListWidget*>(named(new QListWidget(this), "lstType"));
    lblNote = static_cast<QLineEdit*>(named(new QLineEdit(this), "lblNote"));
    lblNote->setReadOnly(true);
    chkUseRptTemp = static_cast<QCheckBox*>(named(new QCheckBox(QStringLiteral("导出Excel使用默认报表模板"), this), "chkUseRptTemp"));
    chkExcelType = static_cast<QCheckBox*>(named(new QCheckBox(QStringLiteral("导出到Excel时自动调整格式"), this), "chkExcelType"));
    txtFileName = static_cast<QLineEdit*>(named(new QLineEdit(this), "txtFileName"));
    cmbFilePath = static_cast<QComboBox*>(named(new QComboBox(this), "cmbFilePath"));
    cmbFilePath->setEditable(false);
    cmbFilePath->setMinimumWidth(280);
    cmbBrowFilePath = static_cast<QToolButton*>(named(new QToolButton(this), "cmbBrowFilePath"));
    cmbBrowFilePath->setText(QStringLiteral("..."));
    cmbBrowFilePath->setToolTip(QStringLiteral("选择文件夹"));
    cmdBrowFolder = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("打开"), this), "cmdBrowFolder"));
    cmdOk = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("确定"), this), "cmdOk"));
    cmdCancel = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("取消"), this), "cmdCancel"));
    cmdOk->setDefault(true);

    auto* main = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(lblType);
    left->addWidget(lstType);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("描述："), this));
    right->addWidget(lblNote);
    right->addWidget(chkUseRptTemp);
    right->addWidget(chkExcelType);
    right->addStretch();
    top->addLayout(left);
    top->addLayout(right, 1);
    main->addLayout(top);
    auto* files = new QGridLayout;
    files->addWidget(new QLabel(QStringLiteral("文件名称："), this), 0, 0);
    files->addWidget(txtFileName, 0, 1, 1, 3);
    files->addWidget(new QLabel(QStringLiteral("文件路径："), this), 1, 0);
    files->addWidget(cmbFilePath, 1, 1);
    files->addWidget(cmbBrowFilePath, 1, 2);
    files->addWidget(cmdBrowFolder, 1, 3);
    main->addLayout(files);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    main->addLayout(buttons);
    lstType->setFixedWidth(160);
    lstType->setFixedHeight(90);

    // The lambda drops the row number the signal carries; lstType_Click asks the list itself.
    connect(lstType, &QListWidget::currentRowChanged, this, [this] { lstType_Click(); });
    connect(cmbBrowFilePath, &QToolButton::clicked, this, &dlgExport::cmbBrowFilePath_Click);
    connect(cmdBrowFolder, &QPushButton::clicked, this, &dlgExport::cmdBrowFolder_Click);
    connect(cmdOk, &QPushButton::clicked, this, &dlgExport::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &dlgExport::cmdCancel_Click);
    // Saved at the click, so the choice lasts even if the dialog is cancelled.
    connect(chkUseRptTemp, &QCheckBox::clicked, this, [this](bool on) {
        mlngUseRptTemp = on ? 1 : 0;
        mdlReg::SaveRegSetting(kUseRptTemp, mlngUseRptTemp);
    });

    mlngUseRptTemp = mdlReg::GetRegSetting(kUseRptTemp, 1).toInt();
    // setChecked does not emit clicked, so loading the setting does not write it back.
    chkUseRptTemp->setChecked(mlngUseRptTemp != 0);
    Ui::CentreOnScreen(*this);
}

// Joins caption and day as eight digits, so "A|B" gives "AB" plus the digits. The bar is taken out
// because Windows does not allow it in file names. An empty caption gets a stock name.
QString dlgExport::DefaultFileName(const QString& caption, const QDate& day) {
    QString name = (caption.isEmpty() ? QStringLiteral("导出文件") : caption) + day.toString(QStringLiteral("yyyyMMdd"));
    return name.remove(u'|');
}

void dlgExport::Init(int mode, QWidget* frmDoc, const QString& strCaption) {
    mdlReg::LoadComboList(this, cmbFilePath);
    mstrCaption = strCaption;
    // The output folder always heads a fresh list; a saved list holding it
    // in another case keeps it where it stands.
    cmbFilePath->setCurrentIndex(mdlControl::AddToComboBoxList(cmbFilePath, gDftPathOutput));
    cmbFilePath->setCurrentIndex(0);
    // The remembered folder is an index into the list, used only while it fits: with three
    // folders, 0 to 2 are taken, and 3 leaves the first one chosen.
    const int folder = mdlReg::GetRegSetting(kFolderIndex, 0).toInt();
    if (folder >= 0 && folder < cmbFilePath->count()) cmbFilePath->setCurrentIndex(folder);
    mlImpExpType = mode;
    mfrmDoc = frmDoc;
    lblType->setText(QStringLiteral("导出类型："));
    // Signals stay blocked while the list is refilled, so that no passing selection can reach
    // lstType_Click and overwrite the remembered type before it is read below.
    lstType->blockSignals(true);
    lstType->clear();
    for (const TypeEntry& t : kTypes) {
        auto* item = new QListWidgetItem(QString::fromUtf8(t.text), lstType);
        item->setData(Qt::UserRole, t.data);
        item->setData(Qt::UserRole + 1, QString::fromUtf8(t.note));
    }
    lstType->blockSignals(false);
    const int type = mdlReg::GetRegSetting(kExportType, 0).toInt();
    // A remembered row outside the list falls back to the first: with three types, 5 selects row
    // 0.
    lstType->setCurrentRow(type >= 0 && type < lstType->count() ? type : 0);
    // Called directly so that note, check box and mlngExportType match the selection even if
    // setting the row raised no signal.
    lstType_Click();
    txtFileName->setText(DefaultFileName(strCaption, QDate::currentDate()));
}

void dlgExport::lstType_Click() {
    const QListWidgetItem* item = lstType->currentItem();
    // An empty list or a cleared selection has no current item, and the last type then stays.
    if (!item) return;
    lblNote->setText(item->data(Qt::UserRole + 1).toString());
    mlngExportType = item->data(Qt::UserRole).toInt();
    // The typed name stays: a change of type changes only the extension.
    chkExcelType->setVisible(mlngExportType == mdlIO::kExportWorkbook);
    // Remembers the row at every change, without waiting for OK.
    mdlReg::SaveRegSetting(kExportType, lstType->currentRow());
}

void dlgExport::cmbBrowFilePath_Click() {
    const QString folder = mdlFile::BrowseFolderEx(cmbFilePath->currentText());
    // An empty result leaves the current folder chosen.
    if (folder.isEmpty()) return;
    // The path is brought into Qt's absolute form with forward slashes before it joins the list.
    // The list itself is saved only on OK.
    cmbFilePath->setCurrentIndex(mdlControl::AddToComboBoxList(cmbFilePath, QFileInfo(folder).absoluteFilePath()));
}

void dlgExport::cmdBrowFolder_Click() {
    const QString folder = cmbFilePath->currentText();
    // Any result but Opened is reported, with the folder named in the message.
    if (Os::Shell::OpenDocument(folder, {folder}) != Os::Shell::OpenResult::Opened)
        Ui::MsgBox(QStringLiteral("无法打开文件夹：") + folder, Ui::Buttons::Ok, Ui::Icon::Warning);
}

// Each failed check returns with the dialog still open and the focus in the file name, so accept
// is reached only with a name given and any overwriting agreed to.
void dlgExport::cmdOk_Click() {
    if (txtFileName->text().isEmpty()) {
        Ui::MsgBox(QStringLiteral("文件名不能为空！请重新输入！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        txtFileName->setFocus();
        return;
    }
    // List and index are saved together, since the index means nothing without its list. This
    // happens before the overwrite question, so the folder is remembered even when the user
    // declines.
    mdlReg::SaveComboList(this, cmbFilePath);
    mdlReg::SaveRegSetting(kFolderIndex, cmbFilePath->currentIndex());
    mstrPath = cmbFilePath->currentText();
    mstrFileName = txtFileName->text();
    const QListWidgetItem* item = lstType->currentItem();
    // With no type selected the export counts as a workbook.
    const int type = item ? item->data(Qt::UserRole).toInt() : mdlIO::kExportWorkbook;
    // The check needs the full name for this type, while mstrFileName keeps the name as typed.
    const QString file = mdlIO::ExportFileName(mstrPath, mstrFileName, type);
    // The question comes up only when the file exists, and any answer but OK goes back to the
    // name.
    if (QFileInfo::exists(file) &&
        Ui::MsgBox(QStringLiteral("文件") + file + QStringLiteral("已经存在！确实要覆盖吗？"), Ui::Buttons::OkCancel,
                   Ui::Icon::Information) != Ui::Answer::Ok) {
        txtFileName->setFocus();
        return;
    }
    mlngExportType = type;
    // Set before the dialog closes, so the caller finds 1 for OK or 2 for the cancel button.
    mRet = 1;
    accept();
}

void dlgExport::cmdCancel_Click() {
    mRet = 2;
    reject();
}
