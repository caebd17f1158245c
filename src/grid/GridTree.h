#pragma once
// Outline trees in grids: group tables loaded level by level (each group
// row gets a hidden placeholder child until it is opened), and lists loaded
// in one pass with each record under the row of its parent.
//
// One load per grid at a time: a load asked for while another is filling
// the same grid (the one-pass loader lets window events run) does nothing.
#include <QString>

class DbLink;
class Recordset;
namespace Flex {
class FlexGrid;
class GridNode;
}  // namespace Flex

namespace mdlGridEx {

// Row data of a placeholder: the group has subgroups (−2) or none (−1).
constexpr int kPlaceholderGroups = -2;
constexpr int kPlaceholderLeaf = -1;

// Without a valid node: the top level of the group table (ParentID 0), as
// collapsed nodes, the first record lowest. With a node: its subgroups in
// query order, unless its children are loaded already.
void LoadGridIndex(Flex::FlexGrid& grid, DbLink& link, const QString& table, const Flex::GridNode& node);
// The records of the table whose parent field holds the node's ID, as its
// children, when the node is a leaf group not loaded yet.
void LoadGridChild(Flex::FlexGrid& grid, DbLink& link, const QString& table, const Flex::GridNode& node,
                   const QString& parentField, const QString& extraCondition);
// Replaces the grid's rows by the records (page pageNo of pageSize, 0 for
// all) at two levels: a record goes below the row of its parent field's ID,
// fetched from the parent table when the grid lacks it; records with
// HasChild 1 bring their children through the children query. The
// children query is lowered in the caller's variable. collapse 1 collapses
// the top level.
void LoadGridIndexEx(int collapse, const QString& parentTable, Flex::FlexGrid& grid, DbLink& link, Recordset* rs,
                     QString& childrenSql, const QString& parentField, const QString& keyField, int pageNo,
                     int pageSize);
// Opens the query and loads all of it with LoadGridIndexEx.
void LoadGridIndexBySql(const QString& parentTable, Flex::FlexGrid& grid, DbLink& link, const QString& sql,
                        QString childrenSql, const QString& parentField, const QString& keyField);
// Mode 1 collapses every top-level node, any other mode expands them.
void GridExpandCollapsedGrid(int mode, Flex::FlexGrid& grid);
// Removes the top-level rows without children and renumbers column 0.
void GridDelNoChild(Flex::FlexGrid& grid);

// The statements of the loaders.
QString ChildRecordsSql(const QString& table, const QString& parentField, qlonglong parentId,
                        const QString& extraCondition);
// The lowered children query narrowed to the parent field's key (a quoted
// literal), before its ordering clause.
QString ChildrenSql(const QString& loweredSql, const QString& parentField, const QString& keyLiteral);

}  // namespace mdlGridEx
