#pragma once
// The import window's source grid: row 0 the fixed header row (the caption
// that decides each column's target at import), row 1 the mapping row where
// the user picks each column's target field, the data rows below, column 0
// the row numbers. A column's key is the key of its target field, "" while
// it feeds none.
#include "dataimport/SourceReader.h"
#include "lookups/clsCalcParm.h"

#include <QHash>

namespace Flex { class FlexGrid; }

namespace DataImport {

constexpr int kHeaderRow = 0;
constexpr int kMappingRow = 1;
constexpr int kFirstDataRow = 2;

// Back to an empty source: the fixed row and the number column only.
void ClearSource(Flex::FlexGrid& grid);

// Headings, in capitals, that name a target field beside its own caption:
// each to the field's caption.
using ShownHeadings = QHash<QString, QString>;
// The headings the shop's bills and reports show for the goods fields (书号
// for the code, 书名 for the name, from the goods columns of the system's
// grid layouts); a heading that names two fields, or is a field's own
// caption, is left out.
ShownHeadings GoodsHeadings(const CalcParmDict& fields);

// The row of a table's headings: the first of its first 20 rows with a cell
// that is a target field's caption (in capitals) or a shown heading; 0 when
// no row has one. A title row above the headings is so left out.
int HeadingRow(const TextRows& rows, const CalcParmDict& fields, const ShownHeadings& shown = {});

// A table read from a file, the texts of its heading row in rows 0 and 1,
// the rows below it from row 2, each numbered by its row in the file (the
// headings of a text or sheet being row 1 when nothing stands above them).
// A row equal to the headings is left out.
void ShowTable(Flex::FlexGrid& grid, const TextRows& rows, int heading = 0);

// Each column whose mapping-row text (else first data row text), in capitals,
// is the caption of a target field or a shown heading gets the field's
// caption in rows 0 and 1 and the field's key. With lDropHeader 1, row 2
// goes. The mapping row's cells of matched columns stand out, the others
// show plain.
void AutoMatchColumns(Flex::FlexGrid& grid, const CalcParmDict& fields, int lDropHeader,
                      const ShownHeadings& shown = {});
// The key of each column from its row-0 caption, just before an import.
void SetColKeys(Flex::FlexGrid& grid, const CalcParmDict& fields);
// True when some column's row-0 caption is a target field's caption.
bool HasMappedColumn(const Flex::FlexGrid& grid, const CalcParmDict& fields);
// A pick in the mapping row: the caption goes into row 0 and the column's
// key becomes its field's key ("" for "无", the empty entry or no field).
void MapColumn(Flex::FlexGrid& grid, int col, const QString& caption, const CalcParmDict& fields);

}  // namespace DataImport
