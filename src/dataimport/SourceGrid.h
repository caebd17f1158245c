#pragma once
// The import window's source grid: row 0 the fixed header row (the caption
// that decides each column's target at import), row 1 the mapping row where
// the user picks each column's target field, the data rows below, column 0
// the row numbers. A column's key is the key of its target field, "" while
// it feeds none.
#include "dataimport/SourceReader.h"
#include "lookups/clsCalcParm.h"

namespace Flex { class FlexGrid; }

namespace DataImport {

constexpr int kHeaderRow = 0;
constexpr int kMappingRow = 1;
constexpr int kFirstDataRow = 2;

// Back to an empty source: the fixed row and the number column only.
void ClearSource(Flex::FlexGrid& grid);

// A table read from a file, its column names in row 0 and in the mapping
// row, its data from row 2 numbered 1, 2, ...
void ShowTable(Flex::FlexGrid& grid, const TextRows& rows);
// A sheet read as the spreadsheet shows it: its first row names the columns
// and serves the automatic matching (lDropHeader 1) before it goes, so the
// data rows keep the numbers of their place, the first showing 3. False
// when the sheet has no rows (no mapping row is made then).
bool ShowSheet(Flex::FlexGrid& grid, const TextRows& rows, const CalcParmDict& fields);

// Each column whose mapping-row text (else first data row text), in capitals,
// is the caption of a target field gets that caption in rows 0 and 1 and the
// field's key. With lDropHeader 1, row 2 (a sheet's header row) goes.
void AutoMatchColumns(Flex::FlexGrid& grid, const CalcParmDict& fields, int lDropHeader);
// The key of each column from its row-0 caption, just before an import.
void SetColKeys(Flex::FlexGrid& grid, const CalcParmDict& fields);
// True when some column's row-0 caption is a target field's caption.
bool HasMappedColumn(const Flex::FlexGrid& grid, const CalcParmDict& fields);
// A pick in the mapping row: the caption goes into row 0 and the column's
// key becomes its field's key ("" for "无", the empty entry or no field).
void MapColumn(Flex::FlexGrid& grid, int col, const QString& caption, const CalcParmDict& fields);

}  // namespace DataImport
