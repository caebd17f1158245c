#pragma once
// The business parameters of the open account set: rows of Pub_ParmSet, one
// per code, with their values as text. The load fills the cache and the
// globals of DbGlobals.h, seeding an empty table from the template account
// set first.
#include <QHash>
#include <QString>
#include <QVariant>

#include "platform/db/Recordset.h"

class DbLink;

namespace mdlSystem {

// Code (exact case) to value text, filled by LoadParmSet.
QHash<QString, QString>& ParmSetCache();

// Loads every row with ParentID 0 or more in ID order into the cache (the
// first row of a code counts) and copies the known codes into their globals.
void LoadParmSet();
// The stored value as text ("" for Null); the default when no row has the
// code; an invalid QVariant when the query fails.
QVariant GetParmValue(const QString& code, const QString& defaultValue);
// From the cache. A code the cache lacks is read from the table; only when
// no row has it is the row added with the default, which is then returned.
QString GetParmValueCached(const QString& code, const QString& defaultValue);
// Writes the row (adding it when missing; "fieldlist…" rows get ParentID -1),
// then the cache.
void SetParmValue(const QString& code, const QString& value);
// Writes the row in another database; the cache is not touched.
void SetParmValueDB(DbLink& db, const QString& code, const QString& value);
// The fallback seeding of an empty table: nine fixed rows, or the table
// itself when it is missing.
void InitParmSetTable();
// Adds one row with Code, ParentID and Value to an open recordset of Pub_ParmSet.
void AddParmRow(Recordset& rs, int parentId, const QString& code, const QVariant& value);

// The number of days of the month (month 13 rolls into January of the next year).
int DaysInMonth(int year, int month);

// The report groups of the tree: the edition's list, with the hotel
// reports' group only while a hotel edition runs (a book shop that opened
// the demo hotel before does not keep it).
constexpr int kHotelReportGroup = 110;
QString ReportGroupsOfEdition(const QString& groups, int hotelEdition);

}  // namespace mdlSystem
