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

// The scheme's staff that are existing employees, in the scheme's order and
// numbered from 1 as N, with their department as Dept; with onlyMissing
// those without a row in the month.
QString numberedStaff(int periodId, int schemeId, bool onlyMissing) {
    QString where = QStringLiteral(" Where A.ZTID=") + Sql::Num(schemeId);
    if (onlyMissing)
        where += QStringLiteral(" And Not Exists (Select G.ID From GZ_GZDetail AS G Where G.ObjID=") + Sql::Num(periodId) +
                 QStringLiteral(" And G.EmpID=A.EmpID)");
    return QStringLiteral("(Select A.EmpID, R.NewDepartMent AS Dept, Row_Number() Over (Order By A.OrderNo, A.ID) AS N "
                          "From GZ_ZTRYB AS A Inner Join RS_Employee AS R On A.EmpID = R.ID") +
           where + QStringLiteral(") AS S");
}

struct RowSource {
    bool onlyMissing = false;    // only the staff without a row in the month
    bool withDepartment = false;
    bool takesDefaults = false;  // the default month's values in these columns
    QStringList values;
};

// Whether the salary table keeps the department (an older set's may not),
// and the numeric columns a new month takes from the default month; false
// when the table cannot be read.
bool readColumns(DbLink& db, RowSource* from) {
    const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From GZ_GZDetail Where 1=-1"));
    if (!rs) return false;
    for (int i = 0; i < rs->FieldCount(); ++i) {
        const FieldInfo& field = rs->Field(i);
        const QString upper = field.Name.toUpper();
        if (upper == QStringLiteral("GZDEPARTMENT")) from->withDepartment = true;
        if (mdlDoc::IsNumericFieldType(field.Type) && !keptColumns().contains(upper)) from->values << Sql::Name(field.Name);
    }
    return true;
}

// Appends one salary row per numbered staff member by one statement run on
// the database, inside the caller's transaction: the ids are drawn here as
// one run, the staff of the default month take their last row's values
// there (an empty value as 0), the others start as added. The number of rows
// appended, -1 on a failure.
int appendRows(DbLink& db, int periodId, int schemeId, const RowSource& from) {
    const QString staff = numberedStaff(periodId, schemeId, from.onlyMissing);
    // The staff counted and the scheme's default month (its first, not this
    // one) found by one read.
    const RecordsetPtr found = db.OpenRecordset(
        QStringLiteral("Select Count(*), (Select Min(ID) From GZ_GZZT Where ZTID=") + Sql::Num(schemeId) +
        QStringLiteral(" And IsDft=1 And ID<>") + Sql::Num(periodId) + QStringLiteral(") From ") + staff);
    if (!found || found->IsEOF()) return -1;
    const int n = Vb::RoundToLong(Vb::Val(found->Value(0).toString()));
    const QVariant dft = found->Value(1);
    const int defaultMonth = dft.isNull() ? 0 : Vb::RoundToLong(Vb::Val(dft.toString()));
    if (n <= 0) return n;
    bool ok = false;
    const QList<int> ids = mdlIndex::NewIds(db, kDetail, n, false, &ok);
    // One run of ids, so that the statements number them from the first.
    if (!ok || ids.size() != n || ids.last() - ids.first() != n - 1) return -1;
    QString columns = QStringLiteral("ID, ObjID, EmpID, OrderNo");
    QString picks = Sql::Num(ids.first() - 1) + QStringLiteral(" + S.N, ") + Sql::Num(periodId) +
                    QStringLiteral(", S.EmpID, S.N");
    if (from.withDepartment) {
        columns += QStringLiteral(", GZDepartMent");
        picks += QStringLiteral(", S.Dept");
    }
    QString joined;
    if (from.takesDefaults && defaultMonth > 0 && !from.values.isEmpty()) {
        // No column of the salary table has a default: a row as added holds Null.
        for (const QString& name : from.values)
            picks += QStringLiteral(", Case When D.ID Is Null Then Null Else Coalesce(D.") + name + QStringLiteral(", 0) End");
        columns += QStringLiteral(", ") + from.values.join(QStringLiteral(", "));
        joined = QStringLiteral(" Left Join GZ_GZDetail AS D On D.ID=(Select Max(E.ID) From GZ_GZDetail AS E Where E.ObjID=") +
                 Sql::Num(defaultMonth) + QStringLiteral(" And E.EmpID=S.EmpID)");
    }
    const QString sql = QStringLiteral("Insert Into GZ_GZDetail (") + columns + QStringLiteral(") Select ") + picks +
                        QStringLiteral(" From ") + staff + joined;
    if (!db.ExecuteSql(sql)) {
        logFailure("InitGZZTInfo", sql, db);
        return -1;
    }
    return n;
}

// The salary rows of the month, inside the caller's transaction.
bool buildDetail(DbLink& db, int periodId, int schemeId) {
    if (!db.ExecuteSql(QStringLiteral("Delete From GZ_GZDetail Where ObjID=") + Sql::Num(periodId))) return false;
    RowSource from;
    from.takesDefaults = true;
    if (!readColumns(db, &from)) return false;
    return appendRows(db, periodId, schemeId, from) >= 0;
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
    RowSource from;
    from.onlyMissing = true;
    int added = -1;
    const bool written = inTransaction(db, [&] {
        if (IsClosed(db, periodId) != std::optional<bool>(false)) return false;
        added = appendRows(db, periodId, schemeId, from);
        return added >= 0;
    });
    if (!written) {
        logFailure("ProcOpenFile", QStringLiteral("AddMissingStaff"), db);
        return -1;
    }
    return added;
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
