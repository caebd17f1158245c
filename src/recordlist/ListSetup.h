#pragma once
// Setting a list window up from the configuration row that describes its
// list: an edition entry of SoftParm (Init), or a row of TypeList, DBTblList
// or OrderList (InitEx), then the DBTblList row of its grid type
// (InitDBTbl). Rows come from the system database (gDbSys). A missing row,
// column or connection leaves the values that step would have written as
// they were; nothing is shown and nothing fails towards the caller.
#include "recordlist/ListState.h"

class QObject;

namespace ListSetup {

// Both set-ups first forget what an earlier set-up of the same window read
// (its tables, layout, navigation lists, page and group), so that a reused
// window never lists with a mix of two rows; the caller's options stay.
void Init(ListState& st, int lType, QObject* frmP);
// strTable "TypeList" (also for an empty name), "DBTblList" or "OrderList".
void InitEx(ListState& st, int lType, const QString& strTable, QObject* frmP);
// The navigation lists, command id, report file, group field and tab list
// of the grid type's DBTblList row, from configuration version 2 on.
void InitDBTbl(ListState& st);

}  // namespace ListSetup
