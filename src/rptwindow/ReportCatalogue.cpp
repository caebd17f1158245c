#include "rptwindow/ReportCatalogue.h"

#include "core/mdlFile.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/treeview/TreeView.h"
#include "trees/GroupTreeLoad.h"
#include "trees/GroupTreeNav.h"

#include <QSet>
#include <QSqlQuery>
#include <QSignalBlocker>
#include <algorithm>
#include <charconv>
#include <limits>
#include <tuple>

namespace ReportCatalogue {

namespace {

constexpr int kOpenedLevels = 3;

// Made in one piece: a number and then its letter cost two allocations a node.
QString keyOf(int id) {
    char text[16];
    char* end = std::to_chars(text, text + sizeof text - 1, id).ptr;
    *end++ = 'K';
    return QString::fromLatin1(text, end - text);
}

// A whole number as either engine gives it: a file's come as 64 bits, a
// server's as 32, and the general conversion costs more than reading the row.
int wholeOf(const QVariant& v) { return v.typeId() == QMetaType::LongLong ? int(v.toLongLong()) : v.toInt(); }

QSet<int> idsOf(const QString& list) {
    QSet<int> ids;
    for (const QString& item : list.split(u',', Qt::SkipEmptyParts)) ids.insert(item.trimmed().toInt());
    return ids;
}

}  // namespace

void Catalogue::Load(TreeView& tree, DbLink& db, const Scope& scope) {
    mdlIndex::ClearTreeNodes(tree);
    rows_.clear();
    levels_.clear();
    tree.Tag = scope.table;
    const QString table = Sql::Name(scope.table);
    const QString sql = QStringLiteral("Select ID, ParentID, Name, IsHide, IsTip, OrderNo From ") + table;
    enum { Id, Parent, Name, Hide, Tip, Order };  // the fields in the order the statement names them
    const auto take = [this](const auto& value) {
        const QVariant order = value(Order);
        rows_.push_back({wholeOf(value(Parent)), order.isNull() ? std::numeric_limits<int>::min() : wholeOf(order),
                         wholeOf(value(Id)), value(Name).toString(), wholeOf(value(Hide)) != 0, wholeOf(value(Tip)) == 1});
    };
    bool read = !table.isEmpty();
    if (read && db.DbType == DbEngine::SQLite) {
        // A file's recordset is read by the engine's own statement, quicker
        // than the driver's query.
        const RecordsetPtr rs = db.OpenRecordset(sql);
        read = rs != nullptr;
        for (int i = 0; read && i < rs->RecordCount(); ++i) take([&](int field) { return rs->At(i, field); });
    } else if (read) {
        // A server's rows are taken as they come: a recordset would copy
        // every value once more.
        read = db.ReadForward(sql, [&](const QSqlQuery& q) { take([&](int field) { return q.value(field); }); });
    }
    if (!read) {
        rows_.clear();
        mdlFile::WriteErrLog("frmReport", QStringLiteral("LoadCatalogue"), scope.table, db.LastErrorText());
        return;
    }
    // Each level in its OrderNo order (no number first), sorted here: the
    // engine would sort the whole table by a key its index lacks.
    std::sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) {
        return std::tie(a.parent, a.order, a.id) < std::tie(b.parent, b.order, b.id);
    });
    for (std::size_t from = 0, to = 0; from < rows_.size(); from = to) {
        for (to = from + 1; to < rows_.size() && rows_[to].parent == rows_[from].parent;) ++to;
        levels_.emplace(rows_[from].parent, std::pair{from, to});
    }
    // The top three levels opened, their nodes and the level below made at
    // once (what two expansion passes over the node collection opened,
    // whose positions shift as placeholders go, was two levels or three);
    // deeper levels wait behind their placeholders.
    std::vector<TreeNode*> opened;
    {
        TreeBatch batch(tree, nullptr, int(rows_.size()));
        std::vector<TreeNode*> level = makeLevel(batch, scope, nullptr, 0, 1, false);
        for (int depth = 2; depth <= kOpenedLevels + 1; ++depth) {
            std::vector<TreeNode*> next;
            for (TreeNode* node : level) {
                const std::vector<TreeNode*> made =
                    makeLevel(batch, scope, node, mdlIndex::GroupIdOf(node->Key()), depth, depth > kOpenedLevels);
                if (!made.empty()) opened.push_back(node);
                next.insert(next.end(), made.begin(), made.end());
            }
            level = std::move(next);
        }
    }
    // Their children are there: no Expand event for them.
    const QSignalBlocker quiet(tree);
    for (TreeNode* node : opened) node->SetExpanded(true);
}

void Catalogue::Expand(TreeView& tree, const Scope& scope, TreeNode* node) const {
    if (!node) return;
    TreeNode* dummy = mdlIndex::DummyChildOf(node);
    if (!dummy) return;  // its children are there already
    tree.Remove(dummy);
    {
        TreeBatch batch(tree, node);
        makeLevel(batch, scope, nullptr, mdlIndex::GroupIdOf(node->Key()), node->Tag.toInt() + 1, true);
    }
    node->SetExpanded(true);
}

std::vector<TreeNode*> Catalogue::makeLevel(TreeBatch& batch, const Scope& scope, TreeNode* under, int parentId,
                                            int depth, bool placeholders) const {
    std::vector<TreeNode*> made;
    const auto level = levels_.find(parentId);
    if (level == levels_.end()) return made;
    const QSet<int> top = depth == 1 ? idsOf(scope.topIds) : QSet<int>();
    for (std::size_t i = level->second.first; i < level->second.second; ++i) {
        const Row& row = rows_[i];
        if (scope.remind && !row.tip) continue;
        if (depth > 1 ? row.hidden && !scope.showHidden : !top.isEmpty() && !top.contains(row.id)) continue;
        const QString key = keyOf(row.id);
        TreeNode* node = nullptr;
        try {
            node = batch.Add(under, key, row.name, 1, depth > 1 ? 2 : 0);
        } catch (const TreeError& e) {
            if (e.Number() != TreeError::DuplicateKey) throw;
            continue;  // a loop of parents ends at a node already shown
        }
        node->Tag = depth;
        made.push_back(node);
        if (placeholders && levels_.count(row.id)) batch.Add(node, mdlIndex::GetDummyNodeKey(key));
    }
    return made;
}

}  // namespace ReportCatalogue
