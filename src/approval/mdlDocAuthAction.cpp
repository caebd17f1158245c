/*
 * Records one approval action on a record: a submission, a pass, a refusal or a plain opinion.
 * RecordAuthAction opens a transaction and hands over to recordLocked, which locks the record,
 * reads its history and lets decide fill an Effect, or name the reason for turning the action
 * down. The Effect is then written to three places: the history row, the record itself and its
 * application row. They are committed together or not at all, and the follow-ups of a finished
 * record run after the commit. SaveAuthInfoOne does the same for the global connection and user,
 * reduced to yes or no.
 */
#include "approval/mdlDocAuthAction.h"

#include "users/AuthNames.h"
#include "approval/RecordFields.h"
#include "approval/mdlDocApplications.h"
#include "approval/mdlDocAuthChecks.h"
#include "approval/mdlDocFlow.h"
#include "approval/mdlDocFollowUps.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "platform/db/DbLink.h"

#include <QDateTime>
#include <QTime>

namespace mdlDoc {
namespace {

const QString kSubmitted = QStringLiteral("提交");
const QString kStepPassed = QStringLiteral("审结");
const QString kAgreed = QStringLiteral("同意");

// What the action writes.
struct Effect {
    // The number of the step completed so far, not the one awaited: 0 after a refusal or a new
    // start, so the next approvers are those of stepNo + 1.
    int stepNo = 0;
    QString stepName;
    QString result;
    // State of the history row alone; the record and its application carry recordState instead.
    QString rowState;
    // Stays empty for a plain opinion and for a finished run submitted again; the record's AuthMan
    // is still set to the user then.
    QString rowMan;
    QString note;
    QString recordState = kStateWaiting;
    QString nextMen;
};

// Serialises the actions on one record until the transaction ends: an
// advisory lock on the server; on SQLite the database's write lock, taken by
// a first write that changes nothing.
bool lockRun(DbLink& db, int layout, qlonglong recordId) {
    // The lock function returns void, so "Is Null" wraps it into a value that can be read. The key
    // pair is layout and record id, so other records are not held up. The lock lasts until commit
    // or rollback and needs an open transaction.
    if (db.DbType == DbEngine::PostgreSQL) {
        bool ok = false;
        db.Scalar(QStringLiteral("Select pg_advisory_xact_lock(") + Sql::Num(layout) + QStringLiteral(", ") +
                      Sql::Num(recordId) + QStringLiteral(") Is Null"),
                  {}, &ok);
        return ok;
    }
    return db.ExecuteSql(QStringLiteral("Update OA_FlowAuthList Set ID=ID Where ID=-1"));
}

RecordsetPtr openRecord(DbLink& db, const QString& table, qlonglong id, bool* failed) {
    *failed = false;
    const QString name = Sql::Name(table);
    // A table the set does not have yet (the bills of a later version) is a
    // record that is not found; asking for it would end the transaction.
    if (name.isEmpty() || !db.TableExists(name)) return nullptr;
    // A null result alone is ambiguous: failed set means the query broke and the action must stop,
    // failed clear means there is no such record and the action goes on without it.
    RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From ") + name + QStringLiteral(" Where ID=") + Sql::Num(id));
    *failed = !rs;
    return rs && !rs->IsEOF() ? rs : nullptr;
}

// Stands in for the record's own BillMan when the record is not found; without an application row
// it is empty.
QString applicationBillMan(DbLink& db, const AuthAction& a) {
    return db.Scalar(QStringLiteral("Select BillMan From OA_FlowAuthList Where ObjID=") + Sql::Num(a.recordId) +
                         QStringLiteral(" And DBID=") + Sql::Num(a.layout) + QStringLiteral(" And FlowID=") +
                         Sql::Num(a.flowId),
                     QString())
        .toString();
}

// The approvers of the step to act on: those the newest history row named
// (with the names chosen then), or, after a refusal or without history,
// the step's own list.
QString currentApprovers(DbLink& db, const AuthAction& a, const LastAuthStep& last, const QString& billMan) {
    if (last.recorded && last.rowState != kAuthRefuse) return last.approvers;
    // A refusal writes step 0, so the run begins again with the list of step 1, not with the
    // maker, whom the refusal row names as next.
    return GetFlowStepApprovers(db, a.flowId, last.stepNo + 1, billMan);
}

// The names chosen for the next step without those who may not approve
// there: the maker of the record and whoever acted in this round.
QString eligibleChosen(const QString& chosen, const QString& billMan, const QStringList& actors) {
    // Example: "Ann,Bob,Cid" chosen, Ann the maker and Bob already an actor: "Cid" is left.
    QStringList kept;
    for (const QString& name : AuthNames::Split(chosen))
        if (name != billMan.trimmed() && !actors.contains(name)) kept << name;
    return kept.join(u',');
}

// The maker of the record, and one who acted in this round, approve a step
// only where the flow itself names them there (a shop of one user approves
// its own bills so): names chosen along the way never admit them.
bool mayApprove(DbLink& db, const QString& user, const AuthAction& a, const LastAuthStep& last, const QString& billMan,
                const QStringList& actors) {
    // Two hurdles: the user must be among the current approvers, and a maker or earlier actor must
    // also be in the flow's own list for that step. Example: Bob passed step 1 and was then chosen
    // for step 2; he is turned down unless the flow lists him at step 2.
    if (!AuthNames::Admits(currentApprovers(db, a, last, billMan), user)) return false;
    // A record without a maker has nobody to exclude, so an empty BillMan must not match an empty
    // user.
    const bool maker = !billMan.trimmed().isEmpty() && user.trimmed() == billMan.trimmed();
    return (!maker && !actors.contains(user.trimmed())) ||
           AuthNames::Admits(GetFlowStepApprovers(db, a.flowId, last.stepNo + 1, billMan), user);
}

// The literal goes into the statement as it is, so the caller must have quoted it through Sql.
// Skipping absent columns lets one update serve tables that have just some of the approval
// columns.
void setIfPresent(QStringList& sets, const RecordFields& record, const QString& column, const QString& literal) {
    if (record.Has(column)) sets << column + u'=' + literal;
}

bool updateRecord(DbLink& db, const AuthAction& a, const RecordFields& record, const Effect& e, const QString& user,
                  const QString& acted, const QDateTime& now) {
    QStringList sets;
    setIfPresent(sets, record, QStringLiteral("AuthStepName"), Sql::Text(e.stepName));
    setIfPresent(sets, record, QStringLiteral("AuthStepNo"), Sql::Num(e.stepNo));
    setIfPresent(sets, record, QStringLiteral("AuthTime"), Sql::DateTime(now));
    setIfPresent(sets, record, QStringLiteral("AuthMan"), Sql::Text(user));
    setIfPresent(sets, record, QStringLiteral("AuthResult"), Sql::Text(e.result));
    setIfPresent(sets, record, QStringLiteral("AuthNote"), Sql::Text(e.note));
    setIfPresent(sets, record, QStringLiteral("AuthStatus"), Sql::Text(e.recordState));
    setIfPresent(sets, record, QStringLiteral("NextAuthMan"), Sql::Text(e.nextMen));
    setIfPresent(sets, record, QStringLiteral("AuthEdManList"), Sql::Text(acted));
    setIfPresent(sets, record, QStringLiteral("FlowID"), Sql::Num(a.flowId));
    if (e.stepNo == 1) setIfPresent(sets, record, QStringLiteral("FlowSDate"), Sql::DateTime(now));
    // Written on each action, so a record that leaves the finished state loses its end time.
    setIfPresent(sets, record, QStringLiteral("FlowEDate"),
                 e.recordState == kStateFinished ? Sql::DateTime(now) : QStringLiteral("Null"));
    // Without a single approval column the statement would have an empty Set list, which is
    // invalid SQL; there is nothing to store and that counts as success.
    if (sets.isEmpty()) return true;
    return db.ExecuteSql(QStringLiteral("Update ") + Sql::Name(a.table) + QStringLiteral(" Set ") +
                         sets.join(QStringLiteral(", ")) + QStringLiteral(" Where ID=") + Sql::Num(a.recordId));
}

// The values are joined by position and must keep the order of the column list: rowMan fills
// AuthMan and rowState fills AuthStatus. The next men stored here are the ones a later approval is
// checked against.
bool addHistoryRow(DbLink& db, const AuthAction& a, const Effect& e, const QDateTime& now) {
    return db.ExecuteSql(
        QStringLiteral("Insert Into OA_AuthStep (DBID, FlowID, ObjID, StepName, StepNo, AuthTime, AuthMan, AuthResult, "
                       "AuthNote, NextAuthMan, AuthStatus) Values (") +
        Sql::Num(a.layout) + QStringLiteral(", ") + Sql::Num(a.flowId) + QStringLiteral(", ") + Sql::Num(a.recordId) +
        QStringLiteral(", ") + Sql::Text(e.stepName) + QStringLiteral(", ") + Sql::Num(e.stepNo) + QStringLiteral(", ") +
        Sql::DateTime(now) + QStringLiteral(", ") + Sql::Text(e.rowMan) + QStringLiteral(", ") + Sql::Text(e.result) +
        QStringLiteral(", ") + Sql::Text(e.note) + QStringLiteral(", ") + Sql::Text(e.nextMen) + QStringLiteral(", ") +
        Sql::Text(e.rowState) + u')');
}

// Works out what the action writes; any outcome but Recorded writes nothing.
AuthOutcome decide(DbLink& db, const QString& user, const AuthAction& a, int lastStepNo, const LastAuthStep& last,
                   const QString& billMan, const QStringList& actors, const RecordFields& record, Effect& e) {
    // These defaults are the whole effect of a plain opinion: the step and the next men stay as
    // they are, and the action text becomes the result. The other actions overwrite what they
    // change.
    e.stepNo = last.stepNo;
    e.stepName = last.stepName;
    e.result = a.action;
    e.note = a.note;
    e.nextMen = record.Text(QStringLiteral("NextAuthMan"));
    if (a.action.isEmpty()) {
        if (!AuthNames::Admits(GetFlowStarters(db, a.flowId), user)) return AuthOutcome::NotAllowed;
        // In a flow of three steps a record at step 2 is still running and cannot be submitted; at
        // step 3 the run is over and a new one may start.
        if (last.stepNo > 1 && last.stepNo != lastStepNo) return AuthOutcome::RunInProgress;
        if (!CheckSubmitFields(db, a.layout, record)) return AuthOutcome::CheckRefused;
        if (last.stepNo > 1) {  // a finished run submitted again starts a new one
            e.result = kSubmitted;
            e.stepNo = 0;
        } else {
            e.result = kAuthPass;
            e.rowMan = user;
            e.note = kAgreed;
            e.rowState = kSubmitted;
        }
        // Step 0 is the application itself and has a fixed name; numbered steps take theirs from
        // the flow.
        e.stepName = e.stepNo == 0 ? QStringLiteral("发起申请") : GetFlowStepName(db, a.flowId, e.stepNo);
        e.nextMen = GetFlowStepApprovers(db, a.flowId, e.stepNo + 1, billMan);
    } else {
        // Checked for each action that is not a submission, so a plain opinion needs the same
        // right as a pass.
        if (!mayApprove(db, user, a, last, billMan, actors)) return AuthOutcome::NotAllowed;
        if (a.action == kAuthPass) {
            // Example with three steps: a record at step 1 moves to 2 and waits for the approvers
            // of step 3; from step 2 it moves to 3, which is not below lastStepNo, and is
            // finished.
            e.stepNo = last.stepNo + 1;
            e.stepName = GetFlowStepName(db, a.flowId, e.stepNo);
            e.rowState = kStepPassed;
            if (e.stepNo < lastStepNo) {
                e.nextMen = GetFlowStepApprovers(db, a.flowId, e.stepNo + 1, billMan);
            } else {
                e.recordState = kStateFinished;
                e.nextMen.clear();
                // Asked at the last step alone. Turning the action down here leaves the Effect
                // half filled, which does no harm because the caller drops it.
                if (!CheckFinalAuthFields(a.layout, record)) return AuthOutcome::CheckRefused;
            }
            e.rowMan = user;
            e.note = kAgreed;
        } else if (a.action == kAuthRefuse) {
            // The name is that of the step refused, one past the last completed, while the number
            // falls back to 0.
            e.stepName = GetFlowStepName(db, a.flowId, last.stepNo + 1);
            e.stepNo = 0;
            e.rowMan = user;
            e.recordState = kStateOpen;
            e.rowState = kAuthRefuse;
            // The record goes back to its maker. The trailing comma does not disturb the list
            // window, which looks for the name between commas.
            e.nextMen = billMan + u',';
            if (e.note.isEmpty()) e.note = QStringLiteral("不同意");
        }
    }
    // A refusal skips the merge, so names chosen for a next step are not added to the maker.
    if (a.action != kAuthRefuse) {
        // The actors were read before this action is in the history, so the user is added by hand;
        // otherwise he could choose himself for the next step. A submitter is not added, as
        // submitting is not approving.
        QStringList acted = actors;
        if (!a.action.isEmpty()) acted << user.trimmed();
        e.nextMen = MergeAuthManList(e.nextMen, eligibleChosen(a.chosen, billMan, acted)) + u',';
    }
    return AuthOutcome::Recorded;
}

// The lock must come before the reads: otherwise two approvers could both see the same last step
// and both record it. From the first write on, a failure relies on the caller's rollback to undo
// the earlier ones.
AuthOutcome recordLocked(DbLink& db, const QString& user, const AuthAction& a, bool* finished) {
    if (!lockRun(db, a.layout, a.recordId)) return AuthOutcome::Failed;
    bool ok = false;
    const int lastStepNo = GetFlowMaxStepNo(db, a.flowId, &ok);
    if (!ok) return AuthOutcome::Failed;
    bool failed = false;
    RecordsetPtr rs = openRecord(db, a.table, a.recordId, &failed);
    if (failed) return AuthOutcome::Failed;
    RecordFields record = rs ? RecordFields::From(*rs) : RecordFields();
    const QString billMan = rs ? record.Text(QStringLiteral("BillMan")) : applicationBillMan(db, a);
    // One moment for the history row and the record, to the second as both engines keep it.
    QDateTime now = QDateTime::currentDateTime();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));

    const LastAuthStep last = GetLastAuthStep(db, a.recordId, a.layout, a.flowId);
    if (!last.ok) return AuthOutcome::Failed;
    // Example: a dialog opened at step 1 sends 1; if someone has passed step 2 meanwhile, the last
    // step is 2 and nothing is written. A negative value skips the test.
    if (a.expectedStep >= 0 && last.stepNo != a.expectedStep) return AuthOutcome::StepMoved;
    // Stays empty for a submission, which opens a round and has no earlier actors to exclude.
    QStringList actors;
    if (!a.action.isEmpty()) {
        // An approval acts on the run the record is in, never on another flow of its layout.
        bool read = false;
        const int runFlow = GetRecordFlow(db, int(a.recordId), a.layout, &read);
        if (!read) return AuthOutcome::Failed;
        if (runFlow != a.flowId) return AuthOutcome::NotAllowed;
        actors = GetRoundActors(db, int(a.recordId), a.layout, a.flowId, &read);
        if (!read) return AuthOutcome::Failed;
    }
    Effect e;
    if (const AuthOutcome o = decide(db, user, a, lastStepNo, last, billMan, actors, record, e); o != AuthOutcome::Recorded)
        return o;
    if (!addHistoryRow(db, a, e, now)) return AuthOutcome::Failed;
    // Read after the history row is inserted, in the same transaction, so the row just written is
    // already there to be counted.
    const QString acted = GetAuthEdManList(db, a.recordId, a.layout) + u',';
    if (rs && !updateRecord(db, a, record, e, user, acted, now)) return AuthOutcome::Failed;

    // The application row copies the record as it now stands.
    record.Set(QStringLiteral("ID"), a.recordId);
    // With no record read, BillMan would be missing from the fields; the name found in the
    // application is put back for the copy.
    if (!rs) record.Set(QStringLiteral("BillMan"), billMan);
    record.Set(QStringLiteral("AuthStepName"), e.stepName);
    record.Set(QStringLiteral("AuthStepNo"), e.stepNo);
    record.Set(QStringLiteral("AuthTime"), now);
    record.Set(QStringLiteral("AuthMan"), user);
    record.Set(QStringLiteral("AuthResult"), e.result);
    record.Set(QStringLiteral("AuthNote"), e.note);
    record.Set(QStringLiteral("AuthStatus"), e.recordState);
    record.Set(QStringLiteral("NextAuthMan"), e.nextMen);
    if (!AddEditOAAuth(db, record, a.caption, a.layout, a.flowId, acted)) return AuthOutcome::Failed;
    *finished = e.recordState == kStateFinished;
    return AuthOutcome::Recorded;
}

}  // namespace

AuthOutcome RecordAuthAction(DbLink& db, const QString& user, const AuthAction& action) {
    // Returns before the transaction opens, so there is nothing to roll back.
    if (action.flowId < 1) return AuthOutcome::NoFlow;
    if (!db.BeginTrans()) {
        mdlFile::WriteErrLog("mdlDoc", QStringLiteral("SaveAuthInfoOne"), {}, db.LastErrorText());
        return AuthOutcome::Failed;
    }
    bool finished = false;
    const AuthOutcome outcome = recordLocked(db, user, action, &finished);
    if (outcome != AuthOutcome::Recorded) {
        // Only Failed is logged: the other outcomes are answers to the user, not errors. The error
        // text is fetched before the rollback, which might replace it.
        if (outcome == AuthOutcome::Failed)
            mdlFile::WriteErrLog("mdlDoc", QStringLiteral("SaveAuthInfoOne"), action.table, db.LastErrorText());
        db.RollbackTrans();
        return outcome;
    }
    if (!db.CommitTrans()) {
        mdlFile::WriteErrLog("mdlDoc", QStringLiteral("SaveAuthInfoOne"), action.table, db.LastErrorText());
        return AuthOutcome::Failed;
    }
    // Runs after the commit, so trouble in the follow-ups cannot undo the approval already stored.
    if (finished) SaveAuthInfoOneAfter(db, action.layout, action.table, action.recordId);
    return AuthOutcome::Recorded;
}

// The same outcome reads differently for a submission, recognised by its empty action, and for an
// approval. CheckRefused has no text, so a caller must be ready for an empty string.
QString AuthOutcomeText(AuthOutcome outcome, const QString& user, const AuthAction& action) {
    const bool submitting = action.action.isEmpty();
    switch (outcome) {
    case AuthOutcome::Recorded:
        if (submitting) return QStringLiteral("已经成功提交审批！");
        if (action.action == kAuthPass) return QStringLiteral("审批已通过！");
        if (action.action == kAuthRefuse) return QStringLiteral("审批未通过，已退回制单人！");
        return QStringLiteral("审批意见已保存！");
    case AuthOutcome::NoFlow: return QStringLiteral("还未选定审核流程!");
    case AuthOutcome::NotAllowed:
        return submitting ? user + QStringLiteral("无发起该流程权限,请联系管理员开通此审批流程权限！")
                          : user + QStringLiteral("无审批该流程权限,请联系管理员开通此审批流程权限！");
    case AuthOutcome::StepMoved:
        return QStringLiteral("该单据的审批已被他人办理到其他步骤，本次审批没有保存，请重新打开单据后再审批！");
    case AuthOutcome::RunInProgress:
        return QStringLiteral("当前单据已经通过流程审核，除非下一流程有不通过才能重新发起申请，所有审核流程重新开始！");
    case AuthOutcome::CheckRefused: return {};
    case AuthOutcome::Failed: return QStringLiteral("审批保存失败，没有记录任何审批信息，请稍后再试！");
    }
    return {};
}

// All reasons for not recording collapse into false, also when no account set is open; a caller
// that must tell them apart needs RecordAuthAction and AuthOutcomeText.
bool SaveAuthInfoOne(const QString& caption, int flowId, int layout, const QString& table, qlonglong recordId,
                     const QString& action, const QString& note, const QString& chosen, int expectedStep) {
    if (!gDbAdo) return false;
    // The braces fill AuthAction by position, so this order must follow the order of its fields.
    return RecordAuthAction(*gDbAdo, gUserName,
                            {caption, flowId, layout, table, recordId, action, note, chosen, expectedStep}) ==
           AuthOutcome::Recorded;
}

}  // namespace mdlDoc
