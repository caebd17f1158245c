#pragma once
// The small tables of the account set held in memory for the run: unit
// conversions, currencies with their rates and the current currency, member
// discount kinds and member grades; a member's grade from his points; the ID
// of a row by its code.
#include "lookups/clsCalcParm.h"

#include <QString>

// A unit counted in a base unit (dXS base units per unit), or a currency at
// a rate to the base currency.
struct clsUnit {
    QString BaseUnit;
    QString Name;
    double dXS = 0;
};

// Sys_UnitTran and Sys_MoneyTran by Name followed by "K", in OrderNo order.
extern Dictionary<clsUnit> gUnitTranDict;
extern Dictionary<clsUnit> gMoneyTranDict;
// The currency new goods lines take; the bill window's currency field changes it.
extern QString gMoneyType;
// Mem_YHType by ID followed by "K": Name, Value the discount Agio, Code the YHType.
extern CalcParmDict gYHTypeDict;
// Mem_Grade from the highest points threshold down, by ID followed by "K":
// Name, Value the threshold Data, Code the discount factor Agio as text.
extern CalcParmDict gMemGradeDict;

namespace mdlSystem {

// Units and currencies again, the business parameters again, and the base
// currency ("人民币" without one) as the current currency.
void InitSysParms();
void InitYHType();
void InitMemGrade();
// The grade whose threshold the points total passes (strictly) and its
// discount written into the member's row; false when no grade applies or the
// statement fails. The grades are loaded while none are held.
bool UpdateMemberGrade(int memberId, double points);
// The ID of the first row of the account-set table with that Code; 0 when
// there is none or the query fails.
int GetIdByCode(const QString& code, const QString& table);

}  // namespace mdlSystem
