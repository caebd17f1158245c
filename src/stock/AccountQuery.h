#pragma once
// What the stock procedures share for their queries on the open account set.
#include "core/Money.h"
#include "platform/db/DbLink.h"

#include <QString>
#include <QVariant>

namespace mdlMtl {

// The query on gDbAdo; nullptr when no account set is open or it fails.
RecordsetPtr OpenOnAdo(const QString& sql);
// The first record's value read as a number through its text (empty, Null,
// no record or no recordset: 0).
Money FirstNumber(const RecordsetPtr& rs, const QString& field);
Money NumberOf(const QVariant& value);

}  // namespace mdlMtl
