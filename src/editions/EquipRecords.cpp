/*
 * Carries the effects of a saved equipment row into the rows that depend on it. Most branches read
 * the latest or the saved row back from the database and copy its values on; the accident and
 * running-day branches let the database compute columns within the row itself. RepairSaved,
 * UpkeepSaved and RunningDaysSaved depend on the order of their statements, since later ones read
 * what earlier ones stored.
 */
#include "billstore/BillSteps.h"
#include "core/DateValue.h"
#include "core/VbConvert.h"
#include "core/mdlMachine.h"
#include "editions/EquipBranches.h"
#include "editions/RecalcSteps.h"
#include "editions/SummaryRows.h"
#include "equipment/EquipSql.h"
#include "platform/db/SqlQuote.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace Recalc {
namespace {

const QString kRegister = QStringLiteral("EquipMent");

std::optional<QDate> dateIn(const QVariant& value) {
    const std::optional<QDateTime> d = mdlDoc::ReadDateTime(value);
    if (!d) return std::nullopt;
    return d->date();
}

QString isoText(const QDate& day) { return Sql::Text(day.toString(Qt::ISODate)); }

void intoRegister(int equipId, const QString& assignments) { UpdateRow(kRegister, equipId, assignments); }

// A text column copied into a column of the same meaning.
QString copied(const char* into, const Recordset& rs, const char* from) {
    return QLatin1String(into) + u'=' + Sql::Text(Text(rs, QLatin1String(from)));
}

}  // namespace

// The step with the highest FlowCurNo decides, and among equal numbers the one with the highest
// ID: of two steps numbered 2 with the IDs 7 and 9, the second counts. When no step is left the
// bill keeps its values.
void ApprovalOfTransferSaved(const Saved& s) {
    const RecordsetPtr step = First(QStringLiteral("Select * From ") + BillStore::TableName(s.table) +
                                    QStringLiteral(" Where ObjID=") + Sql::Num(s.owner) +
                                    QStringLiteral(" Order By FlowCurNo Desc, ID Desc"));
    if (!step) return;
    // The approver and day the step records; a step that records none was
    // made by the user saving it, now.
    QString approver = Text(*step, QStringLiteral("AuthMan"));
    if (approver.isEmpty()) approver = gUserName;
    QString approved = EquipSql::DateText(step->ValueOr(QStringLiteral("AuthDate")));
    if (approved.isEmpty()) approved = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    UpdateRow(QStringLiteral("Equip_DBM"), s.owner,
              copied("AuthResult", *step, "AuthResult") + u',' + copied("FlowState", *step, "FlowState") + u',' +
                  copied("FlowCurStep", *step, "FlowCurStep") + QStringLiteral(",FlowCurNo=") +
                  Sql::Num(Vb::RoundToLong(Number(*step, QStringLiteral("FlowCurNo")))) + QStringLiteral(",AuthDate=") +
                  Sql::Text(approved) + QStringLiteral(",AuthMan=") + Sql::Text(approver) + u',' +
                  copied("AuthManList", *step, "AuthManList"));
}

// Stores the last repair day first and then reads the register again, so that the next date is
// reckoned from the value just written. A unit without repairs keeps its EditDate.
void RepairSaved(const Saved& s) {
    if (const RecordsetPtr repair = Latest(QStringLiteral("Equip_WX"), s.owner, QStringLiteral("WXDate"), true))
        intoRegister(s.owner, QStringLiteral("EditDate=") + Sql::Text(EquipSql::DateText(repair->ValueOr(QStringLiteral("WXDate")))));
    const RecordsetPtr unit = First(QStringLiteral("Select BeginDate, EditDate, WXPeriod From EquipMent") + ById(s.owner));
    if (!unit) return;
    // From the last repair, or from the start while there is none; the
    // month's last day when the target month is shorter.
    QVariant from = unit->ValueOr(QStringLiteral("EditDate"));
    if (from.isNull()) from = unit->ValueOr(QStringLiteral("BeginDate"));
    const std::optional<QDate> base = dateIn(from);
    const int months = int(Vb::RoundToLong(Number(*unit, QStringLiteral("WXPeriod"))));
    // A base of 2024-01-31 with WXPeriod 1 gives 2024-02-29. An empty period counts as 0 months
    // and gives the base day itself; without a readable base the old next date is cleared.
    intoRegister(s.owner, QStringLiteral("WXDateN=") + (base ? isoText(base->addMonths(months)) : QStringLiteral("Null")));
}

// Computed by the database from the stored row, a missing part counting as 0: TJFY 300 without
// SGSHMoney gives 300.
void AccidentSaved(const Saved& s) {
    UpdateRow(s.table, s.record, QStringLiteral("SGSumFY=Coalesce(TJFY,0)+Coalesce(SGSHMoney,0)"));
}

// The saved row's next date has to be stored before the latest one is looked up, or the register
// would miss it. With BYPeriod 6, an upkeep done on 2024-03-31 is next due on 2024-09-30.
void UpkeepSaved(const Saved& s) {
    const RecordsetPtr unit = First(QStringLiteral("Select BYPeriod From EquipMent") + ById(s.owner));
    const int months = unit ? int(Vb::RoundToLong(Number(*unit, QStringLiteral("BYPeriod")))) : 0;
    // The list window (no form) deletes rows and writes no next date.
    if (s.record > 0 && s.HasField(QStringLiteral("BYDate")))
        if (const std::optional<QDate> done = dateIn(s.Field(QStringLiteral("BYDate"))))
            UpdateRow(QStringLiteral("Equip_BY"), s.record, QStringLiteral("BYDateN=") + isoText(done->addMonths(months)));
    if (const RecordsetPtr latest = Latest(QStringLiteral("Equip_BY"), s.owner, QStringLiteral("BYDateN"), true))
        intoRegister(s.owner, QStringLiteral("BYDateN=") + Sql::Text(EquipSql::DateText(latest->ValueOr(QStringLiteral("BYDateN")))));
}

// The row with the latest JCDate alone decides: 出库 and 借出 are kept as the state, and every other
// kind returns the unit to 正常. Without rows the state stays as it was.
void LendingSaved(const Saved& s) {
    const RecordsetPtr latest = Latest(QStringLiteral("Equip_IO"), s.owner, QStringLiteral("JCDate"), true);
    if (!latest) return;
    const QString kind = Text(*latest, QStringLiteral("ZCIOType"));
    const bool away = kind == QStringLiteral("出库") || kind == QStringLiteral("借出");
    intoRegister(s.owner, QStringLiteral("UseState=") + Sql::Text(away ? kind : QStringLiteral("正常")));
}

// All five columns come from the one latest transfer, so saving an older transfer again does not
// move the unit back.
void EquipTransferSaved(const Saved& s) {
    const RecordsetPtr latest = Latest(QStringLiteral("Equip_DBGL"), s.owner, QStringLiteral("DBDate"), true);
    if (!latest) return;
    intoRegister(s.owner, copied("UseDepartment", *latest, "NewDepartment") + u',' + copied("BGMan", *latest, "NewBGMan") +
                              u',' + copied("Address", *latest, "NewAddress") + u',' + copied("UseTeam", *latest, "NewTeam") +
                              u',' + copied("ProjName", *latest, "NewProjName"));
}

// One statement per step, because the assignments of a single Update read the values from before
// it: YHJC needs the new YHYX, and JCJE the new JCRY. For example, JCRY 4 at Price 7 gives JCJE
// 28.
void RunningDaysSaved(const Saved& s) {
    // In this order: each reads what the one before wrote. A divisor of 0
    // keeps the column as it was.
    static const char* const kSteps[] = {
        "PerCQ=CQDays/ZDDays Where ZDDays<>0 And",
        "PerWH=(ZDDays-WXDays)/ZDDays Where ZDDays<>0 And",
        "YHYX=Amount/LJYZHours Where LJYZHours<>0 And",
        "YHJC=YHYX-YHED Where",
        "JCRY=YHED*LJYZHours/100-Amount Where",
        "JCJE=JCRY*Price Where",
        "YZMoney=LJYZHours*PriceED Where",
    };
    const QString table = BillStore::TableName(s.table);
    // Each step ends in Where or And, so that the ID condition completes it; a new step has to end
    // the same way.
    for (const char* step : kSteps)
        Exec(QStringLiteral("Update ") + table + QStringLiteral(" Set ") + QLatin1String(step) + QStringLiteral(" ID=") +
             Sql::Num(s.record));
}

void CostRecordSaved(const Saved& s) { EquipADDFYMX(s.table, s.record); }

void SerialRecordSaved(const Saved& s) {
    const RecordsetPtr serial = First(QStringLiteral("Select * From Equip_LSM") + ById(s.record));
    if (!serial) return;
    // Only the asset tables a print serialises take a mark; receipt and
    // issue rows are Equip_IOD rows, however the record names them.
    static const QStringList kAssetTables{"EquipMent", "Equip_IOD", "Equip_ZCCZ", "Equip_ZCBG", "Equip_FS"};
    QString table = Text(*serial, QStringLiteral("tblName")).trimmed();
    if (table.compare(QLatin1String("Equip_ZCIO"), Qt::CaseInsensitive) == 0) table = QStringLiteral("Equip_IOD");
    // The name comes from a data row and goes into the statement as a table name, so it has to
    // match the list, whose own spelling is then used.
    const auto known = std::find_if(kAssetTables.begin(), kAssetTables.end(),
                                    [&](const QString& t) { return t.compare(table, Qt::CaseInsensitive) == 0; });
    if (known == kAssetTables.end()) return;
    QStringList ids;
    // Parts that are no whole number are dropped: "12, x,15" gives 12 and 15. If nothing remains
    // there is no update, since In () is not valid SQL.
    for (const QString& part : Text(*serial, QStringLiteral("ObjIDList")).split(u',', Qt::SkipEmptyParts)) {
        bool whole = false;
        const qlonglong id = part.trimmed().toLongLong(&whole);
        if (whole) ids << Sql::Num(id);
    }
    if (ids.isEmpty()) return;
    const QVariant flag = serial->ValueOr(QStringLiteral("CWFlag"));
    // Only a Null flag turns into 1; a stored 0 is written as 0.
    Exec(QStringLiteral("Update ") + *known + QStringLiteral(" Set CWFlag=") +
         Sql::Num(flag.isNull() ? 1 : Vb::RoundToLong(Vb::Val(flag.toString()))) + QStringLiteral(" Where ID In (") +
         ids.join(u',') + u')');
}

// The maker's name is passed on in the register and three asset tables, the keeper's only in the
// register. Names are read from the saved record, not from the form.
void HandOverSaved(const Saved& s) {
    const RecordsetPtr handOver = First(QStringLiteral("Select * From Equip_ZCJJ") + ById(s.record));
    if (!handOver) return;
    // By name over every row; an empty old name names nobody, so it changes nothing.
    const auto pass = [](const QString& table, const char* column, const QString& from, const QString& to) {
        if (from.isEmpty()) return;
        const QString c = QLatin1String(column);
        Exec(QStringLiteral("Update ") + table + QStringLiteral(" Set ") + c + u'=' + Sql::Text(to) + QStringLiteral(" Where ") + c +
             u'=' + Sql::Text(from));
    };
    const QString oldMaker = Text(*handOver, QStringLiteral("OldBillMan")), newMaker = Text(*handOver, QStringLiteral("NewBillMan"));
    pass(kRegister, "BillMan", oldMaker, newMaker);
    pass(kRegister, "BGMan", Text(*handOver, QStringLiteral("OldBGMan")), Text(*handOver, QStringLiteral("NewBGMan")));
    for (const char* table : {"Equip_IOD", "Equip_ZCCZ", "Equip_ZCBG"}) pass(QLatin1String(table), "BillMan", oldMaker, newMaker);
}

// Sets the shares instead of adding to them, so a new run corrects all rows after their number
// changed: RYFY 300 is 150 each over two rows and 100 each over three. An empty amount is shared
// as 0.
void EquipADDFYMX(const QString& table, int recordId) {
    if (table.toUpper() != QLatin1String("EQUIP_FYM")) return;
    const QString rows = QStringLiteral(" Where PID=") + Sql::Num(recordId);
    const RecordsetPtr count = First(QStringLiteral("Select Count(*) From Equip_FY") + rows);
    const qlonglong n = count ? Vb::RoundToLong(Vb::Val(count->Value(0).toString())) : 0;
    if (n <= 0) return;
    const RecordsetPtr costs = First(QStringLiteral("Select * From Equip_FYM") + ById(recordId));
    if (!costs) return;
    QStringList assignments;
    for (const char* column : {"RYFY", "GPSF", "RGF1", "RGF2", "WXJJF", "WXCLF", "RHYF", "QGF"})
        assignments << QLatin1String(column) + u'=' + Sql::Num(Number(*costs, QLatin1String(column)) / double(n));
    // AnlySBTJ picks cost rows by TJDate, so the shares count in the period that holds the
    // record's own date.
    assignments << QStringLiteral("FYLY='费用分摊'")
                << QStringLiteral("TJDate=") + Sql::Text(EquipSql::DateText(costs->ValueOr(QStringLiteral("TJDate"))))
                << QStringLiteral("IOType=-1");
    Exec(QStringLiteral("Update Equip_FY Set ") + assignments.join(u',') + rows);
}

}  // namespace Recalc
