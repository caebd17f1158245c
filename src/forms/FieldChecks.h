#pragma once
// Checks and dependent values on the fields of a dynamic form: required
// fields before saving, the next date of a periodic plan, and an
// employee's name and department from the employee's code.
#include <QString>

class ControlItems;

namespace mdlControl {

// A field's caption as messages name it: without the "*" that marks a
// required field on the form.
QString FieldTitle(const QString& caption);

// True when no enabled required text or drop-down is empty; otherwise the
// user is told about the first empty one ("<caption>不能为空", the caption
// without its "*"), the focus goes there, and the answer is False. A field
// that cannot be examined is logged and also answers False, so that nothing
// unchecked is saved.
bool IsValidData(ControlItems& fields);
// "DateN" = "DateL" plus "Period" units of "PeriodUnit" (年, 月, 日, 小时), when
// all four fields are there, the period is above 0 and DateL is a date.
void CalcNextDate(ControlItems& fields);
// Fills "EmpMan" and "DepartMent" from the RS_Employee row with the code;
// False when there is none.
bool FillEmployeeDept(ControlItems& fields, const QString& empCode);

}  // namespace mdlControl
