#pragma once
// The branches of the recalculation after a save for the equipment tables:
// the register (EquipMent) takes the latest fact of its detail rows (last
// and next maintenance, next upkeep, use state, place and keeper); a
// transfer bill its latest approval; an accident and a running-day row
// their computed columns; a serial record marks the rows it lists; a
// hand-over passes a maker's and a keeper's equipment on; a cost record
// shares its costs over its cost rows. The call's owner is the equipment
// (the bill for approval rows), its record the saved row. Dates are
// written as ISO texts.
#include <QString>

namespace Recalc {
struct Saved;

void ApprovalOfTransferSaved(const Saved& s);  // EQUIP_DBAUTH
void RepairSaved(const Saved& s);              // EQUIP_WX
void AccidentSaved(const Saved& s);            // EQUIP_SG
void UpkeepSaved(const Saved& s);              // EQUIP_BY
void LendingSaved(const Saved& s);             // EQUIP_IO
void EquipTransferSaved(const Saved& s);       // EQUIP_DBGL
void RunningDaysSaved(const Saved& s);         // EQUIP_DAYS
void CostRecordSaved(const Saved& s);          // EQUIP_FYM
void SerialRecordSaved(const Saved& s);        // EQUIP_LSM
void HandOverSaved(const Saved& s);            // EQUIP_ZCJJ

// Shares each of the eight amounts of the Equip_FYM record evenly over its
// cost rows (Equip_FY with PID = recordId), unrounded, and marks them as
// "费用分摊", outgoing (IOType -1) on the record's statistics date. Again
// for the same record gives the same rows. Another table than Equip_FYM (in
// any letter case), a record without cost rows or no such record: nothing.
void EquipADDFYMX(const QString& table, int recordId);

}  // namespace Recalc
