#pragma once
// The book stock of a warehouse's goods, summed from the stock lines into the
// user's rows of the analysis table, and optionally laid into a goods grid as
// the lines of a stock count.
#include "platform/db/Recordset.h"

#include <QString>

namespace Flex { class FlexGrid; }

namespace mdlRpt {

// Sums Amount×IOType (QMAmount), Amount×CostPrice×IOType (QMSumPrice) and
// the three custom values per warehouse (bByCK) and the grouping fields over
// the stock lines of the bills dated up to the moment of the run that meet
// the condition,
// an SQL condition on the lines' own columns that the caller built with the
// quoting helpers; transfers count only by warehouse. The user's work table
// of Anly_CKCJB (his own copy on the server) is refilled in one transaction;
// rs receives its rows: the goods columns and the figures summed. With a grid, its data rows
// become one goods line per result row: quantity 0, price the goods' cost
// price (Pub_CJB), the book quantity under "QMAmount" and the counted
// quantity starting at it. False (logged) when a statement fails
// or a grouping field is no column name.
bool AnlyPDCKCJB(bool bByCK, RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& strCondition,
                 const QString& strFields, int lngParm1, int lngParm2);

}  // namespace mdlRpt
