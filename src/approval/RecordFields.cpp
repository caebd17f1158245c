/*
 * Copies the current row; where names differ only in letter case, the last wins.
 */
#include "approval/RecordFields.h"

#include "platform/db/Recordset.h"

RecordFields RecordFields::From(const Recordset& rs) {
    RecordFields fields;
    if (rs.IsEOF() || rs.IsBOF()) return fields;
    for (int i = 0; i < rs.FieldCount(); ++i) fields.Set(rs.Field(i).Name, rs.Value(i));
    return fields;
}
