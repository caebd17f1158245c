#pragma once
// The running totals of an equipment record (EquipMent), recomputed from
// its movements: received, issued and directly used (v_Equip_ZCIO, booked
// when the row has a CWCode), changed (v_Equip_ZCBG), disposed
// (v_Equip_ZCCZ) and lost (Equip_FS) quantities, and from them its current
// quantity and value.
#include "core/Money.h"

#include <QString>

namespace mdlDoc {

struct EquipSBAmounts {
    Money in, out, stock, bg, cz, hb;
};

// The layouts of the movement rows that a check call may leave out: the
// receipt and issue lines, the changes, disposals and losses.
inline constexpr int kLayoutsZCIO[] = {5102, 5103, 5302, 5303};
inline constexpr int kLayoutZCBG = 5107, kLayoutZCCZ = 5105, kLayoutFS = 5106;

// Recomputes and stores the totals of equipment equipId. excludedId 0
// stores everything; the id of a row being edited (of layout layout) leaves
// that row out, and then receipts and issues are only returned, while the
// further totals, the quantity and the value are stored without it. All
// statements run in one transaction; false (logged, nothing stored) when
// one fails.
bool CalcEquipSBAmount(int equipId, int layout, int excludedId, EquipSBAmounts* amounts = nullptr);
// The totals of every equipment named by the lines of one movement record
// (Equip_IOD of Equip_IOM), after that record was saved.
bool CalcEquipOfMovement(int movementId);
// The ObjID values of the equipment issued to a project, joined by ",".
QString GetEquipOutIds(const QString& projName);

}  // namespace mdlDoc
