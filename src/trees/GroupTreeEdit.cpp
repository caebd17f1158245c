/*
 * Carries out the group commands on a tree and its table together. A command checks the right,
 * finds the selected group, takes the ID from its node key and the table from the tree, and asks
 * the user before it writes. The SQL goes through RunStatements, and errors end in the log of the
 * public command instead of reaching its caller. Adding differs from the rest: it puts the node
 * into the tree while its transaction is still open, because the renumbering works from the node,
 * and takes it out again on a failure.
 */
#include "trees/GroupTreeEdit.h"

#include "core/mdlFile.h"
#include "dialogs/dlgInputDB.h"
#include "platform/db/DbLink.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "trees/GroupRights.h"
#include "trees/GroupSql.h"
#include "trees/GroupTreeLoad.h"
#include "trees/GroupTreeMove.h"

namespace mdlIndex {
namespace {

const QString kCaption = QStringLiteral("分组维护");

void warn(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning); }

bool confirmed(const QString& text) {
    return Ui::MsgBox(text, Ui::Buttons::OkCancel, Ui::Icon::Question) == Ui::Answer::Ok;
}

// A group that is no longer in the table gives an empty recordset, not an error, so callers test
// RecordCount before reading fields.
RecordsetPtr groupRow(DbLink& db, const QString& table, int id) {
    RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From ") + table + QStringLiteral(" Where ID=") +
                                       QString::number(id));
    if (!rs) throw GroupSqlError(db.LastErrorText().toStdString());
    return rs;
}

// The code-and-name dialog, owned by the tree's window; false when cancelled.
bool askCodeAndName(const TreeView& tv, const QString& code, const QString& name, QString& newCode,
                    QString& newName) {
    dlgInputDB dlg(tv.window());
    dlg.Init(kCaption, code, name);
    Ui::ExecModal(dlg);
    // Any other value counts as cancelled, and newCode and newName then stay as the caller set
    // them.
    if (dlg.Modal != 1) return false;
    newCode = dlg.mstrCode;
    newName = dlg.mstrName;
    return true;
}

// Records are matched by the group name they carry, not by the group ID, so oldName has to be the
// name from before the change. The statement runs in one transaction with the update of the group
// itself, which keeps both names in step.
QString groupNameUpdate(const QString& relTable, const QString& newName, const QString& oldName) {
    return QStringLiteral("Update ") + relTable + QStringLiteral(" Set GroupName =") + Sql::Text(newName) +
           QStringLiteral(" Where GroupName =") + Sql::Text(oldName);
}

// The data table named by the caller, fit for SQL; throws for a bad name.
QString relTableOf(const QString& name) {
    // No name means that no data table takes part, and callers then leave its statement out. A
    // name that is not accepted throws while the statements are still being collected, so nothing
    // has been written by then.
    if (name.isEmpty()) return {};
    const QString table = Sql::Name(name);
    if (table.isEmpty()) throw std::runtime_error("数据表名不合法");
    return table;
}

// Loads the children of a node that still carries its placeholder, through
// the window's Expand handler, so that a node added below lands among them.
void loadChildren(TreeNode* node) {
    if (DummyChildOf(node) && !node->Expanded()) node->SetExpanded(true);
}

// Shared body of IndexAdd and IndexAddEx; proc only names the command in the error log.
void addGroup(const char* proc, TreeView& tv, DbLink& db, int lAddType) {
    if (GroupOperDenied(GroupAdd)) return;
    try {
        // With no node there is no parent to add to. IndexAddRoot tests the right again and logs
        // its own errors, so nothing is left to do here.
        if (tv.Count() == 0) {
            IndexAddRoot(tv, db);
            return;
        }
        TreeNode* parent = nullptr;
        if (lAddType == 1) {
            // The climb ends at a group node or at nullptr, which is refused below.
            parent = tv.SelectedItem() ? tv.SelectedItem() : tv.Node(0);
            while (parent && !IsGroupNode(parent)) parent = parent->Parent();  // a record leaf: its group
        } else {
            TreeNode* selected = tv.SelectedItem();
            if (!selected) throw std::runtime_error("没有选中的分组");
            // A sibling is simply a child of the selected node's parent. A top-level node has no
            // parent, hence the warning.
            parent = selected->Parent();
            if (!parent) {
                warn(QStringLiteral("该节点为根节点，不能增加同级节点！"));
                return;
            }
        }
        if (!parent) throw std::runtime_error("没有可增加分组的上级");
        const QString table = RequireTable(tv);
        // The parent is read afresh because the tree may be older than the table. If its row is
        // gone, the command ends without a message.
        const RecordsetPtr row = groupRow(db, table, GroupIdOf(parent->Key()));
        if (row->RecordCount() < 1) return;
        const int parentId = row->Value(QStringLiteral("ID")).toInt();
        // A root made by IndexAddRoot has no RelKey, so the path starts empty: group 5 below it
        // gets \",5\", and group 9 below that gets \",5,9\".
        const QString parentRel = row->ValueOr(QStringLiteral("RelKey"), QString()).toString();
        QString code, name;
        // The dialog opens with the parent's code as a starting value and an empty name.
        if (!askCodeAndName(tv, row->Value(QStringLiteral("Code")).toString(), QString(), code, name)) return;
        if (name.isEmpty()) {
            warn(QStringLiteral("分组名称不能为空！"));
            return;
        }
        // The name is looked up in the whole table, not just among the siblings, and before the
        // transaction starts.
        const RecordsetPtr same =
            db.OpenRecordset(QStringLiteral("Select ID From ") + table + QStringLiteral(" Where Name=") + Sql::Text(name));
        if (!same) throw GroupSqlError(db.LastErrorText().toStdString());
        if (same->RecordCount() > 0) {
            warn(QStringLiteral("分组[") + name + QStringLiteral("]已经存在，请重新输入！"));
            return;
        }
        loadChildren(parent);
        // The ID is drawn inside the transaction that writes it, the same ID
        // makes the path and the node, and the siblings' new numbers go with
        // the new row: a failure leaves neither the row nor the node.
        if (!db.BeginTrans()) throw GroupSqlError(db.LastErrorText().toStdString());
        // Declared outside the try block so that the handler can tell whether a node was already
        // added and must be removed.
        TreeNode* node = nullptr;
        try {
            const QString idText = QString::number(NextGroupId(db, table));
            RunStatements(db, {QStringLiteral("Insert Into ") + table +
                               QStringLiteral(" (ID, ParentID, Code, Name, RelKey) Values (") + idText + u',' +
                               QString::number(parentId) + u',' + Sql::Text(code) + u',' + Sql::Text(name) + u',' +
                               Sql::Text(parentRel + u',' + idText) + u')'});
            node = tv.Add(parent, TreeView::Relation::Child, idText + u'K', name, 1, 2);
            // Counts levels as LoadIndex does: below a top node of tag 1 the new node gets 2.
            node->Tag = parent->Tag.toInt() + 1;
            if (!RenumberOrderNo(tv, node, db)) throw GroupSqlError("分组序号未能保存");
            if (!db.CommitTrans()) throw GroupSqlError(db.LastErrorText().toStdString());
        } catch (const std::exception& e) {
            // The failed step may already have ended the transaction, so a rollback is made only
            // while one is open. Rethrowing hands the error to the outer handler, which logs it.
            if (db.InTransaction()) db.RollbackTrans();
            if (node) tv.Remove(node);
            warn(QStringLiteral("分组[") + name + QStringLiteral("]未能增加：") + QString::fromUtf8(e.what()));
            throw;
        }
        // Reached only after the commit, so the selection never moves to a group that was not
        // saved.
        tv.SetSelectedItem(node);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kIndexModule, QString::fromLatin1(proc), QString(), e);
    }
}

// The selected group node, or nullptr (record leaves and placeholders are no groups).
TreeNode* selectedGroup(const TreeView& tv) {
    TreeNode* node = tv.SelectedItem();
    return IsGroupNode(node) ? node : nullptr;
}

// The selected group a rename acts on; nullptr for a node of tag 0, which
// keeps its name. Throws when nothing is selected.
TreeNode* renamedNode(const TreeView& tv) {
    TreeNode* node = selectedGroup(tv);
    if (!node) throw std::runtime_error("没有选中的分组");
    // Tag 0 marks the node from IndexAddRoot and the top nodes of the trees that LoadIndexEx and
    // LoadIndexAll fill.
    return node->Tag.toInt() == 0 ? nullptr : node;
}

}  // namespace

void IndexAdd(TreeView& treeIndex, DbLink& dbAdo, int lAddType) { addGroup("IndexAdd", treeIndex, dbAdo, lAddType); }

void IndexAddEx(TreeView& treeIndex, DbLink& dbAdo, int lAddType) {
    addGroup("IndexAddEx", treeIndex, dbAdo, lAddType);
}

TreeNode* IndexAddRoot(TreeView& treeIndex, DbLink& dbAdo) {
    // Tested here too, since the function is also called directly and not just from addGroup.
    if (GroupOperDenied(GroupAdd)) return nullptr;
    try {
        const QString table = RequireTable(treeIndex);
        const QString name = QStringLiteral("所有");
        if (!dbAdo.BeginTrans()) throw GroupSqlError(dbAdo.LastErrorText().toStdString());
        int id = 0;
        try {
            id = NextGroupId(dbAdo, table);
            // ParentID 0 is what the top-level query of the loaders looks for, so the group
            // appears as a root at the next load.
            RunStatements(dbAdo, {QStringLiteral("Insert Into ") + table +
                                  QStringLiteral(" (ID, ParentID, Code, Name) Values (") + QString::number(id) +
                                  QStringLiteral(",0,'',") + Sql::Text(name) + u')'});
        } catch (...) {
            // Undoes a failed ID draw or insert, then passes the error on to the handler that logs
            // it and returns nullptr.
            dbAdo.RollbackTrans();
            throw;
        }
        if (!dbAdo.CommitTrans()) throw GroupSqlError(dbAdo.LastErrorText().toStdString());
        // The node is made after the commit, so no failure above needs to take it out again. Its
        // key has the form the loaders use, such as \"1K\" for ID 1.
        TreeNode* node = treeIndex.Add(nullptr, TreeView::Relation::Last, QString::number(id) + u'K', name, 1, 2);
        node->Tag = 0;
        return node;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kIndexModule, QStringLiteral("IndexAddRoot"), QString(), e);
        return nullptr;
    }
}

void IndexDelete(TreeView& treeIndex, DbLink& dbAdo, const QString& strRelTblName, bool bAllow, bool bAllowRoot) {
    if (GroupOperDenied(GroupDelete)) return;
    TreeNode* node = selectedGroup(treeIndex);
    if (!node) return;
    // Tested before the general refusal so that a top-level group gets its own message. With
    // bAllowRoot it goes on to the next test and still must have no children.
    if (node->Tag.toInt() == 1 && !bAllowRoot) {
        warn(QStringLiteral("根目录不能删除！"));
        return;
    }
    // A placeholder counts as a child node, so a group whose children were not read yet is refused
    // as well. A caller passing bAllow false gets the same message.
    if (node->Tag.toInt() == 0 || node->Children() > 0 || !bAllow) {
        warn(QStringLiteral("不能删除此目录,请先删除该目录的子目录!\r\r"));
        return;
    }
    if (!confirmed(QStringLiteral("确实要删除分组：\r\r") + node->Text() +
                   QStringLiteral("吗？删除后该分组所属的信息将会转移到所有分组下！")))
        return;
    try {
        const QString id = QString::number(GroupIdOf(node->Key()));
        // The group row and the move of its records to group 0 share one transaction, so no record
        // is left pointing at a deleted group when one of the two fails.
        QStringList statements{QStringLiteral("Delete From ") + RequireTable(treeIndex) + QStringLiteral(" Where ID =") + id};
        if (const QString rel = relTableOf(strRelTblName); !rel.isEmpty())
            statements << QStringLiteral("Update ") + rel + QStringLiteral(" Set GroupID=0 where GroupID=") + id;
        RunStatements(dbAdo, statements);
        // Skipped when RunStatements throws, so the node stays while its row does.
        treeIndex.Remove(node);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kIndexModule, QStringLiteral("IndexDelete"), QString(), e);
    }
}

void IndexHide(TreeView& treeIndex, DbLink& dbAdo, const QString& /*strRelTblName*/, int lIsHide) {
    if (GroupOperDenied(GroupEdit)) return;
    TreeNode* node = selectedGroup(treeIndex);
    if (!node) return;
    if (node->Tag.toInt() == 1) {
        warn(QStringLiteral("根目录不能隐藏！"));
        return;
    }
    // As with deleting, an unread placeholder is enough to refuse.
    if (node->Tag.toInt() == 0 || node->Children() > 0) {
        warn(QStringLiteral("不能隐藏此目录,请先删隐藏该目录的子目录!\r\r"));
        return;
    }
    if (!confirmed(QStringLiteral("确实要隐藏分组：\r\r") + node->Text() +
                   QStringLiteral("吗？隐藏后该分组所属的信息将会转移到所有分组下！")))
        return;
    try {
        RunStatements(dbAdo, {QStringLiteral("Update ") + RequireTable(treeIndex) + QStringLiteral(" Set IsHide=") +
                              QString::number(lIsHide) + QStringLiteral(" Where ID =") +
                              QString::number(GroupIdOf(node->Key()))});
        // The value is written as given, but only 1 removes the node; with any other value it
        // stays in the tree.
        if (lIsHide == 1) treeIndex.Remove(node);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kIndexModule, QStringLiteral("IndexHide"), QString(), e);
    }
}

void IndexReName(TreeView& treeIndex, DbLink& dbAdo, const QString& strRelTblName) {
    if (GroupOperDenied(GroupEdit)) return;
    try {
        TreeNode* node = renamedNode(treeIndex);
        if (!node) return;
        const QString table = RequireTable(treeIndex);
        const QString id = QString::number(GroupIdOf(node->Key()));
        const RecordsetPtr row = groupRow(dbAdo, table, id.toInt());
        if (row->RecordCount() < 1) return;
        // The old values come from the table, as the node's text may hold code and name run
        // together.
        const QString oldCode = row->Value(QStringLiteral("Code")).toString();
        const QString oldName = row->Value(QStringLiteral("Name")).toString();
        QString code, name;
        // An empty name is treated like a cancelled dialog, without a message; an empty code is
        // accepted.
        if (!askCodeAndName(treeIndex, oldCode, oldName, code, name) || name.isEmpty()) return;
        QStringList statements{
            QStringLiteral("Update ") + table + QStringLiteral(" Set Name =") + Sql::Text(name) + QStringLiteral(" Where ID =") + id,
            QStringLiteral("Update ") + table + QStringLiteral(" Set Code =") + Sql::Text(code) + QStringLiteral(" Where ID =") + id};
        if (const QString rel = relTableOf(strRelTblName); !rel.isEmpty()) statements << groupNameUpdate(rel, name, oldName);
        RunStatements(dbAdo, statements);
        // The node keeps its form: \"01|Tools\" becomes \"02|Paint\", while plain \"Tools\"
        // becomes \"Paint\" even if the code changed too.
        node->SetText(node->Text().contains(u'|') ? code + u'|' + name : name);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kIndexModule, QStringLiteral("IndexReName"), QString(), e);
    }
}

void IndexReNameEx(TreeView& treeIndex, DbLink& dbAdo, const QString& strRelTblName) {
    if (GroupOperDenied(GroupEdit)) return;
    try {
        TreeNode* node = renamedNode(treeIndex);
        if (!node) return;
        const QString table = RequireTable(treeIndex);
        const QString text = node->Text();
        const int point = text.indexOf(u'.');
        // The first point ends the head: \"3.Tools\" gives head \"3.\" and name \"Tools\", and
        // \"3.A.B\" gives the name \"A.B\". Without a point the head is empty and the whole text
        // is the name.
        const QString head = point < 0 ? QString() : text.left(point + 1);
        const QString oldName = text.mid(head.size());
        const std::optional<QString> answer =
            Ui::InputBox(QStringLiteral("请输入目录 [") + oldName + QStringLiteral("] 的新名称："), QString(), oldName);
        // A cancelled box gives no value and a cleared one gives an empty text; both leave the
        // group as it is.
        if (!answer || answer->isEmpty()) return;
        QStringList statements{QStringLiteral("Update ") + table + QStringLiteral(" Set Name =") + Sql::Text(*answer) +
                               QStringLiteral(" Where ID =") + QString::number(GroupIdOf(node->Key()))};
        // The old name is the one shown in the tree, so records are found only if they carry that
        // same text.
        if (const QString rel = relTableOf(strRelTblName); !rel.isEmpty()) statements << groupNameUpdate(rel, *answer, oldName);
        RunStatements(dbAdo, statements);
        node->SetText(head + *answer);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kIndexModule, QStringLiteral("IndexReNameEx"), QString(), e);
    }
}

}  // namespace mdlIndex
