#pragma once
// The two summary rows of a record in approval: its application in a flow
// (OA_FlowAuthList, the approval list) after every approval action, and its
// entry in HT_Auth after every save of a record that needs approval. Both
// copy the columns the record has and leave the others alone.
#include <QString>

class DbLink;
class Recordset;
class RecordFields;

namespace mdlDoc {

// Writes the application row of the record (its state just stored by the
// approval action) in the flow: a new row stamps FlowSDate, FlowEDate is
// stamped while the record is "办理审结" and emptied otherwise. False, after
// an error-log line, when the row could not be stored.
bool AddEditOAAuth(DbLink& db, const RecordFields& record, const QString& caption, int layout, int flowId,
                   const QString& actedUsers);
// Writes the record's HT_Auth row (renewing its ID) from the current row of
// the record's recordset, just saved. False, with the reason in why and an
// error-log line, when the row could not be stored: the record's save fails.
bool AddEditAuthList(DbLink& db, int layout, const QString& caption, const QString& table, Recordset& record,
                     QString* why = nullptr);

}  // namespace mdlDoc
