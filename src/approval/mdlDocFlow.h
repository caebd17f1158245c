#pragma once
// The flows of a layout, their steps and approvers, and what the history of
// a record says about its run: the read-only lookups the approval action,
// the batch approval and the approval panels build on. All read the
// connection handed in (the open account set); none writes.
#include <QString>

class DbLink;

namespace mdlDoc {

// The first flow of the layout, in the order of StepS, that the user may
// start (named in UserListPerm, or a flow open to "[所有人]"); 0 when none.
int GetUserFlowList(DbLink& db, const QString& user, int layout);
// Who may start the flow (its UserListPerm) and the table of its records
// (TblName); empty when the flow is unknown.
QString GetFlowStarters(DbLink& db, int flowId);
QString GetFlowTable(DbLink& db, int flowId);
// The last step number of the flow, 0 for a flow without steps; ok turns
// false when the query fails.
int GetFlowMaxStepNo(DbLink& db, int flowId, bool* ok = nullptr);
// The step's name; "" when the step does not exist.
QString GetFlowStepName(DbLink& db, int flowId, int stepNo);
// The step's approvers with "[本级领导]" and "[上级领导]" replaced by the
// leaders (AuthGrade above 0) of the applicant's group and of the group
// above it. An applicant who is not a user gets the list unexpanded. The
// step's name goes to stepName when the step exists.
QString GetFlowStepApprovers(DbLink& db, int flowId, int stepNo, const QString& applicant,
                             QString* stepName = nullptr);

// The newest action of a record in a flow.
struct LastAuthStep {
    int stepNo = 0;       // the step it reached; 0 when there is none
    QString stepName;     // its step name; with no history the first step's
    QString approvers;    // who may act next; with no history step 1's list as stored
    QString rowState;     // AuthStatus of the newest history row ("" without one)
    bool recorded = false;  // a history row exists
    bool ok = true;         // false when a query failed
};
LastAuthStep GetLastAuthStep(DbLink& db, int recordId, int layout, int flowId);
// The flow the record's run is in: that of its newest history row in the
// layout; 0 without history. ok turns false when the query fails.
int GetRecordFlow(DbLink& db, int recordId, int layout, bool* ok = nullptr);
// Who has acted on the record in the flow in its current round: the
// approvers since the run last stood at step 0 (its submission or a
// refusal), newest first. ok turns false when the query fails.
QStringList GetRoundActors(DbLink& db, int recordId, int layout, int flowId, bool* ok = nullptr);
// Everyone who has acted on the record in any flow of its layout, in the
// order of their first action, separated by ",".
QString GetAuthEdManList(DbLink& db, int recordId, int layout);
// The tables whose lists may show their records as a tree.
bool IsRecordTreeTable(const QString& table);

// Before a submission: false, after a warning, when the record's run has
// gone beyond its first step, or when its approval rows cannot be read.
bool CheckFlowAlreadyPassed(DbLink& db, int recordId, int layout);
// Before an approval step: true when the logged-in user (gUserName) is one
// of the approvers; otherwise false after a message naming the user. An
// empty list admits nobody.
bool CheckFlowRight(const QString& approvers);
// The list followed by every name to add that is not already one of its
// names, joined by ","; without a leading ",".
QString MergeAuthManList(const QString& list, const QString& namesToAdd);

}  // namespace mdlDoc
