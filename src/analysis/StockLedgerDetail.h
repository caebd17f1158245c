#pragma once
// The stock ledger detail of a period: per goods key an opening row "期初",
// every line that moved it, and a closing row "期末", in ledger order.
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace mdlRpt {

// The optional columns a movement row carries: each column of the view
// (its column names given) whose name is one of the ledger's optional ones,
// not yet in the field list, and that the result table has too; each led
// by ",", in the view's order.
QString GetRptFieldList(const QString& fieldList, const QStringList& resultColumns, const QStringList& viewColumns);

struct LedgerDetailOptions {
    bool byWarehouse = false;
    bool hideWithoutMovement = false;  // 本期发生额为0不显示
    bool colourSize = false;
    bool batch = false;
};

// Fills the user's ledger table for the period (ISO dates, both included)
// and the lines meeting the condition; rs becomes an empty recordset of that
// table. Returns the query of its rows in ledger order for the window to
// page, or nothing (logged, nothing of the run kept) when an input is bad or
// a statement fails.
std::optional<QString> AnlyCJBMX(RecordsetPtr& rs, const QString& startDate, const QString& endDate,
                                 const QString& keyList, const QString& condition, const LedgerDetailOptions& options);

}  // namespace mdlRpt
