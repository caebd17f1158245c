#pragma once
// Moving guests and joining bills: bills merged under a main unit that then
// pays for them, joined units separated again, and a bill moved to another
// unit. Each write is one transaction that checks the units again inside
// it; a failure writes nothing, its reason in error.
#include "order/clsHotel.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace mdlHotel {

// The open unit typed as the main one of a merge; nullptr, with the
// refusal ("房间号" code " 不存在，请重新输入！") in refusal, when no open
// bill is on a unit of that code.
std::unique_ptr<clsHotel> OpenUnitByCode(const clsHotel& like, const QString& code, QString* refusal);
// Joins the units of the codes to the main unit (the main unit itself
// becomes a group's head); each must still hold an open bill.
bool MergeBills(const clsHotel& main, const QStringList& codes, QString* error);
// The units of the codes leave their groups.
bool SeparateUnits(const clsHotel& like, const QStringList& codes, QString* error);

// A change of unit checked before it is asked: the target's record with
// the price it takes, and the question to confirm it.
struct UnitChange {
    clsHotel target;
    QString question;
    bool otherType = false;  // a unit of another type: its own price, and the old lines may go
};
// Refuses (the warning in refusal) a change to the same code, to a code no
// unit of a type has, or to a unit that is not free. The typed price, when
// not 0, is the new unit's price for another type; a unit of the same type
// keeps the bill's price.
bool CheckUnitChange(const clsHotel& old, const QString& code, Money typedPrice, UnitChange* change, QString* refusal);
// Moves the old unit's bill to the target: the target takes the bill and
// the old unit's place in its group, the old unit is freed, the units
// joined to it follow, the bill's lines stop timing. For the same type the
// lines go with the bill; for another type the old unit's fee line keeps
// the nights spent in it and the rest of the stay (which keeps its begin)
// is charged from now on a room-fee line at the target's price, the old
// unit's own lines deleted with dropOldLines. Refused when the target is no longer free.
bool ChangeUnit(const clsHotel& old, UnitChange& change, bool dropOldLines, QString* error);

}  // namespace mdlHotel
