#pragma once
// What a field's name says about it: the list it draws its entries from,
// the fields filled as soon as their drop-down is made, and period units.
#include <QString>

class QComboBox;

// The department of the logged-in user; nothing assigns it yet, so it stays empty.
extern QString gUserDept;

namespace mdlControl {
// The source name of a field: alias names (old and new variants, the many
// department and employee fields) map onto one name, compared in lower
// case; any other name comes back as it is.
QString GetBaseFieldName(const QString& fieldName);
}  // namespace mdlControl

namespace mdlJxc {
// Prepares a drop-down field just made, by its source name: the assembly
// direction "zzcxtype" gets its fixed list at once (0); a department field
// takes the user's department when UseDftDept is 1 and answers 1 either way;
// any other field is left alone (0).
int PrepareFieldCombo(QComboBox* combo, const QString& fieldName);
// "年" "yyyy", "月" "m", "日" "d", "小时" "h"; "" for any other word.
QString GetDateUnitFormat(const QString& unitWord);
}  // namespace mdlJxc
