/*
 * Fills a grid with a tree of records in two ways. The first loads one level at a time: a group
 * row gets a hidden placeholder child, whose row data tells whether further groups or plain
 * records belong there. The second takes a ready record set, puts each child under its parent and
 * fetches deeper rows as it goes. Row data holds the record's ID, which later loads read back as
 * the parent key. Both ways mark the grid as loading, since events handled during a load could
 * start another on the same grid.
 */
#include "grid/GridTree.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "grid/GridCells.h"
#include "grid/GridLoad.h"
#include "grid/GridPictures.h"
#include "grid/GridRowTools.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Progress.h"

#include <QCoreApplication>
#include <QSet>

using Flex::FlexGrid;
using Flex::GridNode;
using namespace GridCells;

namespace mdlGridEx {

namespace {

const QString kLoadingText = QStringLiteral("开始加载数据");
constexpr int kPlaceholderHeight = 2;
constexpr int kOutlineBarTree = 4;

// Marks a grid as being filled for the life of the object; Busy() when
// another load of the same grid holds it.
class LoadGuard {
public:
    // Members are initialised in the order of their declaration, so grid_ must stay declared
    // before busy_.
    explicit LoadGuard(const FlexGrid& grid) : grid_(&grid), busy_(Loading().contains(grid_)) {
        if (!busy_) Loading().insert(grid_);
    }
    // A guard that found the grid busy leaves the mark alone; it belongs to the outer load.
    ~LoadGuard() {
        if (!busy_) Loading().remove(grid_);
    }
    LoadGuard(const LoadGuard&) = delete;
    LoadGuard& operator=(const LoadGuard&) = delete;
    bool Busy() const { return busy_; }

private:
    static QSet<const FlexGrid*>& Loading() {
        static QSet<const FlexGrid*> grids;
        return grids;
    }
    const FlexGrid* grid_;
    bool busy_;
};

// fields[c] is the record field shown in column c, negative for a column without one: {-1, 2}
// writes field 2 into column 1 and leaves column 0 as it is.
void WriteBound(FlexGrid& grid, const Recordset& rs, const std::vector<int>& fields, int r) {
    for (int c = 0; c < int(fields.size()); ++c)
        if (fields[size_t(c)] >= 0) grid.SetTextMatrix(r, c, ValueText(rs.Value(fields[size_t(c)])));
}

qlonglong IdOf(const Recordset& rs) { return rs.ValueOr(QStringLiteral("ID"), 0).toLongLong(); }

// A field read as the nearest whole number (0 when missing or not a number).
qlonglong WholeField(const Recordset& rs, const QString& field) {
    if (field.isEmpty()) return 0;
    return qlonglong(Vb::Round(Vb::Val(rs.ValueOr(field, QString()).toString())));
}

// Adds the record as the last child of the anchor row (a caption row: as
// the first data row) and returns the new row.
int AddRecordRow(FlexGrid& grid, int anchorRow, int level, const Recordset& rs, const std::vector<int>& fields) {
    // The anchor reaches GridAddTreeRow only as the grid's current row, so it must be set first.
    grid.SetRow(anchorRow);
    const int r = GridAddTreeRow(grid, Flex::NodeLastChild, 0);
    grid.SetRowOutlineLevel(r, level);
    grid.SetTextMatrix(r, 0, QString::number(r));
    WriteBound(grid, rs, fields, r);
    grid.SetRowData(r, IdOf(rs));
    grid.SetIsSubtotal(r, true);
    return r;
}

// The node's first child when it is a placeholder of one of the kinds:
// removed, and true. False when the node has other children.
bool TakePlaceholder(FlexGrid& grid, const GridNode& node, bool groupsToo) {
    const GridNode first = node.GetNode(Flex::NodeFirstChild);
    if (!first.IsValid()) return true;
    const qlonglong data = grid.RowData(first.Row()).toLongLong();
    // Loaded rows carry their record ID in the same place, so the placeholder values must never be
    // equal to an ID.
    if (data == kPlaceholderLeaf || (groupsToo && data == kPlaceholderGroups)) {
        grid.RemoveItem(first.Row());
        return true;
    }
    return false;
}

// The data row whose "ID" cell (or, without that column, row data) holds id.
int FindIdRow(const FlexGrid& grid, qlonglong id) {
    return grid.FindRow(QString::number(id), grid.FixedRows(), grid.ColIndex(QStringLiteral("ID")));
}

void AppendParentRow(FlexGrid& grid, qlonglong parentId, const QString& parentTable) {
    DbLink* adoLink = gDbAdo.get();
    if (!adoLink) return;
    RecordsetPtr parent = adoLink->OpenRecordset(QStringLiteral("Select * From ") + Sql::Name(parentTable) +
                                                 QStringLiteral(" Where ID=") + Sql::Num(parentId));
    if (!parent || parent->RecordCount() < 1) return;
    parent->MoveFirst();
    const int r = grid.Rows();
    grid.SetRows(r + 1);
    grid.SetRowOutlineLevel(r, 0);
    grid.SetTextMatrix(r, 0, QString::number(r - grid.FixedRows() + 1));
    grid.SetIsSubtotal(r, true);
    // The fields are matched afresh, as the parent's record set may order them differently from
    // the one being loaded.
    WriteBound(grid, *parent, BoundFields(grid, *parent), r);
    grid.SetRowData(r, parentId);
}

void LogLoad(const QString& procName, const QString& extra, const QString& message) {
    mdlFile::WriteErrLog("mdlGridEx", procName, extra, message);
}

}  // namespace

QString ChildRecordsSql(const QString& table, const QString& parentField, qlonglong parentId,
                        const QString& extraCondition) {
    QString sql = QStringLiteral("Select * From ") + Sql::Name(table) + QStringLiteral(" Where ") +
                  Sql::Name(parentField) + QLatin1Char('=') + Sql::Num(parentId);
    // Goes in as raw SQL. And binds tighter than Or, so a condition with Or needs its own
    // brackets.
    if (!extraCondition.isEmpty()) sql += QStringLiteral(" And ") + extraCondition;
    return sql + QStringLiteral(" Order By OrderNo");
}

// The parent condition has to go in front of the sorting: "select * from t where a=1 order by
// code" with field pid and key 5 becomes "select * from t where a=1 And pid = 5 order by code".
// Only lower-case words are found, hence the lowered statement; the key must already be an SQL
// literal.
QString ChildrenSql(const QString& loweredSql, const QString& parentField, const QString& keyLiteral) {
    const int orderBy = loweredSql.indexOf(QLatin1String("order by"));
    const QString head = orderBy < 0 ? loweredSql : loweredSql.left(orderBy);
    const QString tail = orderBy < 0 ? QString() : loweredSql.mid(orderBy) + QLatin1Char(' ');
    const QString joiner = head.contains(QLatin1String("where")) ? QStringLiteral(" And ") : QStringLiteral(" Where ");
    return head + joiner + Sql::Name(parentField) + QStringLiteral(" = ") + keyLiteral + QLatin1Char(' ') + tail;
}

void LoadGridIndex(FlexGrid& grid, DbLink& link, const QString& table, const GridNode& node) {
    LoadGuard guard(grid);
    if (guard.Busy()) return;
    Ui::ProgressScope progress(kLoadingText);
    grid.SetOutlineCol(1);
    grid.SetOutlineBar(kOutlineBarTree);
    const QString safeTable = Sql::Name(table);
    QString sql;
    int anchor, level;
    if (!node.IsValid()) {
        sql = QStringLiteral("Select * From ") + safeTable + QStringLiteral(" Where ParentID= 0 ");
        // The last caption row stands in as the parent of the top level. Data rows already in the
        // grid are not cleared here.
        anchor = grid.FixedRows() - 1;
        level = 0;
    } else {
        if (!TakePlaceholder(grid, node, true)) return;
        anchor = node.Row();
        level = grid.RowOutlineLevel(anchor) + 1;
        sql = QStringLiteral("Select * From ") + safeTable + QStringLiteral(" Where ParentID=") +
              Sql::Num(grid.RowData(anchor).toLongLong());
    }
    RecordsetPtr rs = link.OpenRecordset(sql);
    if (!rs) {
        LogLoad(QStringLiteral("LoadGridIndex"), {}, link.LastErrorText());
        return;
    }
    const std::vector<int> fields = BoundFields(grid, *rs);
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        const int r = AddRecordRow(grid, anchor, level, *rs, fields);
        grid.SetIsCollapsed(r, 2);
        grid.SetRow(r);
        // Asked only for its record count. A group without groups below still gets a placeholder,
        // so it can be expanded and LoadGridChild can fill in its records.
        RecordsetPtr children = link.OpenRecordset(QStringLiteral("Select * From ") + safeTable +
                                                   QStringLiteral(" Where ParentID =") + Sql::Num(IdOf(*rs)) +
                                                   QStringLiteral(" Order By OrderNo "));
        if (!children) continue;  // shown as a leaf
        const int placeholder = GridAddTreeRow(grid, Flex::NodeFirstChild, r);
        grid.SetRowHeight(placeholder, kPlaceholderHeight);
        grid.SetRowHidden(placeholder, true);
        grid.SetRowData(placeholder, children->RecordCount() > 0 ? kPlaceholderGroups : kPlaceholderLeaf);
    }
}

void LoadGridChild(FlexGrid& grid, DbLink& link, const QString& table, const GridNode& node,
                   const QString& parentField, const QString& extraCondition) {
    LoadGuard guard(grid);
    if (guard.Busy()) return;
    Ui::ProgressScope progress(kLoadingText);
    // A placeholder for groups is not taken here, so records are loaded only below a node that has
    // no further groups.
    if (!node.IsValid() || !TakePlaceholder(grid, node, false)) return;
    const int anchor = node.Row();
    const int level = grid.RowOutlineLevel(anchor) + 1;
    RecordsetPtr rs = link.OpenRecordset(
        ChildRecordsSql(table, parentField, grid.RowData(anchor).toLongLong(), extraCondition));
    if (!rs) {
        LogLoad(QStringLiteral("LoadGridChild"), {}, link.LastErrorText());
        return;
    }
    const std::vector<int> fields = BoundFields(grid, *rs);
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) AddRecordRow(grid, anchor, level, *rs, fields);
}

void LoadGridIndexEx(int collapse, const QString& parentTable, FlexGrid& grid, DbLink& link, Recordset* rs,
                     QString& childrenSql, const QString& parentField, const QString& keyField, int pageNo,
                     int pageSize) {
    LoadGuard guard(grid);
    if (guard.Busy()) return;
    Ui::ProgressScope progress(kLoadingText);
    // ChildrenSql searches for lower-case words. The parameter is a reference, so the caller's
    // text changes too.
    childrenSql = childrenSql.toLower();
    grid.SetOutlineBar(kOutlineBarTree);
    grid.SetRows(grid.FixedRows());
    RedrawOff quiet(grid);
    if (!rs) {
        LogLoad(QStringLiteral("LoadGridIndexEx"), childrenSql, link.LastErrorText());
        return;
    }
    const int total = rs->RecordCount();
    if (total < 1) return;
    const std::vector<int> fields = BoundFields(grid, *rs);
    rs->MoveFirst();
    // Pages count from 1: page 3 of 20 records skips 40. A page size of 0 takes everything.
    if (pageSize != 0) rs->Move((pageNo - 1) * pageSize);
    for (int n = 0; !rs->IsEOF();) {
        const qlonglong parentId = WholeField(*rs, parentField);
        int level = 0, parentRow = -1;
        if (parentId > 0) {
            parentRow = FindIdRow(grid, parentId);
            // The parent becomes the last row and parentRow stays -1, so the child added next
            // lands right below it without being moved.
            if (parentRow < 0) AppendParentRow(grid, parentId, parentTable);
            level = 1;
        }
        // A record can be in the grid already, put there as the parent of an earlier one.
        if (FindIdRow(grid, IdOf(*rs)) < 0) {
            const int r = grid.Rows();
            grid.SetRows(r + 1);
            grid.SetTextMatrix(r, 0, QString::number(r));
            grid.SetIsSubtotal(r, true);
            grid.SetRowOutlineLevel(r, level);
            WriteBound(grid, *rs, fields, r);
            grid.SetRowData(r, IdOf(*rs));
            // Placed directly below the parent, so a later child stands above an earlier one. From
            // here on r may no longer name this row.
            if (parentRow >= 0) grid.SetRowPosition(r, parentRow + 1);
            if (WholeField(*rs, QStringLiteral("HasChild")) == 1) {
                const QString key = Sql::Value(rs->ValueOr(keyField, QVariant()));
                LoadGridBySQL(grid, link, ChildrenSql(childrenSql, parentField, key), false, 1, true);
            }
            // Lets the window repaint, but also lets user actions run in the middle of the load;
            // LoadGuard turns away another load of this grid.
            QCoreApplication::processEvents();
        }
        progress.Set(n, total);
        rs->MoveNext();
        ++n;
        if (pageSize >= 2 && n >= pageSize) break;
    }
    const int codeCol = grid.ColIndex(QStringLiteral("Code"));
    grid.SetOutlineCol(codeCol);
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        if (grid.RowOutlineLevel(r) == 0) {
            grid.SetCell(Flex::CellProp::Picture, r, codeCol, QVariant(GridPictures::GroupNode()));
            grid.SetIsCollapsed(r, collapse == 1 ? 2 : 0);
        } else {
            grid.SetCell(Flex::CellProp::Picture, r, codeCol, QVariant(GridPictures::ChildNode()));
        }
    }
}

// childrenSql is taken by value, so the lowering done by LoadGridIndexEx stays in this copy. A
// failed query passes on as a null record set and is logged there.
void LoadGridIndexBySql(const QString& parentTable, FlexGrid& grid, DbLink& link, const QString& sql,
                        QString childrenSql, const QString& parentField, const QString& keyField) {
    RecordsetPtr rs = link.OpenRecordset(sql);
    LoadGridIndexEx(0, parentTable, grid, link, rs.get(), childrenSql, parentField, keyField, 0, 0);
}

void GridExpandCollapsedGrid(int mode, FlexGrid& grid) {
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (grid.RowOutlineLevel(r) == 0) grid.SetIsCollapsed(r, mode == 1 ? 2 : 0);
    // Drawing is switched on whatever its state was before, so a caller that holds it off must
    // switch it off again.
    grid.SetRedraw(true);
    if (Ui::ProgressDisplay* display = Ui::CurrentProgressDisplay()) display->SetProgressOff(QString());
}

void GridDelNoChild(FlexGrid& grid) {
    // From the bottom up, because removing a row moves those below it up by one; going down would
    // skip the next row.
    for (int r = grid.Rows() - 1; r >= grid.FixedRows(); --r)
        if (grid.RowOutlineLevel(r) == 0 && grid.GetNode(r).Children() == 0) grid.RemoveItem(r);
    // Closes the gaps in the numbers: 1, 2, 4 become 1, 2, 3.
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) grid.SetTextMatrix(r, 0, QString::number(r));
}

}  // namespace mdlGridEx
