#pragma once
// Recording one approval action on one record: a submission by its maker, a
// pass or a refusal by an approver of the current step. The history row, the
// record's approval columns and its application row are written in one
// transaction, with the record's run locked, so two users acting on one step
// at once record one action; the follow-ups of a final pass run after it.
// Names chosen for the next step leave out the maker and whoever acted in
// the round already.
#include <QString>

class DbLink;

namespace mdlDoc {

inline const QString kAuthPass = QStringLiteral("通过");
inline const QString kAuthRefuse = QStringLiteral("未通过");
inline const QString kStateOpen = QStringLiteral("未提交/未通过");
inline const QString kStateWaiting = QStringLiteral("等待办理");
inline const QString kStateFinished = QStringLiteral("办理审结");

struct AuthAction {
    QString caption;     // the caption of the record's kind, for the application row
    int flowId = 0;
    int layout = 0;      // the layout number (DBID)
    QString table;       // the record's table
    qlonglong recordId = 0;
    QString action;      // "" submit, "通过" pass, "未通过" refuse
    QString note;
    QString chosen;      // further approvers of the next step, separated by ","
    int expectedStep = -1;  // the step the user saw; -1: not checked
};

enum class AuthOutcome {
    Recorded,
    NoFlow,         // flow id below 1
    NotAllowed,     // the user may not start the flow, or is no approver of the step: the maker and
                    // one who acted in this round only where the flow itself names them, and
                    // nobody in a flow the record's run is not in
    StepMoved,      // the run is no longer at the step the user saw
    RunInProgress,  // a submission while a run stands beyond its first step
    CheckRefused,   // a field check refused (it showed its message)
    Failed          // a query or write failed; nothing is kept
};

// Records the action of the user. Shows no message of its own.
AuthOutcome RecordAuthAction(DbLink& db, const QString& user, const AuthAction& action);
// What the user is told of the outcome of the action; empty for a refused
// field check, which has shown its own message.
QString AuthOutcomeText(AuthOutcome outcome, const QString& user, const AuthAction& action);

// The same on the open account set (gDbAdo) for the logged-in user (gUserName).
bool SaveAuthInfoOne(const QString& caption, int flowId, int layout, const QString& table, qlonglong recordId,
                     const QString& action, const QString& note, const QString& chosen, int expectedStep = -1);

}  // namespace mdlDoc
