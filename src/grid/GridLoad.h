#pragma once
// Filling styled grids from recordsets: each column takes the field named by
// its key (letter case ignored); column 0 takes the row numbers.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class DbLink;
class Recordset;
namespace Flex { class FlexGrid; }

namespace mdlGridEx {

// Opens the SQL text and loads it (appending at the bottom). A query that
// fails is logged and leaves the grid as it was.
void LoadGridBySQL(Flex::FlexGrid& grid, DbLink& link, const QString& sql, bool clear, int outlineLevel,
                   bool asNodes);
// Loads every record. clear: the data rows go first. asNodes: every row
// becomes an outline node of the level, with no progress bar; otherwise the
// rows' node flag is cleared and the progress bar shows. insertMode 1 or
// more inserts the records below the current row instead of appending.
// Leaves the recordset at its end.
void LoadGridByRs(Flex::FlexGrid& grid, Recordset& rs, bool clear, int outlineLevel, bool asNodes,
                  int insertMode = 0);
// One row per distinct value of the first data column's field, or with
// keyFields of those fields of the record together (a goods key: the same
// code in two types is two rows), from the current record on; the first
// record of each value wins. Leaves the recordset on its first record.
void LoadGridByRsEx(Flex::FlexGrid& grid, Recordset& rs, bool clear, const QStringList& keyFields = {});
// Rewrites the bound cells of one row from the current record; check-box
// columns get the value's number ("0" for a null).
void RefreshGridRowByRs(Flex::FlexGrid* grid, Recordset& rs, int row);
// Rewrites, as LoadGridByRs writes them, the bound cells of the listed rows
// from the records: each record to the row that rowOf gives for its keyField
// value (a record of no listed row is left out). Returns the rows written.
QList<int> RewriteGridRowsByRs(Flex::FlexGrid& grid, const Recordset& rs, const QString& keyField,
                               const QHash<QString, int>& rowOf);

// One page of the recordset, with a "小计：" row after each run of records
// with the same value in column 1 (subtotals) and a closing "合计：" row
// (total). mergeMode 1 merges equal data cells down their columns, any other
// value only the caption cells. pageSize 2 or more loads that many records
// of page pageNo (from 1); 0 loads all; 1 loads from record pageNo on.
// Data rows get row data 0, subtotal rows 1. True when rows were loaded.
bool LoadGridByRsSum(Flex::FlexGrid& grid, Recordset& rs, bool subtotals, bool total, bool clear, int mergeMode,
                     int pageNo, int pageSize);

// The columns a total row of LoadGridByRsSum adds up, each with the name of
// the recordset's field it shows.
struct SummedColumn {
    int col;
    QString field;
};
std::vector<SummedColumn> SummedColumns(const Flex::FlexGrid& grid, const Recordset& rs);
// Writes sums of the whole result (one per column of SummedColumns) into
// the total row r, and its rate columns worked out from them.
void WriteTotalRow(Flex::FlexGrid& grid, int r, const std::vector<SummedColumn>& cols, const std::vector<double>& sums);

}  // namespace mdlGridEx
