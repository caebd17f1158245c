/*
 * Turns one run of an equipment plan into database rows: a record, its detail rows and the plan's
 * new dates. The list's grid type picks an entry of a constant table, and the table and column
 * names in that entry are built into the SQL, so both kinds of plan share one path. The plan row
 * is read before the transaction starts; the new record's id then links the detail rows to it. An
 * ok flag carries the outcome from step to step, so after a failure the later steps are skipped
 * and control falls to one block that rolls back, logs and reports.
 */
#include "records/PlanExec.h"

#include "core/DateValue.h"

#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlIndex.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Prompt.h"
#include "users/mdlPermission.h"


namespace mdlDoc {
namespace {

// Holds the names that differ between the kinds of plan; nameCol is read from the plan row and
// written under the same name into the record. With inspection false, DateN is left untouched.
struct PlanKind {
    int gridType;
    const char *plan, *nameCol, *record, *dateCol, *view, *contCol, *detail;
    bool inspection;
};
constexpr PlanKind kPlans[] = {
    {kInspectionPlanList, "Equip_DJJH", "DJName", "Equip_JYJLM", "JYDate", "v_Equip_DJJHD", "JYCont", "Equip_JYJLD", true},
    {kMaintenancePlanList, "Equip_BYJH", "BYName", "Equip_BYM", "BYDate", "v_Equip_BYJHD", "BYCont", "Equip_BYD", false},
};
const QString kFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString kExecProc = QStringLiteral("ExecPlanRecord");

// An unknown grid type gives null, and ExecPlanRecord then returns false without a message.
const PlanKind* kindOf(int gridType) {
    for (const PlanKind& k : kPlans)
        if (k.gridType == gridType) return &k;
    return nullptr;
}

QString text(const Recordset& rs, const char* field) { return rs.ValueOr(QLatin1String(field)).toString(); }

}  // namespace

bool ExecPlanRecord(Flex::FlexGrid*, DbLink& db, int gridType, int planId, int lMsgID) {
    const PlanKind* k = kindOf(gridType);
    if (!k) return false;
    if (lMsgID > 0 && mdlSystem::CheckOperPerm(lMsgID, 6)) return false;
    const QString plan = QLatin1String(k->plan), byPlan = Sql::Num(planId);
    QString failed;
    const RecordsetPtr planRs = db.OpenRecordset(QStringLiteral("Select * From ") + plan + QStringLiteral(" Where ID=") + byPlan);
    // A filled reason keeps BeginTrans from being called, so a missing plan reaches the failure
    // block with no transaction open.
    if (!planRs || planRs->IsEOF()) failed = QStringLiteral("计划不存在");
    // Taken once, so that the record's date and the plan's DateL carry the same second.
    const QString now = QDateTime::currentDateTime().toString(kFormat);
    bool ok = failed.isEmpty() && db.BeginTrans();
    const QString record = QLatin1String(k->record);
    const int recordId = ok ? mdlIndex::GetNewID(db, record) : 0;
    if (ok) {
        // The condition matches no row: the recordset only supplies the table's columns for
        // AddNew.
        const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From ") + record + QStringLiteral(" Where 1=-1"));
        ok = rs != nullptr;
        if (ok) {
            rs->AddNew();
            // A column the record table lacks is left out, as in every record of a configured table.
            const auto set = [&rs](const QString& field, const QVariant& v) {
                if (rs->HasField(field)) rs->SetValue(field, v);
            };
            set(QLatin1String(k->nameCol), text(*planRs, k->nameCol));
            set(QLatin1String(k->dateCol), now);
            // Set without the column test, because the detail rows store this id as their PID.
            rs->SetValue(QStringLiteral("ID"), recordId);
            set(QStringLiteral("ObjID"), planId);
            ok = rs->Update();
            if (!ok) failed = rs->LastError();
        }
    }
    if (ok) {
        const RecordsetPtr covered =
            db.OpenRecordset(QStringLiteral("Select * From ") + QLatin1String(k->view) + QStringLiteral(" Where PID=") + byPlan +
                              QStringLiteral(" Order By ID"));
        ok = covered != nullptr;
        const QString detail = QLatin1String(k->detail);
        // One id is fetched and then counted up locally: if GetNewID gives 51 and the view returns
        // three rows, they get 51, 52 and 53.
        int detailId = ok ? mdlIndex::GetNewID(db, detail) : 0;
        for (; ok && !covered->IsEOF(); covered->MoveNext(), ++detailId) {
            ok = db.ExecuteSql(QStringLiteral("insert into ") + detail + QStringLiteral("(ID,PID,ObjID,ExecCont) Values(") +
                               Sql::Num(detailId) + u',' + Sql::Num(recordId) + u',' +
                               Sql::Num(Vb::RoundToLong(Vb::Val(text(*covered, "ObjID")))) + u',' +
                               Sql::Text(text(*covered, k->contCol)) + u')');
        }
    }
    if (ok) {
        QString dates = QStringLiteral("DateL=") + Sql::Text(now);
        if (k->inspection && text(*planRs, "JHType") == QStringLiteral("固定时间循环")) {
            const QDateTime next = GetDateNext(now, Vb::RoundToLong(Vb::Val(text(*planRs, "Period"))), text(*planRs, "PeriodUnit"));
            dates += QStringLiteral(", DateN=") + Sql::Text(next.isValid() ? next.toString(kFormat) : QString());
        }
        ok = db.ExecuteSql(QStringLiteral("Update ") + plan + QStringLiteral("  Set  ") + dates + QStringLiteral(" Where ID =") + byPlan);
    }
    if (ok) ok = db.CommitTrans();
    if (!ok) {
        // A reason noted earlier, such as the recordset's own error, wins over the connection's
        // text, which is read before the rollback can replace it.
        if (failed.isEmpty()) failed = db.LastErrorText();
        if (db.InTransaction()) db.RollbackTrans();
        mdlFile::WriteErrLog("mdlDoc", kExecProc, plan + u' ' + byPlan, failed);
        Ui::MsgBox(QStringLiteral("执行失败，记录未作改动：") + failed, Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    Ui::MsgBox(QStringLiteral("执行成功!"), Ui::Buttons::Ok, Ui::Icon::Information);
    return true;
}

}  // namespace mdlDoc
