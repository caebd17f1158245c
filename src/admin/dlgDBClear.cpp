/*
 * Shows the table groups as a list with tick boxes and, after a confirmation, has
 * DataClear::ClearGroups empty the ticked ones. Init fills the list and groups_ in the same order,
 * and ClearTicked relies on it: row i of the list stands for groups_[i]. The window stays open
 * after a clearing, whether it worked or not.
 */
#include "admin/dlgDBClear.h"

#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlMachine.h"
#include "platform/ui/Prompt.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

dlgDBClear::dlgDBClear(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgDBClear"));
    setWindowTitle(QStringLiteral("数据清除"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    lstTable = new QListWidget(this);
    lstTable->setObjectName(QStringLiteral("lstTable"));
    auto* cmdOK = new QPushButton(QStringLiteral("清  除"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    auto* cmdCancel = new QPushButton(QStringLiteral("关  闭"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstTable, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    resize(360, 380);
    connect(cmdOK, &QPushButton::clicked, this, &dlgDBClear::ClearTicked);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void dlgDBClear::Init(DbLink& link, const QList<DataClear::TableGroup>& groups) {
    // Only the address is kept, so the connection must outlive the dialog; the groups are copied.
    link_ = &link;
    groups_ = groups;
    lstTable->clear();
    for (const DataClear::TableGroup& g : groups) {
        auto* item = new QListWidgetItem(g.Name, lstTable);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item shows a box only once it has a check state. Starting unticked, no group is
        // cleared unless the user picks it.
        item->setCheckState(Qt::Unchecked);
    }
    mdlReg::LoadFormPos(this);
}

void dlgDBClear::done(int result) {
    mdlReg::SaveFormPos(this);
    QDialog::done(result);
}

void dlgDBClear::ClearTicked() {
    if (!link_) return;
    if (Ui::MsgBox(QStringLiteral("确定要删除选中资料吗？删除后将不能恢复，建议先备份后再删除，单击确定开始删除数据！"),
                   Ui::Buttons::OkCancel, Ui::Icon::Question) != Ui::Answer::Ok)
        return;
    QList<DataClear::TableGroup> ticked;
    // Sorting or filtering the list would break this pairing by position. With rows 0 and 2
    // ticked, groups_[0] and groups_[2] are taken.
    for (int i = 0; i < lstTable->count() && i < groups_.size(); ++i)
        if (lstTable->item(i)->checkState() == Qt::Checked) ticked << groups_[i];
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString reason = DataClear::ClearGroups(*link_, ticked);
    // Restored before either message box, so the user does not answer under a wait cursor.
    QGuiApplication::restoreOverrideCursor();
    if (!reason.isEmpty()) {
        mdlFile::WriteErrLog(this, QStringLiteral("cmdOK_Click"), {}, reason);
        // The text can promise that nothing was deleted because ClearGroups empties all the groups
        // or none.
        Ui::MsgBox(QStringLiteral("清除数据失败，没有删除任何数据！") + u'\r' + reason, Ui::Buttons::Ok, Ui::Icon::Critical);
        return;
    }
    // One entry per cleared group, written only when the operation log is switched on.
    for ([[maybe_unused]] const DataClear::TableGroup& g : ticked)
        mdlJxc::AddLogInfoEx(QStringLiteral("数据清理"), QStringLiteral("数据清理"), QStringLiteral("删除"), 0);
    Ui::MsgBox(QStringLiteral("清除数据成功！"), Ui::Buttons::Ok, Ui::Icon::Information);
}
