#pragma once
// The payroll months of a scheme and their salary rows, on the open account
// set: GZ_GZZT (one row per scheme and month), GZ_ZTRYB (the staff of a
// scheme), GZ_GZDetail (one row per month and employee, ObjID the month).
// Every write of several rows runs in one transaction, its ids drawn inside.
#include <QDate>
#include <QString>
#include <optional>

class DbLink;

namespace Payroll {

// The schemes the logged-in user's group rights let him see, as a condition
// on the scheme id column (for after Where); " 1=1" when they are not limited.
QString VisibleSchemes(const QString& idColumn = QStringLiteral("ID"));
// The visible schemes in their order; the months of one visible scheme by
// year and month (none for a scheme the user may not see).
QString SchemeListSql();
QString PeriodListSql(int schemeId);

// "2024年3月": the numbers without leading zeros.
QString PeriodName(int year, int month);

// The staff of the scheme, and the salary rows of the month, that belong to
// an existing employee; -1 when the count cannot be read.
int SchemeStaffCount(DbLink& db, int schemeId);
int PeriodStaffCount(DbLink& db, int periodId);
// Adds an empty salary row to the month for every staff member of the
// scheme who has none; the number added, -1 when nothing could be written
// (a closed month takes none).
int AddMissingStaff(DbLink& db, int periodId, int schemeId);

// Whether the scheme already has the month; nullopt when it cannot be read.
std::optional<bool> PeriodExists(DbLink& db, int schemeId, int year, int month);

struct NewPeriod {
    int id = 0;
    QString name;
    QDate made;
    int year = 0, month = 0, days = 0;
};
// Writes the month and its salary rows (InitGZZTInfo) in one transaction,
// under the months' numbering lock, so that two workstations adding the same
// month at once store it once: the second finds it there (exists set) and
// writes nothing. Nothing is written when a step fails, the reason in error.
std::optional<NewPeriod> AddPeriod(DbLink& db, int schemeId, int year, int month, const QDate& today,
                                   QString* error = nullptr, bool* exists = nullptr);

// The salary rows of the month anew: one per staff member of the scheme (an
// existing employee), with the employee's department where the table keeps
// one, then the numeric values of the scheme's default month, every column
// but the counters, days, keys and computed sums. Runs inside the caller's
// transaction, or in its own; false when a statement failed.
bool InitGZZTInfo(DbLink& db, int periodId, int schemeId);

// The flags of a month: closed (结账), and the scheme's default month, which
// is the only one of its scheme while set. False when not written.
bool SetClosed(DbLink& db, int periodId, bool closed);
bool SetDefault(DbLink& db, int periodId, bool isDefault);
std::optional<bool> IsClosed(DbLink& db, int periodId);
// False when the month is closed (nothing written), nothing when the
// statement failed.
std::optional<bool> SetAbsentDays(DbLink& db, int periodId, double days);

}  // namespace Payroll
