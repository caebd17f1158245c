/*
 * Fills trees and combo lists from group tables whose rows point to their parent through ParentID.
 * LoadIndex and LoadIndexEx read one level at a time: a group gets a placeholder child, and
 * opening it swaps the placeholder for the real rows. LoadIndexAll and LoadIndexAllEx call
 * themselves to read all levels at once, and LoadIndexChild hangs records below a group. The node
 * keys tie this together, since the group ID, the kind of node and the test for nodes already
 * present are all read from them. Each loader catches and logs its own errors, so what was added
 * before a failure stays.
 */
#include "trees/GroupTreeLoad.h"

#include "core/mdlFile.h"
#include "grid/GridStyle.h"
#include "platform/db/DbLink.h"
#include "platform/treeview/ImageCombo.h"
#include "platform/treeview/TreeView.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

#include <limits>

namespace mdlIndex {
namespace {

QString textOf(const Recordset& rs, const char* field) {
    return rs.Value(QString::fromLatin1(field)).toString();  // Null reads as empty text
}

int idOf(const Recordset& rs) { return rs.Value(QStringLiteral("ID")).toInt(); }

QString idKey(int id) { return QString::number(id) + u'K'; }

// Name, or Code, separator and Name; throws MissingColumnError without Code.
QString nodeText(const Recordset& rs, bool showCode, const QString& separator) {
    if (!showCode) return textOf(rs, "Name");
    return textOf(rs, "Code") + separator + textOf(rs, "Name");
}

// The first query of a load without a parent node; one group ignores the list.
QString firstQuery(const QString& table, int lngParentID, const QString& idList, const QString& order) {
    const QString head = QStringLiteral("Select * From ") + table;
    // With a parent ID the group itself becomes the top node, not its children: 7 asks for the row
    // with ID 7.
    if (lngParentID != 0) return head + QStringLiteral(" Where ID = ") + QString::number(lngParentID) + order;
    QString sql = head + QStringLiteral(" Where ParentID = 0");
    if (!idList.isEmpty()) sql += QStringLiteral(" And ID In (") + IdListSql(idList) + u')';
    return sql + order;
}

// Carries no order, because LoadIndex still adds conditions and the Order By has to come after
// them.
QString childrenQuery(const QString& table, int groupId) {
    return QStringLiteral("Select * From ") + table + QStringLiteral(" Where ParentID =") + QString::number(groupId);
}

// True when the child test query ran; hasRows tells whether it found any.
bool childTest(DbLink& db, const QString& table, int id, bool& hasRows) {
    const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select ID From ") + table +
                                             QStringLiteral(" Where ParentID =") + QString::number(id));
    // A failed query also reads as no rows; the return value tells the two cases apart.
    hasRows = rs && rs->RecordCount() > 0;
    return rs != nullptr;
}

void addDummy(TreeView& tv, TreeNode* node) {
    // The placeholder has no text and only makes the node expandable before its children are read.
    tv.Add(node, TreeView::Relation::Child, GetDummyNodeKey(node->Key()));
}

// Takes the placeholder away; false when the node has none (already read).
bool takeDummy(TreeView& tv, TreeNode* node) {
    TreeNode* dummy = DummyChildOf(node);
    if (!dummy) return false;
    tv.Remove(dummy);
    return true;
}

// A group node of a level: image 1 at the top, images 1 and 2 below.
TreeNode* addGroupNode(TreeView& tv, TreeNode* ndParent, int id, const QString& text) {
    return ndParent ? tv.Add(ndParent, TreeView::Relation::Child, idKey(id), text, 1, 2)
                    : tv.Add(nullptr, TreeView::Relation::Last, idKey(id), text, 1);
}

RecordsetPtr openLevel(DbLink& db, const QString& sql) {
    RecordsetPtr rs = db.OpenRecordset(sql, 2, 4);
    // Turns a failed query into an exception, so that the loader's handler logs it with the
    // database's text.
    if (!rs) throw std::runtime_error(db.LastErrorText().toStdString());
    return rs;
}

// A node per row in the form of the trees with record leaves (codes run into
// names, tag 0 at the top and the group ID below), each handed on; then the
// parent opens.
template <class Then>
void addRecordTreeLevel(TreeView& tv, DbLink& db, const QString& sql, TreeNode* ndParent, bool showCode, Then then) {
    // The recordset stays in use while then runs; in LoadIndexAll that call reads the whole branch
    // below the node before the next row is taken.
    const RecordsetPtr rs = openLevel(db, sql);
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const int id = idOf(*rs);
        TreeNode* node = addGroupNode(tv, ndParent, id, nodeText(*rs, showCode, QString()));
        node->Tag = ndParent ? id : 0;
        then(node, id);
    }
    if (ndParent) ndParent->SetExpanded(true);
}

}  // namespace

// The suffix makes a key that does not end in K, so IsGroupNode rejects placeholders: group
// \"12K\" has the placeholder \"12K\\rT\".
QString GetDummyNodeKey(const QString& key) { return key + QStringLiteral("\rT"); }

// Reads the digits at the start of a key and stops at the first other character: \"12K\" gives 1,
// then 1*10+2 = 12. The record key \"12K7C\" also gives 12, the group it lies under. A key without
// leading digits gives 0.
int GroupIdOf(const QString& key) {
    qlonglong value = 0;
    for (const QChar c : key) {
        if (c < u'0' || c > u'9') break;
        value = value * 10 + (c.unicode() - u'0');
        // Tested after each digit, so value cannot overflow however long the key is; an ID too
        // large for int reads as 0.
        if (value > std::numeric_limits<int>::max()) return 0;
    }
    return int(value);
}

TreeNode* DummyChildOf(const TreeNode* node) {
    if (!node) return nullptr;
    const QString dummy = GetDummyNodeKey(node->Key());
    for (int i = 0; i < node->Children(); ++i)
        if (node->Child(i)->Key() == dummy) return node->Child(i);
    return nullptr;
}

// True for \"12K\", false for the record \"12K7C\", for a placeholder and for nullptr.
bool IsGroupNode(const TreeNode* node) { return node && node->Key().endsWith(u'K'); }

QString IdListSql(const QString& idList) {
    QStringList ids;
    // Blank-trimmed items are converted one by one and empty ones between commas dropped, so \"3,
    // 5,,8\" yields three items.
    for (const QString& item : idList.split(u',', Qt::SkipEmptyParts)) ids << Sql::IntFrom(item.trimmed());
    return ids.join(u',');
}

// The tree's Tag holds the name of its group table, so it must be set before a load or an edit
// command.
QString TableOf(const TreeView& tv) { return Sql::Name(tv.Tag); }

QString RequireTable(const TreeView& tv) {
    const QString table = TableOf(tv);
    if (table.isEmpty()) throw std::runtime_error("表名不合法");
    return table;
}

void LoadIndex(TreeView& tv, DbLink& db, TreeNode* ndParent, int lngParentID, bool& bShowCode,
               const QString& strIDList, const QString& strWhere) {
    // Both are declared outside the try block because the log entry below reports them.
    QString table = TableOf(tv), sql;
    try {
        table = RequireTable(tv);
        if (!ndParent) {
            sql = firstQuery(table, lngParentID, strIDList, QString());
        } else {
            // No placeholder means the children were read before or there were none, so opening a
            // node again adds nothing twice.
            if (!takeDummy(tv, ndParent)) return;
            sql = childrenQuery(table, GroupIdOf(ndParent->Key()));
            if (!strIDList.isEmpty()) sql += QStringLiteral(" And ID In (") + IdListSql(strIDList) + u')';
        }
        const QString where = strWhere.trimmed();
        // The queries above already contain a Where, so the condition has to join with And.
        // \"IsHide=0\" and \"And IsHide=0\" both end up as \" And IsHide=0\"; the trim lets the
        // first three letters be compared.
        if (!where.isEmpty())
            sql += (where.left(3).toLower() == QLatin1String("and") ? QStringLiteral(" ") : QStringLiteral(" And ")) + where;
        sql += QStringLiteral(" Order By OrderNo");
        const RecordsetPtr rs = openLevel(db, sql);
        for (; !rs->IsEOF(); rs->MoveNext()) {
            QString text;
            try {
                text = nodeText(*rs, bShowCode, QStringLiteral("|"));
            } catch (const MissingColumnError&) {
                // bShowCode is the caller's variable, so the remaining rows and the caller's later
                // loads use names directly.
                bShowCode = false;  // a table without codes shows names
                text = textOf(*rs, "Name");
            }
            const int id = idOf(*rs);
            if (tv.Find(idKey(id))) {
                // Added under this node before it was first opened: it is there already.
                bShowCode = false;
                continue;
            }
            TreeNode* node = addGroupNode(tv, ndParent, id, text);
            // The tag is the level, 1 at the top. IndexDelete and IndexHide rely on it to
            // recognise a top-level group.
            node->Tag = ndParent ? ndParent->Tag.toInt() + 1 : 1;
            bool hasRows = false;
            // Only a group with subgroups gets a placeholder; if the test query fails, the node
            // shows as having none.
            if (childTest(db, table, id, hasRows) && hasRows) addDummy(tv, node);
        }
        // The placeholder is already gone here, so a further load of this node started by the
        // expansion returns at takeDummy.
        if (ndParent) ndParent->SetExpanded(true);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kIndexModule, QStringLiteral("LoadIndex"),
                             QStringLiteral("ndParent strTableName=") + table + QStringLiteral("strSql: ") + sql, e);
    }
}

void LoadIndexEx(TreeView& tv, DbLink& db, TreeNode* ndParent, int lngParentID, bool bShowCode,
                 const QString& strIDList) {
    try {
        const QString table = RequireTable(tv);
        const QString order = QStringLiteral(" Order By OrderNo");
        QString sql;
        if (!ndParent) {
            // The ID list limits the top level only; deeper levels are read in full.
            sql = firstQuery(table, lngParentID, strIDList, order);
        } else {
            if (!takeDummy(tv, ndParent)) return;
            sql = childrenQuery(table, GroupIdOf(ndParent->Key())) + order;
        }
        addRecordTreeLevel(tv, db, sql, ndParent, bShowCode, [&](TreeNode* node, int id) {
            bool hasRows = false;
            // The placeholder depends on the query having run, not on hasRows.
            if (childTest(db, table, id, hasRows)) addDummy(tv, node);  // records may lie below any group
        });
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kIndexModule, QStringLiteral("LoadIndexEx"), QStringLiteral("ndParent"), e);
    }
}

// Reads the whole branch without placeholders. An error in a deeper call is logged there, and the
// levels above go on with their next row.
void LoadIndexAll(TreeView& tv, DbLink& db, TreeNode* ndParent, int lngParentID, bool bShowCode,
                  const QString& strIDList) {
    try {
        const QString table = RequireTable(tv);
        const QString order = QStringLiteral(" Order By OrderNo");
        const QString sql = ndParent ? childrenQuery(table, GroupIdOf(ndParent->Key())) + order
                                     : firstQuery(table, lngParentID, strIDList, order);
        addRecordTreeLevel(tv, db, sql, ndParent, bShowCode, [&](TreeNode* node, int id) {
            // A ParentID loop meets a key already in the tree and ends there.
            LoadIndexAll(tv, db, node, id, false, QString());
        });
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kIndexModule, QStringLiteral("LoadIndexAll"), QStringLiteral("ndParent"), e);
    }
}

void LoadIndexChild(TreeView& tv, DbLink& db, const QString& strSource, const QString& strGroupField,
                    TreeNode* ndParent, bool bShowCode, const QString& strTextField, const QString& strExtraField) {
    if (!ndParent) return;
    try {
        const QString lower = strSource.toLower();
        QString sql;
        // A source holding both words is taken as a complete query and run as written;
        // strGroupField then plays no part. Otherwise it is a table name, and the query is built
        // for the group of ndParent.
        if (lower.contains(QLatin1String("from")) && lower.contains(QLatin1String("select"))) {
            sql = strSource;
        } else {
            const QString source = Sql::Name(strSource), field = Sql::Name(strGroupField);
            if (source.isEmpty() || field.isEmpty()) throw std::runtime_error("表名或字段名不合法");
            sql = QStringLiteral("Select * From ") + source + QStringLiteral(" Where ") + field + QStringLiteral(" =") +
                  QString::number(GroupIdOf(ndParent->Key())) + QStringLiteral("  ");
            // Compared in lower case, so the spelling of the table name does not matter. This one
            // table takes its order from the grid settings.
            sql += lower == QLatin1String("pub_cjb") ? mdlGridEx::GetGridSortSql(4, true, QString())
                                                      : QStringLiteral("  Order By OrderNo");
        }
        const RecordsetPtr rs = openLevel(db, sql);
        for (; !rs->IsEOF(); rs->MoveNext()) {
            // With bShowCode the text is Code and Name, and strTextField is ignored.
            QString text = bShowCode ? nodeText(*rs, true, QStringLiteral("|")) : rs->Value(strTextField).toString();
            // A text \"Bolt\" with the extra value \"M8\" shows as \"Bolt[M8]\".
            if (!strExtraField.isEmpty()) text += u'[' + rs->Value(strExtraField).toString() + u']';
            // Record 7 below group \"12K\" gets \"12K7C\". The group part lets the same record
            // stand under two groups without a clash of keys.
            const QString key = ndParent->Key() + QString::number(idOf(*rs)) + u'C';
            // Makes a repeated load add just the records that are not in the tree yet.
            if (IsExistNodeKey(key, tv)) continue;
            TreeNode* node = tv.Add(ndParent, TreeView::Relation::Child, key, text, 1, 2);
            // A list kept in a table without codes (Mem_Grade) tags its items with nothing.
            node->Tag = rs->ValueOr(QStringLiteral("Code")).toString();
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kIndexModule, QStringLiteral("LoadIndexChild"), QStringLiteral("ndParent"), e);
    }
}

void LoadIndexAllEx(ImageCombo& cmb, DbLink& db, int intLevel, int lngParentID, const QString& strWhere,
                    bool bShowCode) {
    try {
        // The icons are set once, so the first call has to pass level 1; deeper calls pass higher
        // levels.
        if (intLevel == 1) cmb.SetImageList(TreeIcons());
        const QString table = Sql::Name(cmb.Tag);
        if (table.isEmpty()) throw std::runtime_error("表名不合法");
        const QString parent = QString::number(lngParentID);
        const QString sql = strWhere.isEmpty()
            ? QStringLiteral("Select * From ") + table + QStringLiteral(" Where ParentID = ") + parent +
                  QStringLiteral(" Order By OrderNo")
            : QStringLiteral("Select * From ") + table + QStringLiteral(" Where ") + strWhere +
                  QStringLiteral(" And ParentID = ") + parent + QStringLiteral("  Order By ParentID, OrderNo");
        const RecordsetPtr rs = openLevel(db, sql);
        // Levels 1, 2 and 3 give images 1, 3 and 5, and deeper ones 7. With image + 1 as the
        // partner this uses up to 8 images, the number TreeIcons supplies.
        const int image = intLevel <= 3 ? 2 * intLevel - 1 : 7;
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const int id = idOf(*rs);
            // A ParentID loop meets a key already listed and ends there.
            cmb.AddItem(idKey(id), nodeText(*rs, bShowCode, QString()), image, image + 1, intLevel, id);
            // strWhere and the codes apply to the first level only; all children of a listed group
            // follow, each directly after its parent.
            LoadIndexAllEx(cmb, db, intLevel + 1, id, QString(), false);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kIndexModule, QStringLiteral("LoadIndexAllEx"), QStringLiteral("ndParent"), e);
    }
}

QList<QIcon> TreeIcons() {
    const QStyle* style = QApplication::style();
    const QIcon closed = style->standardIcon(QStyle::SP_DirClosedIcon), opened = style->standardIcon(QStyle::SP_DirOpenIcon);
    QList<QIcon> icons;
    // Four pairs of closed and open folder, one pair for each image step in LoadIndexAllEx; the
    // pairs look alike, so the levels differ only by number.
    for (int level = 1; level <= 4; ++level) icons << closed << opened;
    return icons;
}

// A null recordset counts as having no such field.
bool IsExistRsField(const Recordset* rs, const QString& name) { return rs && rs->HasField(name); }

bool IsExistNodeKey(const QString& strKey, const TreeView& tv) { return tv.Find(strKey) != nullptr; }

}  // namespace mdlIndex
