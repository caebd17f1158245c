#pragma once
// What a report shows of the parties and goods the user may not see: every
// row that names a customer, supplier, book or employee of a group outside
// the user's rights is left out, whichever table or view the report reads.
// The party a row carries is found by its column (Customer, Vender, CLCode,
// EmpMan); a row whose party is in no record, or in no group, stays.
#include <QString>
#include <QStringList>
#include <memory>

class Recordset;
namespace Flex { class FlexGrid; }

namespace ReportScope {

// The condition over a table's or view's columns (for use after " And "),
// or empty when none of them is limited for the user. Raises when the
// rights cannot be read.
QString ColumnsCondition(const QStringList& columns);

// Leaves out of a result the rows whose party is of a group the user may
// not see (through the recordset's filter, on top of any filter it has).
// True when rows were left out. Raises when the rights cannot be read.
bool LimitResult(Recordset& result);

// Leaves out of a grid an analysis filled itself the rows whose party is of
// a group the user may not see, its total row summed again over the others.
// True when rows were left out. Raises when the rights cannot be read.
bool LimitGrid(Flex::FlexGrid& grid);

// The result as it leaves the report for the grid, a print or an export: a
// copy of its rows as they stand (its filter applied), apart from any
// connection, without the fields of the keys (letter case ignored) and with
// every figure at the places the tables keep (GridCells::RoundedFigure); the
// result itself when neither changes anything.
std::shared_ptr<Recordset> Released(const std::shared_ptr<Recordset>& result, const QStringList& keys);

}  // namespace ReportScope
