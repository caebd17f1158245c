#pragma once
// The named values a bill's report template shows beside its header and
// line columns: "v_" + column of the supplier, "c_" + column of the
// customer, "l_" + code of the company information, and for an assembly bill
// "zz_" + column of the assembled goods and "zz_zzcxtype".
#include "lookups/Dictionary.h"

#include <QString>

class clsOrder;

namespace mdlJxc {

// Replaces the set by the bill's values. A statement that fails, or a key
// met twice, ends the build (logged) with the keys added so far; false then.
bool BuildRptParm(Dictionary<QString>& parms, const clsOrder& order, int orderType, const QString& linesTable);

}  // namespace mdlJxc
