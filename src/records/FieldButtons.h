#pragma once
// The "..." and "X" buttons of input fields, by the base name of their
// field: the party, goods, employee, contract, table and subject pickers,
// the user-group tree for a department, and for any other field the
// category picker of its drop-down list. Installed once at start-up into
// the shared click of the fields (formbind/FieldActions.h).
namespace FieldButtons {

void Install();

}  // namespace FieldButtons
