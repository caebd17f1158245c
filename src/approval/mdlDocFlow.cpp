/*
 * Answers questions about approval flows: which flow applies, where a record stands in it, who may
 * act next and who has acted. Flow definitions come from v_OA_FlowList and OA_FlowStep, the
 * history from OA_AuthStep, where the highest ID is the latest action. Every call queries afresh
 * and writes nothing, so answers that must agree with each other need to be read under the
 * caller's own lock or transaction. Some functions report a failed read through an ok flag; the
 * plain lookups give the same empty text or 0 for a failure and for no row.
 */
#include "approval/mdlDocFlow.h"

#include "users/AuthNames.h"
#include "core/mdlMachine.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"

namespace mdlDoc {
namespace {

// Placeholders a step's AuthManList may hold in place of names. They depend on the applicant's
// group, so GetFlowStepApprovers resolves them for each applicant.
const QString kOwnLeaders = QStringLiteral("[本级领导]");
const QString kUpperLeaders = QStringLiteral("[上级领导]");

// Null when the query failed, at its end when the flow has no such step; GetLastAuthStep relies on
// the difference.
RecordsetPtr stepRow(DbLink& db, int flowId, int stepNo) {
    return db.OpenRecordset(QStringLiteral("select * from OA_FlowStep  where StepNo=") + Sql::Num(stepNo) +
                            QStringLiteral(" And ObjID=") + Sql::Num(flowId) + u' ');
}

QString flowField(DbLink& db, int flowId, const QString& field) {
    RecordsetPtr rs = db.OpenRecordset(QStringLiteral("select * from v_OA_FlowList where ID=") + Sql::Num(flowId));
    return rs && !rs->IsEOF() ? rs->ValueOr(field).toString() : QString();
}

QString leadersOf(DbLink& db, int groupId) {
    QStringList names;
    RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From Sys_Users Where GroupID=") + Sql::Num(groupId) +
                                       QStringLiteral(" And AuthGrade>0 Order By ID"));
    for (; rs && !rs->IsEOF(); rs->MoveNext()) names << rs->ValueOr(QStringLiteral("Name")).toString();
    return names.join(u',');
}

}  // namespace

// The first admitted flow wins, by StepS and then ID, so a user admitted to several flows gets the
// same one each time. 0 means none.
int GetUserFlowList(DbLink& db, const QString& user, int layout) {
    RecordsetPtr rs = db.OpenRecordset(QStringLiteral("select  * from v_OA_FlowList  where  DBID=") + Sql::Num(layout) +
                                       QStringLiteral(" Order By StepS, ID"));
    for (; rs && !rs->IsEOF(); rs->MoveNext()) {
        if (AuthNames::Admits(rs->ValueOr(QStringLiteral("UserListPerm")).toString(), user))
            return rs->ValueOr(QStringLiteral("ID")).toInt();
    }
    return 0;
}

QString GetFlowStarters(DbLink& db, int flowId) { return flowField(db, flowId, QStringLiteral("UserListPerm")); }

// Trimmed so that a name of blanks counts as empty, which RunAuthBatch takes as "keep the caller's
// table".
QString GetFlowTable(DbLink& db, int flowId) { return flowField(db, flowId, QStringLiteral("TblName")).trimmed(); }

// A flow without steps and a failed read both give 0; a caller to whom that matters must pass ok.
int GetFlowMaxStepNo(DbLink& db, int flowId, bool* ok) {
    bool read = false;
    const QVariant v = db.Scalar(QStringLiteral("Select Max(StepNo) From OA_FlowStep  where ObjID=") + Sql::Num(flowId),
                                 {}, &read);
    if (ok) *ok = read;
    return v.toInt();
}

QString GetFlowStepName(DbLink& db, int flowId, int stepNo) {
    RecordsetPtr rs = stepRow(db, flowId, stepNo);
    return rs && !rs->IsEOF() ? rs->ValueOr(QStringLiteral("Name")).toString() : QString();
}

// Fills stepName only when the step exists, otherwise the caller's text stays as it was.
QString GetFlowStepApprovers(DbLink& db, int flowId, int stepNo, const QString& applicant, QString* stepName) {
    QString list;
    if (RecordsetPtr rs = stepRow(db, flowId, stepNo); rs && !rs->IsEOF()) {
        list = rs->ValueOr(QStringLiteral("AuthManList")).toString();
        if (stepName) *stepName = rs->ValueOr(QStringLiteral("Name")).toString();
    }
    RecordsetPtr user = db.OpenRecordset(QStringLiteral("Select * From Sys_Users Where Name=") + Sql::Text(applicant));
    // The group of an unknown applicant cannot be found, so the list goes back with its
    // placeholders still in it.
    if (!user || user->IsEOF()) return list;
    const int groupId = user->ValueOr(QStringLiteral("GroupID")).toInt();
    // The leaders take the placeholder's place within the list: "[本级领导],A" with leaders B and C
    // becomes "B,C,A". A group without leaders leaves an empty entry, ",A".
    if (list.contains(kOwnLeaders)) list.replace(kOwnLeaders, leadersOf(db, groupId));
    if (list.contains(kUpperLeaders)) {
        const int parentId =
            db.Scalar(QStringLiteral("Select ParentID From Sys_UGroup Where ID=") + Sql::Num(groupId), 0).toInt();
        list.replace(kUpperLeaders, leadersOf(db, parentId));
    }
    return list;
}

// Tied to one flow: history the record has in another flow is not seen, unlike in GetRecordFlow.
LastAuthStep GetLastAuthStep(DbLink& db, int recordId, int layout, int flowId) {
    LastAuthStep last;
    RecordsetPtr rs = db.OpenRecordset(QStringLiteral("select Top 1 * from OA_AuthStep  where ObjID=") + Sql::Num(recordId) +
                                       QStringLiteral(" And DBID=") + Sql::Num(layout) + QStringLiteral(" And FlowID=") +
                                       Sql::Num(flowId) + QStringLiteral(" Order By ID Desc"));
    if (!rs) {
        last.ok = false;
        return last;
    }
    if (!rs->IsEOF()) {
        last.recorded = true;
        last.stepNo = rs->ValueOr(QStringLiteral("StepNo")).toInt();
        last.stepName = rs->ValueOr(QStringLiteral("StepName")).toString();
        last.approvers = rs->ValueOr(QStringLiteral("NextAuthMan")).toString();
        last.rowState = rs->ValueOr(QStringLiteral("AuthStatus")).toString();
        return last;
    }
    // No action in this flow yet, so the name and approvers of step 1 are reported and recorded is
    // not set. The approvers are the raw list, with any leader placeholders unresolved.
    RecordsetPtr first = stepRow(db, flowId, 1);
    if (!first) last.ok = false;
    else if (!first->IsEOF()) {
        last.stepName = first->ValueOr(QStringLiteral("Name")).toString();
        last.approvers = first->ValueOr(QStringLiteral("AuthManList")).toString();
    }
    return last;
}

// Takes the latest history row of whatever flow. A record without history gives 0 with ok true, a
// failed read 0 with ok false.
int GetRecordFlow(DbLink& db, int recordId, int layout, bool* ok) {
    bool read = false;
    const QVariant flow = db.Scalar(QStringLiteral("Select Top 1 FlowID From OA_AuthStep Where ObjID=") + Sql::Num(recordId) +
                                        QStringLiteral(" And DBID=") + Sql::Num(layout) + QStringLiteral(" Order By ID Desc"),
                                    0, &read);
    if (ok) *ok = read;
    return read ? flow.toInt() : 0;
}

QStringList GetRoundActors(DbLink& db, int recordId, int layout, int flowId, bool* ok) {
    QStringList names;
    RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select StepNo, AuthMan From OA_AuthStep Where ObjID=") +
                                       Sql::Num(recordId) + QStringLiteral(" And DBID=") + Sql::Num(layout) +
                                       QStringLiteral(" And FlowID=") + Sql::Num(flowId) + QStringLiteral(" Order By ID Desc"));
    if (ok) *ok = rs != nullptr;
    // Walks back from the newest row and stops at the first with step 0, which bounds the current
    // round. With steps 0, 1, 0, 1, 2 in ID order only the last two rows count; the actor of the
    // step 0 row is left out.
    for (; rs && !rs->IsEOF() && rs->ValueOr(QStringLiteral("StepNo")).toInt() != 0; rs->MoveNext()) {
        const QString man = rs->ValueOr(QStringLiteral("AuthMan")).toString().trimmed();
        if (!man.isEmpty() && !names.contains(man)) names << man;
    }
    return names;
}

// Covers every flow and round of the record, oldest first, and includes the step 0 rows that
// GetRoundActors stops at.
QString GetAuthEdManList(DbLink& db, int recordId, int layout) {
    QStringList names;
    RecordsetPtr rs = db.OpenRecordset(QStringLiteral("select  * from OA_AuthStep  where ObjID=") + Sql::Num(recordId) +
                                       QStringLiteral(" and DBID=") + Sql::Num(layout) + QStringLiteral(" Order By ID "));
    for (; rs && !rs->IsEOF(); rs->MoveNext()) {
        const QString man = rs->ValueOr(QStringLiteral("AuthMan")).toString().trimmed();
        if (!man.isEmpty() && !names.contains(man)) names << man;
    }
    return names.join(u',');
}

// The names are compared in lower case, so the literals must stay lower case.
bool IsRecordTreeTable(const QString& table) {
    const QString t = table.toLower();
    return t == QLatin1String("htb") || t == QLatin1String("equipment") || t == QLatin1String("equip_lbsubject");
}

bool CheckFlowAlreadyPassed(DbLink& db, int recordId, int layout) {
    RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From OA_FlowAuthList Where ObjID=") + Sql::Num(recordId) +
                                       QStringLiteral(" And DBID=") + Sql::Num(layout) + QStringLiteral(" Order By ID"));
    if (!rs) {
        // A check that could not run lets nothing through.
        Ui::MsgBox(QStringLiteral("无法读取审批记录，暂时不能提交：") + db.LastErrorText(), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    if (rs->IsEOF()) return true;
    // Only the application row with the lowest ID is looked at. No row, or a step of 0 or 1, still
    // allows a submission; from step 2 on it is refused with a message.
    if (rs->ValueOr(QStringLiteral("AuthStepNo")).toInt() <= 1) return true;
    Ui::MsgBox(QStringLiteral("当前单据已经通过流程审核，除非下一流程有不通过才能重新发起申请，所有审核流程重新开始！"),
               Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

// Tests the logged-in user gUserName, not a user passed in, and shows the message itself.
bool CheckFlowRight(const QString& approvers) {
    if (AuthNames::Admits(approvers, gUserName)) return true;
    Ui::MsgBox(gUserName + QStringLiteral("无审批该流程权限,请联系管理员开通此审批流程权限！"), Ui::Buttons::Ok,
               Ui::Icon::Warning);
    return false;
}

// The names of the list keep their order and the new ones follow, trimmed: "A,B" with "B, C" gives
// "A,B,C". Empty parts are dropped.
QString MergeAuthManList(const QString& list, const QString& namesToAdd) {
    QString merged = list;
    for (const QString& part : namesToAdd.split(u',')) {
        const QString name = part.trimmed();
        if (!name.isEmpty() && !AuthNames::Contains(list, name)) merged += u',' + name;
    }
    // An empty list leaves a comma in front of the first added name, as in ",C".
    if (merged.startsWith(u',')) merged.remove(0, 1);
    return merged;
}

}  // namespace mdlDoc
