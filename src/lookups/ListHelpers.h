#pragma once
// Table rows as list texts and named entries, row counts, the columns of a
// table, and each user's own copy of a shared work table.
//
// A list text joins its items with "|" and starts with one: "|A|B"; a list
// without items is "|".
#include "lookups/clsCalcParm.h"

#include <QString>

namespace mdlSystem {

// The names of a list's entries: the rows of the table when one is given
// (in OrderNo order), else the Pub_TypeDetail rows of the list code; empty
// names are left out, and the text starts with "|" before the list ("||A|B",
// "|" for none). The empty text when the query fails.
QString GetTypeDetailList(const QString& listCode, const QString& table);

// The values of one GridDisp column of a grid type (line breaks taken out),
// as a list text; every column with a key and a caption not yet in entries
// is added to them (Key, Name the caption). "|" when the query fails.
QString GetGridDispList(int gridType, CalcParmDict& entries, const QString& column);
// The same with the items key "_" caption.
QString GetGridDispKeys(int gridType, CalcParmDict& entries);

// The Key of the first entry whose Name is exactly the name; "" for none.
QString GetCalcParmKeyByName(const CalcParmDict& entries, const QString& name);

// Every row of the account-set table with an ID, as an entry ID "K" with its
// Name, unless the key is there already.
void LoadTableToDictionary(const QString& table, CalcParmDict& entries);

// The column names of the account-set table joined by ",", without picture
// and file columns; "" for an empty name or a table that cannot be read.
QString GetFieldList(const QString& table);

// The warehouse a new bill starts with: this workstation's default (系统选项
// → 默认仓库) when the set has it, else the set's first warehouse; "" when
// the set has none.
QString DefaultWarehouse();

// The rows of the account-set table; 0 when the query fails.
int GetRecordCount(const QString& table);

// The work table the logged-in user is to use for the shared one: the shared
// table itself on a single-user SQLite set unless forced, otherwise the
// user's own fresh copy, named as UserTempTableName says. The empty text
// (logged) when the copy cannot be made.
QString CopyToUserTempTable(const QString& sharedTable, bool force, const QString& suffix);
// The name of that copy: the shared table, the user's tag and the suffix.
QString UserTempTableName(const QString& sharedTable, const QString& suffix);
// The user's tag in the names of work tables and views: gUserID as "000".
// On a server the same user may be logged in more than once (a terminal
// server, two workstations): each connection holds the lowest free slot of
// the user until it closes, and a slot after the first adds "_n", so that
// one session's work tables are never another's.
QString UserWorkTag();

}  // namespace mdlSystem
