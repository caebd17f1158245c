/*
 * Shows a group tree for one choice. Init only stores the request, so it must run before the
 * window shows; the first show fills the tree and selects the preset group, and expanding a node
 * loads the groups below it. A double click or the Sel button leads to choose, which tests the
 * node against the rights without the ancestors, then hands id and text to the requester and
 * closes.
 */
#include "pickers/dlgTree.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "dialogs/KeyedToolbar.h"
#include "pickers/ListPicker.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "trees/GroupTreeLoad.h"
#include "trees/GroupTreeNav.h"
#include "trees/GroupTreeRights.h"
#include "users/DataScope.h"

#include <QToolBar>
#include <QVBoxLayout>
#include <exception>

namespace {

// Each step of loading and choosing runs on its own: one that fails is
// passed over and the next one runs.
template <class Step>
void tryStep(Step step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

}  // namespace

dlgTree::dlgTree(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgTree"));
    setWindowTitle(QStringLiteral("树形选择"));
    setModal(true);
    resize(5625 / mdlReg::kTwipsPerPixel, 7560 / mdlReg::kTwipsPerPixel);
    tbrGroup = Dialogs::KeyedToolbar(this, QStringLiteral("tbrGroup"), {{"Sel", "选择"}, {"Exit", "退出"}},
                                     [this](const QString& key) { toolbarClick(key); });
    treeGroup = new TreeView(this);
    treeGroup->setObjectName(QStringLiteral("treeGroup"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tbrGroup);
    layout->addWidget(treeGroup);

    connect(treeGroup, &TreeView::Expand, this, [this](TreeNode* node) {
        if (!db_) return;
        tryStep([&] {
            bool showCode = false;
            mdlIndex::LoadIndex(*treeGroup, *db_, node, 0, showCode, QString(), groupFilter(1));
        });
    });
    connect(treeGroup, &QTreeWidget::itemDoubleClicked, this, [this] { choose(); });
}

// Clearing loaded_ makes the next show build the tree again for the new request.
void dlgTree::Init(DbLink* db, QObject* frmP, const QString& strTalbe, int lMsgID, int lID, const QString&) {
    db_ = db;
    requester_ = frmP;
    table_ = strTalbe;
    msgId_ = lMsgID;
    groupId_ = lID;
    loaded_ = false;
}

// An empty filter means no restriction. Loading passes 1 so that parents leading to a permitted
// group appear; choose passes 0, because those parents are there for navigation and may not be
// picked themselves.
QString dlgTree::groupFilter(int withAncestors) const {
    if (allRight_ == 1) return {};
    return mdlSystem::GetGroupFilterSql(table_, QStringLiteral("ID"), 0, msgId_, withAncestors);
}

// The message id is part of the key, so each one keeps its own window position: id 12 is stored
// under "dlgTree12".
QString dlgTree::placementKey() const { return objectName() + QString::number(msgId_); }

void dlgTree::load() {
    treeGroup->Clear();
    treeGroup->Tag = table_;
    // Must come before LoadIndex and FindNodeByDB below, which both take filter_.
    tryStep([&] { filter_ = db_ ? mdlIndex::WithAncestors(*db_, table_, groupFilter(1)) : groupFilter(1); });
    tryStep([&] { treeGroup->SetImageList(mdlIndex::TreeIcons()); });
    if (db_) {
        tryStep([&] {
            bool showCode = false;
            mdlIndex::LoadIndex(*treeGroup, *db_, nullptr, 0, showCode, QString(), filter_);
        });
        tryStep([&] { mdlIndex::FindNodeByDB(*db_, *treeGroup, groupId_, filter_, 0); });
    }
    tryStep([&] { mdlReg::LoadFormPosEx(this, placementKey()); });
}

void dlgTree::showEvent(QShowEvent* event) {
    if (!loaded_) {
        // Hiding and showing the window again keeps the tree and its selection; Init is what asks
        // for a reload.
        loaded_ = true;
        load();
    }
    QDialog::showEvent(event);
}

void dlgTree::choose() {
    const TreeNode* node = treeGroup->SelectedItem();
    // With no node selected the id is 0 and the text empty; id 0 skips the rights check and is
    // handed back like any other choice.
    const int id = node ? int(Vb::Val(node->Key())) : 0;
    const QString text = node ? node->Text() : QString();
    if (allRight_ != 1 && id != 0) {
        QString check;
        tryStep([&] { check = groupFilter(0); });
        if (!check.isEmpty()) {
            // The id list between "In (" and ")", whole numbers compared as numbers.
            const qsizetype open = check.indexOf(QLatin1Char('('));
            // For "ID In (3, 12)" this cuts out "3, 12" and splits it; trimmed, the entries are
            // "3" and "12". Comparing whole entries keeps group 1 from matching 12.
            const QStringList ids = check.mid(open + 1, check.lastIndexOf(QLatin1Char(')')) - open - 1).split(u',');
            bool allowed = false;
            for (const QString& one : ids) allowed = allowed || one.trimmed() == QString::number(id);
            if (!allowed) {
                Ui::MsgBox(QStringLiteral("用户无法操作分组[") + text + QStringLiteral("],请选择该分组子节点，重试！"),
                           Ui::Buttons::Ok, Ui::Icon::Warning);
                // The window stays open with groupId_ unchanged, so the user can pick a child node
                // instead.
                return;
            }
        }
    }
    groupId_ = id;
    // requester_ is a QPointer: if the asking form has been destroyed it is null here, nothing is
    // handed over and the window still closes.
    mdlDoc::HandToParent(requester_, QString(), text, id);
    accept();
}

void dlgTree::toolbarClick(const QString& key) {
    try {
        const QString lower = key.toLower();
        if (lower == QLatin1String("sel")) choose();
        else if (lower == QLatin1String("exit")) reject();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("tbrGroup_ButtonClick"), QString(), e);
    }
}

void dlgTree::done(int result) {
    // Both accept and reject end in done, so the position is saved whether or not a group was
    // chosen.
    tryStep([&] { mdlReg::SaveFormPosEx(this, placementKey()); });
    QDialog::done(result);
}

namespace mdlDoc {

void ShowTreePicker(QObject* frmP, const QString& table, int msgId, int groupId, QWidget* owner, int allRight) {
    dlgTree picker(owner);
    picker.Init(gDbAdo.get(), frmP, table, msgId, groupId);
    // Has to precede ExecModal, since showing the window loads the tree and reads this setting.
    picker.SetAllRight(allRight);
    Ui::ExecModal(picker);
}

}  // namespace mdlDoc
