/*
 * Runs queries on gDbAdo and turns field values into Money by way of their text; FirstNumber
 * accepts whatever OpenOnAdo returns, nullptr included.
 */
#include "stock/AccountQuery.h"

#include "bills/RowValues.h"
#include "core/DbGlobals.h"

namespace mdlMtl {

RecordsetPtr OpenOnAdo(const QString& sql) { return gDbAdo ? gDbAdo->OpenRecordset(sql) : nullptr; }

Money NumberOf(const QVariant& value) { return RowValues::Number(RowValues::Text(value)); }

Money FirstNumber(const RecordsetPtr& rs, const QString& field) {
    if (!rs || rs->RecordCount() < 1) return {};
    rs->MoveFirst();
    return NumberOf(rs->ValueOr(field));
}

}  // namespace mdlMtl
