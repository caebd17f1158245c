#pragma once
// Whether a table name is one of the configured record tables: the table or
// view of an input layout (DBTblList of the system database) or a table
// named by the related-row configuration (SysTblRelD). Table names read
// from data rows pass this test before they reach SQL.
#include <QString>

namespace mdlDoc {

bool IsConfiguredTable(const QString& table);

}  // namespace mdlDoc
