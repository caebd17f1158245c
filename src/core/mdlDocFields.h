#pragma once
// How the row copiers and the record code classify a field by its ADO type
// number, and the lenient reading of a Boolean text.
#include <QString>

namespace mdlDoc {

// 1 numeric, 2 date, 3 Boolean, 0 any other type (text among them).
int GetFieldTypeClass(int adoType);
inline bool IsNumericFieldType(int adoType) { return GetFieldTypeClass(adoType) == 1; }
inline bool IsDateFieldType(int adoType) { return GetFieldTypeClass(adoType) == 2; }
// False for the empty text and for a text without a Boolean value; "True"
// and "False" in any case, and numbers (0 false, any other true).
bool StrToBoolSafe(const QString& text);

}  // namespace mdlDoc
