/*
 * Fills a tree with lists and their values, and turns a click on one of its nodes into an SQL
 * condition. The two halves meet in the node keys and tags: LoadNavigate ends a list's key in "K"
 * and puts the field name in its tag, and Condition tells a list from a value by the last letter
 * of the key. A change to the key format therefore has to be made on both sides.
 */
#include "recordlist/ListNavigation.h"

#include "core/mdlFile.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/treeview/TreeView.h"
#include "trees/GroupTreeLoad.h"
#include "trees/GroupTreeNav.h"
#include "users/DataScope.h"

#include <stdexcept>

namespace ListNavigation {
namespace {

// Serves both as the text matched against tblName and as the tail of the statement. It carries its
// own Where, so a further filter has to join with "and".
const QString kContracts = QStringLiteral("HTB Where SBIOType<>1");
const QString kEquipTypes = QStringLiteral("Equip_TypeX");

// The statement or table LoadIndexChild reads the values from; empty when
// the list names no table of the account set.
QString valueSource(DbLink& db, const QString& tblName) {
    if (tblName.isEmpty()) return QStringLiteral("Pub_TypeDetail");
    if (tblName == kContracts) {
        const QString filter = mdlSystem::GetGroupFilterSql(QStringLiteral("HTB"), QStringLiteral("GroupID"), 82, 0, 0);
        QString sql = QStringLiteral("Select * from ") + kContracts;
        if (!filter.isEmpty()) sql += QStringLiteral(" and ") + filter;
        return sql;
    }
    if (tblName == kEquipTypes) return QStringLiteral("Select * from ") + kEquipTypes + QStringLiteral(" Where Data<>1 order by OrderNo");
    // A name that Sql::Name would alter is refused instead of being used in its altered form, and
    // the table is looked up only after that test.
    if (Sql::Name(tblName) != tblName || !db.TableExists(tblName)) return {};
    return QStringLiteral("Select * from ") + tblName;
}

QString valueField(const QString& listField, const QString& tableName) {
    const QString table = tableName.toLower();
    // The field is renamed for these two tables only, whatever the case of the names: "Department"
    // on "Equipment" becomes UseDepartMent, while on any other table it stays as given.
    if (listField.compare(QLatin1String("department"), Qt::CaseInsensitive) == 0) {
        if (table == QLatin1String("equipment")) return QStringLiteral("UseDepartMent");
        if (table == QLatin1String("rs_employee")) return QStringLiteral("NewDepartMent");
    }
    return listField;
}

}  // namespace

void LoadNavigate(TreeView& tree, DbLink& db, const QString& navIndex) {
    if (navIndex.isEmpty()) return;
    try {
        const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From Pub_TypeList Where ID In (") +
                                                 mdlIndex::IdListSql(navIndex) +
                                                 QStringLiteral(")  Order By ParentID, OrderNo"));
        if (!rs) return;
        tree.SetImageList(mdlIndex::TreeIcons());
        // Cleared only after the read has succeeded, so a failure up to here keeps the old nodes.
        // An exception further down leaves the lists added so far.
        tree.Clear();
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const QString key = QString::number(rs->Value(QStringLiteral("ID")).toInt()) + u'K';
            // A list whose key is already in the tree is passed over together with its values; ID
            // 12, for instance, has the key "12K".
            if (tree.Find(key)) continue;
            TreeNode* node = tree.Add(nullptr, TreeView::Relation::Last, key, rs->Value(QStringLiteral("Name")).toString(), 1);
            const QString source = valueSource(db, rs->ValueOr(QStringLiteral("tblName")).toString());
            if (!source.isEmpty())
                mdlIndex::LoadIndexChild(tree, db, source, QStringLiteral("ObjID"), node, false, QStringLiteral("Name"));
            // Set even when the list has no value source. This is the field name that a click on
            // one of its values hands to Condition as listField.
            node->Tag = rs->ValueOr(QStringLiteral("Code")).toString();
        }
        mdlIndex::ExpandNode(tree);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(QStringLiteral("dlgCustomer"), QStringLiteral("LoadNavigate"), QString(), e);
    }
}

QString Condition(const Click& click) {
    QString condition;
    if (click.nodeKey.endsWith(u'C')) {
        const QString field = Sql::Name(valueField(click.listField, click.tableName));
        condition = field + QStringLiteral(" =") + Sql::Text(click.nodeText);
    } else if (click.nodeKey.endsWith(u'K')) {
        // A list node restricts nothing itself, but the always-true text gives the group
        // restriction below something to follow.
        condition = QStringLiteral("1=1");
    }
    // A key with neither ending stays without a condition, even with sqlUnion 1. A list node with
    // parentKey "GroupID" and selected groups gives "1=1  And GroupID In (...)".
    if (!condition.isEmpty() && click.sqlUnion == 1 && !click.nodeIndexs.isEmpty())
        condition += QStringLiteral("  And ") + Sql::Name(click.parentKey) + QStringLiteral(" In (") +
                     mdlIndex::IdListSql(click.nodeIndexs) + u')';
    return condition;
}

}  // namespace ListNavigation
