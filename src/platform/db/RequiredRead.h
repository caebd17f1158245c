#pragma once
// A read that must succeed for its caller to go on.
#include "platform/db/Recordset.h"

#include <QString>

class DbLink;

namespace Sql {

// The statement's rows; std::runtime_error with the engine's text when it fails.
RecordsetPtr OpenRequired(DbLink& db, const QString& sql);

}  // namespace Sql
