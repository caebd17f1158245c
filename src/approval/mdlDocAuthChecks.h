#pragma once
// The checks of a few equipment layouts before a record is submitted and
// before its final pass. Every other layout passes. Each check shows its own
// message and answers false to refuse.
#include <QString>

class DbLink;
class RecordFields;

namespace mdlDoc {

// Layouts 5101 (asks to confirm, with a warning when amount times price
// differs from the sum), 5301 (registered amount against the asset items of
// Equip_MX) and 5303 (issued amount, receiving warehouse, transfers).
bool CheckSubmitFields(DbLink& db, int layout, const RecordFields& record);
// Layouts 5101 and 5106 (the required fields of the layout, from DBTblField
// in the system database gDbSys) and 5303 (the receiving warehouse).
bool CheckFinalAuthFields(int layout, const RecordFields& record);

}  // namespace mdlDoc
