/*
 * Answers questions about groups from the loaded nodes where it can and from the table where it
 * must. The two meet in FindNodeByDB: when the node is not there, GetParentIDList climbs the
 * ParentID column, LoadParentNodes loads those ancestors' children from the top down, and FindNode
 * looks again. The tree's Tag supplies the table name for the climb. Node keys are turned into IDs
 * by GroupIdOf throughout.
 */
#include "trees/GroupTreeNav.h"

#include "core/mdlFile.h"
#include "platform/db/DbLink.h"
#include "platform/treeview/ImageCombo.h"
#include "platform/treeview/TreeView.h"
#include "trees/GroupTreeLoad.h"

#include <QSet>

namespace mdlIndex {
namespace {

QString idText(const TreeNode* node) { return QString::number(GroupIdOf(node->Key())); }

// Runs the body and turns a std::exception into a log entry and the neutral value. The result type
// comes from the body alone, so nullptr can be passed as neutral for a node pointer.
template <class Body>
auto logged(const char* proc, Body body, decltype(body()) neutral) -> decltype(body()) {
    try {
        return body();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kIndexModule, QString::fromLatin1(proc), QString(), e);
        return neutral;
    }
}

}  // namespace

void ExpandNode(TreeView& tv) {
    const int count = tv.Count();
    // Count is read again in each round because opening a node can also shrink the collection,
    // when a placeholder goes and no children come.
    for (int i = 0; i < count && i < tv.Count(); ++i) tv.Node(i)->SetExpanded(true);
}

void ColapseNode(TreeView& tv) {
    for (TreeNode* node : tv.Nodes()) node->SetExpanded(false);
}

void ClearTreeNodes(TreeView& tv) { tv.Clear(); }

// An unknown mode leaves every box as it is; "unsel" inverts them.
void SelectTree(TreeView& tv, const QString& strMode) {
    const QString mode = strMode.toLower();
    for (TreeNode* node : tv.Nodes()) {
        if (mode == QLatin1String("selall")) node->SetChecked(true);
        else if (mode == QLatin1String("unselall")) node->SetChecked(false);
        else if (mode == QLatin1String("unsel")) node->SetChecked(!node->Checked());
    }
}

// Covers loaded nodes only. A checked record leaf yields its group's ID, so an ID can occur more
// than once.
QString GetSelectNodeIndex(const TreeView& tv) {
    QStringList ids;
    for (const TreeNode* node : tv.Nodes())
        if (node->Checked()) ids << idText(node);
    return ids.join(u',');
}

void SetSelectNodeIndex(TreeView& tv, const QString& idList) {
    // The commas around list and ID make whole IDs match: 2 is not found in ",12,3,". A blank
    // after a comma would prevent a match.
    const QString list = u',' + idList + u',';
    for (TreeNode* node : tv.Nodes())
        if (list.contains(u',' + idText(node) + u',')) node->SetChecked(true);
}

// A null node gives "0", so the list is never empty. Group 5 with the children 6 and 7 gives
// "6,7,5"; with its placeholder still in place it gives "5,5", as the placeholder's key starts
// with the same ID.
QString GetNodeChildIndexS(const TreeNode* nd) {
    if (!nd) return QStringLiteral("0");
    QString list;
    for (int i = 0; i < nd->Children(); ++i) list += GetNodeChildIndexS(nd->Child(i)) + u',';
    return list + idText(nd);
}

QString GetChildIndex(const ImageCombo& cmb) {
    const int chosen = cmb.SelectedIndex();
    if (chosen < 0) return {};
    QStringList ids{QString::number(GroupIdOf(cmb.ItemKey(chosen)))};
    // The items are listed depth first, so the descendants are the unbroken run of deeper items
    // after the chosen one. With indentations 1, 2, 3, 2 and the second item chosen, the run ends
    // after the third.
    for (int i = chosen + 1; i < cmb.Count() && cmb.ItemIndentation(i) > cmb.ItemIndentation(chosen); ++i)
        ids << QString::number(GroupIdOf(cmb.ItemKey(i)));
    return ids.join(u',');
}

TreeNode* FindNode(TreeView& tv, int lngID) {
    TreeNode* node = tv.Find(QString::number(lngID) + u'K');
    // When the group is not found, the selection stays as it was.
    if (node) tv.SetSelectedItem(node);
    return node;
}

TreeNode* FindNodeByDB(DbLink& db, TreeView& tv, int lngID, const QString& strWhere, int lngMode) {
    return logged("FindNodeByDB", [&]() -> TreeNode* {
        if (TreeNode* node = FindNode(tv, lngID)) return node;
        LoadParentNodes(db, tv, lngID, strWhere, lngMode);
        return FindNode(tv, lngID);
    }, nullptr);
}

void LoadParentNodes(DbLink& db, TreeView& tv, int lngID, const QString& strWhere, int lngMode) {
    logged("LoadParentNodes", [&] {
        const QStringList ancestors = GetParentIDList(db, lngID, tv.Tag).split(u',', Qt::SkipEmptyParts);
        // The list has the nearest ancestor first, so it is walked backwards: an ancestor's node
        // exists only after its parent's children are loaded. For 9 under 5 under 2 the list is
        // "5,2"; loading 2 brings in 5, and loading 5 brings in 9.
        for (auto it = ancestors.crbegin(); it != ancestors.crend(); ++it) {
            TreeNode* node = FindNode(tv, it->toInt());
            if (!node) continue;  // left out of the tree by the window
            bool showCode = false;
            // LoadIndexEx takes no window condition, so strWhere has no effect in mode 1.
            if (lngMode == 1) LoadIndexEx(tv, db, node, 0, false);
            else LoadIndex(tv, db, node, 0, showCode, QString(), strWhere);
        }
        return 0;
    }, 0);
}

QString GetParentIDList(DbLink& db, int lngID, const QString& strTable) {
    QStringList ids;
    QSet<int> met{lngID};
    QString name;
    std::optional<int> parent = GetParentIDAndName(db, lngID, strTable, name);
    // A look-up that fails ends the climb just as a missing row does, and the ancestors found so
    // far are returned.
    while (parent && *parent != 0 && !met.contains(*parent)) {
        met.insert(*parent);
        ids << QString::number(*parent);
        parent = GetParentIDAndName(db, *parent, strTable, name);
    }
    return ids.join(u',');
}

// Nothing is returned for an unfit table name, a failed read and a missing row alike, and strName
// is then untouched. A returned 0 is a real answer: the group is at the top.
std::optional<int> GetParentIDAndName(DbLink& db, int lngID, const QString& strTable, QString& strName) {
    const QString table = Sql::Name(strTable);
    if (table.isEmpty()) return std::nullopt;
    const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select ParentID,Name From ") + table +
                                             QStringLiteral(" Where ID=") + QString::number(lngID));
    if (!rs || rs->RecordCount() < 1) return std::nullopt;
    strName = rs->Value(1).toString();
    return rs->Value(0).toInt();
}

QString GetNodePathName(DbLink& db, int lngID, const QString& strTable) {
    QString name;
    const std::optional<int> parent = GetParentIDAndName(db, lngID, strTable, name);
    if (!parent) return {};
    QString parentName;
    return GetParentIDAndName(db, *parent, strTable, parentName) ? parentName : QString();
}

}  // namespace mdlIndex
