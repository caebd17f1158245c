#pragma once
// Whether the logged-in user may still change or delete a record: the
// system administrator's user row never; with the audit right (operation 5)
// always; otherwise not once it went into approval (AuthResult neither empty
// nor "未通过"), and, with OnlyOperMe, not a record that another user made.
#include <QString>

namespace Flex { class FlexGrid; }

namespace mdlDoc {

// The warning of a refusal is shown; a record that cannot be read passes.
bool CheckRecordEditRight(int lMsgID, int lngID, const QString& strTable);
// Every selected row by its "ID" cell, in grid order; the first refusal
// ends the test. No selected row: false, nothing shown.
bool CheckGridRowsEditRight(int lMsgID, Flex::FlexGrid& grid, const QString& strTable);

}  // namespace mdlDoc
