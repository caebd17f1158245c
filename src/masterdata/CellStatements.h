#pragma once
// The statements that store one edited cell of a category or type grid.
// Values reach the SQL text only through the quoting helpers: numbers as
// numbers (the text's leading number), Booleans as the engine's literal,
// everything else as a quoted text; table and column names must be plain
// names or the statement comes out empty.
#include <QString>
#include <QStringList>

namespace Flex { class FlexGrid; }

namespace mdlTypeEdit {

// The leading number of the text as a SQL number ("12ab" gives 12, "" 0).
QString NumberLiteral(const QString& text);
// True exactly when the text's number value is 1.
QString BoolLiteral(const QString& text);
// "Update <table> Set <column> = <literal> Where ID=<id>"; empty when a name
// is not fit for SQL.
QString CellUpdate(const QString& table, const QString& column, const QString& literal, int rowId,
                   const QString& extraWhere = {});
// The literal for a cell by the grid column's data type (3, 4, 5 numbers,
// 11 Boolean, else text); comboValue, when not empty, is the number the
// chosen list item stands for.
QString LiteralFor(int dataType, const QString& text, const QString& comboValue = {});

// The ID cell of a grid row as a whole number (0 without one).
int RowId(const Flex::FlexGrid& grid, int row);

// The texts of a grid row, and putting them back: an edit the database
// refused leaves the row as it is stored.
QStringList RowTexts(const Flex::FlexGrid& grid, int row);
void RestoreRow(Flex::FlexGrid& grid, int row, const QStringList& texts);
// Tells the user that the edit was not stored and why; the cell shows the
// stored value again.
void ReportRefusedEdit(const QString& reason);

// A folder name taken from a text shown to the user (a tree node's text):
// the characters that would step out of the parent folder become "_", and a
// name of dots only becomes "_".
QString SafeFolderName(const QString& text);

}  // namespace mdlTypeEdit
