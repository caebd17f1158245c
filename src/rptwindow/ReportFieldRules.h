#pragma once
// The goods a picker chose, written into the report window's condition
// fields by name.
#include "lookups/DateRanges.h"

class clsMtl;

namespace ReportFieldRules {

// Code, name, unit, type and quantity into the fields that exist: a layout
// with "CLCode" takes the code there and the quantity as it is; one without
// takes the code in "Custom10", the quantity in "Custom9" (1 for none) and
// the name in "Custom8". The goods' quantity is 1 afterwards.
void PutGoods(mdlSystem::FieldTexts& fields, bool hasCLCode, clsMtl& goods);

}  // namespace ReportFieldRules
