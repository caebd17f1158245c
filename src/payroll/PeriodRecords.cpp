#include "payroll/PeriodRecords.h"

#include "core/VbConvert.h"
#include "core/mdlDocFields.h"
#include "core/mdlFile.h"
#include "core/mdlIndex.h"
#include "lookups/DateRanges.h"
#include "lookups/NumberingLock.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "users/DataScope.h"

#include <QSet>
#include <exception>

namespace Payroll {
namespace {

const QString kPeriods = QStringLiteral("GZ_GZZT");
const QString kDetail = QStringLiteral("GZ_GZDetail");

// The columns a new month never takes from the default month: keys, the
// month's own days and flags, counters and the sums worked out from the rest.
const QSet<QString>& keptColumns() {
    static const QSet<QString> names{
        "SJ",      "SUM",           "GZYEAR",        "GZDAYS", "QQDAYS",       "GZMONTH", "GZYEARMONTH", "ZTID",
        "ISJZ",    "ISDFT",         "ID",            "OBJID",  "ORDERNO",      "EMPID",   "CURMONTXDAYS", "CURMONQJDAYS",
        "CQDAYS",  "CURMONJBDAYS",  "DAYGZ",         "YFGZ",   "FLAGF",        "MARKF",   "WORKYEARS"};
    return names;
}

int count(DbLink& db, const QString& sql) {
    bool ok = false;
    const QVariant n = db.Scalar(sql, 0, &ok);
    return ok ? Vb::RoundToLong(Vb::Val(n.toString())) : -1;
}

void logFailure(const char* proc, const QString& sql, DbLink& db) {
    mdlFile::WriteErrLog("dlgWzdGZ", QString::fromLatin1(proc), sql, db.LastErrorText());
}

// Runs body inside a transaction of its own (or the caller's); rolled back
// when body or the commit fails, the reason kept in why.
template <class Body>
bool inTransaction(DbLink& db, Body body, QString* why = nullptr) {
    if (db.BeginTrans() && body() && db.CommitTrans()) return true;
    if (why) *why = db.LastErrorText();
    if (db.InTransaction()) db.RollbackTrans();
    return false;
}

// The default month's values into the month's rows by one statement: each
// employee's numeric columns that a new month takes, from his last row of
// the default month (an empty value there as 0); an employee missing there
// keeps his row as added. Nothing without a default month or such a column.
bool copyDefaultValues(DbLink& db, int periodId, int schemeId) {
    bool ok = false;
    const QVariant found = db.Scalar(QStringLiteral("Select ID From GZ_GZZT Where ZTID=") + Sql::Num(schemeId) +
                                         QStringLiteral(" And IsDft=1 And ID<>") + Sql::Num(periodId) +
                                         QStringLiteral(" Order By ID"),
                                     {}, &ok);
    if (!ok) return false;
    if (!found.isValid() || found.isNull()) return true;
    const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From GZ_GZDetail Where 1=-1"));
    if (!rs) return false;
    QStringList sets;
    for (int i = 0; i < rs->FieldCount(); ++i) {
        const FieldInfo& field = rs->Field(i);
        if (!mdlDoc::IsNumericFieldType(field.Type) || keptColumns().contains(field.Name.toUpper())) continue;
        const QString name = Sql::Name(field.Name);
        sets << name + QStringLiteral("=Coalesce(D.") + name + QStringLiteral(", 0)");
    }
    if (sets.isEmpty()) return true;
    const QString sql = QStringLiteral("Update GZ_GZDetail AS N Set ") + sets.join(u',') +
                        QStringLiteral(" From GZ_GZDetail AS D Where N.ObjID=") + Sql::Num(periodId) +
                        QStringLiteral(" And D.ID=(Select Max(E.ID) From GZ_GZDetail AS E Where E.ObjID=") +
                        Sql::Num(Vb::RoundToLong(Vb::Val(found.toString()))) +
                        QStringLiteral(" And E.EmpID=N.EmpID)");
    if (db.ExecuteSql(sql)) return true;
    logFailure("InitGZZTInfo", sql, db);
    return false;
}

// Appends one salary row per employee, the rows kept back and written in
// multi-row inserts; the ids are drawn here, inside the caller's transaction.
bool appendRows(DbLink& db, int periodId, const QList<QPair<int, QString>>& staff, bool withDepartment) {
    if (staff.isEmpty()) return true;
    bool ok = false;
    const QList<int> ids = mdlIndex::NewIds(db, kDetail, int(staff.size()), false, &ok);
    if (!ok || ids.size() != staff.size()) return false;
    const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From GZ_GZDetail Where 1=-1"));
    if (!rs) return false;
    rs->SetAppendOnly();
    rs->HoldAppendedRows();
    try {
        for (qsizetype i = 0; i < staff.size(); ++i) {
            rs->AddNew();
            rs->SetValue(QStringLiteral("ID"), ids[i]);
            rs->SetValue(QStringLiteral("ObjID"), periodId);
            rs->SetValue(QStringLiteral("EmpID"), staff[i].first);
            rs->SetValue(QStringLiteral("OrderNo"), int(i + 1));
            if (withDepartment) rs->SetValue(QStringLiteral("GZDepartMent"), staff[i].second);
            if (!rs->Update()) return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    return rs->WriteHeldRows();
}

// The salary rows of the month, inside the caller's transaction.
bool buildDetail(DbLink& db, int periodId, int schemeId) {
    if (!db.ExecuteSql(QStringLiteral("Delete From GZ_GZDetail Where ObjID=") + Sql::Num(periodId))) return false;
    const QString sql = QStringLiteral("SELECT A.EmpID, R.NewDepartMent FROM GZ_ZTRYB AS A INNER JOIN RS_Employee AS R "
                                       "ON A.EmpID = R.ID Where A.ZTID=") +
                        Sql::Num(schemeId) + QStringLiteral(" Order By A.OrderNo, A.ID");
    const RecordsetPtr rs = db.OpenRecordset(sql);
    if (!rs) {
        logFailure("InitGZZTInfo", sql, db);
        return false;
    }
    QList<QPair<int, QString>> staff;
    for (; !rs->IsEOF(); rs->MoveNext())
        staff.append({Vb::RoundToLong(Vb::Val(rs->Value(0).toString())), rs->Value(1).toString()});
    if (staff.isEmpty()) return true;
    // An older set's salary table may lack the department column.
    const bool withDepartment = db.ColumnExists(kDetail, QStringLiteral("GZDepartMent"));
    if (!appendRows(db, periodId, staff, withDepartment)) {
        logFailure("InitGZZTInfo", sql, db);
        return false;
    }
    return copyDefaultValues(db, periodId, schemeId);
}


}  // namespace

QString VisibleSchemes(const QString& idColumn) { return mdlSystem::VisibleGroupRows(QStringLiteral("GZ_ZTB"), idColumn); }

QString SchemeListSql() {
    return QStringLiteral("Select * From GZ_ZTB Where ") + VisibleSchemes() + QStringLiteral(" Order By OrderNo, ID");
}

QString PeriodListSql(int schemeId) {
    return QStringLiteral("Select * From GZ_GZZT Where ZTID=") + Sql::Num(schemeId) + QStringLiteral(" And ") +
           VisibleSchemes(QStringLiteral("ZTID")) + QStringLiteral(" Order By GZYear, GZMonth, ID");
}

QString PeriodName(int year, int month) {
    return QString::number(year) + QStringLiteral("年") + QString::number(month) + QStringLiteral("月");
}

int SchemeStaffCount(DbLink& db, int schemeId) {
    return count(db, QStringLiteral("SELECT Count(*) FROM RS_Employee INNER JOIN GZ_ZTRYB ON RS_Employee.ID = "
                                    "GZ_ZTRYB.EmpID Where ZTID=") +
                         Sql::Num(schemeId));
}

int PeriodStaffCount(DbLink& db, int periodId) {
    return count(db, QStringLiteral("SELECT Count(*) FROM RS_Employee INNER JOIN GZ_GZDetail ON RS_Employee.ID = "
                                    "GZ_GZDetail.EmpID Where ObjID=") +
                         Sql::Num(periodId));
}

int AddMissingStaff(DbLink& db, int periodId, int schemeId) {
    const QString sql = QStringLiteral("Select Z.EmpID From GZ_ZTRYB AS Z INNER JOIN RS_Employee AS R ON Z.EmpID = R.ID "
                                       "Where Z.ZTID=") +
                        Sql::Num(schemeId) +
                        QStringLiteral(" And Not Exists (Select G.ID From GZ_GZDetail AS G Where G.ObjID=") +
                        Sql::Num(periodId) + QStringLiteral(" And G.EmpID=Z.EmpID) Order By Z.OrderNo, Z.ID");
    const RecordsetPtr rs = db.OpenRecordset(sql);
    if (!rs) {
        logFailure("ProcOpenFile", sql, db);
        return -1;
    }
    QList<QPair<int, QString>> staff;
    for (; !rs->IsEOF(); rs->MoveNext()) staff.append({Vb::RoundToLong(Vb::Val(rs->Value(0).toString())), QString()});
    const bool written = inTransaction(db, [&] {
        return IsClosed(db, periodId) == std::optional<bool>(false) && appendRows(db, periodId, staff, false);
    });
    if (!written) {
        logFailure("ProcOpenFile", sql, db);
        return -1;
    }
    return int(staff.size());
}

std::optional<bool> PeriodExists(DbLink& db, int schemeId, int year, int month) {
    const int n = count(db, QStringLiteral("Select Count(*) From GZ_GZZT Where ZTID=") + Sql::Num(schemeId) +
                                QStringLiteral(" And GZYear=") + Sql::Num(year) + QStringLiteral(" And GZMonth=") +
                                Sql::Num(month));
    if (n < 0) return std::nullopt;
    return n > 0;
}

std::optional<NewPeriod> AddPeriod(DbLink& db, int schemeId, int year, int month, const QDate& today, QString* error,
                                   bool* exists) {
    NewPeriod p;
    p.name = PeriodName(year, month);
    p.made = today;
    p.year = year;
    p.month = month;
    p.days = mdlSystem::DaysInMonthB(year, month);
    bool there = false;
    const bool written = inTransaction(db, [&] {
        // The lock first: another workstation's month of the same number is
        // then either committed and seen here, or waits for this one.
        if (!mdlSystem::LockNumbering(db, kPeriods)) return false;
        const std::optional<bool> found = PeriodExists(db, schemeId, year, month);
        if (!found) return false;
        if (*found) {
            there = true;
            return false;
        }
        bool ok = false;
        p.id = mdlIndex::GetNewID(db, kPeriods, {}, &ok);  // drawn inside this transaction
        if (!ok) return false;
        const QString sql = QStringLiteral("Insert Into GZ_GZZT (ID, ZTID, Name, GZDate, GZYear, GZMonth, GZDays, QQDays, "
                                           "IsJZ, IsDft, OrderNo) Values (") +
                            Sql::Num(p.id) + u',' + Sql::Num(schemeId) + u',' + Sql::Text(p.name) + u',' +
                            Sql::Date(today) + u',' + Sql::Num(year) + u',' + Sql::Num(month) + u',' + Sql::Num(p.days) +
                            QStringLiteral(",0,0,0,") + Sql::Num(p.id) + u')';
        if (!db.ExecuteSql(sql)) {
            logFailure("ProcAddDelFile", sql, db);
            return false;
        }
        return buildDetail(db, p.id, schemeId);
    }, error);
    if (exists) *exists = there;
    if (!written) return std::nullopt;
    return p;
}

bool InitGZZTInfo(DbLink& db, int periodId, int schemeId) {
    return inTransaction(db, [&] { return buildDetail(db, periodId, schemeId); });
}

bool SetClosed(DbLink& db, int periodId, bool closed) {
    return db.ExecuteSql(QStringLiteral("Update GZ_GZZT Set IsJZ=") + (closed ? u'1' : u'0') + QStringLiteral(" Where ID=") +
                         Sql::Num(periodId));
}

bool SetDefault(DbLink& db, int periodId, bool isDefault) {
    if (!isDefault)
        return db.ExecuteSql(QStringLiteral("Update GZ_GZZT Set IsDft=0 Where ID=") + Sql::Num(periodId));
    return inTransaction(db, [&] {
        return db.ExecuteSql(QStringLiteral("Update GZ_GZZT Set IsDft=0 Where ZTID In (Select ZTID From GZ_GZZT Where ID=") +
                             Sql::Num(periodId) + u')') &&
               db.ExecuteSql(QStringLiteral("Update GZ_GZZT Set IsDft=1 Where ID=") + Sql::Num(periodId));
    });
}

std::optional<bool> IsClosed(DbLink& db, int periodId) {
    const int n = count(db, QStringLiteral("Select Count(*) From GZ_GZZT Where IsJZ=1 And ID=") + Sql::Num(periodId));
    if (n < 0) return std::nullopt;
    return n > 0;
}

std::optional<bool> SetAbsentDays(DbLink& db, int periodId, double days) {
    // The closed flag is read by the same statement that writes.
    if (!db.ExecuteSql(QStringLiteral("Update GZ_GZZT Set QQDays=") + Sql::Num(days) + QStringLiteral(" Where ID=") +
                       Sql::Num(periodId) + QStringLiteral(" And (IsJZ Is Null Or IsJZ<>1)")))
        return std::nullopt;
    return db.RowsAffected() > 0;
}

}  // namespace Payroll
