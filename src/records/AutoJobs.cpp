/*
 * Recalculates stored figures and states in the open database, and writes the detail rows of an
 * asset. The jobs hand their work to inOneTransaction as a function that receives a Step; it reads
 * a recordset, sends one update or new row per record and returns false at the first failure. The
 * wrapper then commits, or rolls back, logs and shows the reason. The equipment jobs report their
 * counts after the commit, while the lease and age jobs are started through RunAutoCalcForTable,
 * which uses a stored day to limit them to one unforced run a day.
 */
#include "records/AutoJobs.h"

#include "core/DbGlobals.h"
#include "core/Money.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlIndex.h"
#include "core/mdlParmSet.h"
#include "grid/GridCells.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "core/DateValue.h"

#include <functional>

namespace mdlSystem {
namespace {

// These texts are data as well as labels: they are compared with UseState, AuthStatus and ZZState,
// and kScrapped is also written. Changing one here would stop existing rows from matching.
const QString kScrapped = QStringLiteral("已报废");
const QString kAwaitingApproval = QStringLiteral("未提交/未通过");
const QString kInService = QStringLiteral("在职");

// The statement a job is working on and, when it failed for a reason of
// its own rather than the database's, that reason.
struct Step {
    DbLink& db;
    // statement holds the last SQL passed to Run or Read, so after a failure the log shows where
    // the job stopped. why stays empty unless Refuse fills it, and an empty why means that the
    // database's error text is used.
    QString statement, why;

    bool Run(const QString& sql) {
        statement = sql;
        return db.ExecuteSql(sql);
    }
    RecordsetPtr Read(const QString& sql) {
        statement = sql;
        return db.OpenRecordset(sql);
    }
    // Returns false so that a job can stop and give its reason in one expression: return
    // step.Refuse(...).
    bool Refuse(const QString& reason) {
        why = reason;
        return false;
    }
};

// A job's statements in one transaction: a failure keeps every row as it
// was, is logged with the statement and is shown with the reason.
bool inOneTransaction(const QString& proc, const QString& caption, const std::function<bool(Step&)>& work) {
    GridCells::WaitCursor busy;
    // Without an open account set the job ends quietly: nothing is logged or shown, and the caller
    // only sees false.
    if (!gDbAdo) return false;
    Step step{*gDbAdo, {}, {}};
    // The chain stops at the first false: work runs only inside a begun transaction, and the
    // commit is tried only when work returned true.
    bool ok = step.db.BeginTrans() && work(step) && step.db.CommitTrans();
    if (ok) return true;
    // The error text is fetched before the rollback, which is another database call and could
    // replace it.
    const QString why = step.why.isEmpty() ? step.db.LastErrorText() : step.why;
    // BeginTrans itself may have failed, so there is not always a transaction to roll back.
    if (step.db.InTransaction()) step.db.RollbackTrans();
    mdlFile::WriteErrLog("mdlSystem", proc, step.statement, why);
    Ui::MsgBox(caption + QStringLiteral("失败，数据未作改动：") + why, Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

QString fieldText(const Recordset& rs, const QString& field) { return rs.ValueOr(field).toString(); }

std::optional<QDate> dayOf(const QVariant& value) {
    const std::optional<QDateTime> d = mdlDoc::ReadDateTime(value);
    if (!d) return std::nullopt;
    return d->date();
}

// The statement's value of a count that has no day to count from.
QString countOrNull(const std::optional<QDate>& from, const std::function<int(const QDate&)>& count) {
    return from ? Sql::Num(count(*from)) : QStringLiteral("Null");
}

bool ageEmployees(Step& step) {
    const QDate today = QDate::currentDate();
    // Below gDBVer 19 the update touches only WorkYears and Age; the four month columns are left
    // out of the statement.
    const bool withMonths = gDBVer >= 19;
    const RecordsetPtr rs =
        step.Read(QStringLiteral("Select ID, RZDate, birthday, ZZState From RS_Employee Order By ID"));
    if (!rs) return false;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const std::optional<QDate> joined = dayOf(rs->Value(QStringLiteral("RZDate")));
        const std::optional<QDate> born = dayOf(rs->Value(QStringLiteral("birthday")));
        QStringList sets;
        // Service figures move on only for staff in service. For everyone else they keep their
        // last value, while the age below is still updated.
        if (fieldText(*rs, QStringLiteral("ZZState")) == kInService) {
            sets << QStringLiteral("WorkYears=") + countOrNull(joined, [&](const QDate& d) { return YearsBetween(d, today); });
            if (withMonths) {
                sets << QStringLiteral("WorkMonths=") +
                            countOrNull(joined, [&](const QDate& d) { return MonthsBetween(d, today); });
                sets << QStringLiteral("WorkYearMonth=") +
                            (joined ? Sql::Text(YearMonthText(MonthsBetween(*joined, today))) : QStringLiteral("Null"));
            }
        }
        // Age is added for every employee, so the Set list is never empty and the Update below
        // stays valid SQL.
        sets << QStringLiteral("Age=") + countOrNull(born, [&](const QDate& d) { return YearsBetween(d, today); });
        if (withMonths) {
            const int months = born ? MonthsBetween(*born, today) : 0;
            sets << QStringLiteral("AgeMonths=") + (born ? Sql::Num(months) : QStringLiteral("Null"));
            // The text is written only for a positive number of months; otherwise AgeYearMonth is
            // left out of the statement and keeps what it held.
            if (months > 0) sets << QStringLiteral("AgeYearMonth=") + Sql::Text(YearMonthText(months));
        }
        if (!step.Run(QStringLiteral("Update RS_Employee Set ") + sets.join(u',') + QStringLiteral(" Where ID=") +
                     Sql::Num(rs->Value(QStringLiteral("ID")).toLongLong())))
            return false;
    }
    return true;
}

bool leaseStates(Step& step) {
    // Every leased object is first set back to not leased, and the loop then marks those with a
    // running contract. The reset must come first, and the shared transaction keeps a failure in
    // the loop from leaving all objects as not leased.
    if (!step.Run(QStringLiteral("Update HT_ZWB Set ZLState='未租' Where ZLState='出租' Or ZLState='承租'")))
        return false;
    const RecordsetPtr rs =
        step.Read(QStringLiteral("Select zlcode, begindate, enddate, htsftype From v_htzlb Order By htsftype"));
    if (!rs) return false;
    const QDateTime now = QDateTime::currentDateTime();
    // The local date and time are relabelled as UTC, not converted: 08:00 local time stays 08:00
    // here.
    const QDateTime nowUtc(now.date(), now.time(), Qt::UTC);
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const std::optional<QDateTime> begin = mdlDoc::ReadDateTime(rs->Value(QStringLiteral("begindate")));
        const std::optional<QDateTime> end = mdlDoc::ReadDateTime(rs->Value(QStringLiteral("enddate")));
        // A contract without a begin or an end is passed over, and both bounds are exclusive: a
        // moment equal to either one does not count as running.
        if (!begin || !end || !(nowUtc > *begin && nowUtc < *end)) continue;
        // Only contracts whose htsftype reads as the number 1 set a state.
        if (Vb::Val(fieldText(*rs, QStringLiteral("htsftype"))) != 1) continue;
        if (!step.Run(QStringLiteral("Update HT_ZWB Set ZLState='出租' Where Code=") + Sql::Text(fieldText(*rs, QStringLiteral("zlcode")))))
            return false;
    }
    return true;
}

// The daily job of one parameter: forced, or the stored day is not today.
// A set that never ran it has no day stored, so its first opening runs it.
void daily(const QString& parm, bool bForce, void (*job)()) {
    // The day is compared as text in ISO form, such as 2024-03-05, so the format must stay the
    // same as the one stored below.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    if (!bForce && GetParmValueCached(parm, QString()) == today) return;
    job();
    SetParmValue(parm, today);
}

}  // namespace

int YearsBetween(const QDate& from, const QDate& to) { return to.year() - from.year(); }

// Days of the month play no part: 2023-11-30 to 2024-02-01 gives 1 * 12 + 2 - 11 = 3. The result
// is negative when to lies in an earlier month than from.
int MonthsBetween(const QDate& from, const QDate& to) {
    return (to.year() - from.year()) * 12 + to.month() - from.month();
}

// For 40 months the remainder is 4 and (40 - 4) / 12 is 3, giving "3年:4月".
QString YearMonthText(int months) {
    // The whole years and the months left, as the integer division of the stored figure gives them.
    return QString::number((months - months % 12) / 12) + QStringLiteral("年:") + QString::number(months % 12) +
           QStringLiteral("月");
}

void EquipAutoBF() {
    // Both are filled inside the transaction but shown only after it has committed, so the message
    // never lists an asset whose change was rolled back.
    int count = 0;
    QString list;
    const bool ok = inOneTransaction(QStringLiteral("EquipAutoBF"), QStringLiteral("自动报废"), [&](Step& step) {
        // Assets already scrapped are left out, so a repeated run neither updates nor reports them
        // again.
        const RecordsetPtr rs = step.Read(
                                     QStringLiteral("Select ID, Code, Name, BeginDate, UseYears From EquipMent Where UseState<>") +
                                         Sql::Text(kScrapped) + QStringLiteral(" Order By ID"));
        if (!rs) return false;
        const QDateTime today = QDate::currentDate().startOfDay(Qt::UTC);
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const std::optional<QDateTime> begin = mdlDoc::ReadDateTime(rs->Value(QStringLiteral("BeginDate")));
            if (!begin) continue;
            // Fractions of a year count as fractions of its 365 days.
            const double days = Vb::Val(fieldText(*rs, QStringLiteral("UseYears"))) * 365;
            // The service life is added in seconds to keep part days: 2.5 years are 912.5 days, or
            // 78,840,000 seconds. The comparison is strict, so an asset whose life ends exactly at
            // today's midnight is not yet scrapped.
            if (!(today > begin->addSecs(qint64(days * 86400)))) continue;
            if (!step.Run(QStringLiteral("Update EquipMent Set UseState=") + Sql::Text(kScrapped) + QStringLiteral(" Where ID=") +
                                 Sql::Num(rs->Value(QStringLiteral("ID")).toLongLong())))
                return false;
            ++count;
            list += u'[' + fieldText(*rs, QStringLiteral("Code")) + u']' + fieldText(*rs, QStringLiteral("Name")) + u'\n';
        }
        return true;
    });
    if (!ok) return;
    Ui::MsgBox(count == 0 ? QStringLiteral("无有效的报废资产信息！")
                          : QStringLiteral("自动报废成功，共报废 ") + QString::number(count) + QStringLiteral("个资产！\n") + list,
               Ui::Buttons::Ok, Ui::Icon::Warning);
}

void EquipAutoCalcRent() {
    int count = 0;
    const bool ok = inOneTransaction(QStringLiteral("EquipAutoCalcRent"), QStringLiteral("自动计算日租金"), [&](Step& step) {
        const RecordsetPtr rs = step.Read(
                                     QStringLiteral("Select M.DayRent,P.ObjID,P.ID,P.JCDate From v_EquipMent As M Inner Join "
                                                    "Equip_IO As P On M.ID=P.ObjID Where P.ZCIOType='借出' Order By P.ID"));
        if (!rs) return false;
        const QDate today = QDate::currentDate();
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const std::optional<QDate> lent = dayOf(rs->Value(QStringLiteral("JCDate")));
            // Built once and used twice: as the condition of the update and, in the refusal, to
            // tell the user which lending record has no day.
            const QString where = QStringLiteral(" Where ID=") + Sql::Num(rs->Value(QStringLiteral("ID")).toLongLong()) +
                                  QStringLiteral(" And ObjID=") + Sql::Num(rs->Value(QStringLiteral("ObjID")).toLongLong());
            // A lending without its day has no rent to count: the whole job stops on it, nothing changed.
            if (!lent) return step.Refuse(QStringLiteral("借出记录") + where + QStringLiteral(" 没有借出日期"));
            const Money dayRent = Money::FromDouble(rs->Value(QStringLiteral("DayRent")).toDouble());
            // The product is formed in Money, not in floating point. A day rent of 12.50 lent on
            // 2024-03-01 gives 10 days and 125.00 on 2024-03-11; a lending made today gives 0.
            const Money rent = dayRent.Times(Money::FromInt(lent->daysTo(today)));
            if (!step.Run(QStringLiteral("Update Equip_IO Set SumRent=") + rent.ToText() + where)) return false;
            ++count;
        }
        return true;
    });
    if (!ok) return;
    Ui::MsgBox(count == 0 ? QStringLiteral("无有效的资产借出信息！")
                          : QStringLiteral("自动计算日租金成功，共有 ") + QString::number(count) + QStringLiteral("个资产！\n"),
               Ui::Buttons::Ok, Ui::Icon::Warning);
}

// Reads from gDbSys, not from the account set the jobs change. The fields of info are assigned
// only once the row is found, which is why a false result leaves it untouched.
bool InitTblListInfo(int id, TblListInfo& info) {
    if (!gDbSys) return false;
    const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From DBTblList Where ID=") + Sql::Num(id));
    if (!rs || rs->IsEOF()) return false;
    info.tblName = fieldText(*rs, QStringLiteral("tblName"));
    // The flag is kept as the text "True" or "False"; any nonzero number, -1 included, counts as
    // true.
    info.autoCode = rs->ValueOr(QStringLiteral("AutoCode")).toInt() != 0 ? QStringLiteral("True") : QStringLiteral("False");
    info.preCode = fieldText(*rs, QStringLiteral("PreCode"));
    info.format = fieldText(*rs, QStringLiteral("Format"));
    info.dateField = fieldText(*rs, QStringLiteral("DateField"));
    return true;
}

// The checks run from the grid to the database: a current row below the headings, an ID, an
// existing asset, its approval status, its code. All of them come before the transaction, so a
// refusal here needs no rollback.
void EquipAutoBuildFS(const Flex::FlexGrid& grid, int layoutId) {
    if (grid.Row() < grid.FixedRows()) return;
    const int idCol = grid.ColIndex(QStringLiteral("ID"));
    // A grid without an ID column gives 0 and so ends in the same request to choose an asset as an
    // empty cell.
    const int equipId = idCol < 0 ? 0 : int(Vb::Val(grid.TextMatrix(grid.Row(), idCol)));
    if (equipId < 1) {
        Ui::MsgBox(QStringLiteral("请选定资产！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    TblListInfo layout;
    InitTblListInfo(layoutId, layout);
    const RecordsetPtr equip = gDbAdo ? gDbAdo->OpenRecordset(QStringLiteral("Select * From EquipMent Where ID=") + Sql::Num(equipId))
                                      : RecordsetPtr();
    if (!equip || equip->IsEOF()) {
        Ui::MsgBox(QStringLiteral("请选定资产！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    if (fieldText(*equip, QStringLiteral("AuthStatus")) != kAwaitingApproval) {
        Ui::MsgBox(QStringLiteral("只有未提交未审核状态才能做生成操作,切勿重复生成资产明细！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    const QString code = fieldText(*equip, QStringLiteral("Code"));
    if (code.isEmpty()) {
        Ui::MsgBox(QStringLiteral("资产编码不能为空！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    const double amount = Vb::Val(fieldText(*equip, QStringLiteral("Amount")));
    int written = 0;
    const bool ok = inOneTransaction(QStringLiteral("EquipAutoBuildFS"), QStringLiteral("自动生成资产明细"), [&](Step& step) {
        const QString table = Sql::Name(layout.tblName);
        // The condition is never true, so this reads no rows; the empty recordset serves only to
        // append to the table.
        const RecordsetPtr rs = step.Read( QStringLiteral("Select * From ") + table + QStringLiteral(" Where 1=-1"));
        if (!rs) return false;
        rs->SetAppendOnly();
        // Asked for once, before the loop; the rows then count up from it, so a first ID of 501
        // with 3 units gives 501, 502 and 503.
        const int firstId = mdlIndex::GetNewID(step.db, table);
        // A negative amount becomes 0 units, so the loop does not run and nothing is written.
        const int units = amount < 0 ? 0 : Vb::RoundToLong(amount);
        for (int n = 1; n <= units; ++n) {
            rs->AddNew();
            rs->SetValue(QStringLiteral("ID"), firstId + n - 1);
            rs->SetValue(QStringLiteral("Code"), code);
            // The unit number is padded to at least three digits: code A01 gives A01007 for unit 7
            // and A011000 for unit 1000.
            rs->SetValue(QStringLiteral("BarCode"), code + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')));
            rs->SetValue(QStringLiteral("Address"), fieldText(*equip, QStringLiteral("Address")));
            rs->SetValue(QStringLiteral("CKName"), fieldText(*equip, QStringLiteral("CKName")));
            // Each row stands for a single unit, whatever the asset's own Amount, and ObjID ties
            // it back to that asset.
            rs->SetValue(QStringLiteral("Amount"), 1);
            rs->SetValue(QStringLiteral("ObjID"), equipId);
            rs->SetValue(QStringLiteral("LYType"), QStringLiteral("入库"));
            rs->SetValue(QStringLiteral("DBState"), QStringLiteral("调拨中"));
            // One row that cannot be stored fails the whole job, and the rows before it are rolled
            // back with it.
            if (!rs->Update()) return false;
            ++written;
        }
        return true;
    });
    if (!ok) return;
    Ui::MsgBox(amount < 0 ? QStringLiteral("无有效生成资产！")
                          : QStringLiteral("自动生成，共有 ") + QString::number(written) + QStringLiteral("个资产！\n"),
               Ui::Buttons::Ok, Ui::Icon::Warning);
}

// Shows nothing on success, which lets it run unasked as a daily job; a failure is shown by
// inOneTransaction.
void HTZWAutoCalc() { inOneTransaction(QStringLiteral("HTZWAutoCalc"), QStringLiteral("租赁状态重算"), leaseStates); }

void RSAutoCalcAge() { inOneTransaction(QStringLiteral("RSAutoCalcAge"), QStringLiteral("工龄和年龄重算"), ageEmployees); }

// Table names match in any letter case, and a table other than these two starts no job. Only a
// forced call ends with a message here.
void RunAutoCalcForTable(const QString& tableName, bool bForce) {
    const QString table = tableName.toLower();
    if (table == QStringLiteral("rs_employee")) daily(QStringLiteral("RSAutoCalcAge"), bForce, RSAutoCalcAge);
    else if (table == QStringLiteral("ht_zwb")) daily(QStringLiteral("HT_ZWBCalc"), bForce, HTZWAutoCalc);
    if (bForce)
        Ui::MsgBox(QStringLiteral("重算成功，请重新加载！\n注意：系统会每天自动计算一次，所以不必每次点击这个自动重算按钮！"),
                   Ui::Buttons::Ok, Ui::Icon::Information);
}

}  // namespace mdlSystem
