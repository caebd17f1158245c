#pragma once
// A named entry: the variables of clsCalc and the entries of the list,
// unit, currency, discount and grade dictionaries, each filling the fields
// it needs.
#include "lookups/Dictionary.h"

#include <QString>

struct clsCalcParm {
    QString Key;
    QString Code;
    QString Name;
    QString Func;
    double Value = 0;
};

using CalcParmDict = Dictionary<clsCalcParm>;
